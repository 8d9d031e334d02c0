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
    if (!a.isValid() || !b.isValid()) {
        return a.isValid() == b.isValid();
    }
    return a == b && a.timeSpec() == b.timeSpec() && (a.timeSpec() != Qt::TimeZone || a.timeZone() == b.timeZone());
}

QString describe(const QDateTime &dt)
{
    return dt.isValid() ? dt.toString(Qt::ISODate) + QLatin1Char(' ') + QString::number(dt.timeSpec())
            + QLatin1Char(' ') + QString::fromUtf8(dt.timeZone().id())
                        : QStringLiteral("invalid");
}

Flight dayOnlyFlight(const QString &from, const QString &to)
{
    Flight f = flight(from, to, {});
    f.setDepartureDay(QDate(2024, 5, 10));
    return f;
}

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
        QTest::newRow("hotel: check-in day 23:59:59, check-out day 00:00")
            << QVariant(hotel) << localTime(2024, 5, 10, 23, 59, 59) << localTime(2024, 5, 12, 0, 0);
        hotel.setCheckinTime(zonedTime("America/New_York", 2024, 5, 10, 15, 0));
        hotel.setCheckoutTime(zonedTime("America/New_York", 2024, 5, 12, 11, 0));
        QTest::newRow("hotel in a named zone keeps it")
            << QVariant(hotel) << zonedTime("America/New_York", 2024, 5, 10, 23, 59, 59)
            << zonedTime("America/New_York", 2024, 5, 12, 0, 0);
        QTest::newRow("hotel without times") << QVariant(LodgingReservation()) << QDateTime() << QDateTime();

        QTest::newRow("flight, day only: zones of the two airports")
            << QVariant(dayOnlyFlight("FRA", "JFK")) << zonedTime("Europe/Berlin", 2024, 5, 10, 23, 59, 59)
            << zonedTime("America/New_York", 2024, 5, 10, 23, 59, 59);
        QTest::newRow("flight, day only, unknown airport")
            << QVariant(dayOnlyFlight("ZZZ", "QQQ")) << QDateTime() << QDateTime();
        auto boarding = dayOnlyFlight("FRA", "JFK");
        boarding.setBoardingTime(utcTime(2024, 5, 10, 9, 30));
        boarding.setArrivalTime(utcTime(2024, 5, 10, 18, 0));
        QTest::newRow("flight, boarding and arrival time")
            << QVariant(reservation<FlightReservation>(boarding)) << utcTime(2024, 5, 10, 9, 30)
            << utcTime(2024, 5, 10, 18, 0);

        QTest::newRow("train, day only: local 23:59:59")
            << QVariant(reservation<TrainReservation>(dayOnlyTrain())) << localTime(2024, 5, 10, 23, 59, 59)
            << localTime(2024, 5, 10, 23, 59, 59);
        auto timedTrain = dayOnlyTrain();
        timedTrain.setDepartureTime(localTime(2024, 5, 10, 8, 0));
        timedTrain.setArrivalTime(localTime(2024, 5, 10, 12, 0));
        QTest::newRow("train with times")
            << QVariant(timedTrain) << localTime(2024, 5, 10, 8, 0) << localTime(2024, 5, 10, 12, 0);

        TaxiReservation taxi;
        taxi.setPickupTime(localTime(2024, 5, 10, 7, 0));
        taxi.setReservationFor(Taxi());
        QTest::newRow("taxi: pick-up, no end") << QVariant(taxi) << localTime(2024, 5, 10, 7, 0) << QDateTime();
        RentalCarReservation car;
        car.setPickupTime(localTime(2024, 5, 10, 7, 0));
        car.setDropoffTime(localTime(2024, 5, 14, 18, 0));
        QTest::newRow("rental car") << QVariant(car) << localTime(2024, 5, 10, 7, 0) << localTime(2024, 5, 14, 18, 0);

        FoodEstablishmentReservation dinner;
        dinner.setStartTime(localTime(2024, 5, 10, 19, 30));
        QTest::newRow("restaurant without end time")
            << QVariant(dinner) << localTime(2024, 5, 10, 19, 30) << localTime(2024, 5, 10, 23, 59, 59);

        BusTrip bus;
        bus.setDepartureTime(localTime(2024, 5, 10, 6, 0));
        QTest::newRow("bus reservation: its trip")
            << QVariant(reservation<BusReservation>(bus)) << localTime(2024, 5, 10, 6, 0) << QDateTime();
        Event concert;
        concert.setStartDate(localTime(2024, 5, 10, 20, 0));
        concert.setEndDate(localTime(2024, 5, 10, 23, 0));
        QTest::newRow("event reservation: its event") << QVariant(reservation<EventReservation>(concert))
                                                      << localTime(2024, 5, 10, 20, 0) << localTime(2024, 5, 10, 23, 0);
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
        QVERIFY2(
            isSameTime(SortUtil::startDateTime(value), start), qPrintable(describe(SortUtil::startDateTime(value))));
        QVERIFY2(isSameTime(SortUtil::endDateTime(value), end), qPrintable(describe(SortUtil::endDateTime(value))));
    }
};

QTEST_GUILESS_MAIN(SortUtilTest)
#include "sortutiltest.moc"
