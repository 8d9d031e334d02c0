/*
 * Fills ZuAgenda events from batches of reservations through CalendarHandler and compares the
 * resulting fields, then goes the other way and reads reservations back or looks up the events
 * that belong to one. Both directions meet in the custom property ORVANE/RESERVATION, which holds
 * the batch as JSON, and in the prefix "ORV-" that filling puts on the uid. Several tests fill the
 * same event twice, because a repeated update must not stack prefixes, alarms or cancellation
 * marks. The helpers at the top supply sample data with fixed coordinates and with times in July
 * 2026, so many expected values below depend on them.
 */
#include "calendar/calendarhandler.h"

#include "datamodel/boattrip.h"
#include "datamodel/bustrip.h"
#include "datamodel/event.h"
#include "datamodel/flight.h"
#include "datamodel/organization.h"
#include "datamodel/person.h"
#include "datamodel/place.h"
#include "datamodel/rentalcar.h"
#include "datamodel/reservation.h"
#include "datamodel/ticket.h"
#include "datamodel/touristattractionvisit.h"
#include "datamodel/traintrip.h"
#include "platform/zuagenda/calendar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTest>

using namespace Orvane;
using EventPtr = QSharedPointer<ZuAgenda::Event>;

namespace {
// Shared by the sample times and the calendars, so a day in the tests normally means the same day
// in the calendar.
const QTimeZone berlin("Europe/Berlin");

// The first argument is the day of July 2026, not the hour: at(10, 11, 10) is 10 July at 11:10.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime({ 2026, 7, day }, { hour, minute }, berlin);
}

// Expected descriptions contain times in the short format of the default locale. Building them the
// same way keeps the tests independent of the language of the machine.
QString shortTime(int hour, int minute)
{
    return QLocale().toString(QTime(hour, minute), QLocale::ShortFormat);
}

// Decoded as UTF-8, since one of the travellers has umlauts in his name.
Person person(const char *name)
{
    Person p;
    p.setName(QString::fromUtf8(name));
    return p;
}

// The country is always DE, which therefore shows up at the end of the expected locations and
// descriptions.
PostalAddress address(const char *street, const char *code, const char *locality)
{
    PostalAddress a;
    a.setStreetAddress(QString::fromUtf8(street));
    a.setPostalCode(QString::fromLatin1(code));
    a.setAddressLocality(QString::fromUtf8(locality));
    a.setAddressCountry(QStringLiteral("DE"));
    return a;
}

// Works for types that have a name, an address and coordinates. The coordinates are the same for
// every place, and testKinds() compares the latitude in each of its rows, so a row's location has
// to come from here or carry the same latitude.
template <typename T> T place(const char *name, const PostalAddress &addr = {})
{
    T p;
    p.setName(QString::fromUtf8(name));
    p.setAddress(addr);
    p.setGeo(GeoCoordinates(52.5f, 13.4f));
    return p;
}

// The two airports differ on purpose: Berlin has a code and coordinates, Munich just a name. A
// summary thus shows the code where there is one and the name otherwise, and the coordinates of
// the event can come from the departure alone. Boarding is 30 minutes before departure.
Flight lh123(const QString &gate = QStringLiteral("B12"))
{
    Flight f;
    Airline airline;
    airline.setIataCode(QStringLiteral("LH"));
    f.setAirline(airline);
    f.setFlightNumber(QStringLiteral("123"));
    auto ber = place<Airport>("Berlin Brandenburg");
    ber.setIataCode(QStringLiteral("BER"));
    f.setDepartureAirport(ber);
    Airport muc;
    muc.setName(QStringLiteral("Munich"));
    f.setArrivalAirport(muc);
    f.setDepartureGate(gate);
    f.setDepartureTime(at(10, 10));
    f.setArrivalTime(at(10, 11, 10));
    f.setBoardingTime(at(10, 9, 30));
    return f;
}

// A null traveller leaves the name unset, while an empty string still sets a person with an empty
// name.
template <typename R> R reservation(const QVariant &reservationFor, const char *number, const char *traveller = nullptr)
{
    R res;
    res.setReservationFor(reservationFor);
    res.setReservationNumber(QString::fromLatin1(number));
    if (traveller) {
        res.setUnderName(person(traveller));
    }
    return res;
}

// Empty strings for traveller, seat or group stand for missing details, for which the description
// is expected to have no line.
FlightReservation flightRes(
    const char *number, const char *traveller, const char *seat, const char *group, const Flight &flight = lh123())
{
    auto res = reservation<FlightReservation>(flight, number, traveller);
    res.setAirplaneSeat(QString::fromLatin1(seat));
    res.setBoardingGroup(QString::fromLatin1(group));
    return res;
}

// The coach is stored as the section of the seat. Empty arguments leave the matching lines out of
// the description.
Ticket seatTicket(const char *coach, const char *seat, const char *number = "")
{
    Seat s;
    s.setSeatSection(QString::fromLatin1(coach));
    s.setSeatNumber(QString::fromLatin1(seat));
    Ticket t;
    t.setTicketedSeat(s);
    t.setTicketNumber(QString::fromLatin1(number));
    return t;
}

// Starts with a known uid, so that a filled event must end up as "ORV-abc", with the prefix added
// once.
EventPtr fresh(const char *uid = "abc")
{
    EventPtr ev(new ZuAgenda::Event);
    ev->setUid(QString::fromLatin1(uid));
    return ev;
}

// A braced list cannot be an operand of <<, so the data rows need a function call that turns it
// into a vector.
QVector<QVariant> batch(std::initializer_list<QVariant> values)
{
    return QVector<QVariant>(values);
}
} // namespace

// Lets the enumeration serve as a column type for addColumn() and QFETCH. It has to stand outside
// any namespace and ahead of the first use.
Q_DECLARE_METATYPE(ZuAgenda::Event::Transparency)

class CalendarHandlerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Input that fillEvent() has to ignore.
    void testUnsupported_data()
    {
        QTest::addColumn<QVector<QVariant>>("reservations");
        QTest::newRow("empty batch") << QVector<QVariant>();
        // The type of the outer object decides: the base class is not handled, even around a
        // complete flight.
        QTest::newRow("reservation base object")
            << batch({ QVariant::fromValue(reservation<Reservation>(QVariant::fromValue(lh123()), "X")) });
        TouristAttractionVisit visit;
        visit.setArrivalTime(at(10, 10));
        QTest::newRow("visit") << batch({ QVariant::fromValue(visit) });
        QTest::newRow("flight, not its reservation") << batch({ QVariant::fromValue(lh123()) });
    }
    void testUnsupported()
    {
        QFETCH(QVector<QVariant>, reservations);
        const auto ev = fresh();
        // A marker that shows whether the summary was written to.
        ev->setSummary(QStringLiteral("untouched"));
        CalendarHandler::fillEvent(reservations, ev);
        // The uid has no prefix, so an event that was not filled is not claimed as one of the
        // handler's own either.
        QCOMPARE(ev->uid(), QStringLiteral("abc"));
        QCOMPARE(ev->summary(), QStringLiteral("untouched"));
        QVERIFY(!ev->dtStart().isValid());
        QVERIFY(ev->customProperty("ORVANE", "RESERVATION").isEmpty());
        // Nothing to compare here; the call has to return without touching the null pointer.
        CalendarHandler::fillEvent(reservations, EventPtr());
    }

    void testFlight()
    {
        const auto reservations = batch({ QVariant::fromValue(flightRes("ABC123", "Jane Doe", "12A", "2")),
            QVariant::fromValue(flightRes("DEF456", "John Doe", "12B", "")) });
        const auto ev = fresh();
        CalendarHandler::fillEvent(reservations, ev);
        // Filled a second time with the same batch: the checks below still expect one alarm and
        // one "ORV-".
        CalendarHandler::fillEvent(reservations, ev);

        QCOMPARE(ev->summary(), QStringLiteral("Flight LH 123 from BER to Munich"));
        QCOMPARE(ev->location(), QStringLiteral("Berlin Brandenburg"));
        // The coordinates are those of the departure airport, as the arrival airport has none.
        QCOMPARE(ev->geoLatitude(), 52.5f);
        QCOMPARE(ev->geoLongitude(), 13.4f);
        QCOMPARE(ev->dtStart(), at(10, 10));
        QCOMPARE(ev->dtEnd(), at(10, 11, 10));
        QVERIFY(!ev->allDay());
        QCOMPARE(ev->transparency(), ZuAgenda::Event::Opaque);
        QCOMPARE(ev->uid(), QStringLiteral("ORV-abc"));
        QCOMPARE(ev->alarms().size(), 1);
        // Boarding at 9:30 for a departure at 10:00 is 30 minutes ahead, hence -1800 seconds from
        // the start.
        QCOMPARE(ev->alarms().at(0).startOffset(), ZuAgenda::Duration(-1800));
        QCOMPARE(ev->alarms().at(0).text(), QStringLiteral("Boarding for flight LH 123 at gate B12"));
        QVERIFY(ev->alarms().at(0).enabled());
        // Details of the flight come once at the top, then a block per traveller in the order of
        // the batch. John Doe has no boarding group, so his block is one line shorter.
        QCOMPARE(ev->description(),
            QStringList(
                { QStringLiteral("Boarding time: ") + shortTime(9, 30), QStringLiteral("Departure gate: B12"),
                    QStringLiteral("Jane Doe"), QStringLiteral("Boarding group: 2"), QStringLiteral("Seat: 12A"),
                    QStringLiteral("Booking reference: ABC123"), QStringLiteral("John Doe"),
                    QStringLiteral("Seat: 12B"), QStringLiteral("Booking reference: DEF456") })
                .join(QLatin1Char('\n')));

        // a later boarding time is another alarm; without a gate neither the gate line nor the gate text
        auto noGate = lh123(QString());
        // 20 minutes before departure is an offset of -1200 seconds, unlike the -1800 of the alarm
        // already there, so the old alarm stays and a second one joins it.
        noGate.setBoardingTime(at(10, 9, 40));
        CalendarHandler::fillEvent(batch({ QVariant::fromValue(flightRes("ABC123", "", "", "", noGate)) }), ev);
        QCOMPARE(ev->alarms().size(), 2);
        QCOMPARE(ev->alarms().at(1).startOffset(), ZuAgenda::Duration(-1200));
        QCOMPARE(ev->alarms().at(1).text(), QStringLiteral("Boarding for flight LH 123"));
        // The description is replaced and not extended: nothing of the two earlier travellers
        // remains, and the empty name, seat and group leave no lines.
        QCOMPARE(ev->description(),
            QStringLiteral("Boarding time: ") + shortTime(9, 40) + QStringLiteral("\nBooking reference: ABC123"));
    }

    void testKinds_data()
    {
        // Values are matched to columns by position. Several neighbouring columns have the same
        // type, so swapping start and end, or summary and location, would not be noticed when a
        // row is built.
        QTest::addColumn<QVector<QVariant>>("reservations");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<ZuAgenda::Event::Transparency>("transparency");
        QTest::addColumn<QString>("description");

        const auto berlinAddress = address("Hauptstraße 1", "10115", "Berlin");
        const auto opaque = ZuAgenda::Event::Opaque;
        const auto transparent = ZuAgenda::Event::Transparent;

        // The address is set after place() has made the hotel, so the fixed coordinates remain.
        auto hotel = place<LodgingBusiness>("Hotel Adler");
        hotel.setAddress(berlinAddress);
        hotel.setTelephone(QStringLiteral("+49 30 1234"));
        hotel.setUrl(QUrl(QStringLiteral("https://adler.example")));
        auto stay = reservation<LodgingReservation>(hotel, "H1", "Jane Doe");
        stay.setCheckinTime(at(10, 15));
        stay.setCheckoutTime(at(13, 11));
        // Without times of its own, so the times expected below have to come from the first
        // reservation.
        auto stay2 = reservation<LodgingReservation>(hotel, "H2", "John Doe");
        // A stay is an all-day event that does not block the calendar. The times of day, 15:00 and
        // 11:00, move to the description, and start and end become midnight in the local zone of
        // the machine, unlike the Berlin times from at(). Hotel details come once, followed by the
        // name and booking reference of both guests.
        QTest::newRow("hotel, two guests")
            << batch({ QVariant::fromValue(stay), QVariant::fromValue(stay2) })
            << QStringLiteral("Hotel reservation: Hotel Adler") << QStringLiteral("Hauptstraße 1, 10115 Berlin, DE")
            << QDateTime({ 2026, 7, 10 }, { 0, 0 }) << QDateTime({ 2026, 7, 13 }, { 0, 0 }) << true << transparent
            << QStringLiteral("Check-in: %1\nCheck-out: %2\nPhone: +49 30 1234\nWebsite: https://adler.example\n"
                              "Jane Doe\nBooking reference: H1\nJohn Doe\nBooking reference: H2")
                   .arg(shortTime(15, 0), shortTime(11, 0));

        TrainTrip ice;
        ice.setTrainNumber(QStringLiteral("ICE 123"));
        ice.setDepartureStation(place<TrainStation>("Berlin Hbf"));
        ice.setArrivalStation(place<TrainStation>("Hamburg Hbf"));
        ice.setDeparturePlatform(QStringLiteral("7"));
        ice.setDepartureTime(at(10, 8));
        ice.setArrivalTime(at(10, 10));
        auto train1 = reservation<TrainReservation>(ice, "T1", "Jane Doe");
        train1.setReservedTicket(QVariant::fromValue(seatTicket("5", "55")));
        auto train2 = reservation<TrainReservation>(ice, "T2", "John Doe");
        train2.setReservedTicket(QVariant::fromValue(seatTicket("5", "56")));
        // Unlike flights and hotels, a train shows the first traveller's details alone: neither
        // seat 56 nor T2 appears.
        QTest::newRow("train, two travellers: only the first")
            << batch({ QVariant::fromValue(train1), QVariant::fromValue(train2) })
            << QStringLiteral("Train ICE 123 from Berlin Hbf to Hamburg Hbf") << QStringLiteral("Berlin Hbf")
            << at(10, 8) << at(10, 10) << false << opaque
            << QStringLiteral("Departure platform: 7\nCoach: 5\nSeat: 55\nBooking reference: T1");

        // known only by its day: an all-day event on that day, not an event without a start
        TrainTrip open;
        // Has a departure day but no times and no train number. Start and end are then both
        // midnight of that day, and the summary begins with plain "Train".
        open.setDepartureStation(place<TrainStation>("PRAHA"));
        open.setArrivalStation(place<TrainStation>("BUDAPEST"));
        open.setDepartureDay({ 2026, 7, 10 });
        QTest::newRow("train ticket valid on a day, no train number")
            << batch({ QVariant::fromValue(reservation<TrainReservation>(open, "T3")) })
            << QStringLiteral("Train from PRAHA to BUDAPEST") << QStringLiteral("PRAHA")
            << QDateTime({ 2026, 7, 10 }, { 0, 0 }) << QDateTime({ 2026, 7, 10 }, { 0, 0 }) << true << opaque
            << QStringLiteral("Booking reference: T3");
        // Departure, arrival and boarding times are cleared, so just the day remains. Without a
        // boarding time there is no alarm, which testKinds() requires of its rows, and without the
        // airline the summary shows the bare number.
        auto dayFlight = lh123(QString());
        dayFlight.setDepartureTime({});
        dayFlight.setArrivalTime({});
        dayFlight.setBoardingTime({});
        dayFlight.setDepartureDay({ 2026, 7, 11 });
        dayFlight.setAirline({});
        QTest::newRow("flight from a boarding pass, no airline")
            << batch({ QVariant::fromValue(flightRes("P1", "Jane Doe", "3A", "", dayFlight)) })
            << QStringLiteral("Flight 123 from BER to Munich") << QStringLiteral("Berlin Brandenburg")
            << QDateTime({ 2026, 7, 11 }, { 0, 0 }) << QDateTime({ 2026, 7, 11 }, { 0, 0 }) << true << opaque
            << QStringLiteral("Jane Doe\nSeat: 3A\nBooking reference: P1");

        BusTrip bus;
        bus.setBusNumber(QStringLiteral("N5"));
        bus.setDepartureBusStop(place<BusStation>("ZOB"));
        bus.setArrivalBusStop(place<BusStation>("Prague"));
        // No arrival time is set, and the expected end is an invalid time: a bus gets no assumed
        // duration, unlike the restaurant and the event further down.
        bus.setDepartureTime(at(11, 7));
        auto busRes = reservation<BusReservation>(bus, "B1");
        // An empty coach leaves just the seat in the description.
        busRes.setReservedTicket(QVariant::fromValue(seatTicket("", "14")));
        QTest::newRow("bus") << batch({ QVariant::fromValue(busRes) }) << QStringLiteral("Bus N5 from ZOB to Prague")
                             << QStringLiteral("ZOB") << at(11, 7) << QDateTime() << false << opaque
                             << QStringLiteral("Seat: 14\nBooking reference: B1");

        BoatTrip ferry;
        ferry.setDepartureBoatTerminal(place<BoatTerminal>("Kiel"));
        ferry.setArrivalBoatTerminal(place<BoatTerminal>("Oslo"));
        ferry.setDepartureTime(at(12, 14));
        ferry.setArrivalTime(at(13, 10));
        auto boat = reservation<BoatReservation>(ferry, "F1");
        // The ticket number equals the booking reference, so the description shows it once. The
        // next row gives the ticket a number of its own and expects both lines.
        boat.setReservedTicket(QVariant::fromValue(seatTicket("", "", "F1")));
        QTest::newRow("ferry, ticket number is the booking reference")
            << batch({ QVariant::fromValue(boat) }) << QStringLiteral("Ferry from Kiel to Oslo")
            << QStringLiteral("Kiel") << at(12, 14) << at(13, 10) << false << opaque
            << QStringLiteral("Booking reference: F1");
        // Changes the reservation for the next row; the row above still expects the earlier ticket
        // number.
        boat.setReservedTicket(QVariant::fromValue(seatTicket("", "", "T-99")));
        QTest::newRow("ferry with its own ticket number")
            << batch({ QVariant::fromValue(boat) }) << QStringLiteral("Ferry from Kiel to Oslo")
            << QStringLiteral("Kiel") << at(12, 14) << at(13, 10) << false << opaque
            << QStringLiteral("Booking reference: F1\nTicket number: T-99");

        auto linde = place<FoodEstablishment>("Zur Linde");
        linde.setAddress(berlinAddress);
        auto dinner = reservation<FoodEstablishmentReservation>(linde, "R1", "Jane Doe");
        // With no end given, the table is taken for two hours: 19:00 becomes 19:00 to 21:00.
        dinner.setStartTime(at(10, 19));
        dinner.setPartySize(4);
        QTest::newRow("restaurant without end: two hours")
            << batch({ QVariant::fromValue(dinner) }) << QStringLiteral("Restaurant reservation: Zur Linde")
            << QStringLiteral("Hauptstraße 1, 10115 Berlin, DE") << at(10, 19) << at(10, 21) << false << opaque
            << QStringLiteral("Number of people: 4\nBooking reference: R1\nUnder name: Jane Doe");

        // An event is accepted on its own as well as inside a reservation, whereas
        // testUnsupported() shows that a flight without its reservation is ignored.
        Orvane::Event concert;
        concert.setName(QStringLiteral("Concert"));
        // No end here, so one hour is assumed, 20:00 to 21:00. The end set after that row replaces
        // this assumption in the next one.
        concert.setStartDate(at(11, 20));
        concert.setLocation(QVariant::fromValue(place<Place>("Arena", berlinAddress)));
        // The address over several lines, with a line break at the end. The guests follow after
        // one more break, which makes an empty line between the two parts.
        const auto arenaLines = QStringLiteral("Hauptstraße 1\n10115 Berlin\nDE\n");
        QTest::newRow("event without end: one hour")
            << batch({ QVariant::fromValue(concert) }) << QStringLiteral("Concert") << QStringLiteral("Arena")
            << at(11, 20) << at(11, 21) << false << opaque << arenaLines;
        concert.setEndDate(at(11, 23));
        QTest::newRow("event reservation, two guests")
            << batch({ QVariant::fromValue(reservation<EventReservation>(concert, "E1", "Jane Doe")),
                   QVariant::fromValue(reservation<EventReservation>(concert, "E2", "John Doe")) })
            << QStringLiteral("Concert") << QStringLiteral("Arena") << at(11, 20) << at(11, 23) << false << opaque
            << arenaLines + QStringLiteral("\nJane Doe\nBooking reference: E1\nJohn Doe\nBooking reference: E2");

        RentalCar car;
        car.setName(QStringLiteral("VW Golf"));
        auto rental = reservation<RentalCarReservation>(car, "C1", "Jane Doe");
        rental.setPickupLocation(place<Place>("Station", berlinAddress));
        // Has a name but no address. The expected text keeps the line breaks of the empty address,
        // which explains the gap after "Airport".
        rental.setDropoffLocation(place<Place>("Airport"));
        rental.setPickupTime(at(12, 9));
        rental.setDropoffTime(at(14, 9));
        QTest::newRow("rental car") << batch({ QVariant::fromValue(rental) })
                                    << QStringLiteral("Rental car reservation: VW Golf") << QStringLiteral("Station")
                                    << at(12, 9) << at(14, 9) << false << transparent
                                    << QStringLiteral("Pickup location: Station\nHauptstraße 1\n10115 Berlin\nDE\n\n"
                                                      "Dropoff location: Airport\n\n\n"
                                                      "Booking reference: C1\nUnder name: Jane Doe");

        // There is nothing to reserve but the ride itself, so the object of the reservation is a
        // null variant.
        auto taxi = reservation<TaxiReservation>({}, "X1", "Jane Doe");
        taxi.setPickupLocation(place<Place>("Home", berlinAddress));
        taxi.setPickupTime(at(12, 6));
        // A taxi writes no summary, so "before", set by testKinds(), survives. Its location is the
        // address of the pickup place and not its name "Home", and the first line of the
        // description says "Reservation reference" where the others say "Booking reference".
        QTest::newRow("taxi: no summary, no end")
            << batch({ QVariant::fromValue(taxi) }) << QStringLiteral("before")
            << QStringLiteral("Hauptstraße 1, 10115 Berlin, DE") << at(12, 6) << QDateTime() << false << transparent
            << QStringLiteral("Reservation reference: X1\nUnder name: Jane Doe\nPickup location: Hauptstraße 1\n"
                              "10115 Berlin\nDE");
    }
    void testKinds()
    {
        QFETCH(QVector<QVariant>, reservations);
        QFETCH(QString, summary);
        QFETCH(QString, location);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(bool, allDay);
        QFETCH(ZuAgenda::Event::Transparency, transparency);
        QFETCH(QString, description);

        const auto ev = fresh();
        // Stays visible for a kind that does not write a summary; the other rows expect it to be
        // replaced.
        ev->setSummary(QStringLiteral("before"));
        CalendarHandler::fillEvent(reservations, ev);
        QCOMPARE(ev->summary(), summary);
        QCOMPARE(ev->location(), location);
        QCOMPARE(ev->dtStart(), start);
        QCOMPARE(ev->dtEnd(), end);
        QCOMPARE(ev->allDay(), allDay);
        QCOMPARE(ev->transparency(), transparency);
        QCOMPARE(ev->description(), description);
        QCOMPARE(ev->geoLatitude(), 52.5f);
        // Holds for the rows above because none of them has a boarding or door time. A new row
        // with one of these would need an alarm column.
        QVERIFY(ev->alarms().isEmpty());
        QCOMPARE(ev->uid(), QStringLiteral("ORV-abc"));
    }

    void testDoorTimeAlarm()
    {
        Orvane::Event concert;
        concert.setName(QStringLiteral("Concert"));
        concert.setStartDate(at(11, 20));
        // Doors open an hour before the start, so the alarm is at -3600 seconds. Filling twice
        // must still leave one alarm.
        concert.setDoorTime(at(11, 19));
        const auto ev = fresh();
        CalendarHandler::fillEvent(batch({ QVariant::fromValue(concert) }), ev);
        CalendarHandler::fillEvent(batch({ QVariant::fromValue(concert) }), ev);
        QCOMPARE(ev->alarms().size(), 1);
        QCOMPARE(ev->alarms().at(0).startOffset(), ZuAgenda::Duration(-3600));
        QCOMPARE(ev->alarms().at(0).text(), QStringLiteral("Entrance for Concert"));
    }

    void testCancelled_data()
    {
        QTest::addColumn<QVariant>("reservation");
        QTest::addColumn<QString>("summary");
        auto flight = flightRes("ABC123", "Jane Doe", "12A", "2");
        flight.setReservationStatus(Reservation::ReservationCancelled);
        QTest::newRow("flight") << QVariant::fromValue(flight)
                                << QStringLiteral("Canceled: Flight LH 123 from BER to Munich");
        // A taxi writes no summary of its own, so the mark goes in front of the text found in the
        // event. On the second run that text is already "Canceled: Taxi" and has to stay as it is.
        auto taxi = reservation<TaxiReservation>({}, "X1");
        taxi.setPickupTime(at(12, 6));
        taxi.setReservationStatus(Reservation::ReservationCancelled);
        QTest::newRow("taxi keeps the summary it finds")
            << QVariant::fromValue(taxi) << QStringLiteral("Canceled: Taxi");
    }
    void testCancelled()
    {
        QFETCH(QVariant, reservation);
        QFETCH(QString, summary);
        const auto ev = fresh();
        ev->setSummary(QStringLiteral("Taxi"));
        // An alarm from before the cancellation. It has to go, and the flight row, which has a
        // boarding time, must not bring a new one.
        ev->addAlarm(ZuAgenda::Alarm(ZuAgenda::Duration(-60), QStringLiteral("old")));
        // twice: the mark is not stacked
        CalendarHandler::fillEvent(batch({ reservation }), ev);
        CalendarHandler::fillEvent(batch({ reservation }), ev);
        QCOMPARE(ev->summary(), summary);
        // The flight would normally block the time, as testFlight() shows; a cancelled one leaves
        // it free.
        QCOMPARE(ev->transparency(), ZuAgenda::Event::Transparent);
        QVERIFY(ev->alarms().isEmpty());
        QCOMPARE(ev->uid(), QStringLiteral("ORV-abc"));
    }

    void testStoredReservations()
    {
        // Umlauts, quotation marks and a semicolon need care in JSON or in iCalendar text, so they
        // show whether escaping survives the way there and back. The number 42 is no reservation
        // and must be left out of what is stored.
        const auto reservations = batch({ QVariant::fromValue(flightRes("ABC123", "Jörg Müller", "12A", "2")),
            QVariant::fromValue(flightRes("DEF456", "John \"Doe\"; Jr.", "12B", "")), QVariant(42) });
        EventPtr ev(new ZuAgenda::Event);
        CalendarHandler::fillEvent(reservations, ev);
        // The new event has no uid yet, so the prefix stands alone.
        QCOMPARE(ev->uid(), QStringLiteral("ORV-"));

        const auto text = ev->customProperty("ORVANE", "RESERVATION");
        // The JSON is stored compactly, without line breaks or blanks after commas. The sample
        // names avoid ", " so that the second check looks at the formatting and not at the data.
        QVERIFY(!text.contains(QLatin1Char('\n')));
        QVERIFY(!text.contains(QLatin1String(", ")));
        const auto array = QJsonDocument::fromJson(text.toUtf8()).array();
        QCOMPARE(array.size(), 2);
        for (const auto &v : array) {
            // Both entries carry their own type and context, so an entry can be understood without
            // the rest of the array.
            QCOMPARE(v.toObject().value(QLatin1String("@type")).toString(), QStringLiteral("FlightReservation"));
            QCOMPARE(v.toObject().value(QLatin1String("@context")).toString(), QStringLiteral("http://schema.org"));
        }

        // through iCalendar text and back, as a calendar application stores it
        ZuAgenda::Calendar::Ptr cal(new ZuAgenda::MemoryCalendar(berlin));
        cal->addEvent(ev);
        ZuAgenda::Calendar::Ptr back(new ZuAgenda::MemoryCalendar(berlin));
        QVERIFY(ZuAgenda::ICalFormat().fromRawString(back, ZuAgenda::ICalFormat().toString(cal)));
        QCOMPARE(back->events().size(), 1);
        // iCalendar escapes commas and semicolons and folds long lines, so equal text shows that
        // reading undoes both.
        QCOMPARE(back->events().at(0)->customProperty("ORVANE", "RESERVATION"), text);
        QCOMPARE(back->events().at(0)->alarms().size(), 1);

        const auto read = CalendarHandler::reservationsForEvent(back->events().at(0));
        QCOMPARE(read.size(), 2);
        // The variants hold the concrete reservation type again and not a generic object. They
        // also keep the order of the batch, as the two checks below depend on it.
        QCOMPARE(read.at(0).userType(), qMetaTypeId<FlightReservation>());
        QCOMPARE(
            read.at(0).value<FlightReservation>().underName().value<Person>().name(), QStringLiteral("Jörg Müller"));
        QCOMPARE(read.at(1).value<FlightReservation>().reservationNumber(), QStringLiteral("DEF456"));
    }

    void testStoredReservationsMalformed_data()
    {
        QTest::addColumn<QString>("value");
        // The null string means that the property is not set at all, which is what the check for
        // isNull() in the test is for.
        QTest::newRow("none") << QString();
        // A single reservation outside an array is not accepted, even though its type is known.
        QTest::newRow("object") << QStringLiteral("{\"@type\":\"FlightReservation\"}");
        QTest::newRow("no JSON") << QStringLiteral("[{\"@type\":");
        // Valid JSON and an array, but without an object in it to turn into a reservation.
        QTest::newRow("scalars") << QStringLiteral("[1,\"x\",null]");
    }
    void testStoredReservationsMalformed()
    {
        QFETCH(QString, value);
        const auto ev = fresh();
        if (!value.isNull()) {
            ev->setCustomProperty("ORVANE", "RESERVATION", value);
        }
        QVERIFY(CalendarHandler::reservationsForEvent(ev).isEmpty());
        QVERIFY(CalendarHandler::reservationsForEvent(EventPtr()).isEmpty());
    }

    void testAllDayInICalendar_data()
    {
        QTest::addColumn<QVariant>("reservation");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("end");
        auto stay = reservation<LodgingReservation>(place<LodgingBusiness>("Adler"), "H1");
        stay.setCheckinTime(at(10, 15));
        stay.setCheckoutTime(at(13, 11));
        // iCalendar's end is exclusive: the day after check-out
        QTest::newRow("hotel stay") << QVariant::fromValue(stay) << QByteArray("DTSTART;VALUE=DATE:20260710")
                                    << QByteArray("DTEND;VALUE=DATE:20260714");
        // Departure and arrival are cleared and the day is set to 11 July. The event covers that
        // one day, so the exclusive end written to the file is 12 July.
        auto flight = lh123();
        flight.setDepartureTime({});
        flight.setArrivalTime({});
        flight.setDepartureDay({ 2026, 7, 11 });
        QTest::newRow("flight known by its day")
            << QVariant::fromValue(flightRes("P1", "Jane Doe", "3A", "", flight))
            << QByteArray("DTSTART;VALUE=DATE:20260711") << QByteArray("DTEND;VALUE=DATE:20260712");
    }
    void testAllDayInICalendar()
    {
        QFETCH(QVariant, reservation);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, end);
        const auto ev = fresh();
        CalendarHandler::fillEvent(batch({ reservation }), ev);
        ZuAgenda::Calendar::Ptr cal(new ZuAgenda::MemoryCalendar(berlin));
        cal->addEvent(ev);
        const auto text = ZuAgenda::ICalFormat().toString(cal);
        // iCalendar ends its lines with CR and LF. Including them makes sure that nothing follows
        // the date, such as a time of day.
        QVERIFY(text.contains(start + "\r\n"));
        QVERIFY(text.contains(end + "\r\n"));
    }

    void testCanCreateEvent_data()
    {
        QTest::addColumn<QVariant>("element");
        QTest::addColumn<bool>("result");
        QTest::newRow("flight with both times") << QVariant::fromValue(flightRes("A", "", "", "")) << true;
        // A missing end does not matter: the answer depends on whether a start can be determined.
        auto noArrival = lh123();
        noArrival.setArrivalTime({});
        QTest::newRow("flight without arrival: its start decides")
            << QVariant::fromValue(flightRes("A", "", "", "", noArrival)) << true;
        // A day without a time is enough, in line with the all-day events expected in
        // testKinds_data().
        TrainTrip dayOnly;
        dayOnly.setDepartureDay(QDate(2026, 7, 10));
        QTest::newRow("train of a known day")
            << QVariant::fromValue(reservation<TrainReservation>(dayOnly, "A")) << true;
        // Neither a departure time nor a departure day, so there is nothing to place the event on.
        QTest::newRow("flight without times")
            << QVariant::fromValue(reservation<FlightReservation>(Flight(), "A")) << false;
        QTest::newRow("hotel without check-in")
            << QVariant::fromValue(reservation<LodgingReservation>(LodgingBusiness(), "H")) << false;
        QTest::newRow("nothing") << QVariant() << false;
    }
    void testCanCreateEvent()
    {
        QFETCH(QVariant, element);
        QFETCH(bool, result);
        QCOMPARE(CalendarHandler::canCreateEvent(element), result);
    }

    void testFindEvents()
    {
        ZuAgenda::Calendar::Ptr cal(new ZuAgenda::MemoryCalendar(berlin));
        // 23:30 in Berlin, already the next day in its own zone
        auto late = lh123();
        // Helsinki is one hour ahead of Berlin, so 0:30 on 11 July there is 23:30 on 10 July in
        // the calendar's zone. A search that took the day from the reservation's own zone would
        // look on the wrong date.
        late.setDepartureTime(QDateTime({ 2026, 7, 11 }, { 0, 30 }, QTimeZone("Europe/Helsinki")));
        late.setArrivalTime(QDateTime({ 2026, 7, 11 }, { 0, 50 }, QTimeZone("Europe/Helsinki")));
        // The sample flight boards on the morning of 10 July, which does not suit the late
        // departure.
        late.setBoardingTime({});
        const auto jane = flightRes("ABC123", "Jane Doe", "12A", "2", late);
        const auto john = flightRes("DEF456", "John Doe", "12B", "", late);
        // Becomes "ORV-flight" when filled, so it can share the calendar with the next event,
        // whose uid stays "flight".
        const auto written = fresh("flight");
        CalendarHandler::fillEvent(batch({ QVariant::fromValue(jane), QVariant::fromValue(john) }), written);
        cal->addEvent(written);
        // the same reservations under a uid of another program
        const auto foreign = fresh("flight");
        // Start and stored reservations are copied by hand, without fillEvent(), so that the
        // missing prefix is the difference that keeps this event out of the results.
        foreign->setDtStart(written->dtStart());
        foreign->setCustomProperty("ORVANE", "RESERVATION", written->customProperty("ORVANE", "RESERVATION"));
        cal->addEvent(foreign);
        // an event listing one traveller twice
        const auto twice = fresh("twice");
        CalendarHandler::fillEvent(batch({ QVariant::fromValue(jane), QVariant::fromValue(jane) }), twice);
        cal->addEvent(twice);

        // John is in one event of the handler's own. The foreign event has the same content and
        // must not appear.
        QCOMPARE(CalendarHandler::findEvents(cal, QVariant::fromValue(john)), (QVector<EventPtr> { written }));
        // An event is returned once per matching reservation and not once per event, so the one
        // listing Jane twice appears twice. Callers that want distinct events have to remove the
        // repetition.
        QCOMPARE(
            CalendarHandler::findEvents(cal, QVariant::fromValue(jane)), (QVector<EventPtr> { written, twice, twice }));
        // A flight without its reservation matches nothing, although the events contain that very
        // flight.
        QVERIFY(CalendarHandler::findEvents(cal, QVariant::fromValue(late)).isEmpty());
        // Null calendars and null reservations give an empty result.
        QVERIFY(CalendarHandler::findEvents(ZuAgenda::Calendar::Ptr(), QVariant::fromValue(jane)).isEmpty());
        QVERIFY(CalendarHandler::findEvents(cal.data(), QVariant()).isEmpty());
    }

    void testFindCancellation_data()
    {
        // Stored as int and cast back in the test, so the status needs no metatype declaration of
        // its own.
        QTest::addColumn<int>("status");
        QTest::addColumn<QDateTime>("modified");
        QTest::addColumn<int>("found");
        // The train leaves on 10 July, and this message was sent on 1 July, nine days earlier.
        QTest::newRow("cancelled, sent before") << int(Reservation::ReservationCancelled) << at(1, 12) << 1;
        // The reach is 180 days: counted back from 10 July 2026 this is 11 January, which still
        // matches, while 10 January in the next row does not.
        QTest::newRow("cancelled, sent 180 days before")
            << int(Reservation::ReservationCancelled) << at(10, 12).addDays(-180) << 1;
        QTest::newRow("cancelled, sent 181 days before")
            << int(Reservation::ReservationCancelled) << at(10, 12).addDays(-181) << 0;
        // A message from the day after departure cannot cancel the trip.
        QTest::newRow("cancelled, sent after") << int(Reservation::ReservationCancelled) << at(11, 12) << 0;
        // Matching by the booking number alone is reserved for cancellations; a confirmation that
        // says nothing about the trip finds no event.
        QTest::newRow("confirmed") << int(Reservation::ReservationConfirmed) << at(1, 12) << 0;
        // Without the time of the message, the period in which to look for the trip cannot be
        // worked out.
        QTest::newRow("no modification time") << int(Reservation::ReservationCancelled) << QDateTime() << 0;
    }
    void testFindCancellation()
    {
        QFETCH(int, status);
        QFETCH(QDateTime, modified);
        QFETCH(int, found);

        TrainTrip ice;
        ice.setTrainNumber(QStringLiteral("ICE 123"));
        ice.setDepartureStation(place<TrainStation>("Berlin Hbf"));
        ice.setArrivalStation(place<TrainStation>("Hamburg Hbf"));
        ice.setDepartureTime(at(10, 8));
        const auto ev = fresh();
        CalendarHandler::fillEvent(batch({ QVariant::fromValue(reservation<TrainReservation>(ice, "T1")) }), ev);
        // A calendar on the stack, passed by address, so this test goes through the overload for
        // plain pointers.
        ZuAgenda::Calendar cal(berlin);
        cal.addEvent(ev);

        // a cancellation names the booking, nothing of the trip
        TrainReservation cancellation;
        // With no train, station or departure time to compare, the match rests on the type, this
        // number, and the time between message and trip.
        cancellation.setReservationNumber(QStringLiteral("T1"));
        cancellation.setReservationStatus(Reservation::ReservationStatus(status));
        cancellation.setModifiedTime(modified);
        QCOMPARE(CalendarHandler::findEvents(&cal, QVariant::fromValue(cancellation)).size(), found);
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc output has to follow
// the class it belongs to.
QTEST_GUILESS_MAIN(CalendarHandlerTest)
#include "calendarhandlertest.moc"
