/*
 * Turns the ticket text into plain bytes in three stages: base-26 letters to a number, the RSA
 * public operation on that number, and removal of the PKCS #1 padding. The two characters at
 * position 13 select a JSON resource with the issuer's keys, which is read again on each call. The
 * keys are tried in order, and the first whose result has valid padding and a payload wins.
 */
#include "rsp6decoder.h"

#include "tickets/vdv/rsamessagerecovery.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVector>

#include <openssl/bn.h>

#include <algorithm>
#include <memory>

using namespace Orvane;

namespace {

// Both numbers are big-endian; decode() does not count leading zero bytes of the modulus.
struct RsaKey
{
    QByteArray modulus;
    QByteArray exponent;
};

QVector<RsaKey> loadKeys(const QByteArray &issuer)
{
    const auto fileName
        = QLatin1String(":/org.yelk.vorn/orvane/rsp6/keys/") + QString::fromLatin1(issuer) + QLatin1String(".json");
    QFile file(fileName);
    if (!file.open(QFile::ReadOnly)) {
        qWarning() << "failed to open RSP-6 key file:" << fileName << file.errorString();
        return {};
    }
    QVector<RsaKey> keys;
    // Content that is not a JSON array gives no keys, which decode() handles like a missing file.
    const auto array = QJsonDocument::fromJson(file.readAll()).array();
    for (const auto &value : array) {
        const auto obj = value.toObject();
        keys.push_back({ QByteArray::fromBase64(obj.value(QLatin1String("n")).toString().toLatin1()),
            QByteArray::fromBase64(obj.value(QLatin1String("e")).toString().toLatin1()) });
    }
    return keys;
}

struct BnDeleter
{
    void operator()(BIGNUM *bn) const { BN_free(bn); }
};

// The last character is the most significant base-26 digit; a null array for anything but 'A' to 'Z'.
QByteArray decodeBase26(const QByteArray &digits)
{
    std::unique_ptr<BIGNUM, BnDeleter> number(BN_new());
    BN_zero(number.get());
    // Horner's scheme from the last character: "CB" starts with B = 1, then 1 * 26 + 2 = 28, the
    // single byte 1C.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it < 'A' || *it > 'Z') {
            return {};
        }
        BN_mul_word(number.get(), 26);
        BN_add_word(number.get(), static_cast<BN_ULONG>(*it - 'A'));
    }
    QByteArray bytes(BN_num_bytes(number.get()), Qt::Uninitialized);
    BN_bn2bin(number.get(), reinterpret_cast<unsigned char *>(bytes.data()));
    // Text of only 'A' is the number zero and has no bytes; it must stay distinct from the null
    // array, which decode() takes as invalid text.
    return bytes.isEmpty() ? QByteArray("", 0) : bytes;
}

// PKCS #1 v1.5 block of the modulus' length: 00, the block type, at least 8 padding bytes, 00, the payload.
QByteArray checkPkcs1Padding(const QByteArray &block, uint8_t blockType)
{
    if (block.size() < 11 || block.at(0) != 0 || uint8_t(block.at(1)) != blockType) {
        return {};
    }
    int i = 2;
    for (; i < block.size(); ++i) {
        const auto byte = uint8_t(block.at(i));
        if (byte == 0) {
            break;
        }
        if (blockType == 1 && byte != 0xff) {
            return {};
        }
    }
    // Refuses a missing separator, short padding and an empty payload. With eight padding bytes
    // the separator is at index 10 and the payload starts at 11.
    if (i == block.size() || i - 2 < 8 || i + 1 == block.size()) {
        return {};
    }
    return block.mid(i + 1);
}

} // namespace

QByteArray Rsp6Decoder::decode(const QByteArray &data)
{
    if (data.size() < 20 || !data.startsWith("06")) {
        return {};
    }
    const auto issuer = data.mid(13, 2);
    qDebug() << "looking for key:" << issuer;
    const auto keys = loadKeys(issuer);
    if (keys.isEmpty()) {
        qWarning() << "no RSP-6 key found for issuer:" << issuer;
        return {};
    }

    const auto number = decodeBase26(data.mid(15));
    if (number.isNull()) {
        return {};
    }

    for (const auto &key : keys) {
        // The number is the little-endian ciphertext: pad it to the modulus length before reversing, or a
        // ciphertext ending in 00 comes back one byte short.
        auto size = key.modulus.size();
        // A 129-byte modulus with a leading 00 counts as 128 bytes, the length the ciphertext is
        // padded to.
        while (size > 0 && key.modulus.at(key.modulus.size() - size) == 0) {
            --size;
        }
        if (number.size() > size) {
            qDebug() << "RSA error:"
                     << "data greater than mod len";
            continue;
        }
        // For a length of 4, the number 01 02 03 becomes 00 01 02 03 and, reversed, 03 02 01 00.
        auto cipher = QByteArray(size - number.size(), '\0') + number;
        std::reverse(cipher.begin(), cipher.end());

        QByteArray error;
        const auto block = Internal::rsaPublicOperation(key.modulus, key.exponent, cipher, &error);
        if (block.isNull()) {
            qDebug() << "RSA error:" << error;
            continue;
        }
        auto payload = checkPkcs1Padding(block, 1);
        // Type 1 is tried first because its padding must be all FF, while type 2 accepts any
        // non-zero bytes.
        if (payload.isEmpty()) {
            payload = checkPkcs1Padding(block, 2);
        }
        if (!payload.isEmpty()) {
            return payload;
        }
    }
    return {};
}
