/*
 * Tests how station, airport and country codes are packed into small integers and turned back into
 * text. Text that does not fit its scheme must give 0, which doubles as the invalid value, so the
 * slots use a nonzero expected value as the sign that the way back to text can be checked too.
 * Constructors from literals are partly checked with static_assert, those from QString at run
 * time. The byte-packed number type is tested for size, order and unaligned reads, because table
 * rows are built from it.
 */
#include "knowledge/knowledgedb.h"
#include "knowledge/stationidentifier.h"

#include <QTest>

using namespace Orvane;
using namespace Orvane::KnowledgeDb;

class IdentifiersTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // clang-format off
    void alphaIdFromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("letters");
        QTest::addColumn<uint>("value");
        // Five bits a letter with A as 1: 6 * 1024 + 18 * 32 + 1 = 6721.
        QTest::newRow("three letters") << QStringLiteral("FRA") << 3 << 6721u;
        QTest::newRow("lower case") << QStringLiteral("fra") << 3 << 0u;
        QTest::newRow("too short") << QStringLiteral("FR") << 3 << 0u;
        QTest::newRow("too long") << QStringLiteral("FRAN") << 3 << 0u;
        QTest::newRow("digit") << QStringLiteral("FR1") << 3 << 0u;
        // The bracket directly follows Z in ASCII, so this row catches an upper bound that is one
        // too high.
        QTest::newRow("letter after Z") << QStringLiteral("FR[") << 3 << 0u;
        QTest::newRow("non-ASCII letter") << QStringLiteral("FRÄ") << 3 << 0u;
        QTest::newRow("empty") << QString() << 3 << 0u;
        QTest::newRow("two letters") << QStringLiteral("DE") << 2 << ((4u << 5) | 5u);
        QTest::newRow("four letters") << QStringLiteral("TRTO") << 4 << ((20u << 15) | (18u << 10) | (20u << 5) | 15u);
        QTest::newRow("ZZZ") << QStringLiteral("ZZZ") << 3 << ((26u << 10) | (26u << 5) | 26u);
    }
    // clang-format on
    void alphaIdFromString()
    {
        QFETCH(QString, text);
        QFETCH(int, letters);
        QFETCH(uint, value);
        QCOMPARE(Internal::alphaIdFromString(text, letters), value);
        // Rejected text has the value 0 and cannot be turned back into what it was.
        if (value) {
            QCOMPARE(Internal::alphaIdToString(value, letters), text);
        }
    }

    void alphaIdToString()
    {
        // The value 0 as a whole gives a null string, not three '@' characters.
        QVERIFY(Internal::alphaIdToString(0, 3).isNull());
        QCOMPARE(Internal::alphaIdToString(6721, 3), QStringLiteral("FRA"));
        // a zero letter group shows as '@' rather than being dropped
        QCOMPARE(Internal::alphaIdToString(1, 3), QStringLiteral("@@A"));
    }

    void alphaIdTypes()
    {
        constexpr IataCode fra("FRA");
        // These constructors run at compile time, so a mistake in packing or checking literals
        // stops the build.
        static_assert(fra.value() == 6721, "literal packing");
        static_assert(!IataCode("fra").isValid(), "literal validation");
        // The first letter takes the highest bits, so numeric order is alphabetical order: AZZ is
        // 1882 and BAA is 2081.
        static_assert(IataCode("AAA") < IataCode("AAB") && IataCode("AZZ") < IataCode("BAA"), "order");
        QCOMPARE(IataCode(QStringLiteral("FRA")), fra);
        QCOMPARE(fra.toString(), QStringLiteral("FRA"));
        QVERIFY(IataCode().toString().isNull());
        QCOMPARE(CountryId(QStringLiteral("DE")).toString(), QStringLiteral("DE"));
        QVERIFY(!CountryId(QStringLiteral("D")).isValid());

        const ViaRailStationCode trto(QStringLiteral("TRTO"));
        // The first value() gives the stored packed number, the second its integer. Four letters
        // need 20 bits, which is why three bytes are used.
        QCOMPARE(trto.value().value(), Internal::alphaIdFromString(u"TRTO", 4));
        QCOMPARE(trto.toString(), QStringLiteral("TRTO"));
        QCOMPARE(ViaRailStationCode("TRTO"), trto);
        QVERIFY(ViaRailStationCode("AAAA") < trto);
        static_assert(sizeof(ViaRailStationCode) == 3 && alignof(ViaRailStationCode) == 1, "packed");
    }

    void unalignedNumber()
    {
        static_assert(sizeof(UnalignedNumber<3>) == 3 && alignof(UnalignedNumber<3>) == 1, "packed");
        QCOMPARE(UnalignedNumber<3>(0x123456).value(), 0x123456u);
        QCOMPARE(UnalignedNumber<3>(0x89123456).value(), 0x123456u); // low 24 bits kept
        // the most significant byte decides first, whatever the lower ones hold
        QVERIFY(UnalignedNumber<3>(0x0100ff) < UnalignedNumber<3>(0x020000));
        QVERIFY(UnalignedNumber<3>(0x0000ff) > UnalignedNumber<3>(0x0000fe));
        // Would fail if the bytes were compared as signed, where 0x80 is less than 0x7f.
        QVERIFY(UnalignedNumber<3>(0x7fffff) < UnalignedNumber<3>(0x800000));
        QVERIFY(UnalignedNumber<3>(5) == UnalignedNumber<3>(5));

        // reading from an odd address inside a packed row
        struct Row
        {
            UnalignedNumber<3> key;
            UnalignedNumber<2> index;
        };
        static_assert(sizeof(Row) == 5, "rows pack without padding");
        // With rows of five bytes, the index of rows[0] starts at offset 3 and the key of rows[1]
        // at offset 5.
        const Row rows[2] = { { UnalignedNumber<3>(1), UnalignedNumber<2>(0xbeef) },
            { UnalignedNumber<3>(2), UnalignedNumber<2>(0x1234) } };
        QCOMPARE(rows[1].index.value(), 0x1234u);
        QCOMPARE(rows[0].index.value(), 0xbeefu);
    }

    // clang-format off
    void uicIdentifier_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("value");
        QTest::newRow("seven digits") << QStringLiteral("8011160") << 8011160u;
        // The eighth digit is a check digit and is dropped: 80111601 becomes 8011160.
        QTest::newRow("eight digits with check digit") << QStringLiteral("80111601") << 8011160u;
        // The number counts, not the length of the text: nine characters, but only seven digits
        // after the zeros, so nothing is cut off.
        QTest::newRow("leading zero") << QStringLiteral("008011160") << 8011160u;
        QTest::newRow("short number") << QStringLiteral("42") << 42u;
        QTest::newRow("not a number") << QStringLiteral("abc") << 0u;
        QTest::newRow("trailing letters") << QStringLiteral("8011160x") << 0u;
        QTest::newRow("negative") << QStringLiteral("-8011160") << 0u;
        QTest::newRow("empty") << QString() << 0u;
        QTest::newRow("largest eight digits") << QStringLiteral("99999999") << 9999999u;
        // Nine digits and more are no station code; cutting them to 24 bits would alias a real station.
        QTest::newRow("nine digits") << QStringLiteral("100000000") << 0u;
        // This is 175783320, whose low 24 bits are 8011160 again.
        QTest::newRow("aliasing candidate") << QString::number(8011160u + (1u << 24) * 10) << 0u;
        QTest::newRow("beyond 32 bits") << QStringLiteral("99999999999") << 0u;
    }
    // clang-format on
    void uicIdentifier()
    {
        QFETCH(QString, text);
        QFETCH(uint, value);
        QCOMPARE(IBNR(text).value(), value);
        QCOMPARE(UICStation(text).value(), value);
        QCOMPARE(IBNR(text).isValid(), value != 0);
        // The integer constructor must agree with the one from text. The condition skips empty and
        // negative text and the eleven-digit row, which is too large for an unsigned int. For
        // 8011160x toUInt returns 0, which matches the rejected text.
        if (!text.isEmpty() && text.at(0).isDigit() && text.size() < 11) {
            QCOMPARE(UICStation(text.toUInt()).value(), value);
        }
    }

    // clang-format off
    void fiveAlphaId_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("value");
        // Base 27 with A as 1. The steps are 6, 180, 4876, 131666 and finally 3554997.
        QTest::newRow("FRPNO") << QStringLiteral("FRPNO") << (((((6u * 27 + 18) * 27 + 16) * 27) + 14) * 27 + 15);
        QTest::newRow("AAAAA") << QStringLiteral("AAAAA") << 551881u;
        // The largest code is 27 to the power of 5, less 1. It stays below 16777216, so it fits in
        // 24 bits.
        QTest::newRow("ZZZZZ") << QStringLiteral("ZZZZZ") << 14348906u;
        QTest::newRow("lower case") << QStringLiteral("frpno") << 0u;
        QTest::newRow("four letters") << QStringLiteral("FRPN") << 0u;
        QTest::newRow("six letters") << QStringLiteral("FRPNOX") << 0u;
        QTest::newRow("digit") << QStringLiteral("FRPN0") << 0u;
    }
    // clang-format on
    void fiveAlphaId()
    {
        QFETCH(QString, text);
        QFETCH(uint, value);
        const SncfStationId id(text);
        QCOMPARE(id.value(), value);
        // Both id types share one packing, so the same text must give the same number.
        QCOMPARE(BenerailStationId(text).value(), value);
        if (value) {
            QCOMPARE(id.toString(), text);
        } else {
            QVERIFY(id.toString().isNull());
        }
        static_assert(SncfStationId("FRPNO").isValid() && !SncfStationId("FRPNo").isValid(), "literal validation");
        QCOMPARE(SncfStationId("FRPNO").toString(), QStringLiteral("FRPNO"));
    }

    // clang-format off
    void vrStationCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("value");
        // Six bits a letter, filled from the top. A missing fourth letter leaves the lowest group
        // at zero, so HKI is 2142784.
        QTest::newRow("HKI") << QStringLiteral("HKI") << ((8u << 18) | (11u << 12) | (9u << 6));
        QTest::newRow("two letters") << QStringLiteral("TL") << ((20u << 18) | (12u << 12));
        QTest::newRow("four letters") << QStringLiteral("ZZZZ") << ((26u << 18) | (26u << 12) | (26u << 6) | 26u);
        QTest::newRow("one letter") << QStringLiteral("H") << 0u;
        QTest::newRow("five letters") << QStringLiteral("HKIHK") << 0u;
        QTest::newRow("lower case") << QStringLiteral("hki") << 0u;
        QTest::newRow("umlaut") << QStringLiteral("HÄM") << 0u;
    }
    // clang-format on
    void vrStationCode()
    {
        QFETCH(QString, text);
        QFETCH(uint, value);
        const VRStationCode code(text);
        QCOMPARE(code.value(), value);
        // Empty groups are left out on the way back, so HKI returns as three letters. This differs
        // from alphaIdToString, which shows a zero group as '@'.
        if (value) {
            QCOMPARE(code.toString(), text);
        } else {
            QVERIFY(code.toString().isNull());
        }
        QCOMPARE(VRStationCode("HKI"), VRStationCode(QStringLiteral("HKI")));
        QVERIFY(!VRStationCode("H").isValid());
    }
};

QTEST_GUILESS_MAIN(IdentifiersTest)
#include "identifierstest.moc"
