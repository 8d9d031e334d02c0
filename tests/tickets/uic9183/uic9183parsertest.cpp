/*
 * Checks how a UIC 918.3 ticket message is read, from the raw bytes up: the number and text
 * readers, the message header, a single record, and the parser that inflates the payload and walks
 * its records. Helpers at the top build the input as byte strings, some of it deliberately broken,
 * and the slots compare what the classes make of it. Where a slot has a partner ending in _data,
 * the partner fills a table and Qt Test runs the slot once for each row. The last pair covers the
 * repair of Renfe payloads.
 */
#include "tickets/uic9183/uic9183parser.h"
#include "tickets/uic9183/uic9183block.h"
#include "tickets/uic9183/uic9183header.h"
#include "tickets/uic9183/uic9183utils.h"

#include "support/gadgetproperty.h"
#include "support/uic9183builder.h"

#include <QMetaProperty>
#include <QRegularExpression>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// The smallest message of a version: header, filler signature, length field and the two zlib header bytes.
QByteArray minimalMessage(const QByteArray &version, int signatureSize)
{
    // The part before the signature is 14 bytes: 3 for the type, 2 for the version, 4 for the
    // signer and 5 for the key id. A 50-byte signature and 4 length digits put the stream at 68,
    // 70 bytes in all; a 64-byte one puts it at 82, 84 in all. Tests that cut at fixed positions
    // rely on these sums.
    return "#UT" + version + "108000001" + QByteArray(signatureSize, 'S') + "0002" + QByteArray::fromHex("789C");
}

QByteArray standardPayload()
{
    return uic9183Record("U_HEAD", 1, uic9183HeadContent())
        + uic9183Record("U_TLAY", 1, uic9183LayoutContent("RCT2", 1, uic9183LayoutField(0, 0, 1, 10, "HELLO")))
        + uic9183Record("0080BL", 3, "xx0xx");
}

// Bytes that zlib cannot shrink, so that a cut in the stream is a cut in these bytes.
QByteArray noise(int size)
{
    QByteArray out(size, Qt::Uninitialized);
    uint32_t state = 12345;
    for (auto &c : out) {
        // The fixed seed gives the same bytes on every run. Unsigned arithmetic wraps modulo 2^32,
        // and the letter is taken from bit 16 up because the low bits of such a generator repeat
        // after short periods.
        state = state * 1103515245u + 12345u;
        c = char('A' + (state >> 16) % 26);
    }
    return out;
}

QByteArray message(const QByteArray &payload, int version = 1)
{
    Uic9183Message m;
    m.version = version;
    m.payload = payload;
    return buildUic9183(m);
}

// The broken U_HEAD of Renfe: declared 53 bytes, written as 54 with a blank before the issuing time.
QByteArray renfeHead(const QByteArray &issuer = "1071")
{
    // The bytes are 8 for id and version, 4 for the length, 4 for the issuer, 20 for the padded
    // key, 1 for the extra blank, 12 for the time, 1 for the flag and 4 for the languages: 54, or
    // the declared 53 without the blank.
    return "U_HEAD01"
           "0053"
        + issuer + QByteArray("ABC123").leftJustified(20, ' ') + " " + "311220231545" + "0" + "ESEN";
}

// Renfe's U_TLAY: a one-digit version, the length and layout standard one byte early, a stray byte before
// the first field. @p field is laid out right.
QByteArray renfeLayout(const QByteArray &field)
{
    // The 20 bytes besides the field are 7 for the id and one version digit, 4 for the length, 4
    // for xxxx, 4 for the field count and 1 for the stray byte. A correct record also needs 20, so
    // mending it does not change its size. The zero-padded length makes a short record begin with
    // U_TLAY00.
    return "U_TLAY0" + QByteArray::number(20 + field.size()).rightJustified(4, '0') + "xxxx" + "0001" + "#" + field;
}

// The repair looks for a record starting with 'U' behind the head.
QByteArray filler(int contentSize, const QByteArray &tail = QByteArray())
{
    // The tail counts towards contentSize, so the record takes contentSize + 12 bytes with any
    // tail that fits, and the tail ends the record.
    return uic9183Record("U_FLEX", 1, QByteArray(contentSize - tail.size(), 'x') + tail);
}
} // namespace

class Uic9183ParserTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testReaders()
    {
        // Characters that are not digits are not rejected: a byte adds its code minus '0', times
        // its place value. The blank is 32 - 48 = -16, so the sum is -1600 + 10 + 2 = -1588.
        QCOMPARE(Uic9183Utils::readAsciiEncodedNumber(QByteArray("0 12"), 0, 4), -1588);
        QCOMPARE(Uic9183Utils::readAsciiEncodedNumber(QByteArray("xx0042"), 2, 4), 42);
        QTest::ignoreMessage(QtWarningMsg, "Invalid UIC 918.3 read 10 5 12");
        QCOMPARE(Uic9183Utils::readAsciiEncodedNumber(QByteArray(12, '1'), 10, 5), 0);
        QTest::ignoreMessage(QtWarningMsg, "Invalid UIC 918.3 read -1 2 12");
        QCOMPARE(Uic9183Utils::readAsciiEncodedNumber(QByteArray(12, '1'), -1, 2), 0);
        // Ten junk bytes overflow 32 bits; the sum wraps instead (each 0xff adds 207 times its place value).
        QCOMPARE(Uic9183Utils::readAsciiEncodedNumber(QByteArray(10, char(0xff)), 0, 10),
            int(uint32_t(207ull * 1111111111ull)));

        // Offset and size count bytes, not characters: the 3 bytes from offset 2 are c3 a4, which
        // form one character, and the c. The literal is split because the hex escape would
        // otherwise swallow the c and d as further digits.
        QCOMPARE(Uic9183Utils::readUtf8String(QByteArray("ab\xc3\xa4"
                                                         "cd"),
                     2, 3),
            QStringLiteral("\u00e4c"));
        QCOMPARE(Uic9183Utils::readUtf8String(QByteArray("abc\0def", 7), 0, 7), QStringLiteral("abc"));
        QCOMPARE(Uic9183Utils::readUtf8String(QByteArray(4, '\0'), 0, 4), QString());
        // Reading nothing right at the end is still in range, while 2 + 2 in the next check
        // reaches past the 3 bytes.
        QCOMPARE(Uic9183Utils::readUtf8String(QByteArray("abc"), 3, 0), QString());
        QTest::ignoreMessage(QtWarningMsg, "Invalid UIC 918.3 read 2 2 3");
        QCOMPARE(Uic9183Utils::readUtf8String(QByteArray("abc"), 2, 2), QString());
    }

    void testHeader_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("signatureSize");
        QTest::addColumn<QString>("warning");

        const QByteArray v1 = minimalMessage("01", 50);
        QTest::newRow("version 1, 70 bytes") << v1 << true << 50 << QString();
        QTest::newRow("version 1, 69 bytes") << v1.left(69) << false << 0 << QString();
        QTest::newRow("OTI") << "OTI" + v1.mid(3) << true << 50 << QString();
        QTest::newRow("other message type") << "#UX" + v1.mid(3) << false << 0 << QString();
        QTest::newRow("version 3") << minimalMessage("03", 64) << false << 0 << QString();
        QTest::newRow("version 0") << minimalMessage("00", 64) << false << 0 << QString();
        // The 69 bytes kept end with 0x78, so this row and the next set just the second zlib byte:
        // 01 is refused, DA passes like 9C.
        QTest::newRow("version 1, 78 01")
            << v1.left(69) + '\x01' << false << 0 << QStringLiteral("UIC 918-3 payload has wrong zlib header.");
        QTest::newRow("version 1, 78 DA") << v1.left(69) + '\xda' << true << 50 << QString();

        const QByteArray v2 = minimalMessage("02", 64);
        QTest::newRow("version 2, 84 bytes") << v2 << true << 64 << QString();
        QTest::newRow("version 2, 83 bytes") << v2.left(83) << false << 0 << QString();
        // The short signature of version 1 in a version-2 message, followed by a real stream.
        Uic9183Message m;
        // The stream then starts at 14 + 50 + 4 = 68 instead of 82, and the size reported must be
        // the 50 really used. With minimalMessage the data would be 70 bytes long, fewer than the
        // 83 that the row above shows as too short.
        m.version = 2;
        m.signatureSize = 50;
        m.payload = standardPayload();
        QTest::newRow("version 2, zlib header at 68") << buildUic9183(m) << true << 50 << QString();
        // The first 82 bytes end right before the stream, so xx replaces the zlib header. Byte 68
        // lies inside the signature of S bytes, so the shorter layout finds no header there
        // either.
        QTest::newRow("version 2, no zlib header") << minimalMessage("02", 64).left(82) + "xx" << false << 0
                                                   << QStringLiteral("UIC 918-3 payload has wrong zlib header.");
    }
    void testHeader()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, valid);
        QFETCH(int, signatureSize);
        QFETCH(QString, warning);

        if (!warning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        }
        const Uic9183Header header(data);
        QCOMPARE(header.isValid(), valid);
        if (valid) {
            QCOMPARE(header.signatureSize(), signatureSize);
            QCOMPARE(header.compressedMessageOffset(), signatureSize + 18);
        }
        // One ignoreMessage call covers one message. maybeUic9183 examines the data afresh and
        // warns again, so the warning is announced a second time.
        if (!warning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        }
        QCOMPARE(Uic9183Parser::maybeUic9183(data), valid);
    }

    void testHeaderProperties()
    {
        Uic9183Message m;
        m.version = 2;
        m.signerCompanyCode = "1184";
        m.signatureKeyId = "K0007";
        m.payload = standardPayload();
        const QByteArray data = buildUic9183(m);
        const Uic9183Header header(data);
        QVERIFY(header.isValid());

        const auto &mo = Uic9183Header::staticMetaObject;
        QCOMPARE(gadgetProperty(mo, &header, "messageType"), QVariant(QStringLiteral("#UT")));
        QCOMPARE(gadgetProperty(mo, &header, "version"), QVariant(2));
        QCOMPARE(gadgetProperty(mo, &header, "signerCompanyCodeNumeric"), QVariant(1184));
        QCOMPARE(gadgetProperty(mo, &header, "signerCompanyCode"), QVariant(QStringLiteral("1184")));
        QCOMPARE(gadgetProperty(mo, &header, "signatureKeyId"), QVariant(QStringLiteral("K0007")));
        QCOMPARE(gadgetProperty(mo, &header, "signatureSize"), QVariant(64));
        QCOMPARE(gadgetProperty(mo, &header, "compressedMessageSize"), QVariant(data.size() - 82));
    }

    void testHeaderEquality()
    {
        const QByteArray data = message(standardPayload());
        QByteArray otherSignature = data;
        // In a version-1 message the signature takes bytes 14 to 63, so a change at 20 must not
        // count. Byte 13, changed below, is the last one of the key id and does count.
        otherSignature[20] = 'T';
        QByteArray otherKey = data;
        otherKey[13] = '9';
        QByteArray otherPayload = message(standardPayload() + uic9183Record("1154UT", 1, "xx"));

        QVERIFY(Uic9183Header(data) == Uic9183Header(data));
        QVERIFY(Uic9183Header(data) == Uic9183Header(otherSignature));
        QVERIFY(Uic9183Header(data) == Uic9183Header(otherPayload));
        QVERIFY(Uic9183Header(data) != Uic9183Header(otherKey));
        QVERIFY(Uic9183Header(data) != Uic9183Header());
        // An invalid header is not equal even to another invalid one, unlike null blocks, which
        // testBlockEquality expects to be equal.
        QVERIFY(Uic9183Header() != Uic9183Header());
    }

    void testBlock_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("isNull");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("contentText");

        // A record starts with 6 bytes of id, 2 of version and 4 of length, and the length
        // includes these 12. So 0012 means no content and 0015 means 3 bytes of it.
        QTest::newRow("header only") << QByteArray("U_HEAD010012") << 0 << false << 1 << QString();
        QTest::newRow("content") << QByteArray("U_HEAD010015abc") << 0 << false << 1 << QStringLiteral("abc");
        QTest::newRow("text ends at NUL")
            << QByteArray("U_HEAD020015a\0c", 15) << 0 << false << 2 << QStringLiteral("a");
        QTest::newRow("at an offset") << QByteArray("xxU_HEAD010014ab") << 2 << false << 1 << QStringLiteral("ab");
        QTest::newRow("length 11") << QByteArray("U_HEAD010011") << 0 << true << 0 << QString();
        QTest::newRow("length past the end") << QByteArray("U_HEAD010016abc") << 0 << true << 0 << QString();
        QTest::newRow("header past the end") << QByteArray("U_HEAD01001") << 0 << true << 0 << QString();
        QTest::newRow("offset past the end") << QByteArray("U_HEAD010012") << 12 << true << 0 << QString();
        QTest::newRow("negative offset") << QByteArray("U_HEAD010012") << -1 << true << 0 << QString();
        // The minus sign is read as 45 - 48 = -3, so the length comes to -3000 + 12 = -2988, below
        // the 12 that a record needs at least.
        QTest::newRow("junk length") << QByteArray("U_HEAD01-012") << 0 << true << 0 << QString();
    }
    void testBlock()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, offset);
        QFETCH(bool, isNull);
        QFETCH(int, version);
        QFETCH(QString, contentText);

        const Uic9183Block block(payload, offset);
        QCOMPARE(block.isNull(), isNull);
        QCOMPARE(block.version(), version);
        QCOMPARE(block.contentText(), contentText);
        // Index 0 is the first property declared, as this gadget shows no inherited ones before
        // it. Declaring another property ahead of contentText breaks this check.
        QCOMPARE(Uic9183Block::staticMetaObject.property(0).name(), "contentText");
        QCOMPARE(Uic9183Block::staticMetaObject.property(0).readOnGadget(&block), QVariant(contentText));
        QCOMPARE(block.isA("U_HEAD"), !isNull);
        QVERIFY(!block.isA("U_TLAY"));
        if (isNull) {
            QVERIFY(!block.name());
            QVERIFY(!block.content());
            QCOMPARE(block.contentSize(), 0);
        } else {
            QCOMPARE(block.contentSize(), block.size() - 12);
            QVERIFY(block.nextBlock().isNull());
        }
    }

    void testBlockEquality()
    {
        const QByteArray a = "U_HEAD010015abcU_TLAY010012";
        const QByteArray b = "xU_HEAD010015abc";
        // Equality goes by the bytes of the record, not by its offset or by what follows it in the
        // payload.
        QVERIFY(Uic9183Block(a, 0) == Uic9183Block(b, 1));
        QVERIFY(Uic9183Block(a, 0) != Uic9183Block(QByteArray("U_HEAD010015abd"), 0));
        QVERIFY(Uic9183Block(a, 0) != Uic9183Block(QByteArray("U_HEAD010016abcd"), 0));
        QVERIFY(Uic9183Block(a, 0) != Uic9183Block(QByteArray("U_HEAD020015abc"), 0));
        QVERIFY(Uic9183Block(a, 0) != Uic9183Block());
        QVERIFY(Uic9183Block() == Uic9183Block(a, 99));
        QVERIFY(Uic9183Block(a, 0).nextBlock() == Uic9183Block(QByteArray("U_TLAY010012"), 0));
    }

    void testParse()
    {
        const QByteArray data = message(standardPayload());
        Uic9183Parser parser;
        // The copy is made before parse() and still sees the result, because copies share one
        // state. Parsing through one of them changes what the other returns, for a failed parse
        // too.
        const Uic9183Parser earlyCopy = parser;
        QVERIFY(!parser.isValid());
        parser.parse(data);
        QVERIFY(parser.isValid());
        QVERIFY(earlyCopy.isValid());
        QCOMPARE(earlyCopy.rawData(), data);
        QCOMPARE(parser.header(), Uic9183Header(data));
        QCOMPARE(Uic9183Parser::staticMetaObject.property(Uic9183Parser::staticMetaObject.indexOfProperty("rawData"))
                     .readOnGadget(&parser),
            QVariant(data));

        QStringList ids;
        for (auto block = parser.firstBlock(); !block.isNull(); block = block.nextBlock()) {
            ids.push_back(QString::fromLatin1(block.name(), 6));
        }
        QCOMPARE(ids, QStringList({ QStringLiteral("U_HEAD"), QStringLiteral("U_TLAY"), QStringLiteral("0080BL") }));
        QVERIFY(parser.findBlock("0080BL").isA("0080BL"));
        QCOMPARE(parser.findBlock("0080BL").contentText(), QStringLiteral("xx0xx"));
        QVERIFY(parser.findBlock("1154UT").isNull());

        // Two parses of one message: the same header and the same blocks.
        Uic9183Parser other;
        other.parse(data);
        QCOMPARE(other.header(), parser.header());
        for (const char *id : { "U_HEAD", "U_TLAY", "0080BL" }) {
            QCOMPARE(other.findBlock(id), parser.findBlock(id));
        }

        // Blocks keep their payload through a later parse, even a failed one.
        const Uic9183Block layout = parser.findBlock("U_TLAY");
        parser.parse(QByteArray("not a ticket"));
        QVERIFY(!parser.isValid());
        QVERIFY(!earlyCopy.isValid());
        // Data without a valid header clears the raw bytes as well, whereas testInflate expects
        // them kept when just the payload is bad.
        QVERIFY(parser.rawData().isEmpty());
        QVERIFY(parser.firstBlock().isNull());
        QCOMPARE(layout, other.findBlock("U_TLAY"));
    }

    void testInflate_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("missing");

        const QByteArray head = uic9183Record("U_HEAD", 1, uic9183HeadContent());
        // 53 + 4031 = 4084: the next record straddles byte 4096.
        const QByteArray big = head + uic9183Record("0080XX", 1, QByteArray(4019, 'x'));
        // The 42-byte record runs from 4084 to 4126, past the 4096 bytes of output that are kept.
        // It reads as null and ends the walk before 0080VU, but the parser stays valid.
        QTest::newRow("4096 bytes kept, straddling block null")
            << message(big + uic9183Record("1154UT", 1, QByteArray(30, 'y')) + uic9183Record("0080VU", 1, "abcdefg"))
            << true << QStringList({ QStringLiteral("U_HEAD"), QStringLiteral("0080XX") })
            << QStringList({ QStringLiteral("1154UT"), QStringLiteral("0080VU") });
        // 4084 + 12 is exactly 4096, so this record without content is still whole and the next
        // one is lost.
        QTest::newRow("block ending at byte 4096")
            << message(big + uic9183Record("1154UT", 1, QByteArray(0, 'y')) + uic9183Record("0080VU", 1, "abcdefg"))
            << true << QStringList({ QStringLiteral("U_HEAD"), QStringLiteral("1154UT") })
            << QStringList({ QStringLiteral("0080VU") });
        QTest::newRow("block ending at byte 4097")
            << message(big + uic9183Record("1154UT", 1, QByteArray(1, 'y'))) << true
            << QStringList({ QStringLiteral("U_HEAD"), QStringLiteral("0080XX") })
            << QStringList({ QStringLiteral("1154UT") });

        const QByteArray full = message(head + uic9183Record("0080XX", 1, noise(400)));
        QTest::newRow("complete stream") << full << true
                                         << QStringList({ QStringLiteral("U_HEAD"), QStringLiteral("0080XX") })
                                         << QStringList();
        // A cut stream is no failure: what inflates before the cut is kept. The head is whole,
        // while the 412-byte record behind it lacks its end.
        QTest::newRow("truncated stream")
            << full.left(full.size() - 100) << true << QStringList({ QStringLiteral("U_HEAD") })
            << QStringList({ QStringLiteral("0080XX") });
        QByteArray corrupt = full;
        // The version-1 stream starts at 68, so 70 and 71 are the first bytes behind the zlib
        // header. The low three bits of 0xff announce a final block of the reserved type 3, so
        // inflating fails before it yields any output.
        corrupt[70] = char(0xff);
        corrupt[71] = char(0xff);
        Uic9183Message shortSignature;
        shortSignature.version = 2;
        shortSignature.signatureSize = 50;
        shortSignature.payload = standardPayload();
        QTest::newRow("version 2, 50-byte signature")
            << buildUic9183(shortSignature) << true
            << QStringList({ QStringLiteral("U_HEAD"), QStringLiteral("U_TLAY"), QStringLiteral("0080BL") })
            << QStringList();
        QTest::newRow("corrupt stream") << corrupt << false << QStringList()
                                        << QStringList({ QStringLiteral("U_HEAD") });
        // testHeader accepts this same message, but nothing comes out of the stream, and a parser
        // without payload is not valid.
        QTest::newRow("zlib header only")
            << minimalMessage("01", 50) << false << QStringList() << QStringList({ QStringLiteral("U_HEAD") });
    }
    void testInflate()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, valid);
        QFETCH(QStringList, found);
        QFETCH(QStringList, missing);

        if (QByteArray(QTest::currentDataTag()) == "corrupt stream") {
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^UIC 918.3 payload zlib decompression failed .+")));
        }
        Uic9183Parser parser;
        parser.parse(data);
        QCOMPARE(parser.isValid(), valid);
        // The message stays even when its payload does not inflate.
        QCOMPARE(parser.rawData(), data);
        for (const auto &id : found) {
            QVERIFY2(!parser.findBlock(id.toLatin1().constData()).isNull(), qPrintable(id));
        }
        for (const auto &id : missing) {
            QVERIFY2(parser.findBlock(id.toLatin1().constData()).isNull(), qPrintable(id));
        }
    }

    void testRenfeRepair_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("repaired");
        QTest::addColumn<QByteArray>("expected");

        const QByteArray field = uic9183LayoutField(0, 0, 1, 10, "MADRID");
        const QByteArray fixedHead
            = uic9183Record("U_HEAD", 1, uic9183HeadContent("1071", "ABC123", "311220231545", '0', "ES", "EN"));
        const QByteArray fixedLayout = uic9183Record("U_TLAY", 1, uic9183LayoutContent("RCT2", 1, field));
        // The 12 is the record header of filler, and the + 1 brings the payload to 601 bytes. The
        // repair needs more than 600, so the row with one byte less stays unrepaired.
        const int fillerSize = 600 - renfeHead().size() - renfeLayout(field).size() - 12 + 1;

        QTest::newRow("repaired") << renfeHead() + renfeLayout(field) + filler(fillerSize) << true
                                  << fixedHead + fixedLayout + filler(fillerSize);
        QTest::newRow("600 bytes") << renfeHead() + renfeLayout(field) + filler(fillerSize - 1) << false
                                   << QByteArray();
        QTest::newRow("other issuer") << renfeHead("1080") + renfeLayout(field) + filler(fillerSize) << false
                                      << QByteArray();
        QTest::newRow("no layout record") << renfeHead() + filler(700) << true << fixedHead + filler(700);
        // This record begins with U_TLAY00 too, but RCT2 already stands at its place, so the
        // repair must leave it as it is.
        const QByteArray rightLayout = uic9183Record("U_TLAY", 0, uic9183LayoutContent("RCT2", 1, field));
        QTest::newRow("layout standard in place")
            << renfeHead() + rightLayout + filler(fillerSize) << true << fixedHead + rightLayout + filler(fillerSize);
        // The layout edits reach 20 bytes behind "U_TLAY00": closer to the end, only the head is mended.
        QTest::newRow("layout id at the end")
            << renfeHead() + filler(700, "U_TLAY00") << true << fixedHead + filler(700, "U_TLAY00");
        QTest::newRow("layout id 19 bytes before the end")
            << renfeHead() + filler(700, "U_TLAY00" + QByteArray(11, 'y')) << true
            << fixedHead + filler(700, "U_TLAY00" + QByteArray(11, 'y'));
        // Here the edits just fit: the version becomes 01, the length digits 0yyy move one byte
        // towards the end, RCT2 is written behind them, and the four bytes of the field count move
        // by one as well.
        QTest::newRow("layout id 20 bytes before the end")
            << renfeHead() + filler(700, "U_TLAY00" + QByteArray(12, 'y')) << true
            << fixedHead + filler(700, "U_TLAY010yyyRCT2yyyy");
    }
    void testRenfeRepair()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, repaired);
        QFETCH(QByteArray, expected);

        if (repaired) {
            // The test fails if this exact text is not logged, so the line also proves that the
            // repair ran.
            QTest::ignoreMessage(QtWarningMsg, "Applying Renfe workaround for broken UIC 913.8 content...");
        }
        Uic9183Parser parser;
        parser.parse(message(payload));
        QVERIFY(parser.isValid());
        QVERIFY(!parser.findBlock("U_HEAD").isNull());
        // The walk goes on at byte 53, the N of ESEN, and takes NU_TLA for the next id.
        if (!repaired) {
            // The head declares 53 bytes but takes 54: the walk misses the layout behind it.
            QVERIFY(parser.findBlock("U_TLAY").isNull());
            return;
        }
        const Uic9183Block expectedFirst(expected, 0);
        int count = 0;
        auto block = parser.firstBlock();
        // Both walks advance together. A missing record shows up as a null block that differs from
        // the wanted one, and a surplus one is caught after the loop.
        for (auto want = expectedFirst; !want.isNull(); want = want.nextBlock(), block = block.nextBlock()) {
            QCOMPARE(block, want);
            ++count;
        }
        QVERIFY(block.isNull());
        // If the expected bytes were unreadable themselves, the loop would not run and nothing
        // would have been compared.
        QVERIFY(count >= 2);
    }
};

QTEST_GUILESS_MAIN(Uic9183ParserTest)

#include "uic9183parsertest.moc"
