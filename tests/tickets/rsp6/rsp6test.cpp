/*
 * Checks the RSP-6 decoder from ticket text to payload, with tickets from a resource file,
 * self-made padding blocks and different issuer keys. A ticket names its issuer, whose keys are
 * tried on the number written in letters, and the payload is what remains once the padding is
 * removed. An empty result stands for every failure, so the failing rows expect empty bytes.
 */
#include "support/vdvbuilder.h"

#include "tickets/rsp6/rsp6decoder.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

// Builds a 128-byte type 2 block: 00 02, non-zero filler, a 00 separator, then the payload. The 3
// counts the header bytes and the separator. A payload of up to 117 bytes leaves the eight filler
// bytes that the padding needs at least.
static QByteArray type2Block(const QByteArray &payload)
{
    return QByteArray("\x00\x02", 2) + QByteArray(128 - 3 - payload.size(), '\x5a') + QByteArray(1, '\0') + payload;
}

// The key file "ID" holds one key of 128 FF bytes with the exponent 1: the block is its own ciphertext.
static QByteArray identityTicket(const QByteArray &block)
{
    // Raising to the power 1 changes nothing as long as the block is below the modulus, which its
    // leading 00 ensures. Any padding can thus be tested without a private key.
    return rsp6Text(block, "ID");
}

class Rsp6Test : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testDecode_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("payload");

        QFile file(QStringLiteral(":/testpki/rsp6tickets.txt"));
        QVERIFY(file.open(QFile::ReadOnly));
        QByteArray plain;
        while (!file.atEnd()) {
            // Each line holds a row name, the payload in hex and the ticket text, separated by
            // single blanks.
            const auto fields = file.readLine().trimmed().split(' ');
            // made with the second of the issuer's two keys
            QTest::newRow(fields[0].constData()) << fields[2] << QByteArray::fromHex(fields[1]);
            if (plain.isEmpty()) {
                plain = fields[2];
            }
        }
        // A is the digit zero and the last digits weigh most, so the value stays the same. The hex
        // has to match the payload of the file's first ticket.
        QTest::newRow("trailing zero digits") << plain
                + "AAAA" << QByteArray::fromHex("0123456789abcdef00112233445566778899aabbccddeeff0102030405060708");

        // The explicit length keeps the final 00, which belongs to the payload and must survive
        // decoding.
        const QByteArray payload("ticket payload\x00", 15);
        const auto type1
            = QByteArray("\x00\x01", 2) + QByteArray(128 - 3 - payload.size(), '\xff') + QByteArray(1, '\0') + payload;
        // the ciphertext is the block itself, so it ends in 00 and its number is one byte shorter
        QTest::newRow("type 1, ciphertext ending in 00") << identityTicket(type1) << payload;
        QTest::newRow("type 2") << identityTicket(type2Block("abc")) << QByteArray("abc");

        // Two header bytes, seven of padding and the separator make 10, and 118 bytes of 'p' fill
        // up to 128. The padding length alone is wrong, one short of the minimum of eight.
        auto shortPadding = QByteArray("\x00\x01", 2) + QByteArray(7, '\xff') + QByteArray(1, '\0');
        shortPadding += QByteArray(128 - shortPadding.size(), 'p');
        QTest::newRow("seven padding bytes") << identityTicket(shortPadding) << QByteArray();
        auto badPadding = type1;
        // Index 5 is the fourth padding byte; type 1 allows nothing but FF there.
        badPadding[5] = 0x7f;
        QTest::newRow("type 1 padding not FF") << identityTicket(badPadding) << QByteArray();
        QTest::newRow("no payload") << identityTicket(type2Block(QByteArray())) << QByteArray();

        QTest::newRow("19 characters") << QByteArray("06ABCDEFGHIJKZZABCD") << QByteArray();
        QTest::newRow("not 06") << QByteArray("07" + plain.mid(2)) << QByteArray();
        QTest::newRow("lower-case letter") << QByteArray(plain.left(40) + 'a' + plain.mid(41)) << QByteArray();
        QTest::newRow("digit") << QByteArray(plain.left(15) + '7' + plain.mid(16)) << QByteArray();
        // Twenty more of the highest digit push the number beyond what the key can hold.
        QTest::newRow("number longer than the modulus") << QByteArray(plain + QByteArray(20, 'Z')) << QByteArray();
    }
    void testDecode()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, payload);
        // Compared as hex so that a failure prints readable bytes.
        QCOMPARE(Rsp6Decoder::decode(text).toHex(), payload.toHex());
    }

    void testOtherKeys()
    {
        // the first of the issuer's keys decrypts too
        const auto decoy = testPkiKey(QStringLiteral("rsp6decoy"));
        QCOMPARE(Rsp6Decoder::decode(rsp6Ticket("first key", decoy, "ZZ")), QByteArray("first key"));
        // a key the issuer does not have
        const auto other = testPkiKey(QStringLiteral("ticket"));
        // The issuer is known, yet none of its keys fits, so the result has to be empty rather
        // than wrongly decrypted bytes.
        QCOMPARE(Rsp6Decoder::decode(rsp6Ticket("other key", other, "ZZ")), QByteArray());

        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^failed to open RSP-6 key file: \":/org.yelk.vorn/orvane/rsp6/keys/"
                                              "QQ.json\"")));
        // An issuer without a key file causes two warnings, one for the file and one for the
        // issuer; the test fails if either is absent.
        QTest::ignoreMessage(QtWarningMsg, "no RSP-6 key found for issuer: \"QQ\"");
        QCOMPARE(Rsp6Decoder::decode(rsp6Ticket("no issuer", decoy, "QQ")), QByteArray());
    }
};

QTEST_GUILESS_MAIN(Rsp6Test)
#include "rsp6test.moc"
