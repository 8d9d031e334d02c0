// The post-processor's frame: merging while processing, folding, pruning of spanning bookings,
// and the order of the result.
#include "postprocessing/extractorpostprocessor.h"

#include "datamodel/bustrip.h"
#include "datamodel/event.h"
#include "reservationfixtures.h"

#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Handles a whole list with a fresh object, so nothing is carried over from one call to the next.
// Tests that need several process() or result() calls on one object create their own.
QVector<QVariant> postprocess(const QVector<QVariant> &data)
{
    ExtractorPostprocessor p;
    p.process(data);
    return p.result();
}

// The arrival time is set too, since recognising a booking that spans others depends on both ends.
// Number and traveller stay the same, so the legs belong to one booking.
FlightReservation flightRes(const QString &from, const QString &to, const QDateTime &dep, const QDateTime &arr,
    const QString &number = QStringLiteral("PNR1"))
{
    auto f = flight(from, to, dep);
    f.setArrivalTime(arr);
    return reservation<FlightReservation>(var(f), number, QStringLiteral("John Doe"));
}

// Gives texts such as "MUC-FRA", which let a test check the order of the results at a glance.
QString route(const QVariant &v)
{
    const auto f = v.value<FlightReservation>().reservationFor().value<Flight>();
    return f.departureAirport().iataCode() + QLatin1Char('-') + f.arrivalAirport().iataCode();
}

// Line and stops are fixed, so two of these differ in booking number and departure alone.
BusReservation busRes(const QString &number, const QDateTime &dep)
{
    BusTrip trip;
    trip.setBusNumber(QStringLiteral("N7"));
    trip.setDepartureTime(dep);
    trip.setDepartureBusStop(place<BusStation>(QStringLiteral("A")));
    trip.setArrivalBusStop(place<BusStation>(QStringLiteral("B")));
    return reservation<BusReservation>(var(trip), number);
}
} // namespace

class PostprocessorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The merged element takes the place of the first one: first, other, second gives two
    // elements, with the merged one at index 0 and the other train at index 1.
    void testMergeInPlace()
    {
        const auto from = place<TrainStation>(QStringLiteral("Hamburg Hbf"));
        const auto to = place<TrainStation>(QStringLiteral("Berlin Hbf"));
        auto first = reservation<TrainReservation>(
            var(trainTrip(from, to, localTime(2024, 6, 10, 8, 0), QStringLiteral("ICE 1"))), QStringLiteral("X1"));
        auto other = reservation<TrainReservation>(
            var(trainTrip(from, to, localTime(2024, 6, 11, 8, 0), QStringLiteral("ICE 3"))), QStringLiteral("X2"));
        // A copy of the first reservation plus a ticket. The two count as the same, and seat 42 in
        // the result proves that the later one was merged and not just discarded.
        auto second = first;
        second.setReservedTicket(var(ticket({}, QStringLiteral("Flexpreis"), QStringLiteral("42"))));

        ExtractorPostprocessor p;
        p.setValidationEnabled(true); // no effect: incomplete reservations stay
        p.process({ var(first), var(other), var(second) });
        const auto result = p.result();
        QCOMPARE(result.size(), 2);
        const auto merged = result.at(0).value<TrainReservation>();
        QCOMPARE(merged.reservationNumber(), QStringLiteral("X1"));
        QCOMPARE(merged.reservedTicket().value<Ticket>().ticketedSeat().seatNumber(), QStringLiteral("42"));
        QCOMPARE(result.at(1).value<TrainReservation>().reservationNumber(), QStringLiteral("X2"));
        // Finalised: a second call gives the same.
        QCOMPARE(p.result(), result);
    }

    // The index that spares most pairwise tests must not hide a pair that is the same.
    void testMergeAcrossDays_data()
    {
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");

        // 23:30 UTC is 01:30 the next day in Berlin.
        QTest::newRow("bus, one instant on two clock days")
            << var(busRes(QStringLiteral("B1"), utcTime(2024, 6, 10, 23, 30)))
            << var(busRes(QStringLiteral("B1"), zonedTime("Europe/Berlin", 2024, 6, 11, 1, 30)));

        // The booking departs on 10 June. The cancellation below has no trip and so no departure
        // day to be looked up by; the shared number X1 is what links the two.
        auto booking = reservation<TrainReservation>(
            var(trainTrip(place<TrainStation>(QStringLiteral("A")), place<TrainStation>(QStringLiteral("B")),
                localTime(2024, 6, 10, 8, 0), QStringLiteral("RE 1"))),
            QStringLiteral("X1"));
        TrainReservation cancellation;
        cancellation.setReservationNumber(QStringLiteral("X1"));
        cancellation.setReservationStatus(Reservation::ReservationCancelled);
        cancellation.setModifiedTime(localTime(2024, 5, 1, 12, 0));
        QTest::newRow("cancellation without trip") << var(booking) << var(cancellation);
        // The order swapped: the element without a day is now stored first, and the dated one has
        // to find it.
        QTest::newRow("cancellation first") << var(cancellation) << var(booking);
    }
    void testMergeAcrossDays()
    {
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        // Other reservations around them, on many days.
        QVector<QVariant> data;
        // One bus a day from 20 May to 8 June, with numbers O0 to O19, so that none of them merges
        // with another.
        for (int i = 0; i < 20; ++i) {
            data.push_back(var(busRes(QStringLiteral("O%1").arg(i), localTime(2024, 5, 20, 9, 0).addDays(i))));
        }
        // The pair is kept apart by 17 other reservations, so it is not found just by looking at
        // the neighbour.
        data.insert(3, first);
        data.push_back(second);
        // 20 others plus one merged element; a pair that was missed would give 22.
        QCOMPARE(postprocess(data).size(), 21);
    }

    // A flight on its own is folded into the reservations for that flight, and into all of them:
    // both travellers must receive gate G12. Four elements go in and three come out, as the flight
    // to Munich has no reservation yet.
    void testFold()
    {
        auto f = flight(QStringLiteral("MUC"), QStringLiteral("HAM"), localTime(2024, 6, 10, 8, 0),
            QStringLiteral("2060"), QStringLiteral("LH"));
        auto john = reservation<FlightReservation>(var(f), QStringLiteral("PNR1"), QStringLiteral("John Doe"));
        // Same flight and number as the one above but another traveller, so the two stay separate
        // reservations.
        auto jane = reservation<FlightReservation>(var(f), QStringLiteral("PNR1"), QStringLiteral("Jane Roe"));
        auto standalone = f;
        standalone.setDepartureGate(QStringLiteral("G12"));
        // Differs in route, day and number, which keeps it from being folded into either
        // reservation.
        auto unrelated = flight(QStringLiteral("HAM"), QStringLiteral("MUC"), localTime(2024, 6, 12, 18, 0),
            QStringLiteral("2071"), QStringLiteral("LH"));

        ExtractorPostprocessor p;
        p.process({ var(john), var(standalone), var(jane), var(unrelated) });
        auto result = p.result();
        QCOMPARE(result.size(), 3);
        for (int i = 0; i < 2; ++i) {
            const auto res = result.at(i).value<FlightReservation>();
            QCOMPARE(res.reservationFor().value<Flight>().departureGate(), QStringLiteral("G12"));
        }
        QVERIFY(result.at(2).canConvert<Flight>());
        QCOMPARE(result.at(2).value<Flight>().flightNumber(), QStringLiteral("2071"));

        // After a further process() the whole list is folded again.
        auto late = reservation<FlightReservation>(var(unrelated), QStringLiteral("PNR2"), QStringLiteral("John Doe"));
        // result() has already been called at this point, and new input must still be accepted.
        // The list grows to four, then the loose flight from before is folded into the new
        // reservation, which makes three again.
        p.process({ var(late) });
        result = p.result();
        QCOMPARE(result.size(), 3);
        QCOMPARE(result.at(2).value<FlightReservation>().reservationNumber(), QStringLiteral("PNR2"));
    }

    // The base type takes part as a receiver only: it is never folded into another element.
    void testBaseReservationNotFolded()
    {
        // The same value is also what the outer reservation is for, so it would be the obvious
        // candidate for folding. Both elements must remain.
        Reservation inner;
        inner.setReservationNumber(QStringLiteral("R1"));
        const auto outer = reservation<EventReservation>(var(inner), QStringLiteral("E1"));
        QCOMPARE(postprocess({ var(outer), var(inner) }).size(), 2);
    }

    // The booking from MUC to JFK leaves when the first leg leaves and arrives when the second
    // arrives. With both legs present it adds nothing and is dropped.
    void testSpanningBookings()
    {
        const auto ab = flightRes(
            QStringLiteral("MUC"), QStringLiteral("FRA"), localTime(2024, 6, 10, 8, 0), localTime(2024, 6, 10, 9, 0));
        const auto bc = flightRes(QStringLiteral("FRA"), QStringLiteral("JFK"), localTime(2024, 6, 10, 10, 30),
            zonedTime("America/New_York", 2024, 6, 10, 13, 0));
        const auto ac = flightRes(QStringLiteral("MUC"), QStringLiteral("JFK"), localTime(2024, 6, 10, 8, 0),
            zonedTime("America/New_York", 2024, 6, 10, 13, 0));

        // Given out of order on purpose: the result has to be pruned and also sorted by departure.
        auto result = postprocess({ var(bc), var(ac), var(ab) });
        QCOMPARE(result.size(), 2);
        QCOMPARE(route(result.at(0)), QStringLiteral("MUC-FRA"));
        QCOMPARE(route(result.at(1)), QStringLiteral("FRA-JFK"));

        // Two elements: nothing is pruned.
        result = postprocess({ var(ac), var(ab) });
        QCOMPARE(result.size(), 2);
        // Both flights leave at 8:00, so the input order decides which comes first.
        QCOMPARE(route(result.at(0)), QStringLiteral("MUC-JFK"));
        QCOMPARE(route(result.at(1)), QStringLiteral("MUC-FRA"));
    }

    // Elements that start together, or have no start, keep the order they were first appended in.
    void testStableOrder()
    {
        const auto ten = localTime(2024, 6, 10, 10, 0);
        const auto from = place<TrainStation>(QStringLiteral("Köln Hbf"));
        const auto to = place<TrainStation>(QStringLiteral("Bonn Hbf"));
        Event event;
        event.setName(QStringLiteral("Concert"));
        event.setStartDate(ten);
        // Three elements start at 10:00, the last one at 9:00, and the two tickets have no start.
        // They are interleaved, so grouping them requires real sorting.
        const QVector<QVariant> data { var(busRes(QStringLiteral("B1"), ten)), var(ticket({}, QStringLiteral("T1"))),
            var(event), var(reservation<TrainReservation>(var(trainTrip(from, to, ten)), QStringLiteral("T10"))),
            var(ticket({}, QStringLiteral("T2"))),
            var(reservation<TrainReservation>(
                var(trainTrip(from, to, localTime(2024, 6, 10, 9, 0))), QStringLiteral("T9"))) };
        // Enough ties that an unstable sort would not keep them in order by chance.
        auto many = data;
        // Adds 28 tickets without a start, T3 to T30, to the six elements above, 34 in all.
        for (int i = 3; i <= 30; ++i) {
            many.push_back(var(ticket({}, QStringLiteral("T%1").arg(i))));
        }
        const auto result = postprocess(many);
        QCOMPARE(result.size(), 34);
        for (int i = 3; i <= 30; ++i) {
            // T1 to T30 fill indices 0 to 29, so ticket number i is found at i - 1.
            QCOMPARE(result.at(i - 1).value<Ticket>().name(), QStringLiteral("T%1").arg(i));
        }
        // No start sorts first; the ties at 10:00 keep their input order.
        QCOMPARE(result.at(0).value<Ticket>().name(), QStringLiteral("T1"));
        QCOMPARE(result.at(1).value<Ticket>().name(), QStringLiteral("T2"));
        // Last in the original six but earliest of those with a time, so it comes directly after
        // the 30 tickets.
        QCOMPARE(result.at(30).value<TrainReservation>().reservationNumber(), QStringLiteral("T9"));
        QCOMPARE(result.at(31).value<BusReservation>().reservationNumber(), QStringLiteral("B1"));
        QCOMPARE(result.at(32).value<Event>().name(), QStringLiteral("Concert"));
        QCOMPARE(result.at(33).value<TrainReservation>().reservationNumber(), QStringLiteral("T10"));
    }

    // Types without a step pass as they came.
    void testUnlistedTypes()
    {
        // The title, the blanks and the entity would be cleaned up inside a reservation or an
        // event. On their own, a person and a place have no step of their own and must come out
        // unchanged.
        Person person;
        person.setName(QStringLiteral("  Dr  John Smith "));
        Place venue;
        venue.setName(QStringLiteral("A &amp; B"));
        const auto result = postprocess({ var(person), var(venue) });
        QCOMPARE(result.size(), 2);
        QCOMPARE(result.at(0).value<Person>().name(), person.name());
        QCOMPARE(result.at(1).value<Place>().name(), venue.name());
    }
};

QTEST_GUILESS_MAIN(PostprocessorTest)
#include "postprocessortest.moc"
