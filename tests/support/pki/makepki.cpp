// Makes the test PKI of the VDV and RSP-6 tests: fresh RSA keys, the authority certificates and the barcode
// certificate, the RSP-6 issuer key file and tickets. Run once; its output is committed so the tests stay
// repeatable. Usage: makepki <output directory>
#include "support/vdvbuilder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <cstdio>

using namespace Orvane::Test;

static QByteArray param(EVP_PKEY *pkey, const char *name)
{
    BIGNUM *bn = nullptr;
    EVP_PKEY_get_bn_param(pkey, name, &bn);
    QByteArray out(BN_num_bytes(bn), '\0');
    BN_bn2bin(bn, reinterpret_cast<unsigned char *>(out.data()));
    BN_free(bn);
    return out;
}

static TestRsaKey generate(int bytes)
{
    EVP_PKEY *pkey = EVP_RSA_gen(unsigned(bytes * 8));
    TestRsaKey key { param(pkey, OSSL_PKEY_PARAM_RSA_N), param(pkey, OSSL_PKEY_PARAM_RSA_E),
        param(pkey, OSSL_PKEY_PARAM_RSA_D) };
    EVP_PKEY_free(pkey);
    return key;
}

static QJsonObject toJson(const TestRsaKey &key)
{
    return { { QStringLiteral("n"), QString::fromLatin1(key.n.toHex()) },
        { QStringLiteral("e"), QString::fromLatin1(key.e.toHex()) },
        { QStringLiteral("d"), QString::fromLatin1(key.d.toHex()) } };
}

static void write(const QString &fileName, const QByteArray &data)
{
    QFile file(fileName);
    if (!file.open(QFile::WriteOnly) || file.write(data) != data.size()) {
        fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
        exit(1);
    }
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("certs"));
    out.mkpath(QStringLiteral("rsp6"));

    // the key sizes of the three certificate profiles: 7, 3 and 4
    const auto root = generate(248);
    const auto authority = generate(192);
    const auto ticket = generate(128);
    const auto rsp6Decoy = generate(128);
    const auto rsp6 = generate(128);

    const QByteArray rootCar("ORVTR\x01\x24\x01", 8);
    const QByteArray authorityCar("ORVTA\x01\x24\x01", 8);
    const QByteArray ticketChr("ORVTT\x01\x24\x01", 8);

    write(out.filePath(QStringLiteral("keys.json")),
        QJsonDocument(
            QJsonObject { { QStringLiteral("root"), toJson(root) }, { QStringLiteral("authority"), toJson(authority) },
                { QStringLiteral("ticket"), toJson(ticket) }, { QStringLiteral("rsp6decoy"), toJson(rsp6Decoy) },
                { QStringLiteral("rsp6"), toJson(rsp6) } })
            .toJson());

    write(out.filePath(QStringLiteral("certs/%1.vdv-cert").arg(QString::fromLatin1(rootCar.toHex().toUpper()))),
        vdvPlainCertificate(vdvCertificateBody(7, rootCar, rootCar, root.n, root.e)));
    write(out.filePath(QStringLiteral("certs/%1.vdv-cert").arg(QString::fromLatin1(authorityCar.toHex().toUpper()))),
        vdvWrappedCertificate(vdvCertificateBody(3, rootCar, authorityCar, authority.n, authority.e), root));
    write(out.filePath(QStringLiteral("ticketcert.bin")),
        vdvWrappedCertificate(vdvCertificateBody(4, authorityCar, ticketChr, ticket.n, ticket.e), authority));

    // The issuer "ZZ" has two keys; only the second one made the tickets.
    const auto publicKey = [](const TestRsaKey &key) {
        return QJsonObject { { QStringLiteral("n"), QString::fromLatin1(key.n.toBase64()) },
            { QStringLiteral("e"), QString::fromLatin1(key.e.toBase64()) } };
    };
    write(out.filePath(QStringLiteral("rsp6/ZZ.json")),
        QJsonDocument(QJsonArray { publicKey(rsp6Decoy), publicKey(rsp6) }).toJson());

    // One plain ticket, and one whose ciphertext ends in 00 (its written number is one byte shorter).
    QByteArray tickets;
    QByteArray payload = QByteArray::fromHex("0123456789abcdef00112233445566778899aabbccddeeff0102030405060708");
    tickets += "plain " + payload.toHex() + ' ' + rsp6Ticket(payload, rsp6, "ZZ") + '\n';
    for (int i = 0; i < 65536; ++i) {
        payload[0] = char(i & 0xff);
        payload[1] = char(i >> 8);
        if (rsp6Ciphertext(payload, rsp6).endsWith('\0')) {
            tickets += "trailingzero " + payload.toHex() + ' ' + rsp6Ticket(payload, rsp6, "ZZ") + '\n';
            break;
        }
    }
    write(out.filePath(QStringLiteral("rsp6/tickets.txt")), tickets);
    return 0;
}
