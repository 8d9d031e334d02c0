/*
 * Checks the airport lookups by IATA code against known places, against codes that must find
 * nothing, and against the raw table behind them. Qt Test calls a _data slot first and then runs
 * the slot of the same name once per row. testTable goes through airportTable itself and checks
 * that its codes are valid and strictly ascending and its coordinates valid.
 */
#include "knowledge/airportdb.h"
#include "knowledge/airportdb_p.h"

#include <QTest>

#include <cmath>

using namespace Orvane;
using namespace Orvane::KnowledgeDb;

Q_DECLARE_METATYPE(Orvane::KnowledgeDb::IataCode)

class AirportTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testLookup_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("country");
        QTest::addColumn<float>("longitude");
        QTest::addColumn<float>("latitude");
        QTest::newRow("FRA") << QStringLiteral("FRA") << QStringLiteral("DE") << 8.5613f << 50.0365f;
        QTest::newRow("LHR") << QStringLiteral("LHR") << QStringLiteral("GB") << -0.4619f << 51.4706f;
        QTest::newRow("SYD") << QStringLiteral("SYD") << QStringLiteral("AU") << 151.1772f << -33.9461f;
        // The two ends of the table, where a search that is off by one would miss.
        QTest::newRow("first row") << QStringLiteral("AAA") << QStringLiteral("PF") << -145.5100f << -17.3526f;
        QTest::newRow("last row") << QStringLiteral("ZZV") << QStringLiteral("US") << -81.8921f << 39.9444f;
    }
    void testLookup()
    {
        QFETCH(QString, code);
        QFETCH(QString, country);
        QFETCH(float, longitude);
        QFETCH(float, latitude);
        const IataCode iata(code);
        QCOMPARE(countryForAirport(iata).toString(), country);
        const Coordinate c = coordinateForAirport(iata);
        QVERIFY(qAbs(c.longitude - longitude) < 0.001f);
        QVERIFY(qAbs(c.latitude - latitude) < 0.001f);
    }

    void testUnknown_data()
    {
        QTest::addColumn<IataCode>("code");
        QTest::newRow("invalid") << IataCode();
        QTest::newRow("not an airport") << IataCode("ZZZ");
        // Codes pack five bits a letter, so AAA is 1057 and ZZV, the last row, is 27478. The raw
        // values 1 and 32767 lie outside that range on either side.
        QTest::newRow("below the first row") << IataCode(uint16_t(1));
        QTest::newRow("above the last row") << IataCode(uint16_t(0x7fff));
    }
    void testUnknown()
    {
        QFETCH(IataCode, code);
        QVERIFY(!coordinateForAirport(code).isValid());
        // NaN is not equal even to itself, so a missing coordinate needs isnan instead of a
        // comparison.
        QVERIFY(std::isnan(coordinateForAirport(code).latitude));
        QVERIFY(!countryForAirport(code).isValid());
        QVERIFY(!timezoneForAirport(code).isValid());
    }

    void testTable()
    {
        QVERIFY(airportCount > 7000);
        QCOMPARE(airportTable[0].iataCode, IataCode("AAA"));
        for (int i = 0; i < airportCount; ++i) {
            QVERIFY(airportTable[i].iataCode.isValid());
            // Strictly smaller also rules out duplicate codes. The test on i keeps the first pass
            // from reading index -1.
            QVERIFY(i == 0 || airportTable[i - 1].iataCode < airportTable[i].iataCode);
            QVERIFY(Coordinate(airportTable[i].longitude, airportTable[i].latitude).isValid());
        }
    }
};

QTEST_GUILESS_MAIN(AirportTest)
#include "airporttest.moc"
