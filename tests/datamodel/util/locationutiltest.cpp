/*
 * Checks when two places count as the same, along with the distances, names, geo URIs and location
 * changes of reservations, and the speed check for flights. The place rows fall into two groups:
 * with coordinates the distance is tested around the limits of each accuracy, without them the
 * names have to decide. placeAt() and northOf() build these inputs, so that a row states only a
 * name and a distance in metres.
 */
#include "datamodel/locationutil.h"
#include "datamodel/flight.h"
#include "datamodel/place.h"
#include "datamodel/rentalcar.h"
#include "datamodel/reservation.h"
#include "datamodel/traintrip.h"

#include <QTest>
#include <QUrlQuery>

#include <cmath>

using namespace Orvane;

// Works for any T that has setName() and setGeo(). A latitude of NaN leaves the coordinates unset,
// which is how rows ask for a comparison by name alone; the longitude is not looked at for this.
template <typename T> static T placeAt(const QString &name, float lat, float lon)
{
    T p;
    p.setName(name);
    if (!std::isnan(lat)) {
        p.setGeo(GeoCoordinates(lat, lon));
    }
    return p;
}

// A point d metres north of (50, 8) along the meridian.
static float northOf(int metres)
{
    // One degree of latitude is 111194.9266 m here, so 1500 m is about 0.0135 degrees. Near 50 a
    // float moves in steps of about 0.42 m, fine enough to tell 99, 100 and 101 m apart.
    return 50.0f + float(metres / 111194.9266);
}

class LocationUtilTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameLocation_data()
    {
        QTest::addColumn<QVariant>("lhs");
        QTest::addColumn<QVariant>("rhs");
        // The accuracy is stored as an int and cast back to the enum in sameLocation().
        QTest::addColumn<int>("accuracy");
        QTest::addColumn<bool>("same");
        const float nan = NAN;
        using L = LocationUtil::Accuracy;
        QTest::newRow("precise 99 m") << QVariant(placeAt<TrainStation>("A", 50.0f, 8.0f))
                                      << QVariant(placeAt<TrainStation>("B", northOf(99), 8.0f)) << int(L::Precise)
                                      << true;
        // The limit itself is outside: rounded to float, the point lies about 100.1 m away, and
        // 100 m is no longer the same place. Equal names do not help once both sides have
        // coordinates.
        QTest::newRow("precise 100 m") << QVariant(placeAt<TrainStation>("A", 50.0f, 8.0f))
                                       << QVariant(placeAt<TrainStation>("A", northOf(100), 8.0f)) << int(L::Precise)
                                       << false;
        QTest::newRow("precise 101 m") << QVariant(placeAt<TrainStation>("A", 50.0f, 8.0f))
                                       << QVariant(placeAt<TrainStation>("A", northOf(101), 8.0f)) << int(L::Precise)
                                       << false;
        QTest::newRow("nearby 1500 m") << QVariant(placeAt<Place>("A", 50.0f, 8.0f))
                                       << QVariant(placeAt<Place>("A", northOf(1500), 8.0f)) << int(L::Nearby) << false;
        // At the distance that was too far for two plain places, one airport is enough to make
        // them nearby, whatever the names.
        QTest::newRow("nearby 1500 m airport")
            << QVariant(placeAt<Airport>("A", 50.0f, 8.0f)) << QVariant(placeAt<Place>("B", northOf(1500), 8.0f))
            << int(L::Nearby) << true;
        // Beyond the range of a locality an equal name does not bring the places together.
        QTest::newRow("locality 60 km same name")
            << QVariant(placeAt<Place>("A", 50.0f, 8.0f)) << QVariant(placeAt<Place>("A", northOf(60000), 8.0f))
            << int(L::SameLocality) << false;
        // At this distance the locality matches even though the names differ.
        QTest::newRow("locality 1.5 km other name")
            << QVariant(placeAt<Place>("A", 50.0f, 8.0f)) << QVariant(placeAt<Place>("B", northOf(1500), 8.0f))
            << int(L::SameLocality) << true;
        // At 10 km the names are compared as well. These two share Frankfurt and the space after
        // it, which is enough.
        QTest::newRow("locality 10 km prefix name")
            << QVariant(placeAt<Place>("Frankfurt (Main) Hbf", 50.0f, 8.0f))
            << QVariant(placeAt<Place>("Frankfurt Hbf", northOf(10000), 8.0f)) << int(L::SameLocality) << true;
        // An empty name on one side does not speak against a match here, unlike in the last row,
        // where there are no coordinates to go by.
        QTest::newRow("locality 10 km no name left")
            << QVariant(placeAt<Place>(QString(), 50.0f, 8.0f)) << QVariant(placeAt<Place>("X", northOf(10000), 8.0f))
            << int(L::SameLocality) << true;
        // ü becomes ue and case is ignored, so both sides read muenchen hbf.
        QTest::newRow("transliteration") << QVariant(placeAt<TrainStation>("München Hbf", nan, nan))
                                         << QVariant(placeAt<TrainStation>("MUENCHEN HBF", nan, nan)) << int(L::Precise)
                                         << true;
        // Transliteration would give Zuerich, which differs from Zurich; the match comes from
        // dropping the diaeresis instead.
        QTest::newRow("stripping") << QVariant(placeAt<Place>("Zürich", nan, nan))
                                   << QVariant(placeAt<Place>("Zurich", nan, nan)) << int(L::Precise) << true;
        // The common start is just St, followed by a full stop on one side and a space on the
        // other. It holds no space, so it is not taken as a shared city name.
        QTest::newRow("full stop is no space")
            << QVariant(placeAt<Place>("St. Pölten", nan, nan)) << QVariant(placeAt<Place>("St Pölten", nan, nan))
            << int(L::SameLocality) << false;
        // Ber is a common start within a word, which proves nothing; the shared part has to reach
        // a space.
        QTest::newRow("Berlin vs Bern") << QVariant(placeAt<Place>("Berlin", nan, nan))
                                        << QVariant(placeAt<Place>("Bern", nan, nan)) << int(L::SameLocality) << false;
        QTest::newRow("prefix with space")
            << QVariant(placeAt<Place>("Frankfurt (Main) Hbf", nan, nan))
            << QVariant(placeAt<Place>("Frankfurt Hbf", nan, nan)) << int(L::SameLocality) << true;
        // A shared first word is enough for the same locality but not for the same precise place.
        QTest::newRow("prefix not precise")
            << QVariant(placeAt<Place>("Paris", nan, nan)) << QVariant(placeAt<Place>("Paris Nord", nan, nan))
            << int(L::Precise) << false;
        QTest::newRow("empty name") << QVariant(placeAt<Place>(QString(), nan, nan))
                                    << QVariant(placeAt<Place>(QString(), nan, nan)) << int(L::Precise) << false;
    }
    void sameLocation()
    {
        QFETCH(QVariant, lhs);
        QFETCH(QVariant, rhs);
        QFETCH(int, accuracy);
        QFETCH(bool, same);
        QCOMPARE(LocationUtil::isSameLocation(lhs, rhs, LocationUtil::Accuracy(accuracy)), same);
    }

    void sameStreet()
    {
        // Name and city are equal in all these places, so the street alone decides the result.
        const auto at = [](const QString &street) {
            PostalAddress a;
            a.setStreetAddress(street);
            a.setAddressLocality(QStringLiteral("Köln"));
            Place p;
            p.setName(QStringLiteral("same name"));
            p.setAddress(a);
            return QVariant::fromValue(p);
        };
        QVERIFY(LocationUtil::isSameLocation(
            at(QStringLiteral("Hauptstraße 1")), at(QStringLiteral("Hauptstraße 1")), LocationUtil::Precise));
        // The street test is case-sensitive and does not fall back to the names.
        QVERIFY(!LocationUtil::isSameLocation(
            at(QStringLiteral("Hauptstraße 1")), at(QStringLiteral("hauptstraße 1")), LocationUtil::Precise));
    }

    void distance()
    {
        QCOMPARE(LocationUtil::distance(50.0f, 8.0f, 50.0f, 8.0f), 0);
        // One degree is 111194.93 m, so the expected value shows that the fraction is cut off and
        // not rounded up to 111195.
        QCOMPARE(LocationUtil::distance(50.0f, 8.0f, 51.0f, 8.0f), 111194);
        // Missing coordinates give -1, which a caller must tell apart from a real distance before
        // comparing it with a limit.
        QCOMPARE(LocationUtil::distance(GeoCoordinates(), GeoCoordinates(50.0f, 8.0f)), -1);
    }

    void names()
    {
        Airport txl;
        txl.setIataCode(QStringLiteral("TXL"));
        QCOMPARE(LocationUtil::name(txl), QStringLiteral("TXL"));
        // Converting to Place drops the airport part with its IATA code, so the fallback used
        // above is gone and the name is empty.
        QCOMPARE(LocationUtil::name(QVariant::fromValue(Place(txl))), QString());
        QVERIFY(LocationUtil::name(QStringLiteral("text")).isNull());
    }

    void reservationLocations()
    {
        FlightReservation res;
        const auto dep = LocationUtil::departureLocation(res);
        // With no flight set the result is still a variant of type Airport, not a null one. Null
        // is kept for elements without a departure, as in the next two checks.
        QCOMPARE(dep.userType(), qMetaTypeId<Airport>());
        QVERIFY(LocationUtil::departureLocation(Reservation()).isNull());
        QVERIFY(LocationUtil::departureLocation(Flight()).isNull());
        QVERIFY(LocationUtil::isLocationChange(res));
        // For a taxi the type alone settles it; no pickup or destination is set here.
        QVERIFY(LocationUtil::isLocationChange(TaxiReservation()));
        QVERIFY(!LocationUtil::isLocationChange(LodgingReservation()));

        TrainTrip trip;
        trip.setArrivalStation(placeAt<TrainStation>(QStringLiteral("Hamburg Hbf"), NAN, NAN));
        TrainReservation train;
        train.setReservationFor(trip);
        QCOMPARE(LocationUtil::arrivalLocation(train).value<TrainStation>().name(), QStringLiteral("Hamburg Hbf"));

        // A drop-off without name is no change, however far away.
        RentalCarReservation car;
        car.setPickupLocation(placeAt<Place>(QStringLiteral("A"), 50.0f, 8.0f));
        car.setDropoffLocation(placeAt<Place>(QString(), 52.0f, 13.0f));
        QVERIFY(!LocationUtil::isLocationChange(car));
        car.setDropoffLocation(placeAt<Place>(QStringLiteral("B"), 52.0f, 13.0f));
        QVERIFY(LocationUtil::isLocationChange(car));
        // For a rental car the plain location is the pickup place, not the drop-off.
        QCOMPARE(LocationUtil::location(car).value<Place>().name(), QStringLiteral("A"));
    }

    void geoUri()
    {
        Place p;
        QVERIFY(p.geoUri().isEmpty());
        p.setGeo(GeoCoordinates(52.5251f, 13.3694f));
        QCOMPARE(p.geoUri().scheme(), QStringLiteral("geo"));
        QCOMPARE(p.geoUri().path(), QStringLiteral("52.5251,13.3694"));

        Organization org;
        PostalAddress addr;
        addr.setAddressLocality(QStringLiteral("Berlin"));
        org.setAddress(addr);
        // Without coordinates the path is 0,0 and the address goes into the q parameter as the
        // search text.
        QCOMPARE(org.geoUri().path(), QStringLiteral("0,0"));
        QCOMPARE(QUrlQuery(org.geoUri()).queryItemValue(QStringLiteral("q")), QStringLiteral("Berlin"));

        // the address text reaches the query unchanged, a percent sign included
        addr.setStreetAddress(QStringLiteral("Rue %41 & B #5"));
        org.setAddress(addr);
        // Unless encoded, %41 would turn into A, & would end the parameter and # would start the
        // fragment. FullyDecoded is needed because the default decoding may leave some characters
        // percent-encoded.
        QCOMPARE(QUrlQuery(org.geoUri()).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
            QStringLiteral("Rue %41 & B #5, Berlin"));
    }

    void plausibleFlight_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("plausible");
        QTest::newRow("lower bound strict") << 250000 << 3600 << false;
        QTest::newRow("just above lower") << 250001 << 3600 << true;
        // 250 km/h for 1800 s would ask for 125000 m, yet 100000 m passes: the lower bound is
        // relaxed for short flights.
        QTest::newRow("halved under an hour") << 100000 << 1800 << true;
        QTest::newRow("upper bound strict") << 2140000 << 3600 << false;
        QTest::newRow("too fast") << 5000000 << 3600 << false;
        // the upper bound of a duration of weeks is beyond the int range
        QTest::newRow("46 days") << 300000000 << 4000000 << true;
        // 250 km/h over 4000000 s is about 277778 km. The 300000 km of the row above lie over
        // that, the 200000 km here below it.
        QTest::newRow("46 days, too slow") << 200000000 << 4000000 << false;
    }
    void plausibleFlight()
    {
        QFETCH(int, distance);
        QFETCH(int, duration);
        QFETCH(bool, plausible);
        QCOMPARE(FlightUtil::isPlausibleDistanceForDuration(distance, duration), plausible);
    }
};

QTEST_GUILESS_MAIN(LocationUtilTest)
#include "locationutiltest.moc"
