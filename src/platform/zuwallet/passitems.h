#pragma once

#include "orvane_export.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <limits>

namespace ZuWallet {

/// One barcode of a pass.
class ORVANE_EXPORT Barcode
{
    Q_GADGET
    Q_PROPERTY(Format format READ format)
    Q_PROPERTY(QString message READ message)
    Q_PROPERTY(QString messageEncoding READ messageEncoding)
    Q_PROPERTY(QString alternativeText READ alternativeText)
public:
    enum Format { Invalid = 0, QR = 1, PDF417 = 2, Aztec = 3, Code128 = 4 };
    Q_ENUM(Format)

    Barcode() = default;
    Barcode(Format format, const QString &message, const QString &messageEncoding, const QString &alternativeText);

    Format format() const { return m_format; }
    QString message() const { return m_message; }
    /// The character set the message is to be encoded in, as the pass names it ("iso-8859-1" by default).
    QString messageEncoding() const { return m_messageEncoding; }
    QString alternativeText() const { return m_alternativeText; }

private:
    Format m_format = Invalid;
    QString m_message;
    QString m_messageEncoding;
    QString m_alternativeText;
};

/// A place where the pass is relevant. Coordinates are NaN when the pass gives none.
class ORVANE_EXPORT Location
{
    Q_GADGET
    Q_PROPERTY(double latitude READ latitude)
    Q_PROPERTY(double longitude READ longitude)
    Q_PROPERTY(double altitude READ altitude)
    Q_PROPERTY(QString relevantText READ relevantText)
public:
    Location() = default;
    Location(double latitude, double longitude, double altitude, const QString &relevantText);

    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    double altitude() const { return m_altitude; }
    QString relevantText() const { return m_relevantText; }

private:
    double m_latitude = std::numeric_limits<double>::quiet_NaN();
    double m_longitude = std::numeric_limits<double>::quiet_NaN();
    double m_altitude = std::numeric_limits<double>::quiet_NaN();
    QString m_relevantText;
};

/// One field of a pass: label and value as localised by the pass.
class ORVANE_EXPORT Field
{
    Q_GADGET
    Q_PROPERTY(QString key READ key)
    Q_PROPERTY(QString label READ label)
    Q_PROPERTY(QVariant value READ value)
    Q_PROPERTY(QString valueDisplayString READ valueDisplayString)
    Q_PROPERTY(QString changeMessage READ changeMessage)
public:
    Field() = default;
    Field(const QString &key, const QString &label, const QVariant &value, const QString &valueDisplayString,
        const QString &changeMessage);

    QString key() const { return m_key; }
    QString label() const { return m_label; }
    /// A QDateTime for an ISO 8601 date-time, a double for a number, else the text.
    QVariant value() const { return m_value; }
    /// The value as text, as the pass writes it.
    QString valueDisplayString() const { return m_valueDisplayString; }
    QString changeMessage() const { return m_changeMessage; }

private:
    QString m_key;
    QString m_label;
    QVariant m_value;
    QString m_valueDisplayString;
    QString m_changeMessage;
};

} // namespace ZuWallet

Q_DECLARE_METATYPE(ZuWallet::Barcode)
Q_DECLARE_METATYPE(ZuWallet::Location)
Q_DECLARE_METATYPE(ZuWallet::Field)
