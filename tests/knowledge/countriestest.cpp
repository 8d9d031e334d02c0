/*
 * Tests the country table, its lookups by country id and by UIC number, and the functions that
 * match power plugs to sockets. The data slots supply inputs with expected results, and the slot
 * of the same name runs once for each row. tableInvariants reads the raw tables instead and checks
 * the order and bit layout of their rows. Several slots share a name with the function they test,
 * which affects how that function has to be called.
 */
#include "knowledge/countrydb.h"
#include "knowledge/countrydb_p.h"

#include <QMetaEnum>
#include <QTest>

using namespace Orvane;
using namespace Orvane::KnowledgeDb;

// addColumn and QFETCH look column types up in Qt's metatype system, so both types are declared at
// global scope, before the class uses them.
Q_DECLARE_METATYPE(Orvane::KnowledgeDb::DrivingSide)
Q_DECLARE_METATYPE(Orvane::KnowledgeDb::PowerPlugTypes)

class CountriesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // clang-format off
    void countryForId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<DrivingSide>("side");
        QTest::addColumn<PowerPlugTypes>("plugs");
        // A char literal streamed into a row is stored as a QString, so the id column has to be a
        // QString as well.
        QTest::newRow("DE") << "DE" << DrivingSide::Right << PowerPlugTypes(TypeC | TypeF);
        QTest::newRow("GB") << "GB" << DrivingSide::Left << PowerPlugTypes(TypeG);
        QTest::newRow("US") << "US" << DrivingSide::Right << PowerPlugTypes(TypeA | TypeB);
        QTest::newRow("CH") << "CH" << DrivingSide::Right << PowerPlugTypes(TypeC | TypeJ);
        QTest::newRow("IT") << "IT" << DrivingSide::Right << PowerPlugTypes(TypeC | TypeF | TypeL);
        QTest::newRow("DK") << "DK" << DrivingSide::Right << PowerPlugTypes(TypeC | TypeE | TypeF | TypeK);
        QTest::newRow("JP") << "JP" << DrivingSide::Left << PowerPlugTypes(TypeA | TypeB);
        // the residential-power set lists F where South Africa's standard has D: mended by hand
        QTest::newRow("ZA mended by hand") << "ZA" << DrivingSide::Left << PowerPlugTypes(TypeC | TypeD | TypeM | TypeN);
        // rows kept with neither a side nor plugs
        QTest::newRow("EH unknown") << "EH" << DrivingSide::Unknown << PowerPlugTypes();
        QTest::newRow("MP unknown") << "MP" << DrivingSide::Unknown << PowerPlugTypes();
        QTest::newRow("PS unknown") << "PS" << DrivingSide::Unknown << PowerPlugTypes();
        QTest::newRow("VI drives on the left") << "VI" << DrivingSide::Left << PowerPlugTypes(TypeA | TypeB);
        QTest::newRow("GE filled by hand") << "GE" << DrivingSide::Right << PowerPlugTypes(TypeC | TypeF);
    }
    // clang-format on
    void countryForId()
    {
        QFETCH(QString, id);
        QFETCH(DrivingSide, side);
        QFETCH(PowerPlugTypes, plugs);
        // Inside the class the slot's own name hides the function of the same name, so the call
        // needs the namespace in front.
        const auto country = KnowledgeDb::countryForId(CountryId(id));
        // An unknown country comes back with an invalid id, so a missing row fails here before the
        // other fields are compared.
        QCOMPARE(country.id.toString(), id);
        QCOMPARE(country.drivingSide, side);
        QCOMPARE(country.powerPlugTypes, plugs);
    }

    void unknownCountry()
    {
        // A default id and two well-formed ones without a row. ZZ is the largest two-letter code,
        // so it can only sort at the far end of the table.
        for (const auto id : { CountryId(), CountryId("QQ"), CountryId("ZZ") }) {
            const auto c = KnowledgeDb::countryForId(id);
            QVERIFY(!c.id.isValid());
            QCOMPARE(c.drivingSide, DrivingSide::Unknown);
            QCOMPARE(c.powerPlugTypes, PowerPlugTypes());
        }
    }

    void tableInvariants()
    {
        static_assert(sizeof(Country) == 8, "row size");
        QVERIFY(countryTableSize > 0);
        for (std::size_t i = 0; i < countryTableSize; ++i) {
            const auto &c = countryTable[i];
            QVERIFY(c.id.isValid());
            // Only bits 0 to 13 may be set; 0x3fff masks those 14.
            QCOMPARE(uint(c.powerPlugTypes) & ~0x3fffu, 0u);
            QCOMPARE(c.reserved, uint8_t(0));
            if (i > 0) {
                // Strict order, so an id cannot occur twice.
                QVERIFY(countryTable[i - 1].id < c.id);
            }
        }
        // The first and last row must also be found through the lookup, which catches a search
        // that stops one row short.
        QCOMPARE(KnowledgeDb::countryForId(countryTable[0].id).id, countryTable[0].id);
        QCOMPARE(
            KnowledgeDb::countryForId(countryTable[countryTableSize - 1].id).id, countryTable[countryTableSize - 1].id);
        for (std::size_t i = 1; i < uicCountryCodeTableSize; ++i) {
            // Ordered by number, not by country, since one country may have several numbers: 49 is
            // one of three for BA.
            QVERIFY(uicCountryCodeTable[i - 1].uicCode < uicCountryCodeTable[i].uicCode);
        }
    }

    // clang-format off
    void incompatiblePowerPlugs_data()
    {
        QTest::addColumn<PowerPlugTypes>("plugs");
        QTest::addColumn<PowerPlugTypes>("sockets");
        QTest::addColumn<PowerPlugTypes>("result");
        // The result holds the plugs that fit none of the sockets.
        QTest::newRow("F into G") << PowerPlugTypes(TypeF) << PowerPlugTypes(TypeG) << PowerPlugTypes(TypeF);
        QTest::newRow("C into E or F") << PowerPlugTypes(TypeC) << PowerPlugTypes(TypeE | TypeF) << PowerPlugTypes();
        QTest::newRow("A into B") << PowerPlugTypes(TypeA) << PowerPlugTypes(TypeB) << PowerPlugTypes();
        // Fit is not symmetric: an A plug goes into a B socket, but a B plug does not go into an A
        // socket.
        QTest::newRow("B into A") << PowerPlugTypes(TypeB) << PowerPlugTypes(TypeA) << PowerPlugTypes(TypeB);
        QTest::newRow("DE plugs in GB") << PowerPlugTypes(TypeC | TypeF) << PowerPlugTypes(TypeG) << PowerPlugTypes(TypeC | TypeF);
        QTest::newRow("US plugs in JP") << PowerPlugTypes(TypeA | TypeB) << PowerPlugTypes(TypeA | TypeB) << PowerPlugTypes();
        // C and N both fit an N socket, so only G is left over.
        QTest::newRow("mixed") << PowerPlugTypes(TypeC | TypeG | TypeN) << PowerPlugTypes(TypeN) << PowerPlugTypes(TypeG);
        QTest::newRow("no plugs") << PowerPlugTypes() << PowerPlugTypes(TypeG) << PowerPlugTypes();
        // Without sockets nothing fits, so the whole set of plugs comes back.
        QTest::newRow("no sockets") << PowerPlugTypes(TypeA | TypeM) << PowerPlugTypes() << PowerPlugTypes(TypeA | TypeM);
    }
    // clang-format on
    void incompatiblePowerPlugs()
    {
        QFETCH(PowerPlugTypes, plugs);
        QFETCH(PowerPlugTypes, sockets);
        QFETCH(PowerPlugTypes, result);
        QCOMPARE(KnowledgeDb::incompatiblePowerPlugs(plugs, sockets), result);
    }

    // clang-format off
    void incompatiblePowerSockets_data()
    {
        QTest::addColumn<PowerPlugTypes>("plugs");
        QTest::addColumn<PowerPlugTypes>("sockets");
        QTest::addColumn<PowerPlugTypes>("result");
        // Here the result holds sockets, not plugs: F goes into the F socket, which leaves C.
        QTest::newRow("F into C or F") << PowerPlugTypes(TypeF) << PowerPlugTypes(TypeC | TypeF) << PowerPlugTypes(TypeC);
        // A C plug in the set also serves the C socket, so nothing is left.
        QTest::newRow("C and F into C or F") << PowerPlugTypes(TypeC | TypeF) << PowerPlugTypes(TypeC | TypeF) << PowerPlugTypes();
        // With all the sockets for an F plug present the result is empty, although C is among them
        // and the first row reports it.
        QTest::newRow("all sockets for F present") << PowerPlugTypes(TypeF) << PowerPlugTypes(TypeC | TypeE | TypeF | TypeK) << PowerPlugTypes();
        // Without plugs there is nothing to report, so the sockets are not returned.
        QTest::newRow("no plugs") << PowerPlugTypes() << PowerPlugTypes(TypeC | TypeG) << PowerPlugTypes();
        QTest::newRow("G into DE") << PowerPlugTypes(TypeG) << PowerPlugTypes(TypeC | TypeF) << PowerPlugTypes(TypeC | TypeF);
        QTest::newRow("A into B") << PowerPlugTypes(TypeA) << PowerPlugTypes(TypeB) << PowerPlugTypes();
        QTest::newRow("B into A") << PowerPlugTypes(TypeB) << PowerPlugTypes(TypeA) << PowerPlugTypes(TypeA);
    }
    // clang-format on
    void incompatiblePowerSockets()
    {
        QFETCH(PowerPlugTypes, plugs);
        QFETCH(PowerPlugTypes, sockets);
        QFETCH(PowerPlugTypes, result);
        QCOMPARE(KnowledgeDb::incompatiblePowerSockets(plugs, sockets), result);
    }

    // clang-format off
    void uicCountryCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("country");
        QTest::newRow("80") << 80 << "DE";
        QTest::newRow("85") << 85 << "CH";
        QTest::newRow("49, one of three for BA") << 49 << "BA";
        QTest::newRow("first") << 10 << "FI";
        QTest::newRow("last") << 99 << "IQ";
        // 11 lies between the first number, 10, and the last, 99, but belongs to no country. The
        // lookup must not settle for a neighbouring row.
        QTest::newRow("gap") << 11 << QString();
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("three digits") << 800 << QString();
        // 65535 is the largest value a uint16_t can hold, so the cast in the slot changes none of
        // these codes.
        QTest::newRow("largest") << 65535 << QString();
    }
    // clang-format on
    void uicCountryCode()
    {
        QFETCH(int, code);
        QFETCH(QString, country);
        QCOMPARE(countryIdForUicCode(uint16_t(code)).toString(), country);
    }

    void metaObject()
    {
        const auto side = QMetaEnum::fromType<DrivingSide>();
        QCOMPARE(side.valueToKey(int(DrivingSide::Left)), "Left");
        const auto plugs = QMetaEnum::fromType<PowerPlugTypes>();
        // isFlag tells a registered flag type from a plain enum; valueToKeys then names the set
        // bits, joined by a bar.
        QVERIFY(plugs.isFlag());
        QCOMPARE(plugs.valueToKeys(TypeC | TypeF), QByteArray("TypeC|TypeF"));
    }
};

QTEST_GUILESS_MAIN(CountriesTest)
#include "countriestest.moc"
