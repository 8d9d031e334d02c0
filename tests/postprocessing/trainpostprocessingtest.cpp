// Trains, buses and boats: station identifiers resolved in the station tables, days completed,
// times in the zone of their station and arrivals before the departure repaired.
#include "postprocessing/extractorpostprocessor.h"

#include "datamodel/boattrip.h"
#include "datamodel/bustrip.h"
#include "reservationfixtures.h"

#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// R has to be named by the caller, while Trip is deduced from the argument. If the postprocessor
// drops the reservation, a default Trip comes back and the comparisons in the tests fail on its
// empty fields.
template <typename R, typename Trip> Trip postprocessTrip(const Trip &trip)
{
    ExtractorPostprocessor p;
    p.process({ var(reservation<R>(var(trip))) });
    const auto result = p.result();
    // The template keyword is needed because the type of the expression before it depends on R.
    return result.size() == 1 ? result.front().value<R>().reservationFor().template value<Trip>() : Trip();
}

// Has no name, so whatever is known about the place must come from the identifier. The default
// coordinates are invalid and count as missing.
TrainStation station(const QString &identifier, const GeoCoordinates &geo = {}, const QString &country = {})
{
    TrainStation s;
    s.setIdentifier(identifier);
    s.setGeo(geo);
    PostalAddress addr;
    addr.setAddressCountry(country);
    s.setAddress(addr);
    return s;
}

// Berlin Hbf, for a station whose zone is known.
TrainStation berlin()
{
    // Coordinates but no identifier or country: the zone Europe/Berlin has to follow from the
    // position.
    return place<TrainStation>(QStringLiteral("Berlin Hbf"), 52.525f, 13.369f);
}
} // namespace

class TrainPostprocessingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testStationIdentifiers_data()
    {
        // Coordinates and country are separate columns because an identifier missing from the
        // tables can still reveal its country.
        QTest::addColumn<TrainStation>("input");
        QTest::addColumn<float>("latitude"); // NaN: no coordinates
        QTest::addColumn<QString>("country");

        const float none = NAN;
        QTest::newRow("sncf in the table") << station(QStringLiteral("sncf:FRPST")) << 48.8767f << "FR";
        // XX are the two letters after the prefix; they are taken as the country although no
        // station is found.
        QTest::newRow("sncf not in the table: country from the letters")
            << station(QStringLiteral("sncf:XXABC")) << none << "XX";
        // One character short of the ten in "sncf:FRPST", so not even the letters FR are used.
        QTest::newRow("sncf of nine characters") << station(QStringLiteral("sncf:FRPS")) << none << "";
        // Prefixes are matched with their case: the same code in lower case is found above.
        QTest::newRow("prefix in upper case") << station(QStringLiteral("SNCF:FRPST")) << none << "";
        QTest::newRow("ibnr in the table") << station(QStringLiteral("ibnr:8011160")) << 52.5256f << "DE";
        // The leading digits 80 of 8099999 give DE without a table entry, but no coordinates.
        QTest::newRow("ibnr not in the table: UIC country 80")
            << station(QStringLiteral("ibnr:8099999")) << none << "DE";
        QTest::newRow("uic of another country") << station(QStringLiteral("uic:8503000")) << 47.3782f << "CH";
        // The same fallback for the other prefix: 87 leads to FR.
        QTest::newRow("uic not in the table: UIC country 87") << station(QStringLiteral("uic:8799999")) << none << "FR";
        // Seven digits are expected. An eighth invalidates the identifier, so 85 does not lead to
        // CH.
        QTest::newRow("uic of eight digits") << station(QStringLiteral("uic:85030000")) << none << "";
        QTest::newRow("Indian Railways") << station(QStringLiteral("ir:NDLS")) << 28.6423f << "IN";
        QTest::newRow("ir with one character") << station(QStringLiteral("ir:N")) << none << "";
        QTest::newRow("VR three letters") << station(QStringLiteral("vrfi:HKI")) << 60.1721f << "FI";
        // Five letters are too many, and FI is not filled in from the prefix alone.
        QTest::newRow("VR five letters") << station(QStringLiteral("vrfi:HKIAB")) << none << "";
        // 0.0 is a marker for the check below: coordinates must exist, but their value is left
        // open.
        QTest::newRow("iata: country of the airport") << station(QStringLiteral("iata:MUC")) << 0.0f << "DE";
        // Values from the input win. The table would give 47.3782 and CH for this identifier, yet
        // 1.0 and AT remain.
        QTest::newRow("known coordinates and country stay")
            << station(QStringLiteral("uic:8503000"), GeoCoordinates(1.0f, 2.0f), QStringLiteral("AT")) << 1.0f << "AT";
        QTest::newRow("unknown prefix") << station(QStringLiteral("xyz:8503000")) << none << "";
    }
    void testStationIdentifiers()
    {
        QFETCH(TrainStation, input);
        QFETCH(float, latitude);
        QFETCH(QString, country);
        TrainTrip trip;
        trip.setDepartureStation(input);
        // Only the departure station is set, so the lookup is checked on that side of the trip.
        const auto out = postprocessTrip<TrainReservation>(trip).departureStation();
        QCOMPARE(out.identifier(), input.identifier());
        QCOMPARE(out.address().addressCountry(), country);
        if (std::isnan(latitude)) {
            QVERIFY(!out.geo().isValid());
        } else if (latitude != 0.0f) { // 0: whatever the table holds
            // Coordinates are floats, so they are compared with a tolerance of a thousandth of a
            // degree.
            QVERIFY(qAbs(out.geo().latitude() - latitude) < 0.001f);
        }
    }

    void testTrainTimes_data()
    {
        QTest::addColumn<TrainStation>("from");
        QTest::addColumn<QDateTime>("departure");
        QTest::addColumn<QDateTime>("arrival");
        QTest::addColumn<QDate>("departureDay");
        QTest::addColumn<QDateTime>("expectedDeparture");
        QTest::addColumn<QDateTime>("expectedArrival");

        // 00:40 lies before 23:30 on the same date, so the arrival moves on by one day to 11
        // March. Both stations are in Berlin, so both times receive that zone.
        QTest::newRow("past midnight") << berlin() << localTime(2024, 3, 10, 23, 30) << localTime(2024, 3, 10, 0, 40)
                                       << QDate() << zonedTime("Europe/Berlin", 2024, 3, 10, 23, 30)
                                       << zonedTime("Europe/Berlin", 2024, 3, 11, 0, 40);
        // Departure without a zone to give it, arrival with one: clock times of two kinds.
        const auto zoned = zonedTime("Europe/Berlin", 2024, 3, 10, 0, 40);
        // The arrival at 00:40 on 10 March reads earlier than the departure, but one time is local
        // and the other zoned. No day is added, and both come out as they went in.
        QTest::newRow("past midnight, different specs") << TrainStation() << localTime(2024, 3, 10, 23, 30) << zoned
                                                        << QDate() << localTime(2024, 3, 10, 23, 30) << zoned;
        // A date of 1 January 1970 marks a time whose day is unknown. The clock time 08:15 is
        // kept, the date comes from departureDay, and then the zone of the station is applied.
        QTest::newRow("1970 time completed from the day")
            << berlin() << localTime(1970, 1, 1, 8, 15) << QDateTime() << QDate(2024, 3, 10)
            << zonedTime("Europe/Berlin", 2024, 3, 10, 8, 15) << QDateTime();
    }
    void testTrainTimes()
    {
        QFETCH(TrainStation, from);
        QFETCH(QDateTime, departure);
        QFETCH(QDateTime, arrival);
        QFETCH(QDate, departureDay);
        QFETCH(QDateTime, expectedDeparture);
        QFETCH(QDateTime, expectedArrival);
        // The destination has a zone in every row, so only the departure station decides whether
        // both times end up zoned. The spaces in the number are there for the clean-up check
        // below.
        auto trip = trainTrip(from, berlin(), departure, QStringLiteral("  ICE   123 "), arrival);
        trip.setDepartureDay(departureDay);
        trip.setDeparturePlatform(QStringLiteral(" 7 "));
        const auto out = postprocessTrip<TrainReservation>(trip);
        QCOMPARE(out.departureTime(), expectedDeparture);
        // QDateTime compares as an instant, so a lost zone could go unnoticed on a machine running
        // in Berlin time. The spec is checked separately for that reason.
        QCOMPARE(out.departureTime().timeSpec(), expectedDeparture.timeSpec());
        QCOMPARE(out.arrivalTime(), expectedArrival);
        // Spaces at the ends go and inner runs shrink to one.
        QCOMPARE(out.trainNumber(), QStringLiteral("ICE 123"));
        QCOMPARE(out.departurePlatform(), QStringLiteral("7"));
    }

    // Buses complete no day and repair no arrival; boats repair it without comparing specs.
    void testBusAndBoat()
    {
        const auto stop = place<BusStation>(QStringLiteral("  ZOB  "), 52.507f, 13.279f);
        BusTrip bus;
        bus.setDepartureBusStop(stop);
        bus.setArrivalBusStop(stop);
        bus.setDepartureTime(localTime(1970, 1, 1, 8, 15));
        // Earlier than the departure on purpose: a repair like the one for trains would move it to
        // 2 January.
        bus.setArrivalTime(localTime(1970, 1, 1, 7, 45));
        const auto busOut = postprocessTrip<BusReservation>(bus);
        QCOMPARE(busOut.departureBusStop().name(), QStringLiteral("ZOB"));
        // The date stays at the 1970 placeholder, where the train row above was completed from its
        // departure day.
        QCOMPARE(busOut.departureTime().date(), QDate(1970, 1, 1));
        QCOMPARE(busOut.arrivalTime().date(), QDate(1970, 1, 1));

        const auto terminal = place<BoatTerminal>(QStringLiteral("Kiel"), 54.32f, 10.14f);
        BoatTrip boat;
        boat.setDepartureBoatTerminal(terminal);
        // Without coordinates this terminal gives no zone, so the arrival stays local while the
        // departure from Kiel becomes Europe/Berlin.
        boat.setArrivalBoatTerminal(place<BoatTerminal>(QStringLiteral("Oslo")));
        boat.setDepartureTime(localTime(2024, 6, 1, 14, 0));
        boat.setArrivalTime(localTime(2024, 6, 1, 13, 30));
        const auto boatOut = postprocessTrip<BoatReservation>(boat);
        QCOMPARE(boatOut.departureTime(), zonedTime("Europe/Berlin", 2024, 6, 1, 14, 0));
        // One day is added to 13:30 although the departure is zoned and the arrival is not. A
        // train with such a mix of specs keeps its arrival.
        QCOMPARE(boatOut.arrivalTime(), localTime(2024, 6, 2, 13, 30));
    }
};

QTEST_GUILESS_MAIN(TrainPostprocessingTest)
#include "trainpostprocessingtest.moc"
