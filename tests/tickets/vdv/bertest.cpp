/*
 * Checks how BER::Element reads tag, length and content from raw bytes, how it steps through
 * nested data, and how it writes a length. The element rows compare the reported sizes with
 * hand-made bytes, or require that a rejected element leads nowhere. The navigation cases move
 * with first(), next() and find(), which have to stay inside the range of the enclosing element.
 */
#include "tickets/asn1/berelement.h"

#include <QBuffer>
#include <QTest>

using namespace Orvane;

class BerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testElement_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<uint>("type");
        QTest::addColumn<int>("typeSize");
        QTest::addColumn<int>("lengthSize");
        QTest::addColumn<int>("contentSize");
        QTest::addColumn<int>("size");

        // The sizes add up: 1 tag byte, 1 length byte and 3 content bytes give 5. Rejected rows
        // carry zeros that testElement() does not compare.
        QTest::newRow("short form") << QByteArray::fromHex("9e03010203") << true << 0x9eu << 1 << 1 << 3 << 5;
        // The low five bits of 7f are all set, so the tag goes on; 21 has its top bit clear and
        // ends it. 81 announces one length byte, 80 is 128, and 2 + 2 + 128 = 132.
        QTest::newRow("two-byte tag, one length byte")
            << (QByteArray::fromHex("7f218180") + QByteArray(128, 'x')) << true << 0x7f21u << 2 << 2 << 128 << 132;
        QTest::newRow("content one byte short")
            << (QByteArray::fromHex("7f218180") + QByteArray(127, 'x')) << false << 0u << 0 << 0 << 0 << 0;
        QTest::newRow("two length bytes")
            << (QByteArray::fromHex("5f4e820100") + QByteArray(256, 'x')) << true << 0x5f4eu << 2 << 3 << 256 << 261;
        // The length 0000ff matches the 255 bytes that follow, so the row is invalid only because
        // three length bytes are not accepted.
        QTest::newRow("three length bytes")
            << (QByteArray::fromHex("04830000ff") + QByteArray(255, 'x')) << false << 0u << 0 << 0 << 0 << 0;
        // Length 80 leaves the size open until the pair 00 00. The content is 04 01 41, and the
        // marker counts for size() but not for contentSize(): 1 + 1 + 3 + 2 = 7. The final 04 04
        // lies outside.
        QTest::newRow("indefinite") << QByteArray::fromHex("308004014100000404") << true << 0x30u << 1 << 1 << 3 << 7;
        QTest::newRow("indefinite without end marker")
            << QByteArray::fromHex("3080040141") << false << 0u << 0 << 0 << 0 << 0;
        QTest::newRow("three-byte tag") << QByteArray::fromHex("5f810101ff") << true << 0x5f8101u << 3 << 1 << 1 << 5;
        QTest::newRow("tag not ended") << QByteArray::fromHex("5f818181") << false << 0u << 0 << 0 << 0 << 0;
        QTest::newRow("four-byte tag") << QByteArray::fromHex("5f81810101ff") << false << 0u << 0 << 0 << 0 << 0;
        QTest::newRow("no length byte") << QByteArray::fromHex("7f21") << false << 0u << 0 << 0 << 0 << 0;
        QTest::newRow("empty content") << QByteArray::fromHex("0500") << true << 0x05u << 1 << 1 << 0 << 2;
        QTest::newRow("one byte") << QByteArray::fromHex("05") << false << 0u << 0 << 0 << 0 << 0;
        QTest::newRow("empty") << QByteArray() << false << 0u << 0 << 0 << 0 << 0;
    }
    void testElement()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, valid);
        const BER::Element element(data, 0);
        QCOMPARE(element.isValid(), valid);
        if (!valid) {
            QCOMPARE(element.contentOffset(), -1);
            QVERIFY(!element.first().isValid());
            QVERIFY(!element.next().isValid());
            return;
        }
        QFETCH(uint, type);
        QFETCH(int, typeSize);
        QFETCH(int, lengthSize);
        QFETCH(int, contentSize);
        QFETCH(int, size);
        QCOMPARE(element.type(), type);
        QCOMPARE(element.typeSize(), typeSize);
        QCOMPARE(element.lengthSize(), lengthSize);
        QCOMPARE(element.contentSize(), contentSize);
        QCOMPARE(element.size(), size);
        QCOMPARE(element.contentOffset(), typeSize + lengthSize);
        // The content is not copied but points into data. constData() matters here, as data()
        // could detach the array and give another address.
        QCOMPARE(element.contentData(), reinterpret_cast<const uint8_t *>(data.constData()) + typeSize + lengthSize);
    }

    void testRange()
    {
        // An element that fits the data but not the range it is given is invalid.
        const auto data = QByteArray::fromHex("9e03010203");
        QVERIFY(BER::Element(data, 0, 5).isValid());
        QVERIFY(!BER::Element(data, 0, 4).isValid());
        QVERIFY(!BER::Element(data, -1).isValid());
        QVERIFY(!BER::Element(data, 5).isValid());
        // a zero pair behind the range does not end an indefinite element inside it
        const auto indefinite = QByteArray::fromHex("30800401410000");
        QVERIFY(BER::Element(indefinite, 0).isValid());
        QVERIFY(!BER::Element(indefinite, 0, 5).isValid());
    }

    void testChildren()
    {
        // 7F21 { 5F4E { 01 02 }, 42 { 41 42 43 } }, then a sibling 9A the children must not reach
        const auto data = QByteArray::fromHex("7f210a5f4e0201024203414243"
                                              "9a0100");
        const BER::Element cert(data, 0);
        QVERIFY(cert.isValid());
        const auto first = cert.first();
        QVERIFY(first.isValid());
        QCOMPARE(first.type(), 0x5f4eu);
        QCOMPARE(first.contentSize(), 2);
        const auto second = first.next();
        QVERIFY(second.isValid());
        QCOMPARE(second.type(), 0x42u);
        QCOMPARE(
            QByteArray(reinterpret_cast<const char *>(second.contentData()), second.contentSize()), QByteArray("ABC"));
        QVERIFY(!second.next().isValid());
        QCOMPARE(cert.find(0x42).contentOffset(), second.contentOffset());
        // 9a follows at offset 13, behind the 3 header and 10 content bytes of 7f21, so find()
        // must not run on into it.
        QVERIFY(!cert.find(0x9a).isValid());

        const auto sibling = cert.next();
        QVERIFY(sibling.isValid());
        QCOMPARE(sibling.type(), 0x9au);
        QVERIFY(!sibling.next().isValid());

        // children of an indefinite element end at its end marker
        const auto indefinite = QByteArray::fromHex("a08004014102014200000500");
        const BER::Element outer(indefinite, 0);
        QCOMPARE(outer.contentSize(), 6);
        QCOMPARE(outer.first().next().type(), 0x02u);
        // The marker 00 00 would read as tag 0 with length 0, so the children have to stop in
        // front of it.
        QVERIFY(!outer.first().next().next().isValid());
        QCOMPARE(outer.next().type(), 0x05u);
    }

    void testWriteSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("0") << 0 << QByteArray::fromHex("00");
        // Up to 127 the size is a single byte with a clear top bit. From 128 on, a first byte of
        // 0x80 plus the number of length bytes comes before it.
        QTest::newRow("127") << 127 << QByteArray::fromHex("7f");
        QTest::newRow("128") << 128 << QByteArray::fromHex("8180");
        QTest::newRow("255") << 255 << QByteArray::fromHex("81ff");
        QTest::newRow("300") << 300 << QByteArray::fromHex("82012c");
        // 70000 is 0x011170 and takes three length bytes, a form that testElement() expects to be
        // refused when read.
        QTest::newRow("70000") << 70000 << QByteArray::fromHex("83011170");
        QTest::newRow("2^24") << (1 << 24) << QByteArray::fromHex("8401000000");
    }
    void testWriteSize()
    {
        QFETCH(int, size);
        QFETCH(QByteArray, expected);
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QBuffer::WriteOnly);
        BER::Element::writeSize(&buffer, size);
        QCOMPARE(out.toHex(), expected.toHex());
    }
};

QTEST_GUILESS_MAIN(BerTest)
#include "bertest.moc"
