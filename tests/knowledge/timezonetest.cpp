/*
 * Tests how a time zone is chosen for an airport or for a coordinate with an optional country and
 * region, and when two zones count as equivalent. An expected zone is written as its IANA id, and
 * an empty id means that the result must be invalid. The location rows show how the inputs are
 * weighed: the coordinate normally decides, a country can replace its zone with one that keeps the
 * same time, and country or region step in where the coordinate gives nothing.
 */
#include "knowledge/airportdb.h"
#include "knowledge/timezonedb.h"

#include <QTest>

#include <limits>

using namespace Orvane;
using namespace Orvane::KnowledgeDb;

// testEquivalence passes whole zones through its data table, which needs the type known to Qt's
// metatype system.
Q_DECLARE_METATYPE(QTimeZone)

class TimezoneTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testAirportZone_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("zone");
        // The explicit QByteArray is needed, because a bare char literal would be stored as a
        // QString and not fit the column.
        QTest::newRow("FRA") << QStringLiteral("FRA") << QByteArray("Europe/Berlin");
        QTest::newRow("LHR") << QStringLiteral("LHR") << QByteArray("Europe/London");
        QTest::newRow("SYD") << QStringLiteral("SYD") << QByteArray("Australia/Sydney");
        QTest::newRow("JFK") << QStringLiteral("JFK") << QByteArray("America/New_York");
        // Basel's airport lies in France; Geneva's sits on the border on the Swiss side.
        QTest::newRow("BSL") << QStringLiteral("BSL") << QByteArray("Europe/Paris");
        QTest::newRow("GVA") << QStringLiteral("GVA") << QByteArray("Europe/Zurich");
        // ZZZ is a well-formed code without a row, while the next row gives an invalid code. Both
        // must end in an invalid zone.
        QTest::newRow("unknown code") << QStringLiteral("ZZZ") << QByteArray();
        QTest::newRow("invalid code") << QString() << QByteArray();
    }
    void testAirportZone()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, zone);
        const QTimeZone tz = timezoneForAirport(IataCode(code));
        QCOMPARE(tz.isValid(), !zone.isEmpty());
        QCOMPARE(tz.id(), zone);
    }

    void testAirportZoneIsLocationZone()
    {
        const IataCode fra("FRA");
        const Coordinate c = coordinateForAirport(fra);
        // Latitude comes first here, whereas Coordinate takes longitude first. Both are floats, so
        // a swap would still compile.
        QCOMPARE(timezoneForAirport(fra), timezoneForLocation(c.latitude, c.longitude, u"DE", {}));
    }

    void testLocation_data()
    {
        QTest::addColumn<float>("latitude");
        QTest::addColumn<float>("longitude");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QByteArray>("zone");

        // NaN stands for a missing coordinate in the rows below.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("Berlin in DE") << 52.52f << 13.40f << "DE" << QString() << QByteArray("Europe/Berlin");
        // The same point gives Paris or Zurich depending on the country: both zones keep the same
        // time, so the single zone of the named country is used.
        QTest::newRow("Basel airport, FR") << 47.59f << 7.529167f << "FR" << QString() << QByteArray("Europe/Paris");
        QTest::newRow("Basel airport, CH") << 47.59f << 7.529167f << "CH" << QString() << QByteArray("Europe/Zurich");
        QTest::newRow("German coordinate, CH") << 50.11f << 8.68f << "CH" << QString() << QByteArray("Europe/Zurich");
        QTest::newRow("Swiss coordinate, FR") << 47.37f << 8.54f << "FR" << QString() << QByteArray("Europe/Paris");
        // Both German zones keep Swiss time: no single match, so the coordinate's zone stays.
        QTest::newRow("Swiss coordinate, DE") << 47.37f << 8.54f << "DE" << QString() << QByteArray("Europe/Zurich");
        // A different clock across the border: the coordinate wins.
        QTest::newRow("British coordinate, FR") << 51.5f << -0.12f << "FR" << QString() << QByteArray("Europe/London");
        QTest::newRow("one-zone country, no coordinate")
            << nan << nan << "FR" << QString() << QByteArray("Europe/Paris");
        // The coordinate yields no zone of its own here, so the only zone of the country is taken.
        QTest::newRow("one-zone country, at sea")
            << -45.0f << -120.0f << "FR" << QString() << QByteArray("Europe/Paris");
        // With several zones to choose from and nothing to narrow them down, the result is invalid
        // rather than a guess.
        QTest::newRow("several zones, no region, no coordinate") << nan << nan << "US" << QString() << QByteArray();
        // CA is a region of the US here, not a country. It narrows the several zones down to one.
        QTest::newRow("region, no coordinate") << nan << nan << "US"
                                               << "CA" << QByteArray("America/Los_Angeles");
        QTest::newRow("region agrees with coordinate") << 34.05f << -118.24f << "US"
                                                       << "CA" << QByteArray("America/Los_Angeles");
        QTest::newRow("unknown region falls back to country") << nan << nan << "FR"
                                                              << "QQQ" << QByteArray("Europe/Paris");
        QTest::newRow("several zones, coordinate")
            << 41.88f << -87.63f << "US" << QString() << QByteArray("America/Chicago");
        // A country that is not known must not discard the zone found from the coordinate.
        QTest::newRow("unknown country") << 52.52f << 13.40f << "QQ" << QString() << QByteArray("Europe/Berlin");
        QTest::newRow("no country") << 52.52f << 13.40f << QString() << QString() << QByteArray("Europe/Berlin");
        QTest::newRow("nothing") << nan << nan << QString() << QString() << QByteArray();
        // Neither value is a possible position, and there is no country to fall back on.
        QTest::newRow("out of range") << 200.0f << 400.0f << QString() << QString() << QByteArray();
    }
    void testLocation()
    {
        QFETCH(float, latitude);
        QFETCH(float, longitude);
        QFETCH(QString, country);
        QFETCH(QString, region);
        QFETCH(QByteArray, zone);
        const QTimeZone tz = timezoneForLocation(latitude, longitude, country, region);
        QCOMPARE(tz.isValid(), !zone.isEmpty());
        QCOMPARE(tz.id(), zone);
    }

    void testTimeZoneForId()
    {
        // A null pointer and an empty id must both be accepted as input and give an invalid zone.
        QVERIFY(!timeZoneForId(nullptr).isValid());
        QVERIFY(!timeZoneForId("").isValid());
        QVERIFY(!timeZoneForId("Nowhere/Town").isValid());
        QCOMPARE(timeZoneForId("Europe/Berlin").id(), QByteArray("Europe/Berlin"));
    }

    void testEquivalence_data()
    {
        QTest::addColumn<QTimeZone>("lhs");
        QTest::addColumn<QTimeZone>("rhs");
        QTest::addColumn<bool>("equivalent");
        const QTimeZone berlin("Europe/Berlin");
        QTest::newRow("same zone") << berlin << berlin << true;
        QTest::newRow("neighbours on the same rules") << berlin << QTimeZone("Europe/Zurich") << true;
        QTest::newRow("different offset") << berlin << QTimeZone("Europe/London") << false;
        // Both are one hour ahead of UTC in winter, but only Berlin changes its clocks.
        QTest::newRow("summer time against none") << berlin << QTimeZone("Africa/Lagos") << false;
        QTest::newRow("both without summer time") << QTimeZone("Asia/Tokyo") << QTimeZone("Asia/Seoul") << true;
        // 3600 seconds is one hour, so these are two ways to write the same fixed offset.
        QTest::newRow("fixed offsets") << QTimeZone(3600) << QTimeZone("UTC+01:00") << true;
        // 32400 seconds is nine hours, the offset of Tokyo, yet a fixed offset does not count as
        // equivalent to a named zone.
        QTest::newRow("fixed offset against a zone") << QTimeZone(32400) << QTimeZone("Asia/Tokyo") << false;
        // Both have a standard offset of ten hours; only Sydney has summer time.
        QTest::newRow("southern against northern summer time")
            << QTimeZone("Australia/Sydney") << QTimeZone("Australia/Brisbane") << false;
    }
    void testEquivalence()
    {
        QFETCH(QTimeZone, lhs);
        QFETCH(QTimeZone, rhs);
        QFETCH(bool, equivalent);
        // Fails early if the system's time zone data lacks one of the zones, instead of comparing
        // invalid ones.
        QVERIFY(lhs.isValid() && rhs.isValid());
        QCOMPARE(isEquivalentTimeZone(lhs, rhs), equivalent);
        // The answer must not depend on the order of the arguments.
        QCOMPARE(isEquivalentTimeZone(rhs, lhs), equivalent);
    }
};

QTEST_GUILESS_MAIN(TimezoneTest)
#include "timezonetest.moc"
