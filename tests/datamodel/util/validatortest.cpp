/*
 * Checks which extracted elements ExtractorValidator lets through: the completeness rules per
 * type, the exception for cancellation notices, the filter on top-level types and the debug output
 * for rejected elements. The static helpers build elements that are just complete enough, and rows
 * then take away or change one detail to show what the rule depends on. Each test creates its own
 * validator, so settings do not carry over; only the logging rules are global.
 */
#include "datamodel/boattrip.h"
#include "datamodel/bustrip.h"
#include "datamodel/event.h"
#include "datamodel/extractorvalidator.h"
#include "datamodel/flight.h"
#include "datamodel/person.h"
#include "datamodel/programmembership.h"
#include "datamodel/rentalcar.h"
#include "datamodel/reservation.h"
#include "datamodel/traintrip.h"

#include <QLoggingCategory>
#include <QTest>

using namespace Orvane;

// The departure has just a name and the arrival just a code, so the complete case shows that
// either one identifies an airport. With false the arrival has neither. Only the day is set, as no
// departure time is needed.
static FlightReservation flightReservation(bool arrivalCoded)
{
    Airport dep;
    dep.setName(QStringLiteral("Frankfurt"));
    Airport arr;
    if (arrivalCoded) {
        arr.setIataCode(QStringLiteral("LHR"));
    }
    Flight f;
    f.setDepartureAirport(dep);
    f.setArrivalAirport(arr);
    f.setDepartureDay(QDate(2024, 3, 1));
    FlightReservation res;
    res.setReservationFor(f);
    return res;
}

static TrainTrip trainTrip()
{
    TrainStation a;
    a.setName(QStringLiteral("Berlin Hbf"));
    TrainStation b;
    b.setName(QStringLiteral("Hamburg Hbf"));
    TrainTrip t;
    t.setDepartureStation(a);
    t.setArrivalStation(b);
    t.setDepartureDay(QDate(2024, 3, 1));
    return t;
}

// The offset is in seconds from check-in at 15:00: 0 gives equal times, -60 a check-out at 14:59.
static LodgingReservation stay(int checkoutOffsetSecs)
{
    const QDateTime in(QDate(2024, 3, 1), QTime(15, 0));
    LodgingBusiness hotel;
    hotel.setName(QStringLiteral("Hotel"));
    LodgingReservation r;
    r.setReservationFor(hotel);
    r.setCheckinTime(in);
    r.setCheckoutTime(in.addSecs(checkoutOffsetSecs));
    return r;
}

// The return type turns the event reservation into a plain Reservation, so the validator sees the
// base type without a reservationFor. Number, modification time and status are what is left to
// judge it by.
static Reservation cancellation(const QString &number, Reservation::ReservationStatus status)
{
    EventReservation r;
    r.setReservationNumber(number);
    r.setModifiedTime(QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
    r.setReservationStatus(status);
    return r;
}

// Trip and Stop are deduced from the two setters, so both must take the same stop type. The
// arrival time stays unset on purpose of the rows: a bus trip is valid without it, a boat trip is
// not.
template <typename Trip, typename Stop>
static Trip trip(void (Trip::*setFrom)(const Stop &), void (Trip::*setTo)(const Stop &))
{
    Stop from;
    from.setName(QStringLiteral("Calais"));
    Stop to;
    to.setName(QStringLiteral("Dover"));
    Trip t;
    (t.*setFrom)(from);
    (t.*setTo)(to);
    t.setDepartureTime(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    return t;
}

class ValidatorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rules_data()
    {
        QTest::addColumn<QVariant>("element");
        QTest::addColumn<bool>("complete");
        QTest::newRow("flight complete") << QVariant(flightReservation(true)) << true;
        QTest::newRow("flight arrival unknown") << QVariant(flightReservation(false)) << false;
        QTest::newRow("train trip") << QVariant(trainTrip()) << true;
        // The lambda builds the changed trip in place, so the row differs from the one before only
        // in the missing day.
        QTest::newRow("train trip no day") << QVariant([] {
            auto t = trainTrip();
            t.setDepartureDay({});
            return t;
        }()) << false;
        // Check-in and check-out at the same moment are accepted; only a check-out before the
        // check-in is refused.
        QTest::newRow("stay same time") << QVariant(stay(0)) << true;
        QTest::newRow("stay out before in") << QVariant(stay(-60)) << false;
        Event e;
        e.setName(QStringLiteral("Concert"));
        QTest::newRow("event without start") << QVariant(e) << false;
        e.setStartDate(QDateTime(QDate(2024, 3, 1), QTime(20, 0)));
        QTest::newRow("event") << QVariant(e) << true;
        FoodEstablishmentReservation food;
        food.setStartTime(QDateTime(QDate(2024, 3, 1), QTime(20, 0)));
        // The start time is there, so the missing name of the restaurant is what makes this
        // incomplete.
        food.setReservationFor(FoodEstablishment());
        QTest::newRow("restaurant without name") << QVariant(food) << false;
        ProgramMembership pm;
        // A token can stand in for the membership number, but the program name is required: pm2
        // has a number and still fails.
        pm.setToken(QStringLiteral("qrcode:123"));
        pm.setProgramName(QStringLiteral("Card"));
        QTest::newRow("membership token and program") << QVariant(pm) << true;
        ProgramMembership pm2;
        pm2.setMembershipNumber(QStringLiteral("123"));
        QTest::newRow("membership without program") << QVariant(pm2) << false;
        Ticket t;
        t.setTicketToken(QStringLiteral("qrcode:123"));
        QTest::newRow("ticket without name") << QVariant(t) << false;
        auto bus = trip(&BusTrip::setDepartureBusStop, &BusTrip::setArrivalBusStop);
        QTest::newRow("bus trip") << QVariant(bus) << true;
        bus.setDepartureTime({});
        QTest::newRow("bus trip without time") << QVariant(bus) << false;
        auto boat = trip(&BoatTrip::setDepartureBoatTerminal, &BoatTrip::setArrivalBoatTerminal);
        QTest::newRow("boat trip without arrival time") << QVariant(boat) << false;
        boat.setArrivalTime(QDateTime(QDate(2024, 3, 1), QTime(11, 30)));
        QTest::newRow("boat trip") << QVariant(boat) << true;
        // Place, person and rental car have no required fields here, so even empty ones count as
        // complete.
        QTest::newRow("place") << QVariant(Place()) << true;
        QTest::newRow("person") << QVariant(Person()) << true;
        RentalCarReservation car;
        car.setReservationFor(RentalCar());
        QTest::newRow("empty rental car") << QVariant(car) << true;
        QTest::newRow("string") << QVariant(QStringLiteral("text")) << false;
        // The same notice passes in cancellations(); by default only complete elements are
        // accepted, and this one names nothing that was reserved.
        QTest::newRow("cancellation by default")
            << QVariant(cancellation(QStringLiteral("X1"), Reservation::ReservationCancelled)) << false;
    }
    void rules()
    {
        QFETCH(QVariant, element);
        QFETCH(bool, complete);
        ExtractorValidator v;
        QCOMPARE(v.isValidElement(element), complete);
    }

    void cancellations_data()
    {
        QTest::addColumn<QVariant>("element");
        QTest::addColumn<bool>("accepted");
        // Number, modification time and cancelled status together make the notice acceptable. The
        // next two rows take away the number and the status in turn.
        QTest::newRow("notice") << QVariant(cancellation(QStringLiteral("X1"), Reservation::ReservationCancelled))
                                << true;
        QTest::newRow("no number") << QVariant(cancellation(QString(), Reservation::ReservationCancelled)) << false;
        QTest::newRow("confirmed") << QVariant(cancellation(QStringLiteral("X1"), Reservation::ReservationConfirmed))
                                   << false;
        // Its own row comes first in the walk, so the exception does not reach it.
        LodgingReservation lodging;
        lodging.setReservationNumber(QStringLiteral("X1"));
        lodging.setModifiedTime(QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
        lodging.setReservationStatus(Reservation::ReservationCancelled);
        QTest::newRow("cancelled stay without times") << QVariant(lodging) << false;
    }
    void cancellations()
    {
        QFETCH(QVariant, element);
        QFETCH(bool, accepted);
        ExtractorValidator v;
        // This switch opens the exception for cancellations; it does not let every incomplete
        // element through, as the rejected rows show.
        v.setAcceptOnlyCompleteElements(false);
        QCOMPARE(v.isValidElement(element), accepted);
    }

    void debugLines()
    {
        // The debug category has to be on before the first call. An expected message that never
        // arrives makes the test fail, so each ignoreMessage() is set up just before the call that
        // prints it.
        QLoggingCategory::setFilterRules(QStringLiteral("org.yelk.orvane.extractorValidator.debug=true"));
        ExtractorValidator v;
        QTest::ignoreMessage(QtDebugMsg, "Element discarded due to non-gadget type: QString");
        QVERIFY(!v.isValidElement(QStringLiteral("text")));

        // The reservation has nothing set as reservationFor, and an empty value has no type name,
        // so both messages end right after the colon and space. One call prints both, for the
        // inner value and for the reservation around it.
        QTest::ignoreMessage(QtDebugMsg, "Element discarded due to non-gadget type: ");
        QTest::ignoreMessage(QtDebugMsg, "Reservation element discarded due to rejected reservationFor property: ");
        QVERIFY(!v.isValidElement(FlightReservation()));

        v.setAcceptedTypes({ &TrainTrip::staticMetaObject });
        // With a type filter set, a string fails twice: it is no gadget, and it matches none of
        // the accepted types. The check does not stop at the first message, so both must be
        // expected.
        QTest::ignoreMessage(QtDebugMsg, "Element discarded due to non-gadget top-level type: QString");
        QTest::ignoreMessage(QtDebugMsg, "Element discarded due to unsupported top-level type: QString");
        QVERIFY(!v.isValidElement(QStringLiteral("text")));
        QTest::ignoreMessage(
            QtDebugMsg, "Element discarded due to unsupported top-level type: Orvane::TrainReservation");
        QVERIFY(!v.isValidElement(TrainReservation()));
        // The filter rules apply to the whole process, so they are cleared for the tests that
        // follow.
        QLoggingCategory::setFilterRules(QString());
    }

    void acceptedTypes()
    {
        ExtractorValidator v;
        v.setAcceptedTypes({ &TrainTrip::staticMetaObject });
        TrainReservation res;
        res.setReservationFor(trainTrip());
        // The filter looks at the outer element only: the reservation is refused although the trip
        // inside it is of the accepted type.
        QVERIFY(!v.isValidElement(res));
        QVERIFY(v.isValidElement(trainTrip()));
        QVERIFY(!v.isValidElement(QStringLiteral("text")));

        v.setAcceptedTypes({ &Reservation::staticMetaObject });
        // Accepting a base class accepts the types derived from it, here the train and the flight
        // reservation, but not the bare trip.
        QVERIFY(v.isValidElement(res));
        QVERIFY(v.isValidElement(flightReservation(true)));
        QVERIFY(!v.isValidElement(trainTrip()));
    }
};

QTEST_GUILESS_MAIN(ValidatorTest)
#include "validatortest.moc"
