#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace Orvane::Test {

/// An RSA key pair of the test PKI (big-endian n, e and d). Never a real key.
struct TestRsaKey
{
    QByteArray n;
    QByteArray e;
    QByteArray d;

    int size() const { return n.size(); }
    /// @p message to the power d modulo n, as many bytes as n has.
    QByteArray privateOperation(const QByteArray &message) const;
    /// The key @p name ("root", "authority", "ticket", "rsp6decoy", "rsp6") of a keys.json file.
    static TestRsaKey fromJson(const QByteArray &json, const QString &name);
};

/// One BER element with a definite length.
QByteArray berElement(uint32_t tag, const QByteArray &content);

/// An ISO/IEC 9796-2 signature with partial recovery of @p message under @p key: 6A, the first size - 22 bytes of
/// the message, a SHA-1 hash, BC, enciphered. The part that does not fit goes to @p remainder.
QByteArray iso9796Signature(const QByteArray &message, const TestRsaKey &key, QByteArray *remainder);

/// A VDV certificate body: profile, CA reference, holder reference (its last 8 bytes), an OID algorithm identifier,
/// the modulus and the 4-byte exponent.
QByteArray vdvCertificateBody(uint8_t profile, const QByteArray &car, const QByteArray &chr, const QByteArray &modulus,
    const QByteArray &exponent);
/// A certificate with the plain body @p body (element 0x5F4E).
QByteArray vdvPlainCertificate(const QByteArray &body);
/// A certificate with @p body enciphered under @p caKey, the part that does not fit as a 0x5F38 remainder.
QByteArray vdvWrappedCertificate(const QByteArray &body, const TestRsaKey &caKey);

/// The fields of a synthetic VDV ticket.
struct VdvTicketFields
{
    uint32_t ticketId = 123456789;
    uint16_t kvpOrgId = 6262;
    uint16_t productId = 9999;
    uint16_t pvOrgId = 6100;
    QDateTime validityBegin = QDateTime({ 2024, 5, 1 }, { 0, 0 });
    QDateTime validityEnd = QDateTime({ 2024, 6, 1 }, { 3, 0 });
    uint8_t serviceClass = 2;
    QByteArray travelerName = "Erika#Mustermann";
    QDate birthDate = QDate(1985, 7, 14);
    /// content of the product-specific transaction data (element 0x8A)
    QByteArray transactionData = QByteArray::fromHex("d5050000001e00d60b0102030405060708090a0b");
    /// bytes between the issue data and the trailer
    QByteArray padding;
    QByteArray trailerIdentifier = "VDV";
};

/// The packed VDV date-time of @p dt; four zero bytes, which are no date, for an invalid one.
QByteArray vdvDateTime(const QDateTime &dt);
/// Decrypted ticket data: header, product block, transaction data, issue data and trailer.
QByteArray vdvTicketData(const VdvTicketFields &fields);
/// A complete barcode: @p data signed with @p ticketKey, the issuer's @p certificate and the CA reference @p car.
QByteArray vdvBarcode(
    const QByteArray &data, const TestRsaKey &ticketKey, const QByteArray &certificate, const QByteArray &car);

/// The committed test PKI (tests/support/pki/testpki.qrc, compiled into the executables that use it): the CA
/// references of its root and of the authority that certified the ticket key.
extern const QByteArray testPkiRootCar;
extern const QByteArray testPkiAuthorityCar;
/// The test PKI's key @p name (see TestRsaKey::fromJson()); an empty key without the resources.
TestRsaKey testPkiKey(const QString &name);
/// The test PKI's certificate of the ticket key, wrapped under the authority.
QByteArray testPkiTicketCertificate();
/// A barcode of @p fields signed with the test PKI's ticket key and certificate.
QByteArray testPkiVdvBarcode(const VdvTicketFields &fields = {});

/// An RSP-6 ticket text for @p payload: PKCS #1 type 1 padded, enciphered with @p key's private exponent,
/// byte-reversed and written in base 26 behind "06", 11 filler characters and @p issuer.
QByteArray rsp6Ticket(const QByteArray &payload, const TestRsaKey &key, const QByteArray &issuer);
/// The RSP-6 ticket text carrying @p ciphertext: reversed, as one number, in base 26 least significant digit first,
/// behind "06", the 11 characters @p filler and @p issuer.
QByteArray rsp6Text(const QByteArray &ciphertext, const QByteArray &issuer, const QByteArray &filler = "ABCDEFGHIJK");
/// The ciphertext an RSP-6 ticket of @p payload carries (before reversing).
QByteArray rsp6Ciphertext(const QByteArray &payload, const TestRsaKey &key);

} // namespace Orvane::Test
