/*
 * Checks the parsers for three vendor records of UIC 918.3 tickets (0080BL, 1154UT and 0080VU) on
 * hand-made bytes. Test content is wrapped into a Uic9183Block, handed to the vendor class and
 * read back through accessors, meta-object properties or a walk over the sub-blocks. The walks
 * flatten a sub-block chain into id=text strings, so one list comparison covers order, contents
 * and the place where parsing stops. Expected warnings are registered before the parsing call, as
 * QTest fails a test whose announced message does not arrive.
 */
#include "tickets/uic9183/uic9183block.h"
#include "tickets/uic9183/vendor0080blblock.h"
#include "tickets/uic9183/vendor0080vublock.h"
#include "tickets/uic9183/vendor1154utblock.h"

#include "support/gadgetproperty.h"
#include "support/uic9183builder.h"

#include <QMetaProperty>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// The record starts at offset 0 of its own byte array. Its header takes 12 bytes (two content
// bytes make the 14-byte row), which content offsets such as 57 do not include.
Uic9183Block block(const QByteArray &id, int version, const QByteArray &content)
{
    return Uic9183Block(uic9183Record(id, version, content), 0);
}

QStringList walk0080BL(const Vendor0080BLBlock &record)
{
    QStringList out;
    // A null sub-block ends the walk, both after the last sub-block and at the first malformed
    // one, so what was read before the damage stays in the list.
    for (auto sub = record.firstBlock(); !sub.isNull(); sub = sub.nextBlock()) {
        out.push_back(QString::fromLatin1(sub.id(), 3) + QLatin1Char('=') + sub.toString());
    }
    return out;
}

QStringList walk1154UT(const Vendor1154UTBlock &record)
{
    QStringList out;
    for (auto sub = record.firstBlock(); !sub.isNull(); sub = sub.nextBlock()) {
        out.push_back(QString::fromLatin1(sub.id(), 2) + QLatin1Char('=') + sub.toString());
    }
    return out;
}
} // namespace

class Uic9183VendorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testOrderBlocks()
    {
        // Version 3: three bytes ending in the order block count digit, 26 bytes per order block
        // (two ddMMyyyy dates and a serial number of 10), then two bytes before the sub-blocks.
        // Two order blocks give 3 + 2 * 26 + 2 = 57.
        const QByteArray v3 = "xx2"
            + QByteArray("01052024"
                         "31052024"
                         "SER0000001")
            + "02062024"
              "30062024"
              "SER0000002"
            + "yy" + uic9183BLSubBlock("001", "first") + uic9183BLSubBlock("023", "second");
        const Vendor0080BLBlock version3(block("0080BL", 3, v3));
        QVERIFY(version3.isValid());
        QCOMPARE(gadgetProperty(Vendor0080BLBlock::staticMetaObject, &version3, "orderBlockCount"), QVariant(2));
        QCOMPARE(Vendor0080BLBlock::subblockOffset(block("0080BL", 3, v3)), 57);
        const auto first = version3.orderBlock(0);
        const auto &mo = Vendor0080BLOrderBlock::staticMetaObject;
        QCOMPARE(gadgetProperty(mo, &first, "validFrom"), QVariant(QDate(2024, 5, 1)));
        QCOMPARE(gadgetProperty(mo, &first, "validTo"), QVariant(QDate(2024, 5, 31)));
        QCOMPARE(gadgetProperty(mo, &first, "serialNumber"), QVariant(QStringLiteral("SER0000001")));
        QCOMPARE(version3.orderBlock(1).validFrom(), QDate(2024, 6, 2));
        QCOMPARE(version3.orderBlock(1).serialNumber(), QStringLiteral("SER0000002"));
        QVERIFY(version3.orderBlock(2).isNull());
        QVERIFY(version3.orderBlock(-1).isNull());
        QCOMPARE(walk0080BL(version3), QStringList({ QStringLiteral("001=first"), QStringLiteral("023=second") }));

        // Version 2 order blocks have 22 more bytes in front of the dates and a serial number of
        // 8, so 46 bytes each: 3 + 46 + 2 = 51. With the 26-byte layout of version 3 the dashes
        // would be taken for dates.
        const QByteArray v2 = "xx1" + QByteArray(22, '-')
            + "01052024"
              "31052024"
              "12345678"
            + "yy" + uic9183BLSubBlock("001", "one");
        const Vendor0080BLBlock version2(block("0080BL", 2, v2));
        QVERIFY(version2.isValid());
        QCOMPARE(Vendor0080BLBlock::subblockOffset(block("0080BL", 2, v2)), 51);
        QCOMPARE(version2.orderBlock(0).validFrom(), QDate(2024, 5, 1));
        QCOMPARE(version2.orderBlock(0).validTo(), QDate(2024, 5, 31));
        QCOMPARE(version2.orderBlock(0).serialNumber(), QStringLiteral("12345678"));
        QVERIFY(version2.orderBlock(1).isNull());
        QCOMPARE(walk0080BL(version2), QStringList({ QStringLiteral("001=one") }));
    }

    void testRecordCheck_data()
    {
        QTest::addColumn<Uic9183Block>("record");
        QTest::addColumn<bool>("valid");
        QTest::newRow("version 1") << block("0080BL", 1, "xx0yy" + uic9183BLSubBlock("001", "a")) << false;
        QTest::newRow("version 4") << block("0080BL", 4, "xx0yy" + uic9183BLSubBlock("001", "a")) << false;
        QTest::newRow("14 bytes") << block("0080BL", 3, "xx") << false;
        // The record may end right after the count digit. Sub-blocks would start at 3 + 0 + 2 = 5,
        // past the three content bytes, yet the record counts as valid.
        QTest::newRow("15 bytes") << block("0080BL", 3, "xx0") << true;
        // Sub-blocks at content offset 239, beyond the record.
        QTest::newRow("count beyond the record") << block("0080BL", 3, "xx9" + QByteArray(100, '-')) << false;
        QTest::newRow("null block") << Uic9183Block() << false;
    }
    void testRecordCheck()
    {
        QFETCH(Uic9183Block, record);
        QFETCH(bool, valid);
        const int version = record.version();
        // The null block must be left out: no version warning is expected for it, and a registered
        // message that never comes fails the row.
        if (!record.isNull() && version != 2 && version != 3) {
            QTest::ignoreMessage(QtWarningMsg,
                QByteArray("Unsupported version of 0080BL vendor block. " + QByteArray::number(version)).constData());
        }
        const Vendor0080BLBlock bl(record);
        QCOMPARE(bl.isValid(), valid);
        if (!valid) {
            QCOMPARE(bl.orderBlockCount(), 0);
            // An invalid record has to look empty through both overloads: the const char * one
            // gives a null sub-block, the QString one an invalid QVariant.
            QVERIFY(bl.findSubBlock("001").isNull());
            QVERIFY(!bl.findSubBlock(QStringLiteral("001")).isValid());
        }
    }

    void testSubBlocks_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("warning");

        // A sub-block is the letter S, a three-character id, a four-digit content length and the
        // content, so its header takes 8 bytes.
        const QByteArray s1 = uic9183BLSubBlock("001", "abc");
        QTest::newRow("two, the last one empty")
            << s1 + uic9183BLSubBlock("002", "") << QStringList({ QStringLiteral("001=abc"), QStringLiteral("002=") })
            << QString();
        // The broken header starts with T instead of S. The walk ends there, so 003 stays
        // unreached although it is well formed.
        QTest::newRow("bad header") << s1 + "T0020001x" + uic9183BLSubBlock("003", "c")
                                    << QStringList({ QStringLiteral("001=abc") })
                                    << QStringLiteral("0080BL invalid S-block header");
        QTest::newRow("header cut off") << s1 + "S00" << QStringList({ QStringLiteral("001=abc") })
                                        << QStringLiteral("0080BL S-block too small");
        QTest::newRow("longer than the record") << QByteArray("S0010009abc") << QStringList()
                                                << QStringLiteral("0080BL S-block size exceeds 0080BL block size");
        // "000(" reads as -8: a sub-block of size 0 would be its own successor.
        QTest::newRow("negative length") << "S001000(" + s1 << QStringList()
                                         << QStringLiteral("0080BL S-block size exceeds 0080BL block size");
    }
    void testSubBlocks()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, found);
        QFETCH(QString, warning);
        if (!warning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        }
        QCOMPARE(walk0080BL(Vendor0080BLBlock(block("0080BL", 3, "xx0yy" + content))), found);
    }

    void testFindSubBlock()
    {
        // The broken T sub-block stands between 023 and 003 to show which ids a search can reach.
        // The bytes c3 a4 are the UTF-8 form of U+00E4 and have to come out as one character.
        const Vendor0080BLBlock bl(block("0080BL", 3,
            "xx0yy" + uic9183BLSubBlock("001", "abc") + uic9183BLSubBlock("023", "\xc3\xa4") + "T0020001x"
                + uic9183BLSubBlock("003", "c")));
        QCOMPARE(QString::fromLatin1(bl.findSubBlock("023").id(), 3), QStringLiteral("023"));

        const auto &mo = Vendor0080BLBlock::staticMetaObject;
        // Looks up the QString overload by its signature. If it were not invokable,
        // indexOfMethod() would give -1 and the invocation would return false.
        const auto find = mo.method(mo.indexOfMethod("findSubBlock(QString)"));
        QVariant result;
        // invokeOnGadget() takes a non-const pointer, hence the cast. The return argument has to
        // be a QVariant, the declared return type, and the sub-block is unpacked from it.
        QVERIFY(find.invokeOnGadget(const_cast<Vendor0080BLBlock *>(&bl), Q_RETURN_ARG(QVariant, result),
            Q_ARG(QString, QStringLiteral("023"))));
        const auto sub = result.value<Vendor0080BLSubBlock>();
        QCOMPARE(gadgetProperty(Vendor0080BLSubBlock::staticMetaObject, &sub, "content"),
            QVariant(QStringLiteral("\u00e4")));

        QVERIFY(!bl.findSubBlock(QStringLiteral("01")).isValid());
        QVERIFY(!bl.findSubBlock(QStringLiteral("0011")).isValid());
        // The search for 003 walks past 001 and 023, meets the T header, warns and gives up before
        // it gets to 003.
        QTest::ignoreMessage(QtWarningMsg, "0080BL invalid S-block header");
        QVERIFY(!bl.findSubBlock(QStringLiteral("003")).isValid());
    }

    void testHostileCount()
    {
        // A blank count digit puts the sub-blocks at -411; nothing before the content is read.
        const Vendor0080BLBlock bl(block("0080BL", 3, "xx " + uic9183BLSubBlock("001", "abc")));
        // The count digit is a space: 32 - 48 = -16, so the sub-blocks land at 3 - 16 * 26 + 2 =
        // -411. The record still counts as valid, so orderBlock() and findSubBlock() have to cope
        // with the negative values themselves.
        QVERIFY(bl.isValid());
        QCOMPARE(Vendor0080BLBlock::subblockOffset(block("0080BL", 3, "xx " + uic9183BLSubBlock("001", "abc"))), -411);
        QCOMPARE(bl.orderBlockCount(), -16);
        QVERIFY(bl.orderBlock(0).isNull());
        QTest::ignoreMessage(QtWarningMsg, "0080BL S-block too small");
        QVERIFY(!bl.findSubBlock(QStringLiteral("001")).isValid());
    }

    void test1154UT_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("warning");

        // A 1154UT sub-block has a two-character id and a three-digit length, a header of 5 bytes,
        // with no start letter to check.
        const QByteArray ab = uic9183UTSubBlock("AB", "xyz");
        QTest::newRow("two, the last one empty")
            << ab + uic9183UTSubBlock("CD", "") << QStringList({ QStringLiteral("AB=xyz"), QStringLiteral("CD=") })
            << QString();
        QTest::newRow("header cut off") << ab + "CD0" << QStringList({ QStringLiteral("AB=xyz") })
                                        << QStringLiteral("1154UT sub-block too small");
        QTest::newRow("longer than the record") << ab + "CD009x" << QStringList({ QStringLiteral("AB=xyz") })
                                                << QStringLiteral("1154UT sub-block size exceeds 1154UT block size");
        // "00+" reads as -5: a sub-block of size 0 would be its own successor.
        QTest::newRow("negative length") << "AB00+" + ab << QStringList()
                                         << QStringLiteral("1154UT sub-block size exceeds 1154UT block size");
    }
    void test1154UT()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, found);
        QFETCH(QString, warning);
        if (!warning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        }
        QCOMPARE(walk1154UT(Vendor1154UTBlock(block("1154UT", 1, content))), found);
    }

    void test1154UTFind()
    {
        const Vendor1154UTBlock ut(
            block("1154UT", 1, uic9183UTSubBlock("AB", "xyz") + uic9183UTSubBlock("KJ", "Praha")));
        QVERIFY(ut.isValid());
        const auto &mo = Vendor1154UTBlock::staticMetaObject;
        const auto find = mo.method(mo.indexOfMethod("findSubBlock(QString)"));
        QVariant result;
        QVERIFY(find.invokeOnGadget(const_cast<Vendor1154UTBlock *>(&ut), Q_RETURN_ARG(QVariant, result),
            Q_ARG(QString, QStringLiteral("KJ"))));
        const auto sub = result.value<Vendor1154UTSubBlock>();
        QCOMPARE(
            gadgetProperty(Vendor1154UTSubBlock::staticMetaObject, &sub, "content"), QVariant(QStringLiteral("Praha")));
        QVERIFY(!ut.findSubBlock(QStringLiteral("XX")).isValid());
        QVERIFY(!ut.findSubBlock(QStringLiteral("KJ0")).isValid());
        QVERIFY(!Vendor1154UTBlock().findSubBlock(QStringLiteral("KJ")).isValid());
    }

    void test0080VU()
    {
        // The common part has 7 bytes, read as big-endian numbers: 0x0102 is 258 and 0x010203 is
        // 66051, followed by one byte each for persons and tickets.
        const QByteArray common = QByteArray::fromHex("0102"
                                                      "010203"
                                                      "01"
                                                      "02");
        // Two tickets: 25 bytes of fields, the area list length, the area list.
        const QByteArray first = QByteArray::fromHex("00000007"
                                                     "0066"
                                                     "03E9"
                                                     "0067"
                                                     "44A143C0"
                                                     "44BF0000"
                                                     "000100"
                                                     "0000002A"
                                                     "03"
                                                     "AABBCC");
        // Starts at content offset 7 + 25 + 1 + 3 = 36. Tickets vary in size with their area list,
        // so ticketData(1) depends on the length byte of the ticket before it.
        const QByteArray second = QByteArray::fromHex("00000008"
                                                      "0001"
                                                      "0002"
                                                      "0003"
                                                      "44A143C0"
                                                      "44A143DE"
                                                      "000001"
                                                      "00000001"
                                                      "00");
        const Vendor0080VUBlock vu(block("0080VU", 1, common + first + second));
        QVERIFY(vu.isValid());
        QCOMPARE(QByteArray(Vendor0080VUBlock::RecordId), QByteArray("0080VU"));

        const auto c = vu.commonData();
        QVERIFY(c);
        const auto &cmo = Vendor0080VUCommonData::staticMetaObject;
        QCOMPARE(gadgetProperty(cmo, c, "terminalNumber"), QVariant(258u));
        QCOMPARE(gadgetProperty(cmo, c, "samNumber"), QVariant(66051u));
        QCOMPARE(gadgetProperty(cmo, c, "numberOfPersons"), QVariant(1u));
        QCOMPARE(gadgetProperty(cmo, c, "numberOfTickets"), QVariant(2u));

        const auto t = vu.ticketData(0);
        QVERIFY(t);
        const auto &tmo = Vendor0080VUTicketData::staticMetaObject;
        QCOMPARE(gadgetProperty(tmo, t, "authorizationNumber"), QVariant(7u));
        QCOMPARE(gadgetProperty(tmo, t, "kvpOrgId"), QVariant(102u));
        QCOMPARE(gadgetProperty(tmo, t, "productNumber"), QVariant(1001u));
        QCOMPARE(gadgetProperty(tmo, t, "pvOrgId"), QVariant(103u));
        QCOMPARE(gadgetProperty(tmo, t, "validFrom"), QVariant(QDateTime(QDate(2024, 5, 1), QTime(8, 30))));
        QCOMPARE(gadgetProperty(tmo, t, "validUntil"), QVariant(QDateTime(QDate(2024, 5, 31), QTime(0, 0))));
        QCOMPARE(gadgetProperty(tmo, t, "price"), QVariant(256u));
        QCOMPARE(gadgetProperty(tmo, t, "samSequnceNumber"), QVariant(42u));
        QCOMPARE(gadgetProperty(tmo, t, "areaListLength"), QVariant(3u));

        const auto t2 = vu.ticketData(1);
        QVERIFY(t2);
        QCOMPARE(t2->authorizationNumber(), 8u);
        // 44A143DE differs from 44A143C0 only in the seconds, which are 30 in steps of two. That
        // makes second 60, which is no valid QTime, and QDateTime then takes midnight of the valid
        // date instead of 08:30.
        QCOMPARE(t2->validUntil(), QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
        QCOMPARE(t2->areaListLength(), 0u);
        QVERIFY(!vu.ticketData(2));
        QVERIFY(!vu.ticketData(-1));
    }

    void test0080VUBounds_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("tickets"); // how many ticketData() gives

        // 25 bytes of fields, the length byte 02 and two area bytes: 28 in total. The seventh byte
        // of the common part in front is the announced ticket count.
        const QByteArray ticket = QByteArray(25, '\0') + QByteArray::fromHex("02AABB");
        QTest::newRow("6 bytes") << QByteArray::fromHex("000000000001") << false << 0;
        QTest::newRow("7 bytes, no ticket") << QByteArray::fromHex("00000000000000") << true << 0;
        QTest::newRow("count above the tickets")
            << QByteArray::fromHex("00000000000103") + ticket + ticket << true << 2;
        // 27 of 28 bytes: the length byte promises two area bytes and one is there, so the ticket
        // is refused as a whole.
        QTest::newRow("area list cut off")
            << QByteArray::fromHex("00000000000102") + ticket + ticket.left(27) << true << 1;
        QTest::newRow("fixed part cut off")
            << QByteArray::fromHex("00000000000102") + ticket + ticket.left(25) << true << 1;
        QTest::newRow("count below the tickets")
            << QByteArray::fromHex("00000000000101") + ticket + ticket << true << 1;
    }
    void test0080VUBounds()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, valid);
        QFETCH(int, tickets);
        const Vendor0080VUBlock vu(block("0080VU", 1, content));
        QCOMPARE(vu.isValid(), valid);
        QCOMPARE(vu.commonData() != nullptr, valid);
        if (valid) {
            // char may be signed, so the byte goes through uint8_t first; a count of 0x80 or more
            // could otherwise turn into a huge uint.
            QCOMPARE(vu.commonData()->numberOfTickets(), uint(uint8_t(content[6])));
        }
        int count = 0;
        // Four indexes go one past the highest announced count, 3. Comparing i with count demands
        // tickets without a gap: one found after a missing one would have i ahead of count.
        for (int i = 0; i < 4; ++i) {
            if (vu.ticketData(i)) {
                QCOMPARE(i, count);
                ++count;
            }
        }
        QCOMPARE(count, tickets);
    }
};

QTEST_GUILESS_MAIN(Uic9183VendorTest)

#include "uic9183vendortest.moc"
