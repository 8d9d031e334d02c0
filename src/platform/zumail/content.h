#pragma once

#include "orvane_export.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVector>

#include <memory>

namespace ZuMail {

namespace Headers {
class Base;
class ContentType;
class ContentDisposition;
class ContentID;
} // namespace Headers

class Message;
class ContentPrivate;

/// Line ends from CR LF to LF.
ORVANE_EXPORT QByteArray CRLFtoLF(const QByteArray &data);

/// One MIME entity: a message or one of its parts. Owns its sub-parts and any embedded message.
class ORVANE_EXPORT Content
{
public:
    explicit Content(Content *parent = nullptr);
    virtual ~Content();
    Content(const Content &) = delete;
    Content &operator=(const Content &) = delete;

    /// Sets the raw entity (head, empty line, body); call parse() to read it.
    void setContent(const QByteArray &data);
    /// The raw header block of the entity, without the separating empty line.
    QByteArray head() const;
    /// The raw body after the empty line.
    QByteArray body() const;
    /// Reads head and body into headers and sub-parts.
    void parse();

    Content *parent() const;
    /// True for a message, outer or embedded, as opposed to a part of one.
    bool isTopLevel() const;
    /// The sub-parts of a multipart body, in order.
    QVector<Content *> contents() const;

    /// The first header of that name (ASCII case ignored), or null.
    Headers::Base *headerByType(const char *name) const;
    /// Without @p create a missing header gives null; with it a default header that the
    /// message itself does not carry.
    Headers::ContentType *contentType(bool create = true) const;
    Headers::ContentDisposition *contentDisposition(bool create = true) const;
    Headers::ContentID *contentID(bool create = true) const;

    /// The body with its transfer encoding removed.
    QByteArray decodedContent() const;
    /// The body as text in its declared character set.
    QString decodedText(bool trimText = false, bool removeTrailingNewlines = false) const;

    /// True when the body is an attached message (message/rfc822).
    bool bodyIsMessage() const;
    /// The attached message, owned by this content; null when there is none.
    Message *bodyAsMessage() const;

protected:
    explicit Content(bool isMessage, Content *parent);

private:
    friend class ContentPrivate;
    std::unique_ptr<ContentPrivate> d;
};

/// A whole message; the outermost content.
class ORVANE_EXPORT Message : public Content
{
public:
    explicit Message(Content *parent = nullptr);
    ~Message() override;
};

} // namespace ZuMail

Q_DECLARE_METATYPE(ZuMail::Content *)
Q_DECLARE_METATYPE(ZuMail::Message *)
