#pragma once

#include "orvane_export.h"

#include <QByteArray>

#include <cstdint>

namespace Orvane {

/// A card-verifiable certificate of the VDV scheme: an RSA public key and the references of its holder and its
/// issuing authority, in a BER element 0x7F21 whose body is plain or enciphered under the authority's key.
class ORVANE_EXPORT CvCertificate
{
public:
    enum Type {
        Invalid = 0,
        DecryptedKey = 1, ///< plain body
        EncryptedKey = 2, ///< body enciphered under the authority's key
    };

    CvCertificate();
    /// Parses the certificate at @p offset in @p data; the array is shared, not copied.
    CvCertificate(const QByteArray &data, int offset);
    ~CvCertificate();
    CvCertificate(const CvCertificate &);
    CvCertificate &operator=(const CvCertificate &);

    Type type() const;
    /// Whether a usable body is there (for the enciphered form: once unwrapped).
    bool isValid() const;
    /// Whether the body is enciphered and not yet unwrapped.
    bool needsCaKey() const;
    /// Size of the whole certificate element; 0 for an invalid certificate.
    int size() const;

    /// Size of the RSA modulus by the certificate profile; 0 for an unknown profile.
    int modulusSize() const;
    /// The RSA modulus, big-endian.
    QByteArray modulus() const;
    /// The 4-byte RSA public exponent, big-endian.
    QByteArray exponent() const;
    /// The CA reference of the issuing authority (8 bytes).
    QByteArray caReference() const;
    /// The holder's own reference in the CA-reference layout (8 bytes).
    QByteArray holderReference() const;

    /// Unwraps an enciphered body with the key of the authority certificate @p ca.
    void setCaCertificate(const CvCertificate &ca);

    /// Loads the built-in authority certificate named by the 8-byte CA reference @p car, unwrapped with the root
    /// authority's key where it needs it.
    static CvCertificate loadCaCertificate(const QByteArray &car);

    /// The CA reference of the root authority, whose certificate has a plain body and ends every chain.
    static QByteArray rootCaReference();
    /// Sets the root authority's CA reference (8 bytes); call before concurrent use.
    static void setRootCaReference(const QByteArray &car);

private:
    QByteArray body() const;
    static CvCertificate loadCertificateFile(const QByteArray &car);

    QByteArray m_data;
    QByteArray m_decryptedBody;
    int m_offset = -1;
    Type m_type = Invalid;
};

} // namespace Orvane
