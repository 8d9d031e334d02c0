/*
 * Checks how SortUtil derives a start and an end time from different element types, orders two
 * elements by them and recognises trips that share a departure or arrival. Each test pairs a _data
 * method, which fills a table, with a method that Qt Test runs once per row. The helpers in the
 * unnamed namespace build reservations that differ in just the property a row is about. Most dates
 * fall on 10 May 2024, so that elements tie or compete within one day.
 */
#include "postprocessing/sortutil.h"
#include "postprocessing/sortutil_p.h"

#include "datamodel/bustrip.h"
#include "datamodel/event.h"
#include "datamodel/rentalcar.h"
#include "datamodel/taxi.h"
#include "datamodel/touristattractionvisit.h"
#include "reservationfixtures.h"

#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Equal instants are not enough: a day-only start must also keep (or lack) its zone.
bool isSameTime(const QDateTime &a, const QDateTime &b)
{
    // Two invalid times count as the same, which lets rows expect "no time"; one invalid side is a
    // mismatch.
    if (!a.isValid() || !b.isValid()) {
        return a.isValid() == b.isValid();
    }
    // QDateTime's operator== compares instants: 10:00 in Europe/Berlin on that May day equals
    // 08:00 UTC. The spec, and for Qt::TimeZone the zone itself, are therefore compared
    // separately.
    return a == b && a.timeSpec() == b.timeSpec() && (a.timeSpec() != Qt::TimeZone || a.timeZone() == b.timeZone());
}

QString describe(const QDateTime &dt)
{
    // The number is the Qt::TimeSpec value, 0 for local time, 1 for UTC and 3 for a named zone, so
    // a failure shows a wrong zone even where the clock time is right.
    return dt.isValid() ? dt.toString(Qt::ISODate) + QLatin1Char(' ') + QString::number(dt.timeSpec())
            + QLatin1Char(' ') + QString::fromUtf8(dt.timeZone().id())
                        : QStringLiteral("invalid");
}

// The departure time stays invalid, leaving the day as the sole hint of when the flight leaves.
Flight dayOnlyFlight(const QString &from, const QString &to)
{
    Flight f = flight(from, to, {});
    f.setDepartureDay(QDate(2024, 5, 10));
    return f;
}

// The flight is identical on every call, so two results differ at most in traveller and ticket
// name and the order must come from those.
FlightReservation flightFor(const QString &traveller, const QString &ticketName = {})
{
    auto res
        = reservation<FlightReservation>(flight("FRA", "JFK", utcTime(2024, 5, 10, 9, 0), "400", "LH"), {}, traveller);
    res.setReservedTicket(ticket({}, ticketName));
    return res;
}

// The check-in is fixed, so two stays differ in their check-out day alone.
LodgingReservation stay(int checkoutDay)
{
    LodgingReservation res;
    res.setCheckinTime(localTime(2024, 5, 10, 15, 0));
    res.setCheckoutTime(localTime(2024, 5, checkoutDay, 11, 0));
    return res;
}

// The number becomes the booking number of the reservation; the train number stays empty. All
// these trains arrive at Hamburg Hbf.
TrainReservation train(
    const TrainStation &from, const QDateTime &departure, const QDateTime &arrival = {}, const QString &number = {})
{
    return reservation<TrainReservation>(trainTrip(from, hamburgHbf(), departure, {}, arrival), number);
}

TrainReservation dayOnlyTrainFrom(const TrainStation &from)
{
    auto trip = trainTrip(from, hamburgHbf(), {});
    trip.setDepartureDay(QDate(2024, 5, 10));
    return reservation<TrainReservation>(trip);
}

// Sets neither arrival stop nor arrival time, so such a bus offers nothing to match an arrival by.
BusReservation busFrom(const QString &name, float lat, float lon, const QDateTime &departure)
{
    BusTrip trip;
    trip.setDepartureBusStop(place<BusStation>(name, lat, lon));
    trip.setDepartureTime(departure);
    return reservation<BusReservation>(trip);
}

// The stations have names but no coordinates, so no zone can come from a position.
TrainTrip dayOnlyTrain()
{
    TrainTrip trip = trainTrip(place<TrainStation>("A"), place<TrainStation>("B"), {});
    trip.setDepartureDay(QDate(2024, 5, 10));
    return trip;
}
} // namespace

class SortUtilTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startAndEnd_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");

        LodgingReservation hotel;
        hotel.setCheckinTime(localTime(2024, 5, 10, 15, 0));
        hotel.setCheckoutTime(localTime(2024, 5, 12, 11, 0));
        // The clock times 15:00 and 11:00 are replaced: a stay starts at the end of its check-in
        // day and ends at the beginning of its check-out day.
        QTest::newRow("hotel: check-in day 23:59:59, check-out day 00:00")
            << QVariant(hotel) << localTime(2024, 5, 10, 23, 59, 59) << localTime(2024, 5, 12, 0, 0);
        hotel.setCheckinTime(zonedTime("America/New_York", 2024, 5, 10, 15, 0));
        hotel.setCheckoutTime(zonedTime("America/New_York", 2024, 5, 12, 11, 0));
        QTest::newRow("hotel in a named zone keeps it")
            << QVariant(hotel) << zonedTime("America/New_York", 2024, 5, 10, 23, 59, 59)
            << zonedTime("America/New_York", 2024, 5, 12, 0, 0);
        QTest::newRow("hotel without times") << QVariant(LodgingReservation()) << QDateTime() << QDateTime();

        // Start and end use different zones although both come from the departure day. 23:59:59 in
        // Berlin is 21:59:59 UTC, while 23:59:59 in New York is 03:59:59 UTC on the next day, so
        // the end still follows the start.
        QTest::newRow("flight, day only: zones of the two airports")
            << QVariant(dayOnlyFlight("FRA", "JFK")) << zonedTime("Europe/Berlin", 2024, 5, 10, 23, 59, 59)
            << zonedTime("America/New_York", 2024, 5, 10, 23, 59, 59);
        // Without a zone for the airport no time is made up, not even a local one.
        QTest::newRow("flight, day only, unknown airport")
            << QVariant(dayOnlyFlight("ZZZ", "QQQ")) << QDateTime() << QDateTime();
        // There is no departure time here, so the start has to come from boarding. Wrapping the
        // flight in a reservation also checks that the times are read from the flight inside it.
        auto boarding = dayOnlyFlight("FRA", "JFK");
        boarding.setBoardingTime(utcTime(2024, 5, 10, 9, 30));
        boarding.setArrivalTime(utcTime(2024, 5, 10, 18, 0));
        QTest::newRow("flight, boarding and arrival time")
            << QVariant(reservation<FlightReservation>(boarding)) << utcTime(2024, 5, 10, 9, 30)
            << utcTime(2024, 5, 10, 18, 0);

        // Unlike the flight with unknown airports, a train without a zone falls back to local
        // time. The end uses the departure day too, as there is no arrival time.
        QTest::newRow("train, day only: local 23:59:59")
            << QVariant(reservation<TrainReservation>(dayOnlyTrain())) << localTime(2024, 5, 10, 23, 59, 59)
            << localTime(2024, 5, 10, 23, 59, 59);
        // The departure day is still set, which shows that exact times take precedence over it.
        auto timedTrain = dayOnlyTrain();
        timedTrain.setDepartureTime(localTime(2024, 5, 10, 8, 0));
        timedTrain.setArrivalTime(localTime(2024, 5, 10, 12, 0));
        QTest::newRow("train with times")
            << QVariant(timedTrain) << localTime(2024, 5, 10, 8, 0) << localTime(2024, 5, 10, 12, 0);

        // The pick-up time belongs to the reservation itself, so it must be found even though
        // reservationFor holds a Taxi.
        TaxiReservation taxi;
        taxi.setPickupTime(localTime(2024, 5, 10, 7, 0));
        taxi.setReservationFor(Taxi());
        QTest::newRow("taxi: pick-up, no end") << QVariant(taxi) << localTime(2024, 5, 10, 7, 0) << QDateTime();
        RentalCarReservation car;
        car.setPickupTime(localTime(2024, 5, 10, 7, 0));
        car.setDropoffTime(localTime(2024, 5, 14, 18, 0));
        QTest::newRow("rental car") << QVariant(car) << localTime(2024, 5, 10, 7, 0) << localTime(2024, 5, 14, 18, 0);

        // A missing end becomes the last second of the start day, whereas the taxi above has no
        // end at all.
        FoodEstablishmentReservation dinner;
        dinner.setStartTime(localTime(2024, 5, 10, 19, 30));
        QTest::newRow("restaurant without end time")
            << QVariant(dinner) << localTime(2024, 5, 10, 19, 30) << localTime(2024, 5, 10, 23, 59, 59);

        // No arrival time is set, and the end is expected to stay invalid instead of being filled
        // up to the end of the day.
        BusTrip bus;
        bus.setDepartureTime(localTime(2024, 5, 10, 6, 0));
        QTest::newRow("bus reservation: its trip")
            << QVariant(reservation<BusReservation>(bus)) << localTime(2024, 5, 10, 6, 0) << QDateTime();
        Event concert;
        concert.setStartDate(localTime(2024, 5, 10, 20, 0));
        concert.setEndDate(localTime(2024, 5, 10, 23, 0));
        QTest::newRow("event reservation: its event") << QVariant(reservation<EventReservation>(concert))
                                                      << localTime(2024, 5, 10, 20, 0) << localTime(2024, 5, 10, 23, 0);
        // For a visit the arrival is the start and the departure the end, the reverse of a trip.
        TouristAttractionVisit visit;
        visit.setArrivalTime(localTime(2024, 5, 10, 10, 0));
        visit.setDepartureTime(localTime(2024, 5, 10, 12, 0));
        QTest::newRow("visit") << QVariant(visit) << localTime(2024, 5, 10, 10, 0) << localTime(2024, 5, 10, 12, 0);
        QTest::newRow("no start rule") << QVariant(person("Anna")) << QDateTime() << QDateTime();
        QTest::newRow("null") << QVariant() << QDateTime() << QDateTime();
    }
    void startAndEnd()
    {
        QFETCH(QVariant, value);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        // QCOMPARE would accept equal instants in different zones, hence isSameTime() together
        // with a message that prints the actual value.
        QVERIFY2(
            isSameTime(SortUtil::startDateTime(value), start), qPrintable(describe(SortUtil::startDateTime(value))));
        QVERIFY2(isSameTime(SortUtil::endDateTime(value), end), qPrintable(describe(SortUtil::endDateTime(value))));
    }

    void isBefore_data()
    {
        QTest::addColumn<QVariant>("lhs");
        QTest::addColumn<QVariant>("rhs");
        QTest::addColumn<bool>("lhsFirst");
        QTest::addColumn<bool>("rhsFirst");

        LodgingReservation hotel;
        hotel.setCheckinTime(localTime(2024, 5, 10, 14, 0));
        // By clock time the 14:00 check-in would come first. The stay counts from 23:59:59, so the
        // train at 20:00 precedes it.
        QTest::newRow("train at 20:00 before the hotel of that day")
            << QVariant(train(berlinHbf(), localTime(2024, 5, 10, 20, 0))) << QVariant(hotel) << true << false;
        // Start times are equal, so the traveller's name decides.
        QTest::newRow("one flight, travellers by name")
            << QVariant(flightFor("Anna")) << QVariant(flightFor("Bernd")) << true << false;
        // With the traveller equal as well, the ticket name is the next criterion: "Ticket 1"
        // sorts before "Ticket 2", which puts the right side first.
        QTest::newRow("one flight, one traveller, tickets by name")
            << QVariant(flightFor("Anna", "Ticket 2")) << QVariant(flightFor("Anna", "Ticket 1")) << false << true;
        // Nothing distinguishes the two, and a strict ordering must then answer false both ways.
        QTest::newRow("one flight, no travellers")
            << QVariant(flightFor({})) << QVariant(flightFor({})) << false << false;
        // Both stays start at 23:59:59 on 10 May; the check-out on the 11th goes before the one on
        // the 12th.
        QTest::newRow("stays of one check-in day by check-out")
            << QVariant(stay(12)) << QVariant(stay(11)) << false << true;
        // At equal times the element type gives no order, so neither side is first.
        QTest::newRow("different types at one time")
            << QVariant(train(berlinHbf(), localTime(2024, 5, 10, 10, 0)))
            << QVariant(busFrom("ZOB", 52.5f, 13.3f, localTime(2024, 5, 10, 10, 0))) << false << false;
    }
    void isBefore()
    {
        QFETCH(QVariant, lhs);
        QFETCH(QVariant, rhs);
        QFETCH(bool, lhsFirst);
        QFETCH(bool, rhsFirst);
        QCOMPARE(SortUtil::isBefore(lhs, rhs), lhsFirst);
        // Asking in both directions catches an order that claims each side precedes the other. Two
        // false results mean the elements are equivalent.
        QCOMPARE(SortUtil::isBefore(rhs, lhs), rhsFirst);
    }

    void tripContinuity_data()
    {
        QTest::addColumn<QVariant>("lhs");
        QTest::addColumn<QVariant>("rhs");
        QTest::addColumn<bool>("sameDeparture");
        QTest::addColumn<bool>("sameArrival");

        const auto ten = localTime(2024, 5, 10, 10, 0);
        const auto noon = localTime(2024, 5, 10, 12, 0);
        // The kind of vehicle does not matter for a departure if place and time agree. Neither
        // side has an arrival time, so no common arrival is expected.
        QTest::newRow("train and bus from one station at one time")
            << QVariant(train(berlinHbf(), ten)) << QVariant(busFrom("Berlin Hbf", 52.5251f, 13.3694f, ten)) << true
            << false;
        QTest::newRow("train and flight")
            << QVariant(train(berlinHbf(), ten)) << QVariant(reservation<FlightReservation>(flight("TXL", "HAM", ten)))
            << false << false;
        // With a time on one side only, the same day and the same city are enough: Berlin Hbf at
        // 10:00 matches Berlin Ostbahnhof on 10 May.
        QTest::newRow("time and day only, stations of one city")
            << QVariant(train(berlinHbf(), ten)) << QVariant(dayOnlyTrainFrom(berlinOst())) << true << false;
        // Once both sides have a time, two stations of one city no longer count as one departure.
        // The arrivals do match, both being Hamburg Hbf at 12:00.
        QTest::newRow("times on both, stations of one city")
            << QVariant(train(berlinHbf(), ten, noon)) << QVariant(train(berlinOst(), ten, noon)) << false << true;
        // Stations and times are identical, so the different booking numbers alone rule out both
        // matches.
        QTest::newRow("booking numbers conflict") << QVariant(train(berlinHbf(), ten, noon, "A1"))
                                                  << QVariant(train(berlinHbf(), ten, noon, "B2")) << false << false;
        // Even the same station on the same day does not match when neither side has a time.
        QTest::newRow("day only on both")
            << QVariant(dayOnlyTrainFrom(berlinHbf())) << QVariant(dayOnlyTrainFrom(berlinHbf())) << false << false;
    }
    void tripContinuity()
    {
        QFETCH(QVariant, lhs);
        QFETCH(QVariant, rhs);
        QFETCH(bool, sameDeparture);
        QFETCH(bool, sameArrival);
        QCOMPARE(SortUtil::isSameDeparture(lhs, rhs), sameDeparture);
        QCOMPARE(SortUtil::isSameArrival(lhs, rhs), sameArrival);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it. The
// guiless main is sufficient as no window is created.
QTEST_GUILESS_MAIN(SortUtilTest)
#include "sortutiltest.moc"
