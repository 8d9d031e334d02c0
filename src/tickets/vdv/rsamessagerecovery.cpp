/*
 * Raises input to an RSA public exponent and takes the message out of the resulting padded block.
 * The free function does the arithmetic and reports failure as a null array with an error text;
 * the class stores a key, calls that function for each input and collects the messages. A key has
 * to be set before the first recovery.
 */
#include "rsamessagerecovery.h"

#include <QDebug>

#include <openssl/bn.h>
#include <openssl/err.h>

using namespace Orvane;

namespace {
struct BnDeleter
{
    void operator()(BIGNUM *bn) const { BN_free(bn); }
};
struct BnCtxDeleter
{
    void operator()(BN_CTX *ctx) const { BN_CTX_free(ctx); }
};
using BigNum = std::unique_ptr<BIGNUM, BnDeleter>;

BigNum fromBytes(const QByteArray &bytes)
{
    return BigNum(BN_bin2bn(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size(), nullptr));
}

QByteArray lastOpenSslError()
{
    char buffer[256];
    ERR_error_string_n(ERR_get_error(), buffer, sizeof(buffer));
    return QByteArray(buffer);
}

// The limit libcrypto applies to public-key operations, so that a hostile key cannot make us compute for minutes.
constexpr int MaximumModulusBits = 16384;
} // namespace

QByteArray Internal::rsaPublicOperation(
    const QByteArray &modulus, const QByteArray &exponent, const QByteArray &data, QByteArray *error)
{
    const auto n = fromBytes(modulus);
    const auto e = fromBytes(exponent);
    const auto input = fromBytes(data);
    if (!n || !e || !input) {
        *error = lastOpenSslError();
        return {};
    }
    // Counted from the number, not the array: modulus bytes 00 C5 give size 1, so leading zero
    // bytes do not widen the result.
    const auto size = BN_num_bytes(n.get());
    // Empty arrays convert to zero, so a key that was not set ends here.
    if (BN_is_zero(n.get()) || BN_is_zero(e.get())) {
        *error = "no RSA key";
        return {};
    }
    if (BN_num_bits(n.get()) > MaximumModulusBits) {
        *error = "modulus too large";
        return {};
    }
    if (data.size() > size) {
        *error = "data greater than mod len";
        return {};
    }
    if (BN_ucmp(input.get(), n.get()) >= 0) {
        *error = "data too large for modulus";
        return {};
    }
    std::unique_ptr<BN_CTX, BnCtxDeleter> ctx(BN_CTX_new());
    BigNum result(BN_new());
    if (!ctx || !result || !BN_mod_exp(result.get(), input.get(), e.get(), n.get(), ctx.get())) {
        *error = lastOpenSslError();
        return {};
    }
    QByteArray out(size, Qt::Uninitialized);
    // Pads with leading zeros to the modulus size; without them a small result would shift and the
    // caller would test the wrong byte for 6A.
    BN_bn2binpad(result.get(), reinterpret_cast<unsigned char *>(out.data()), size);
    return out;
}

class Orvane::RsaMessageRecoveryPrivate
{
public:
    QByteArray modulus;
    QByteArray exponent;
    QByteArray output;
};

RsaMessageRecovery::RsaMessageRecovery()
    : d(std::make_unique<RsaMessageRecoveryPrivate>())
{ }

RsaMessageRecovery::~RsaMessageRecovery() = default;

void RsaMessageRecovery::setKey(
    const uint8_t *modulus, uint16_t modulusSize, const uint8_t *exponent, uint16_t exponentSize)
{
    // Copies the bytes, so the caller's buffers may go afterwards; a null pointer gives an empty
    // number whatever size is passed.
    d->modulus = QByteArray(reinterpret_cast<const char *>(modulus), modulus ? modulusSize : 0);
    d->exponent = QByteArray(reinterpret_cast<const char *>(exponent), exponent ? exponentSize : 0);
}

void RsaMessageRecovery::recover(const uint8_t *data, uint16_t size)
{
    QByteArray error;
    const auto buffer = Internal::rsaPublicOperation(
        d->modulus, d->exponent, QByteArray(reinterpret_cast<const char *>(data), data ? size : 0), &error);
    if (buffer.isNull()) {
        qWarning() << "RSA error:" << error;
        return;
    }
    // ISO/IEC 9796-2 partial recovery: 6A, the message, a 20-byte hash, BC.
    const auto len = buffer.size();
    if (len > 21 && uint8_t(buffer.at(0)) == 0x6a && uint8_t(buffer.at(len - 1)) == 0xbc) {
        // Of 128 bytes, 106 are message: indexes 1 to 106, before the hash at 107 and the trailer
        // at 127. A 22-byte block passes with an empty message.
        d->output.append(buffer.constData() + 1, len - 22);
        return;
    }
    qWarning() << "RSA message recovery failed:" << buffer.toHex() << len;
}

QByteArray RsaMessageRecovery::output() const
{
    return d->output;
}
