#include "sortutil.h"
#include "mergeutil.h"
#include "mergeutil_p.h"
#include "sortutil_p.h"
#include "valuetype_p.h"

#include "datamodel/boattrip.h"
#include "datamodel/bustrip.h"
#include "datamodel/datatypes_p.h"
#include "datamodel/event.h"
#include "datamodel/flight.h"
#include "datamodel/locationutil.h"
#include "datamodel/person.h"
#include "datamodel/reservation.h"
#include "datamodel/ticket.h"
#include "datamodel/touristattractionvisit.h"
#include "datamodel/traintrip.h"
#include "knowledge/airportdb.h"

#include <QTimeZone>

using namespace Orvane;
using Internal::derivesFrom;
using Internal::holds;

namespace {
const QTime lastSecondOfDay(23, 59, 59);

// A day in local time, or bound to a zone while date and clock time stay as they are.
QDateTime dayAt(const QDate &day, const QTime &time)
{
    return QDateTime(day, time);
}

// An unknown zone gives an invalid time and not one in the machine's zone. A flight known only by
// its day therefore has no start or end when no zone is found for the airport.
QDateTime dayAt(const QDate &day, const QTime &time, const QTimeZone &zone)
{
    if (!zone.isValid()) {
        return {};
    }
    return QDateTime(day, time, zone);
}

// The day of a stay's check-in or check-out, keeping the named zone the time came with.
QDateTime dayOfStay(const QDateTime &dt, const QTime &time)
{
    // Only a named zone is carried over; a time in UTC or with a bare offset keeps its date but
    // becomes local time.
    if (dt.timeSpec() == Qt::TimeZone) {
        return dayAt(dt.date(), time, dt.timeZone());
    }
    return dayAt(dt.date(), time);
}

QTimeZone airportZone(const Airport &airport)
{
    return KnowledgeDb::timezoneForAirport(KnowledgeDb::IataCode(airport.iataCode()));
}
} // namespace

QDateTime SortUtil::startDateTime(const QVariant &v)
{
    if (holds<FoodEstablishmentReservation>(v)) {
        return v.value<FoodEstablishmentReservation>().startTime();
    }
    // A stay begins at the last second of its check-in day, so that the journey there sorts before
    // it. Check-in on 5 May at 15:00 gives 5 May 23:59:59, and check-out on 7 May at 11:00 gives 7
    // May 00:00 in endDateTime().
    if (holds<LodgingReservation>(v)) {
        return dayOfStay(v.value<LodgingReservation>().checkinTime(), lastSecondOfDay);
    }
    if (holds<RentalCarReservation>(v)) {
        return v.value<RentalCarReservation>().pickupTime();
    }
    if (holds<TaxiReservation>(v)) {
        return v.value<TaxiReservation>().pickupTime();
    }
    // Has to come after the reservation types above: they derive from Reservation as well, and
    // this branch would pass over their own times. An unset reservationFor() ends in the invalid
    // time at the bottom.
    if (derivesFrom<Reservation>(v)) {
        return startDateTime(Internal::valueAs<Reservation>(v).reservationFor());
    }
    if (holds<TouristAttractionVisit>(v)) {
        return v.value<TouristAttractionVisit>().arrivalTime();
    }
    if (holds<Flight>(v)) {
        const auto flight = v.value<Flight>();
        // The most exact source comes first: departure, then boarding, then the end of the
        // departure day in the zone of the departure airport.
        if (flight.departureTime().isValid()) {
            return flight.departureTime();
        }
        if (flight.boardingTime().isValid()) {
            return flight.boardingTime();
        }
        return dayAt(flight.departureDay(), lastSecondOfDay, airportZone(flight.departureAirport()));
    }
    if (holds<TrainTrip>(v)) {
        const auto trip = v.value<TrainTrip>();
        if (trip.departureTime().isValid()) {
            return trip.departureTime();
        }
        return dayAt(trip.departureDay(), lastSecondOfDay);
    }
    if (holds<BusTrip>(v)) {
        return v.value<BusTrip>().departureTime();
    }
    if (holds<BoatTrip>(v)) {
        return v.value<BoatTrip>().departureTime();
    }
    if (holds<Event>(v)) {
        return v.value<Event>().startDate();
    }
    return {};
}

QDateTime SortUtil::endDateTime(const QVariant &v)
{
    if (holds<FoodEstablishmentReservation>(v)) {
        const auto res = v.value<FoodEstablishmentReservation>();
        if (res.endTime().isValid()) {
            return res.endTime();
        }
        // Without an end the visit is taken to last until 23:59:59 of the day it starts, in local
        // time; without a start the result is invalid.
        return dayAt(res.startTime().date(), lastSecondOfDay);
    }
    if (holds<RentalCarReservation>(v)) {
        return v.value<RentalCarReservation>().dropoffTime();
    }
    if (holds<LodgingReservation>(v)) {
        // The stay ends with the night before the check-out day, whatever the check-out time.
        return dayOfStay(v.value<LodgingReservation>().checkoutTime(), QTime(0, 0));
    }
    if (derivesFrom<Reservation>(v)) {
        return endDateTime(Internal::valueAs<Reservation>(v).reservationFor());
    }
    if (holds<TouristAttractionVisit>(v)) {
        return v.value<TouristAttractionVisit>().departureTime();
    }
    if (holds<Event>(v)) {
        return v.value<Event>().endDate();
    }
    if (holds<Flight>(v)) {
        const auto flight = v.value<Flight>();
        if (flight.arrivalTime().isValid()) {
            return flight.arrivalTime();
        }
        // No arrival day is available, so the departure day is used, read in the zone of the
        // arrival airport.
        return dayAt(flight.departureDay(), lastSecondOfDay, airportZone(flight.arrivalAirport()));
    }
    if (holds<TrainTrip>(v)) {
        const auto trip = v.value<TrainTrip>();
        if (trip.arrivalTime().isValid()) {
            return trip.arrivalTime();
        }
        return dayAt(trip.departureDay(), lastSecondOfDay);
    }
    if (holds<BusTrip>(v)) {
        return v.value<BusTrip>().arrivalTime();
    }
    if (holds<BoatTrip>(v)) {
        return v.value<BoatTrip>().arrivalTime();
    }
    return {};
}

bool SortUtil::isBefore(const QVariant &lhs, const QVariant &rhs)
{
    const auto lhsStart = startDateTime(lhs);
    const auto rhsStart = startDateTime(rhs);
    // Tie-breaking is limited to reservations of one type. Different types with the same start are
    // not before one another, so a stable sort leaves them in their input order.
    if (lhsStart == rhsStart && lhs.userType() == rhs.userType() && derivesFrom<Reservation>(lhs)) {
        // Clock times of check-in play no part, so two stays from 5 May always tie on their start.
        // One until 6 May then sorts before one until 8 May; with equal ends the comparison goes
        // on to the travellers.
        if (holds<LodgingReservation>(lhs)) {
            const auto lhsEnd = endDateTime(lhs);
            const auto rhsEnd = endDateTime(rhs);
            if (lhsEnd.isValid() && rhsEnd.isValid() && lhsEnd != rhsEnd) {
                return lhsEnd < rhsEnd;
            }
        }
        const auto &lhsRes = Internal::valueAs<Reservation>(lhs);
        const auto &rhsRes = Internal::valueAs<Reservation>(rhs);
        // Several travellers on one trip: keep them in a stable order by name, then by ticket.
        if (!lhsRes.underName().isNull() && !rhsRes.underName().isNull()
            && MergeUtil::isSame(lhsRes.reservationFor(), rhsRes.reservationFor())) {
            const auto lhsName = lhsRes.underName().value<Person>().name();
            const auto rhsName = rhsRes.underName().value<Person>().name();
            // Two tickets of one traveller are told apart by ticket name. If those agree too,
            // neither is before the other, as a strict ordering requires.
            if (lhsName == rhsName) {
                return lhsRes.reservedTicket().value<Ticket>().name() < rhsRes.reservedTicket().value<Ticket>().name();
            }
            return lhsName < rhsName;
        }
    }
    return lhsStart < rhsStart;
}

namespace {
// A train and a bus can be two legs of one connection; a flight only compares with a flight.
bool isComparableTripKind(const QVariant &a, const QVariant &b)
{
    if (holds<FlightReservation>(a) && holds<FlightReservation>(b)) {
        return true;
    }
    const auto isGroundTrip = [](const QVariant &v) { return holds<TrainReservation>(v) || holds<BusReservation>(v); };
    return isGroundTrip(a) && isGroundTrip(b);
}

// A day or a boarding time alone is no known departure.
bool hasKnownDepartureTime(const QVariant &v)
{
    if (derivesFrom<Reservation>(v)) {
        return hasKnownDepartureTime(Internal::valueAs<Reservation>(v).reservationFor());
    }
    if (holds<TrainTrip>(v)) {
        return v.value<TrainTrip>().departureTime().isValid();
    }
    if (holds<Flight>(v)) {
        return v.value<Flight>().departureTime().isValid();
    }
    return SortUtil::startDateTime(v).isValid();
}

bool hasKnownArrivalTime(const QVariant &v)
{
    if (derivesFrom<Reservation>(v)) {
        return hasKnownArrivalTime(Internal::valueAs<Reservation>(v).reservationFor());
    }
    if (holds<TrainTrip>(v)) {
        return v.value<TrainTrip>().arrivalTime().isValid();
    }
    if (holds<Flight>(v)) {
        return v.value<Flight>().arrivalTime().isValid();
    }
    return SortUtil::endDateTime(v).isValid();
}

using KnownTime = bool (*)(const QVariant &);
using TimeOf = QDateTime (*)(const QVariant &);
using LocationOf = QVariant (*)(const QVariant &);

bool isSameEnd(const QVariant &a, const QVariant &b, KnownTime known, TimeOf timeOf, LocationOf locationOf)
{
    // The kind test has to come first: it ensures that both values are reservations before they
    // are read as such. After that, a conflicting traveller, booking number or seat rules the pair
    // out.
    if (!isComparableTripKind(a, b)
        || !MergeUtil::isCompatibleReservation(Internal::valueAs<Reservation>(a), Internal::valueAs<Reservation>(b))) {
        return false;
    }
    const bool aKnown = known(a);
    const bool bKnown = known(b);
    // Two genuine times have to be the same instant, and the places have to match precisely.
    if (aKnown && bKnown) {
        return timeOf(a) == timeOf(b)
            && LocationUtil::isSameLocation(locationOf(a), locationOf(b), LocationUtil::Precise);
    }
    // A train leaving on 3 June at 14:30 matches a ticket valid on 3 June without a time, if both
    // start in the same locality. Each date is read in the zone of its own value.
    if (aKnown != bKnown) {
        // Only a day on one side: the stations may be named by their city only.
        return timeOf(a).date() == timeOf(b).date()
            && LocationUtil::isSameLocation(locationOf(a), locationOf(b), LocationUtil::SameLocality);
    }
    // Two bare days are too little evidence, even when they are equal.
    return false;
}
} // namespace

bool SortUtil::isSameDeparture(const QVariant &lhs, const QVariant &rhs)
{
    return isSameEnd(lhs, rhs, hasKnownDepartureTime, startDateTime, LocationUtil::departureLocation);
}

// A train without an arrival time takes part with its departure day, which is what endDateTime()
// falls back to.
bool SortUtil::isSameArrival(const QVariant &lhs, const QVariant &rhs)
{
    return isSameEnd(lhs, rhs, hasKnownArrivalTime, endDateTime, LocationUtil::arrivalLocation);
}
