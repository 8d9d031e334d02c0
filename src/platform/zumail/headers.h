#pragma once

#include "orvane_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

/// Our small MIME layer: the parts of a mail message as the extraction needs them.
namespace ZuMail {
namespace Headers {

/// One header field of a part: its name, raw and decoded value.
class ORVANE_EXPORT Base
{
public:
    Base(const QByteArray &name, const QByteArray &rawValue, const QString &decodedValue);
    virtual ~Base();
    Base(const Base &) = delete;
    Base &operator=(const Base &) = delete;

    /// The field name as written in the message.
    QByteArray type() const;
    /// True when this header has the given name (ASCII case ignored).
    bool is(const char *name) const;
    /// The unfolded value as written, without decoding.
    QByteArray rawValue() const;
    /// The value with encoded words and character sets decoded.
    QString asUnicodeString() const;

private:
    QByteArray m_name;
    QByteArray m_raw;
    QString m_decoded;
};

namespace Generics {

/// A header with a main value followed by ";"-separated parameters.
class ORVANE_EXPORT Parametrized : public Base
{
public:
    using Base::Base;
    /// The decoded parameter (RFC 2231 continuations and encodings applied), null when absent.
    QString parameter(const QString &name) const;
    bool hasParameter(const QString &name) const;

protected:
    void setParameter(const QByteArray &name, const QString &value);

private:
    QVector<QPair<QByteArray, QString>> m_params;
};

/// A header holding one message identifier ("<id@host>").
class ORVANE_EXPORT SingleIdent : public Base
{
public:
    SingleIdent(const QByteArray &name, const QByteArray &rawValue, const QString &decodedValue);
    /// The identifier without its angle brackets.
    QByteArray identifier() const;

private:
    QByteArray m_identifier;
};

} // namespace Generics

class ORVANE_EXPORT ContentType : public Generics::Parametrized
{
public:
    ContentType(const QByteArray &name, const QByteArray &rawValue, const QString &decodedValue);
    static const char *staticType() { return "Content-Type"; }

    /// "type/subtype" in lower case.
    QByteArray mimeType() const;
    QByteArray mediaType() const;
    QByteArray subType() const;
    bool isMediatype(const char *mediaType) const;
    bool isSubtype(const char *subType) const;
    bool isMultipart() const;
    bool isText() const;
    bool isPlainText() const;
    bool isHTMLText() const;
    /// The "name" parameter.
    QString name() const;
    QByteArray charset() const;

private:
    QByteArray m_type;
    QByteArray m_subType;
};

class ORVANE_EXPORT ContentDisposition : public Generics::Parametrized
{
public:
    ContentDisposition(const QByteArray &name, const QByteArray &rawValue, const QString &decodedValue);
    static const char *staticType() { return "Content-Disposition"; }
    /// "inline", "attachment", ... in lower case.
    QByteArray disposition() const;
    /// The "filename" parameter.
    QString filename() const;

private:
    QByteArray m_disposition;
};

class ORVANE_EXPORT ContentID : public Generics::SingleIdent
{
public:
    using SingleIdent::SingleIdent;
    static const char *staticType() { return "Content-ID"; }
};

class ORVANE_EXPORT Date : public Base
{
public:
    Date(const QByteArray &name, const QByteArray &rawValue, const QString &decodedValue);
    static const char *staticType() { return "Date"; }
    /// The date with the offset the message gave; invalid when unreadable.
    QDateTime dateTime() const;

private:
    QDateTime m_dateTime;
};

} // namespace Headers
} // namespace ZuMail
