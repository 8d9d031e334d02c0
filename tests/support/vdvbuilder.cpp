/*
 * Creates signed VDV barcodes and RSP-6 tickets for tests, using RSA keys whose private exponent
 * is at hand. For VDV, vdvTicketData() lays out the ticket, iso9796Signature() signs it and splits
 * off what does not fit, and vdvBarcode() joins the parts with a certificate. For RSP-6, the
 * payload is padded, put through the private key and spelled in letters. The testPki functions
 * feed these steps with keys and a certificate from Qt resources.
 */
#include "vdvbuilder.h"

#include "tickets/asn1/berelement.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/bn.h>

#include <algorithm>
#include <memory>

using namespace Orvane::Test;

namespace {
struct BnDeleter
{
    void operator()(BIGNUM *bn) const { BN_free(bn); }
};
using BigNum = std::unique_ptr<BIGNUM, BnDeleter>;
BigNum toBn(const QByteArray &bytes)
{
    // Reads the bytes as an unsigned big-endian number, so leading zero bytes are lost here and
    // must be restored on output.
    return BigNum(BN_bin2bn(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size(), nullptr));
}
} // namespace

QByteArray TestRsaKey::privateOperation(const QByteArray &message) const
{
    // Computes message^d mod n. The message must be smaller than the modulus as a number, or the
    // public operation cannot give it back.
    const auto bn = toBn(message);
    const auto mod = toBn(n);
    const auto exp = toBn(d);
    BigNum result(BN_new());
    auto ctx = BN_CTX_new();
    BN_mod_exp(result.get(), bn.get(), exp.get(), mod.get(), ctx);
    BN_CTX_free(ctx);
    QByteArray out(size(), '\0');
    // Pads on the left to the full key size; a result that happens to start with zero bytes would
    // otherwise come out shorter.
    BN_bn2binpad(result.get(), reinterpret_cast<unsigned char *>(out.data()), out.size());
    return out;
}

TestRsaKey TestRsaKey::fromJson(const QByteArray &json, const QString &name)
{
    const auto obj = QJsonDocument::fromJson(json).object().value(name).toObject();
    const auto hex
        = [&obj](const char *key) { return QByteArray::fromHex(obj.value(QLatin1String(key)).toString().toLatin1()); };
    return { hex("n"), hex("e"), hex("d") };
}

QByteArray Orvane::Test::berElement(uint32_t tag, const QByteArray &content)
{
    QByteArray out;
    for (int shift = 24; shift > 0; shift -= 8) {
        // Skips leading zero bytes of the tag: 0x7f21 is written as two bytes, 0x9e as one.
        if (tag >> shift) {
            out.append(char((tag >> shift) & 0xff));
        }
    }
    out.append(char(tag & 0xff));
    QBuffer buffer(&out);
    // Append mode puts the size behind the tag bytes already in the array.
    buffer.open(QBuffer::Append);
    BER::Element::writeSize(&buffer, content.size());
    buffer.close();
    return out + content;
}

QByteArray Orvane::Test::iso9796Signature(const QByteArray &message, const TestRsaKey &key, QByteArray *remainder)
{
    // The 22 bytes are the 0x6a header, the 20-byte SHA-1 hash and the 0xbc trailer. A 128-byte
    // key thus carries 106 message bytes, and the rest goes to the remainder, which must not be
    // null.
    const auto capacity = key.size() - 22;
    auto recovered = message.left(capacity);
    recovered.append(QByteArray(capacity - recovered.size(), '\0'));
    *remainder = message.mid(capacity);
    // The hash covers the whole message, including the remainder, but not the zero bytes that fill
    // up a short one.
    const auto hash = QCryptographicHash::hash(message, QCryptographicHash::Sha1);
    return key.privateOperation(QByteArray("\x6a", 1) + recovered + hash + QByteArray("\xbc", 1));
}

QByteArray Orvane::Test::vdvCertificateBody(uint8_t profile, const QByteArray &car, const QByteArray &chr,
    const QByteArray &modulus, const QByteArray &exponent)
{
    QByteArray body;
    body.append(char(profile));
    // Names are cut or zero-filled to eight bytes, because the body has no length fields and
    // everything before the modulus must keep its offset.
    body.append(car.leftJustified(8, '\0', true));
    body.append(QByteArray(4, '\0') + chr.leftJustified(8, '\0', true));
    // not read: seven bytes, then the expiry date as BCD (2030-12-31)
    body.append(QByteArray(7, '\0') + QByteArray::fromHex("20301231"));
    body.append(QByteArray::fromHex("2a8648ce3d04030201"));
    body.append(modulus);
    // Left-padded to four bytes, so 01 00 01 becomes 00 01 00 01 and the exponent is the last four
    // bytes whatever the modulus size.
    body.append(exponent.rightJustified(4, '\0', true));
    return body;
}

QByteArray Orvane::Test::vdvPlainCertificate(const QByteArray &body)
{
    return berElement(0x7f21, berElement(0x5f4e, body));
}

QByteArray Orvane::Test::vdvWrappedCertificate(const QByteArray &body, const TestRsaKey &caKey)
{
    QByteArray remainder;
    // The call also fills the remainder tested below. A body with a 128-byte modulus has 173
    // bytes, so a 128-byte CA key leaves 173 - 106 = 67 of them for the 0x5f38 element.
    auto content = berElement(0x5f37, iso9796Signature(body, caKey, &remainder));
    if (!remainder.isEmpty()) {
        content += berElement(0x5f38, remainder);
    }
    return berElement(0x7f21, content);
}

static QByteArray bigEndian(uint32_t value, int size)
{
    // Bytes above the requested size are dropped; 4900 in three bytes is 00 13 24.
    QByteArray out;
    for (int i = size - 1; i >= 0; --i) {
        out.append(char((value >> (8 * i)) & 0xff));
    }
    return out;
}

QByteArray Orvane::Test::vdvDateTime(const QDateTime &dt)
{
    if (!dt.isValid()) {
        return QByteArray(4, '\0'); // month and day 0: no date
    }
    const auto d = dt.date();
    const auto t = dt.time();
    // Packs seven bits of years since 1990, four of month, five of day, five of hour, six of
    // minute and five of seconds halved. 2030 is stored as 40, years can run to 2117, and an odd
    // second is rounded down.
    const uint32_t value = (uint32_t(d.year() - 1990) << 25) | (uint32_t(d.month()) << 21) | (uint32_t(d.day()) << 16)
        | (uint32_t(t.hour()) << 11) | (uint32_t(t.minute()) << 5) | uint32_t(t.second() / 2);
    return bigEndian(value, 4);
}

static char bcd(int value)
{
    // Holds two decimal digits, one per half byte: 31 becomes 0x31. The value must lie in 0 to 99.
    return char(((value / 10) << 4) | (value % 10));
}

QByteArray Orvane::Test::vdvTicketData(const VdvTicketFields &fields)
{
    QByteArray data;
    // This head has a fixed 18 bytes, with no tag or length around it.
    data += bigEndian(fields.ticketId, 4) + bigEndian(fields.kvpOrgId, 2) + bigEndian(fields.productId, 2)
        + bigEndian(fields.pvOrgId, 2) + vdvDateTime(fields.validityBegin) + vdvDateTime(fields.validityEnd);

    QByteArray basic(17, '\0');
    basic[0] = 1; // payment type
    basic[1] = 1; // traveller type
    basic[7] = char(fields.serviceClass);
    basic.replace(8, 3, bigEndian(4900, 3));
    QByteArray traveler;
    traveler.append(char(1));
    const auto b = fields.birthDate;
    // The year takes two BCD bytes, 1985 giving 0x19 0x85, so the name starts at offset 5 and runs
    // to the end of its element.
    traveler.append(bcd(b.year() / 100)).append(bcd(b.year() % 100)).append(bcd(b.month())).append(bcd(b.day()));
    traveler.append(fields.travelerName);
    data += berElement(0x85, berElement(0xda, basic) + berElement(0xdb, traveler));

    QByteArray common;
    common += bigEndian(fields.kvpOrgId, 2) + QByteArray(1, '\x01') + bigEndian(42, 2) + bigEndian(fields.kvpOrgId, 2)
        + vdvDateTime(fields.validityBegin.addDays(-2)) + QByteArray(1, '\x02') + bigEndian(8000, 3)
        + bigEndian(fields.kvpOrgId, 2);
    data += common;
    data += berElement(0x8a, fields.transactionData);
    data += QByteArray::fromHex("0000000101000000020a0b0c"); // issue data
    // Padding goes before the trailer, so a test can lengthen the data beyond the signature's
    // capacity while the identifier and its two bytes stay last.
    data += fields.padding;
    data += fields.trailerIdentifier + QByteArray("\x01\x10", 2);
    return data;
}

QByteArray Orvane::Test::vdvBarcode(
    const QByteArray &data, const TestRsaKey &ticketKey, const QByteArray &certificate, const QByteArray &car)
{
    QByteArray remainder;
    const auto signature = iso9796Signature(data, ticketKey, &remainder);
    // The remainder element is written even when empty, unlike in vdvWrappedCertificate().
    return berElement(0x9e, signature) + berElement(0x9a, remainder) + certificate + berElement(0x42, car);
}

QByteArray Orvane::Test::rsp6Ciphertext(const QByteArray &payload, const TestRsaKey &key)
{
    // The three bytes are the leading 00 01 and the 00 that ends the filling. A 100-byte payload
    // under a 128-byte key gets 25 bytes of 0xff; the payload must not exceed the key size less 3.
    const auto padding = key.size() - 3 - payload.size();
    return key.privateOperation(
        QByteArray("\x00\x01", 2) + QByteArray(padding, '\xff') + QByteArray(1, '\0') + payload);
}

QByteArray Orvane::Test::rsp6Text(const QByteArray &ciphertext, const QByteArray &issuer, const QByteArray &filler)
{
    auto reversed = ciphertext;
    // The text treats the ciphertext as little-endian, while toBn() reads big-endian.
    std::reverse(reversed.begin(), reversed.end());
    BigNum number = toBn(reversed);
    QByteArray text = "06" + filler + issuer;
    while (!BN_is_zero(number.get())) {
        // BN_div_word() divides in place and returns the remainder, so the lowest base-26 digit
        // comes first: 28 yields "CB". High zero digits are not written, so the text length varies
        // with the number.
        text.append(char('A' + BN_div_word(number.get(), 26)));
    }
    return text;
}

QByteArray Orvane::Test::rsp6Ticket(const QByteArray &payload, const TestRsaKey &key, const QByteArray &issuer)
{
    return rsp6Text(rsp6Ciphertext(payload, key), issuer);
}

const QByteArray Orvane::Test::testPkiRootCar("ORVTR\x01\x24\x01", 8);
const QByteArray Orvane::Test::testPkiAuthorityCar("ORVTA\x01\x24\x01", 8);

static QByteArray testPkiResource(const QString &name)
{
    QFile file(QStringLiteral(":/testpki/") + name);
    // A resource that cannot be opened yields an empty array, and testPkiKey() then returns a key
    // with empty parts instead of reporting an error.
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

TestRsaKey Orvane::Test::testPkiKey(const QString &name)
{
    return TestRsaKey::fromJson(testPkiResource(QStringLiteral("keys.json")), name);
}

QByteArray Orvane::Test::testPkiTicketCertificate()
{
    return testPkiResource(QStringLiteral("ticketcert.bin"));
}

QByteArray Orvane::Test::testPkiVdvBarcode(const VdvTicketFields &fields)
{
    return vdvBarcode(
        vdvTicketData(fields), testPkiKey(QStringLiteral("ticket")), testPkiTicketCertificate(), testPkiAuthorityCar);
}
