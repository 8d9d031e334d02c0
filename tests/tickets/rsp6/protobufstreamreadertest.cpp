/*
 * Feeds hand-written protobuf bytes to a stream reader and checks values, field numbers and above
 * all where the cursor stands afterwards. A key is a varint holding the field number times 8 plus
 * the wire type, so 08 is field 1 as a varint and 12 is field 2 with a length. Looking at the key
 * consumes nothing; the read and skip calls move on to the next field. Truncated, oversized and
 * mistyped fields must end in an empty or partial value, without reading past the data.
 */
#include "tickets/rsp6/protobufstreamreader.h"

#include <QTest>

using namespace Orvane;

class ProtobufStreamReaderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testVarint_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<quint64>("field");
        QTest::addColumn<quint64>("value");
        // 96 01 holds seven bits per byte, lowest group first: 0x16 + (1 << 7) = 22 + 128 = 150.
        QTest::newRow("150") << QByteArray::fromHex("089601") << 1ull << 150ull;
        // Nine groups of seven bits give 63 bits; the tenth byte adds the last one.
        QTest::newRow("64-bit maximum") << QByteArray::fromHex("10ffffffffffffffffff01") << 2ull
                                        << 0xffffffffffffffffull;
        // bits beyond 64 are dropped, the varint still ends at its last byte
        QTest::newRow("twelve bytes") << QByteArray::fromHex("1881808080808080808080807f") << 3ull << 1ull;
        // 96 announces another byte that does not come; the seven bits read so far are kept as the
        // value.
        QTest::newRow("cut off") << QByteArray::fromHex("2096") << 4ull << 0x16ull;
        // From field 16 on the key needs two bytes: 80 01 is 128, which is 16 times 8 with wire
        // type 0.
        QTest::newRow("two-byte key") << QByteArray::fromHex("800105") << 16ull << 5ull;
    }
    void testVarint()
    {
        QFETCH(QByteArray, data);
        QFETCH(quint64, field);
        QFETCH(quint64, value);
        ProtobufStreamReader reader(data);
        // Asked twice on purpose: the key is peeked at, so the second call must give the same
        // number and the value must still be readable.
        QCOMPARE(reader.fieldNumber(), field);
        QCOMPARE(reader.fieldNumber(), field);
        QCOMPARE(reader.wireType(), ProtobufStreamReader::VARINT);
        QCOMPARE(reader.readVarintField(), value);
        QVERIFY(reader.atEnd());
    }

    void testLengthDelimited()
    {
        // The second field holds the UTF-8 bytes of one non-ASCII letter; its length of 2 counts
        // bytes, not characters.
        ProtobufStreamReader reader(QByteArray::fromHex("1203616263") + QByteArray("\x1a\x02\xc3\xa4", 4));
        QCOMPARE(reader.wireType(), ProtobufStreamReader::LEN);
        QCOMPARE(reader.readString(), QStringLiteral("abc"));
        QCOMPARE(reader.fieldNumber(), 3ull);
        QCOMPARE(reader.readString(), QStringLiteral("\u00e4"));
        QVERIFY(reader.atEnd());

        // a payload longer than the data: empty, and the cursor stays behind the length
        ProtobufStreamReader tooLong(QByteArray::fromHex("12056162"));
        QCOMPARE(tooLong.readString(), QString());
        QVERIFY(!tooLong.atEnd());
        // 0x61 is 97, and 97 divided by 8 gives field 12.
        QCOMPARE(tooLong.fieldNumber(), 12ull); // 'a' = 0x61 read as a key
        // a length beyond anything a pointer could add
        ProtobufStreamReader huge(QByteArray::fromHex("12ffffffffffffffff7f61"));
        // The nine length bytes decode to 2^63 - 1. Adding that to a pointer would overflow, so
        // the length has to be compared with the bytes that remain.
        QVERIFY(huge.readSubMessage().atEnd());

        // not a length-delimited field: nothing is consumed
        ProtobufStreamReader varint(QByteArray::fromHex("0801"));
        QCOMPARE(varint.readString(), QString());
        // Works only if the failed readString() left the key in place as well.
        QCOMPARE(varint.readVarintField(), 1ull);
    }

    void testSubMessage()
    {
        ProtobufStreamReader sub;
        {
            ProtobufStreamReader outer(QByteArray::fromHex("0a0708011203616263"
                                                           "1001"));
            // The length 7 covers 08 01 and 12 03 61 62 63. The outer reader must continue right
            // behind them, at 10 01, whatever the nested reader has consumed.
            sub = outer.readSubMessage();
            QCOMPARE(outer.readVarintField(), 1ull);
            QVERIFY(outer.atEnd());
        }
        // the nested reader outlives the outer one
        QCOMPARE(sub.fieldNumber(), 1ull);
        QCOMPARE(sub.readVarintField(), 1ull);
        QCOMPARE(sub.readString(), QStringLiteral("abc"));
        QVERIFY(sub.atEnd());
        QVERIFY(ProtobufStreamReader().atEnd());
    }

    void testSkip_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("warning");
        // The field number expected after the skip. 0 is not a valid protobuf field number, so
        // here it stands for a reader at its end.
        QTest::addColumn<quint64>("next");
        QTest::newRow("varint") << QByteArray::fromHex("0896012001") << QString() << 4ull;
        QTest::newRow("length-delimited") << QByteArray::fromHex("12026162"
                                                                 "2001")
                                          << QString() << 4ull;
        QTest::newRow("fixed 32-bit") << QByteArray::fromHex("0d00000000")
                                      << QStringLiteral("encountered deprecated or unsupported protobuf wire type! I32")
                                      << 0ull;
        QTest::newRow("fixed 64-bit") << QByteArray::fromHex("090000000000000000")
                                      << QStringLiteral("encountered deprecated or unsupported protobuf wire type! I64")
                                      << 0ull;
        // Field 4 follows in the data but is given up too: the size of an unsupported field is not
        // known, so the reader jumps to the end.
        QTest::newRow("wire type 7") << QByteArray::fromHex("0f2001")
                                     << QStringLiteral("encountered deprecated or unsupported protobuf wire type! 7")
                                     << 0ull;
    }
    void testSkip()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, warning);
        QFETCH(quint64, next);
        ProtobufStreamReader reader(data);
        if (!warning.isEmpty()) {
            // Has to be set up before skip() is called; the test also fails if the announced
            // warning does not come.
            QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        }
        reader.skip();
        QCOMPARE(reader.atEnd(), next == 0);
        if (next) {
            QCOMPARE(reader.fieldNumber(), next);
        }
    }
};

QTEST_GUILESS_MAIN(ProtobufStreamReaderTest)
#include "protobufstreamreadertest.moc"
