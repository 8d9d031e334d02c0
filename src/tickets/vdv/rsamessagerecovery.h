#pragma once

#include "orvane_export.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

namespace Orvane {

class RsaMessageRecoveryPrivate;

/// Recovers the message of an ISO/IEC 9796-2 signature with partial message recovery under an RSA public key.
///
/// The hash in front of the trailer is not compared: this extracts data, it does not verify it.
class ORVANE_EXPORT RsaMessageRecovery
{
public:
    RsaMessageRecovery();
    ~RsaMessageRecovery();
    RsaMessageRecovery(const RsaMessageRecovery &) = delete;
    RsaMessageRecovery &operator=(const RsaMessageRecovery &) = delete;

    /// Sets the public key from big-endian modulus and exponent bytes.
    void setKey(const uint8_t *modulus, uint16_t modulusSize, const uint8_t *exponent, uint16_t exponentSize);
    /// Appends the message recovered from @p data to output(); appends nothing when it does not recover.
    void recover(const uint8_t *data, uint16_t size);
    /// Everything recovered so far.
    QByteArray output() const;

private:
    std::unique_ptr<RsaMessageRecoveryPrivate> d;
};

namespace Internal {
/// The raw RSA public-key operation: @p data to the power e modulo n, as many big-endian bytes as the modulus has.
/// Gives a null array and sets @p error when the key or the input is unusable.
QByteArray rsaPublicOperation(
    const QByteArray &modulus, const QByteArray &exponent, const QByteArray &data, QByteArray *error);
} // namespace Internal

} // namespace Orvane
