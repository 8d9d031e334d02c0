#pragma once

#include "orvane_export.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace Orvane {

/// The outer header of a UIC 918.3 message: type, version, signer, key id and signature size.
///
/// Holds a copy of the whole message when the header is valid, nothing otherwise.
class ORVANE_EXPORT Uic9183Header
{
    Q_GADGET
    Q_PROPERTY(QString messageType READ messageType)
    Q_PROPERTY(int version READ version)
    Q_PROPERTY(int signerCompanyCodeNumeric READ signerCompanyCodeNumeric)
    Q_PROPERTY(QString signerCompanyCode READ signerCompanyCode)
    Q_PROPERTY(QString signatureKeyId READ signatureKeyId)
    Q_PROPERTY(int signatureSize READ signatureSize)
    Q_PROPERTY(int compressedMessageSize READ compressedMessageSize)
public:
    /// An invalid header.
    Uic9183Header() = default;
    /// Checks the header of @p message and keeps the message when it is valid.
    explicit Uic9183Header(const QByteArray &message);

    bool isValid() const { return !m_data.isEmpty(); }

    QString messageType() const;
    int version() const;
    int signerCompanyCodeNumeric() const;
    QString signerCompanyCode() const;
    QString signatureKeyId() const;
    /// 50 or 64 bytes, found from the version and where the zlib stream starts; 0 for other versions.
    int signatureSize() const;
    /// The message's own length field of the compressed payload; informational only.
    int compressedMessageSize() const;
    /// Where the zlib stream starts.
    int compressedMessageOffset() const;

    /// Both valid, with the same type, version, signer and key id; the signature is not compared.
    bool operator==(const Uic9183Header &other) const;
    bool operator!=(const Uic9183Header &other) const { return !(*this == other); }

private:
    QByteArray m_data;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Uic9183Header)
