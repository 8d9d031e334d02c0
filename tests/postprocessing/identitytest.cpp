/*
 * Checks which pairs of travel data MergeUtil::isSame accepts as one and the same thing and which
 * it keeps apart. Small builders create values that agree by default, so that a row can vary a
 * single detail. The data function pairs them as lhs and rhs with the expected answer, and the
 * isSame slot passes them on in that order, which matters for restaurants. Comparators registered
 * at run time are tried in a separate slot, since they change the answers for later calls.
 */
#include "postprocessing/mergeutil.h"

#include "datamodel/boattrip.h"
#include "datamodel/bustrip.h"
#include "datamodel/event.h"
#include "datamodel/organization.h"
#include "datamodel/programmembership.h"
#include "reservationfixtures.h"

#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
TrainStation station(const char *name)
{
    return place<TrainStation>(QString::fromUtf8(name));
}

// Leaves at 10:00 on 10 May 2024 unless told otherwise. The cancellation rows are built around
// that hour.
TrainTrip ice(int hour = 10)
{
    return trainTrip(station("Berlin Hbf"), station("Hamburg Hbf"), localTime(2024, 5, 10, hour, 0), "ICE 123");
}

// The trip is the same for every caller, so the number, ticket and traveller decide the outcome.
// Omitted ones are set as null variants.
TrainReservation trainRes(const QString &number, const QVariant &ticket = {}, const QVariant &traveller = {})
{
    auto res = reservation<TrainReservation>(ice(), number);
    res.setReservedTicket(ticket);
    res.setUnderName(traveller);
    return res;
}

// Leaves the trip unset on purpose: number, status and modification time are what a cancellation
// has to be matched by.
TrainReservation cancellation(const QString &number, const QDateTime &modified)
{
    TrainReservation res;
    res.setReservationNumber(number);
    res.setReservationStatus(Reservation::ReservationCancelled);
    res.setModifiedTime(modified);
    return res;
}

// Gives each business the same coordinates, so a different answer has to come from the name or the
// type.
template <typename T> T business(const QString &name)
{
    auto b = T();
    b.setName(name);
    b.setGeo(GeoCoordinates(52.52f, 13.40f));
    return b;
}

// Restaurant and booking number are fixed, which leaves the two times to decide.
FoodEstablishmentReservation dinner(const QDateTime &start, const QDateTime &end)
{
    auto res = reservation<FoodEstablishmentReservation>(business<FoodEstablishment>("Zur Linde"), "T1");
    res.setStartTime(start);
    res.setEndTime(end);
    return res;
}

// The start is the same for all events made here; name and place are what the rows vary.
Event festival(const QString &name, const QVariant &location = {})
{
    Event e;
    e.setName(name);
    e.setStartDate(localTime(2024, 7, 1, 18, 0));
    e.setLocation(location);
    return e;
}

// The arrival stop is fixed, so two trips can differ in time, number and departure stop.
BusTrip bus(const QDateTime &departure, const QString &number, const char *from = "ZOB")
{
    BusTrip trip;
    trip.setDepartureTime(departure);
    trip.setBusNumber(number);
    trip.setDepartureBusStop(place<BusStation>(QString::fromUtf8(from)));
    trip.setArrivalBusStop(place<BusStation>("Airport"));
    return trip;
}

// The member is the same on every card, so number and token decide.
ProgramMembership card(const QString &number, const QString &token)
{
    ProgramMembership m;
    m.setMembershipNumber(number);
    m.setToken(token);
    m.setMember(person("Erika Mustermann"));
    return m;
}
} // namespace

class IdentityTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void isSame_data()
    {
        QTest::addColumn<QVariant>("lhs");
        QTest::addColumn<QVariant>("rhs");
        QTest::addColumn<bool>("same");

        // A null value matches nothing, even if the other side is complete.
        QTest::newRow("null") << QVariant() << QVariant(trainRes("X")) << false;
        // The shared number "X" does not help when the types differ.
        QTest::newRow("unrelated reservation types")
            << QVariant(trainRes("X")) << QVariant(reservation<BusReservation>(BusTrip(), "X")) << false;
        // This answer holds while no comparator is registered for Person; registeredComparator
        // turns it around for the same two names.
        QTest::newRow("no rule, no comparator: any two persons")
            << QVariant(person("Anna")) << QVariant(person("Bernd")) << true;
        QTest::newRow("no rule: any two places") << QVariant(station("A")) << QVariant(station("B")) << true;
        // Without a rule the types have to be identical. Local businesses further down have a rule
        // and do match their derived types.
        QTest::newRow("a type and its base, no rule") << QVariant(station("A")) << QVariant(place<Place>("B")) << false;

        // Common reservation properties.
        QTest::newRow("travellers without full names never conflict")
            << QVariant(trainRes("X", {}, person({}, "Anna", "Schmidt")))
            << QVariant(trainRes("X", {}, person({}, "Bernd", "Meier"))) << true;
        QTest::newRow("different travellers") << QVariant(trainRes("X", {}, person("Anna Schmidt")))
                                              << QVariant(trainRes("X", {}, person("Bernd Meier"))) << false;
        // Booking numbers are compared exactly, unlike the seat numbers below.
        QTest::newRow("booking numbers differ in case")
            << QVariant(trainRes("ABC123")) << QVariant(trainRes("abc123")) << false;
        // A number missing on one side is no conflict for trains. Buses are stricter, see "bus
        // booking number on one side only".
        QTest::newRow("booking number on one side") << QVariant(trainRes("ABC123")) << QVariant(trainRes({})) << true;
        QTest::newRow("seat numbers differ in case")
            << QVariant(trainRes("X", ticket({}, {}, "12a"))) << QVariant(trainRes("X", ticket({}, {}, "12A"))) << true;
        QTest::newRow("other seat") << QVariant(trainRes("X", ticket({}, {}, "12A")))
                                    << QVariant(trainRes("X", ticket({}, {}, "14B"))) << false;
        QTest::newRow("train tickets with other tokens") << QVariant(trainRes("X", ticket("qrcode:abcdef")))
                                                         << QVariant(trainRes("X", ticket("qrcode:xyz"))) << false;
        // One token may be the beginning of the other, ignoring case: "ABC" starts "abcdef",
        // whereas "xyz" in the row before does not.
        QTest::newRow("train ticket token prefix") << QVariant(trainRes("X", ticket("qrcode:abcdef")))
                                                   << QVariant(trainRes("X", ticket("qrcode:ABC"))) << true;
        auto lhFlight = flight("FRA", "JFK", utcTime(2024, 5, 10, 9, 0), "123", "LH");
        auto boardingPass = reservation<FlightReservation>(lhFlight, "X");
        boardingPass.setReservedTicket(ticket("aztec:M1MUSTERMANN"));
        auto booking = reservation<FlightReservation>(lhFlight, "X");
        booking.setReservedTicket(ticket("qrcode:https://example.com/checkin"));
        // A boarding pass and a check-in link are both valid tokens for one flight, so the
        // difference that separates train tickets is no conflict here.
        QTest::newRow("flight tickets with other tokens") << QVariant(boardingPass) << QVariant(booking) << true;

        // Cancellations: no trip, same number, sent before the departure.
        QTest::newRow("cancellation after the booking")
            << QVariant(trainRes("X1")) << QVariant(cancellation("X1", localTime(2024, 5, 1, 12, 0))) << true;
        // The cancellation is recognised on either side, so it does not matter which of the two
        // was read first.
        QTest::newRow("booking after the cancellation")
            << QVariant(cancellation("X1", localTime(2024, 5, 1, 12, 0))) << QVariant(trainRes("X1")) << true;
        // Sent at 11:00 for a train that left at 10:00, it can no longer cancel that trip. Without
        // a time, as in the next row, the order cannot be established and the answer is no as
        // well.
        QTest::newRow("cancellation sent after departure")
            << QVariant(trainRes("X1")) << QVariant(cancellation("X1", localTime(2024, 5, 10, 11, 0))) << false;
        QTest::newRow("cancellation without modification time")
            << QVariant(trainRes("X1")) << QVariant(cancellation("X1", {})) << false;
        // Two empty numbers are equal but prove nothing, so they must not link a cancellation to a
        // booking.
        QTest::newRow("cancellation without booking numbers")
            << QVariant(trainRes({})) << QVariant(cancellation({}, localTime(2024, 5, 1, 12, 0))) << false;
        auto hotel = reservation<LodgingReservation>(business<LodgingBusiness>("Adlon"), "H1");
        hotel.setCheckinTime(localTime(2024, 5, 10, 15, 0));
        auto hotelCancellation = reservation<LodgingReservation>({}, "H1");
        hotelCancellation.setReservationStatus(Reservation::ReservationCancelled);
        hotelCancellation.setModifiedTime(localTime(2024, 5, 1, 12, 0));
        // Number and status fit and the cancellation is dated nine days before check-in, yet the
        // rule finds no departure to compare with.
        QTest::newRow("stay has no start: no cancellation") << QVariant(hotel) << QVariant(hotelCancellation) << false;

        // Flights.
        auto laterLh = flight("FRA", "JFK", utcTime(2024, 5, 10, 11, 0), "123", "LH");
        // The departures are 09:00 and 11:00 UTC on one day; with number and airline both equal,
        // the two hours do not matter.
        QTest::newRow("flight number and airline decide") << QVariant(lhFlight) << QVariant(laterLh) << true;
        // The same two hours separate the flights once an airline is missing, because the number
        // alone is not enough.
        auto noAirline = flight("FRA", "JFK", utcTime(2024, 5, 10, 11, 0), "123");
        QTest::newRow("no airline: times conflict") << QVariant(lhFlight) << QVariant(noAirline) << false;
        QTest::newRow("no airline: same time")
            << QVariant(flight("FRA", "JFK", utcTime(2024, 5, 10, 9, 0), "123")) << QVariant(lhFlight) << true;
        QTest::newRow("other arrival airport")
            << QVariant(lhFlight) << QVariant(flight("FRA", "EWR", utcTime(2024, 5, 10, 9, 0), "123", "LH")) << false;
        // Even identical flights are not the same without a departure day, since a flight number
        // is used again on other days.
        QTest::newRow("flight without day") << QVariant(flight("FRA", "JFK", {}, "123", "LH"))
                                            << QVariant(flight("FRA", "JFK", {}, "123", "LH")) << false;
        // Both sides are built in place from one flight and differ in the sequence number alone,
        // which marks two passengers.
        QTest::newRow("flight reservations, other passenger sequence numbers") << QVariant([&] {
            auto r = reservation<FlightReservation>(lhFlight);
            r.setPassengerSequenceNumber("001");
            return r;
        }()) << QVariant([&] {
            auto r = reservation<FlightReservation>(lhFlight);
            r.setPassengerSequenceNumber("002");
            return r;
        }()) << false;

        // Bus and boat trips: equality and validity where the rule asks for them.
        const auto six = localTime(2024, 5, 10, 6, 0);
        QTest::newRow("bus bookings without numbers") << QVariant(reservation<BusReservation>(bus(six, "N1")))
                                                      << QVariant(reservation<BusReservation>(bus(six, "N1"))) << true;
        // The bus rule asks for equal booking numbers: both empty passes, one empty does not.
        QTest::newRow("bus booking number on one side only")
            << QVariant(reservation<BusReservation>(bus(six, "N1"), "B7"))
            << QVariant(reservation<BusReservation>(bus(six, "N1"))) << false;
        QTest::newRow("bus numbers conflict") << QVariant(bus(six, "N1")) << QVariant(bus(six, "N2")) << false;
        // With no numbers to compare, the departure stops "ZOB" and "Hbf" keep the trips apart.
        QTest::newRow("no bus numbers: stops decide")
            << QVariant(bus(six, {})) << QVariant(bus(six, {}, "Hbf")) << false;
        // Identical values again, rejected because the rule demands a valid departure time.
        QTest::newRow("bus without departure time") << QVariant(bus({}, "N1")) << QVariant(bus({}, "N1")) << false;
        BoatTrip ferry;
        ferry.setDepartureTime(six);
        ferry.setDepartureBoatTerminal(place<BoatTerminal>("Kiel"));
        ferry.setArrivalBoatTerminal(place<BoatTerminal>("Oslo"));
        auto laterFerry = ferry;
        laterFerry.setDepartureTime(six.addSecs(3600));
        // The second operand is a copy, so the row shows that equal values are enough.
        QTest::newRow("ferry, same departure") << QVariant(ferry) << QVariant(BoatTrip(ferry)) << true;
        QTest::newRow("ferry, other departure") << QVariant(ferry) << QVariant(laterFerry) << false;

        // Restaurants compare the start of the first with the end of the second.
        const auto first = dinner(localTime(2024, 5, 10, 19, 0), {});
        const auto second = dinner(localTime(2024, 5, 10, 21, 0), localTime(2024, 5, 11, 0, 30));
        // The first dinner starts on 10 May, the second ends at 00:30 on 11 May, and the dates
        // differ.
        QTest::newRow("restaurant, second ends after midnight") << QVariant(first) << QVariant(second) << false;
        // Swapped, the second operand has no end time and both dinners start on 10 May, so they
        // match. Keep both rows: the answer depends on the order.
        QTest::newRow("restaurant, reverse order") << QVariant(second) << QVariant(first) << true;

        // Businesses.
        QTest::newRow("restaurant against hotel")
            << QVariant(business<FoodEstablishment>("Linde")) << QVariant(business<LodgingBusiness>("Linde")) << false;
        // The general type matches the special one in either direction, while two special types,
        // as in the row before, exclude each other.
        QTest::newRow("local business against restaurant")
            << QVariant(business<LocalBusiness>("Linde")) << QVariant(business<FoodEstablishment>("Linde")) << true;
        QTest::newRow("restaurant against local business")
            << QVariant(business<FoodEstablishment>("Linde")) << QVariant(business<LocalBusiness>("Linde")) << true;
        // Equal coordinates do not make up for missing names.
        QTest::newRow("businesses without names")
            << QVariant(business<LocalBusiness>({})) << QVariant(business<LocalBusiness>({})) << false;

        // Events.
        const auto park = place<Place>("Stadtpark", 53.597f, 10.023f);
        // The two places are about 8 km apart, mostly in longitude: 0.124 degrees at 53.6 N.
        const auto arena = place<Place>("Arena", 53.589f, 9.899f);
        // Names equal except for case suffice, although the places differ.
        QTest::newRow("event names differ in case")
            << QVariant(festival("Summer Festival", park)) << QVariant(festival("summer festival", arena)) << true;
        // "Summer Festival" is 15 characters and the longer name 20, a share of 75 percent. That
        // passes if the place agrees too, and the next row shows it failing without.
        QTest::newRow("event names 15 of 20, same place")
            << QVariant(festival("Summer Festival 2024", park)) << QVariant(festival("Summer Festival", park)) << true;
        QTest::newRow("event names 15 of 20, other place") << QVariant(festival("Summer Festival 2024", park))
                                                           << QVariant(festival("Summer Festival", arena)) << false;
        // The common beginning "Summer Festiv" has 13 characters, 65 percent of 20, which is too
        // little even at the same place. The limit thus lies above 13 and at most at 15 of 20.
        QTest::newRow("event names 13 of 20")
            << QVariant(festival("Summer Festival 2024", park)) << QVariant(festival("Summer Festivus", park)) << false;
        // The number stands in for the missing event; with no numbers either, as in the next row,
        // nothing links the two.
        QTest::newRow("event reservation without event, same number")
            << QVariant(reservation<EventReservation>(festival("Gig"), "X1"))
            << QVariant(reservation<EventReservation>({}, "X1")) << true;
        QTest::newRow("event reservation without event, no numbers")
            << QVariant(reservation<EventReservation>(festival("Gig"))) << QVariant(reservation<EventReservation>({}))
            << false;

        // Tickets and memberships.
        auto numbered = [](const QString &number) {
            // The token is the same for each ticket, so the number is the one possible conflict.
            auto t = ticket("qrcode:ABC");
            t.setTicketNumber(number);
            return t;
        };
        QTest::newRow("tickets, other numbers") << QVariant(numbered("1")) << QVariant(numbered("2")) << false;
        QTest::newRow("tickets, number on one side") << QVariant(numbered("1")) << QVariant(numbered({})) << true;
        // The number is missing on one card, and "7081" begins the other's token "7081411", so
        // nothing contradicts.
        QTest::newRow("memberships, token prefix")
            << QVariant(card("7081", "qrcode:7081411")) << QVariant(card({}, "qrcode:7081")) << true;
        QTest::newRow("memberships, other numbers")
            << QVariant(card("7081", {})) << QVariant(card("7082", {})) << false;
    }
    void isSame()
    {
        QFETCH(QVariant, lhs);
        QFETCH(QVariant, rhs);
        QFETCH(bool, same);
        // Each row is checked in one direction only; a rule that must hold both ways needs a
        // second, swapped row.
        QCOMPARE(MergeUtil::isSame(lhs, rhs), same);
    }

    // Registers process-wide: keep this the last test.
    void registeredComparator()
    {
        // Qt Test runs slots in the order of their declaration. Run before the table, the
        // comparators left behind here would break rows that expect none, such as "any two
        // persons" and "tickets, number on one side".
        const auto anna = QVariant(person("Anna"));
        const auto bernd = QVariant(person("Bernd"));
        MergeUtil::registerComparator(qMetaTypeId<Person>(), [](const QVariant &, const QVariant &) { return false; });
        // Even a value compared with itself is refused, which proves that the comparator is asked
        // and no shortcut for equal values comes first.
        QVERIFY(!MergeUtil::isSame(anna, anna));
        // Registering again for a type replaces the earlier comparator; if the old one were still
        // asked, the check of equal names would fail.
        MergeUtil::registerComparator(qMetaTypeId<Person>(), [](const QVariant &lhs, const QVariant &rhs) {
            return lhs.value<Person>().name() == rhs.value<Person>().name();
        });
        QVERIFY(MergeUtil::isSame(anna, anna));
        QVERIFY(!MergeUtil::isSame(anna, bernd));

        // Asked after a ticket showed no conflict; never asked for a type with a rule of its own.
        MergeUtil::registerComparator(qMetaTypeId<Ticket>(), [](const QVariant &, const QVariant &) { return false; });
        MergeUtil::registerComparator(qMetaTypeId<Flight>(), [](const QVariant &, const QVariant &) { return false; });
        // The tickets are identical, so the refusal can only come from the comparator.
        QVERIFY(!MergeUtil::isSame(ticket("qrcode:A"), ticket("qrcode:A")));
        const auto f = flight("FRA", "JFK", utcTime(2024, 5, 10, 9, 0), "123", "LH");
        // Number, airline and day agree, so the flight rule says yes; the comparator registered
        // for Flight would have said no.
        QVERIFY(MergeUtil::isSame(f, f));
        // A registered type that is not the row's: persons still compare by the last comparator.
        QVERIFY(MergeUtil::isSame(anna, QVariant(person("Anna"))));
    }
};

QTEST_GUILESS_MAIN(IdentityTest)
#include "identitytest.moc"
