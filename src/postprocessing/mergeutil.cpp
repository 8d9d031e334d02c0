// The identity test: whether two extracted values describe the same thing.

#include "mergeutil.h"
#include "mergeutil_p.h"
#include "sortutil.h"
#include "tickettokencomparator.h"
#include "valuetype_p.h"

#include "datamodel/boattrip.h"
#include "datamodel/bustrip.h"
#include "datamodel/datatypes_p.h"
#include "datamodel/event.h"
#include "datamodel/flight.h"
#include "datamodel/locationutil.h"
#include "datamodel/organization.h"
#include "datamodel/person.h"
#include "datamodel/programmembership.h"
#include "datamodel/rentalcar.h"
#include "datamodel/reservation.h"
#include "datamodel/taxi.h"
#include "datamodel/text/textutil.h"
#include "datamodel/ticket.h"
#include "datamodel/touristattractionvisit.h"
#include "datamodel/traintrip.h"

#include <algorithm>
#include <vector>

using namespace Orvane;
using Internal::derivesFrom;
using Internal::holds;

namespace {
// Tells matching values from different ones through MergeUtil::isSame, which the other checks
// serve. It rejects null and unrelated values, tests what reservations have in common, then asks
// compareByType, whose rows for bookings call isSame again for the trip, venue or event inside.
// Values on which no row decides go to a comparator registered for their type. The registry is the
// only shared state; it is filled by registerComparator and kept sorted for binary search. Many
// checks treat missing data as no contradiction, while others demand that it is present.
struct ComparatorEntry
{
    int metaTypeId;
    MergeUtil::Comparator comparator;
};

// Sorted by meta-type id, at most one entry per id; entries are never removed.
std::vector<ComparatorEntry> &comparatorRegistry()
{
    // A local static is created on first use, so comparators can be registered from static
    // initialisers without depending on the order in which source files are initialised.
    static std::vector<ComparatorEntry> s_registry;
    return s_registry;
}

// Gives the first entry whose id is not below the wanted one. With ids 10 and 30, a search for 20
// returns the entry of 30, and a search for 40 returns the end, so callers must check for both
// before using the entry. The same position is where a new entry belongs.
std::vector<ComparatorEntry>::iterator findComparator(int metaTypeId)
{
    auto &registry = comparatorRegistry();
    return std::lower_bound(registry.begin(), registry.end(), metaTypeId,
        [](const ComparatorEntry &entry, int id) { return entry.metaTypeId < id; });
}

// Both set and different, case-sensitive; a text missing on one side contradicts nothing.
bool conflicts(const QString &a, const QString &b)
{
    // ABC against an empty text is no conflict, ABC against abc is one.
    return !a.isEmpty() && !b.isEmpty() && a != b;
}

bool isSameLocation(const QVariant &a, const QVariant &b)
{
    return LocationUtil::isSameLocation(a, b, LocationUtil::Precise);
}

bool isSameTicketToken(const QVariant &lhsTicket, const QVariant &rhsTicket)
{
    // A variant that holds no Ticket converts to a default one, so reservations without a ticket
    // are compared by empty token data.
    return TicketTokenComparator::isSame(
        lhsTicket.value<Ticket>().ticketTokenData(), rhsTicket.value<Ticket>().ticketTokenData());
}

bool isSameFlightReservation(const FlightReservation &l, const FlightReservation &r)
{
    // The two numbers can only rule a match out. Equal numbers alone do not make one; the flights
    // themselves still have to match.
    if (conflicts(l.reservationNumber(), r.reservationNumber())
        || conflicts(l.passengerSequenceNumber(), r.passengerSequenceNumber())) {
        return false;
    }
    return MergeUtil::isSame(l.reservationFor(), r.reservationFor());
}

bool isSameFlight(const Flight &l, const Flight &r)
{
    // Airport codes are checked before the flight number, so the same number on two legs of one
    // day stays two flights when both sides give the codes.
    if (conflicts(l.departureAirport().iataCode(), r.departureAirport().iataCode())
        || conflicts(l.arrivalAirport().iataCode(), r.arrivalAirport().iataCode())) {
        return false;
    }
    // The day is required on both sides: an invalid one on the left returns at once, and an
    // invalid one on the right differs from a valid left.
    if (!l.departureDay().isValid() || l.departureDay() != r.departureDay()) {
        return false;
    }
    // Flight number and airline name the flight of a day; times then only describe it.
    if (!l.flightNumber().isEmpty() && l.flightNumber() == r.flightNumber() && !l.airline().iataCode().isEmpty()
        && l.airline().iataCode() == r.airline().iataCode()) {
        return true;
    }
    // Reached when number and airline do not settle it, including when the flight numbers differ.
    // From here only contradicting departure times keep the two apart.
    return !MergeUtil::isConflictingDateTime(l.departureTime(), r.departureTime());
}

bool isSameBusTrip(const BusTrip &l, const BusTrip &r)
{
    // A departure time is required, since bus number and stops repeat from day to day.
    if (!l.departureTime().isValid() || !MergeUtil::isSameDateTime(l.departureTime(), r.departureTime())) {
        return false;
    }
    if (conflicts(l.busNumber(), r.busNumber()) || MergeUtil::isConflictingDateTime(l.arrivalTime(), r.arrivalTime())) {
        return false;
    }
    // Equal bus numbers make the stops irrelevant, so stops written differently on two documents
    // do not split one trip. Without a number on both sides, both stops have to match.
    if (!l.busNumber().isEmpty() && l.busNumber() == r.busNumber()) {
        return true;
    }
    return isSameLocation(l.departureBusStop(), r.departureBusStop())
        && isSameLocation(l.arrivalBusStop(), r.arrivalBusStop());
}

bool isSameBoatTrip(const BoatTrip &l, const BoatTrip &r)
{
    // QDateTime equality compares instants, so 10:00 UTC equals 12:00 at an offset of two hours.
    return l.departureTime() == r.departureTime()
        && isSameLocation(l.departureBoatTerminal(), r.departureBoatTerminal())
        && isSameLocation(l.arrivalBoatTerminal(), r.arrivalBoatTerminal());
}

// An equal booking number (empty ones too) and the same reservationFor.
template <typename R> bool isSameBooking(const R &l, const R &r)
{
    // Stricter than conflicts(): a booking number present on one side only makes the bookings
    // different. A null reservationFor never matches, because isSame rejects null values.
    return l.reservationNumber() == r.reservationNumber() && MergeUtil::isSame(l.reservationFor(), r.reservationFor());
}

// A car or a taxi booked for the same day.
template <typename R> bool isSamePickup(const QVariant &lhs, const QVariant &rhs)
{
    const auto l = lhs.value<R>();
    const auto r = rhs.value<R>();
    // Only the calendar day counts, so pickups at 08:00 and 09:30 on one day match. Two missing
    // times match as well, as both give a null date.
    return isSameBooking(l, r) && l.pickupTime().date() == r.pickupTime().date();
}

bool isSameFoodEstablishmentReservation(const FoodEstablishmentReservation &l, const FoodEstablishmentReservation &r)
{
    if (!isSameBooking(l, r)) {
        return false;
    }
    const auto rhsEnd = r.endTime().isValid() ? r.endTime() : r.startTime();
    return l.startTime().date() == rhsEnd.date();
}

LocalBusiness asLocalBusiness(const QVariant &v)
{
    // Any other type becomes an empty business, whose empty name then makes isSameLocalBusiness
    // return false.
    return derivesFrom<LocalBusiness>(v) ? Internal::valueAs<LocalBusiness>(v) : LocalBusiness();
}

bool isSameLocalBusiness(const LocalBusiness &l, const LocalBusiness &r)
{
    // Two unnamed businesses at one address are not taken as the same, although their names would
    // compare equal.
    if (l.name().isEmpty() || r.name().isEmpty()) {
        return false;
    }
    return isSameLocation(l, r) && l.name() == r.name();
}

bool isSameEventReservation(const EventReservation &l, const EventReservation &r)
{
    // The numbers must be equal, but both may be empty; in that case only matching events make the
    // reservations the same.
    if (l.reservationNumber() != r.reservationNumber()) {
        return false;
    }
    // With number E1 on both sides, two matching events are the same booking and two different
    // events are not. If just one side has an event, the shared number is enough.
    if (MergeUtil::isSame(l.reservationFor(), r.reservationFor())) {
        return true;
    }
    // A confirmation without the event itself, tied to the booking only by its number.
    return l.reservationFor().isNull() != r.reservationFor().isNull() && !l.reservationNumber().isEmpty();
}

bool isSameEvent(const Event &l, const Event &r)
{
    // An event without a start never matches, however alike the names are.
    if (!l.startDate().isValid() || !MergeUtil::isSameDateTime(l.startDate(), r.startDate())) {
        return false;
    }
    const float ratio = TextUtil::commonPrefixRatio(l.name(), r.name());
    if (ratio == 1.0f) {
        return true;
    }
    // Names that share most of their start (a year or a venue appended) need the same venue.
    return ratio > 0.65f && isSameLocation(l.location(), r.location());
}

bool isSameTicket(const Ticket &l, const Ticket &r)
{
    // Any contradiction in holder, number, name, validity start or token rules the match out.
    // Passing is not yet a match: compareByType turns it into NoRule, so a registered comparator
    // can still refuse.
    return !MergeUtil::isConflictingPerson(l.underName(), r.underName())
        && !conflicts(l.ticketNumber(), r.ticketNumber()) && !conflicts(l.name(), r.name())
        && !MergeUtil::isConflictingDateTime(l.validFrom(), r.validFrom())
        && TicketTokenComparator::isSame(l.ticketTokenData(), r.ticketTokenData());
}

bool isSameProgramMembership(const ProgramMembership &l, const ProgramMembership &r)
{
    // Handled like tickets, with the end of validity compared in addition.
    return !MergeUtil::isConflictingPerson(l.member(), r.member()) && !conflicts(l.programName(), r.programName())
        && !conflicts(l.membershipNumber(), r.membershipNumber())
        && !MergeUtil::isConflictingDateTime(l.validFrom(), r.validFrom())
        && !MergeUtil::isConflictingDateTime(l.validUntil(), r.validUntil())
        && TicketTokenComparator::isSame(l.tokenData(), r.tokenData());
}

// The rows that decide on their own; types without one (and tickets and memberships that showed
// no conflict) go on to the comparator registry. A row reads rhs as its own type, so a value of a
// base class reads as an empty one.
enum class Row { Same, Different, NoRule };

Row fromBool(bool same)
{
    return same ? Row::Same : Row::Different;
}

// Only the type of lhs picks the row. Apart from the one for local businesses the rows test for
// the exact type, so a value of a base class on the left finds none and ends as NoRule.
Row compareByType(const QVariant &lhs, const QVariant &rhs)
{
    if (holds<FlightReservation>(lhs)) {
        return fromBool(isSameFlightReservation(lhs.value<FlightReservation>(), rhs.value<FlightReservation>()));
    }
    if (holds<Flight>(lhs)) {
        return fromBool(isSameFlight(lhs.value<Flight>(), rhs.value<Flight>()));
    }
    if (holds<TrainReservation>(lhs)) {
        const auto l = lhs.value<TrainReservation>();
        const auto r = rhs.value<TrainReservation>();
        // A booking number missing on one side is accepted here, unlike for buses and boats, which
        // go through isSameBooking.
        return fromBool(!conflicts(l.reservationNumber(), r.reservationNumber())
            && MergeUtil::isSame(l.reservationFor(), r.reservationFor()));
    }
    if (holds<TrainTrip>(lhs)) {
        return fromBool(MergeUtil::isSameTrainTrip(lhs.value<TrainTrip>(), rhs.value<TrainTrip>()));
    }
    if (holds<BusReservation>(lhs)) {
        return fromBool(isSameBooking(lhs.value<BusReservation>(), rhs.value<BusReservation>()));
    }
    if (holds<BusTrip>(lhs)) {
        return fromBool(isSameBusTrip(lhs.value<BusTrip>(), rhs.value<BusTrip>()));
    }
    if (holds<BoatReservation>(lhs)) {
        return fromBool(isSameBooking(lhs.value<BoatReservation>(), rhs.value<BoatReservation>()));
    }
    if (holds<BoatTrip>(lhs)) {
        return fromBool(isSameBoatTrip(lhs.value<BoatTrip>(), rhs.value<BoatTrip>()));
    }
    if (holds<LodgingReservation>(lhs)) {
        const auto l = lhs.value<LodgingReservation>();
        const auto r = rhs.value<LodgingReservation>();
        // The booking number is not looked at here because isSame has already turned away
        // conflicting ones. The checkout is not compared, so a stay extended by a night remains
        // the same stay.
        return fromBool(MergeUtil::isSame(l.reservationFor(), r.reservationFor())
            && l.checkinTime().date() == r.checkinTime().date());
    }
    if (holds<RentalCarReservation>(lhs)) {
        return fromBool(isSamePickup<RentalCarReservation>(lhs, rhs));
    }
    if (holds<RentalCar>(lhs)) {
        return fromBool(lhs.value<RentalCar>().name() == rhs.value<RentalCar>().name());
    }
    if (holds<TaxiReservation>(lhs)) {
        return fromBool(isSamePickup<TaxiReservation>(lhs, rhs));
    }
    if (holds<Taxi>(lhs)) {
        return fromBool(lhs.value<Taxi>().name() == rhs.value<Taxi>().name());
    }
    if (holds<FoodEstablishmentReservation>(lhs)) {
        return fromBool(isSameFoodEstablishmentReservation(
            lhs.value<FoodEstablishmentReservation>(), rhs.value<FoodEstablishmentReservation>()));
    }
    // Tests for derivation so that hotels, restaurants and other kinds of local business share
    // this row.
    if (derivesFrom<LocalBusiness>(lhs)) {
        return fromBool(isSameLocalBusiness(asLocalBusiness(lhs), asLocalBusiness(rhs)));
    }
    if (holds<EventReservation>(lhs)) {
        return fromBool(isSameEventReservation(lhs.value<EventReservation>(), rhs.value<EventReservation>()));
    }
    if (holds<Event>(lhs)) {
        return fromBool(isSameEvent(lhs.value<Event>(), rhs.value<Event>()));
    }
    if (holds<TouristAttractionVisit>(lhs)) {
        const auto l = lhs.value<TouristAttractionVisit>();
        const auto r = rhs.value<TouristAttractionVisit>();
        return fromBool(
            l.arrivalTime() == r.arrivalTime() && l.touristAttraction().name() == r.touristAttraction().name());
    }
    // NoRule rather than Same leaves the final word to a comparator registered for tickets.
    if (holds<Ticket>(lhs)) {
        return isSameTicket(lhs.value<Ticket>(), rhs.value<Ticket>()) ? Row::NoRule : Row::Different;
    }
    if (holds<ProgramMembership>(lhs)) {
        return isSameProgramMembership(lhs.value<ProgramMembership>(), rhs.value<ProgramMembership>()) ? Row::NoRule
                                                                                                       : Row::Different;
    }
    return Row::NoRule;
}
} // namespace

bool MergeUtil::isSubType(const QVariant &a, const QVariant &b)
{
    const auto moA = JsonLd::gadgetMetaObject(a.userType());
    const auto moB = JsonLd::gadgetMetaObject(b.userType());
    // QMetaObject::inherits counts a class as inheriting itself, so two values of one type pass. A
    // type without a gadget meta object gives false.
    return moA && moB && moA->inherits(moB);
}

bool MergeUtil::isConflictingPerson(const Person &p, const Person &q)
{
    // An unnamed person contradicts nobody, so a document that names no traveller can still match
    // one that does.
    return !p.name().isEmpty() && !q.name().isEmpty() && !isSamePerson(p, q);
}

bool MergeUtil::isCompatibleReservation(const Reservation &r, const Reservation &s)
{
    // A variant without a Person converts to an unnamed one and therefore causes no conflict.
    if (isConflictingPerson(r.underName().value<Person>(), s.underName().value<Person>())) {
        return false;
    }
    if (conflicts(r.reservationNumber(), s.reservationNumber())) {
        return false;
    }
    // Seat numbers are written 12a on one document and 12A on the next.
    const auto rSeat = r.reservedTicket().value<Ticket>().ticketedSeat().seatNumber();
    const auto sSeat = s.reservedTicket().value<Ticket>().ticketedSeat().seatNumber();
    // A seat missing on either side is accepted, but 12A and 12B keep two reservations under one
    // booking number apart even when no traveller is named.
    return rSeat.isEmpty() || sSeat.isEmpty() || rSeat.compare(sSeat, Qt::CaseInsensitive) == 0;
}

// Not symmetric: s is the cancellation and r the booking it cancels, which is why isSame asks both
// ways round. The cancellation must carry the booking's non-empty number and a modification time,
// and must have no reservationFor of its own.
bool MergeUtil::isCancellationOf(const Reservation &r, const Reservation &s)
{
    if (s.reservationStatus() != Reservation::ReservationCancelled || r.reservationNumber().isEmpty()
        || r.reservationNumber() != s.reservationNumber() || !s.modifiedTime().isValid()
        || !s.reservationFor().isNull()) {
        return false;
    }
    // Without a start (stays, cars, restaurants) there is no "before", so no cancellation either.
    const auto start = SortUtil::startDateTime(r.reservationFor());
    // The comparison is strict, so a cancellation modified exactly at the start is not accepted.
    return start.isValid() && s.modifiedTime() < start;
}

bool MergeUtil::isSame(const QVariant &lhs, const QVariant &rhs)
{
    // Either side may be the more specific type. Two null values are not the same, which also
    // makes reservations fail in rows that compare a reservationFor missing on both sides.
    if (lhs.isNull() || rhs.isNull() || (!isSubType(lhs, rhs) && !isSubType(rhs, lhs))) {
        return false;
    }

    if (derivesFrom<Reservation>(lhs)) {
        // Related to a reservation type, so rhs is a reservation too.
        const auto &l = Internal::valueAs<Reservation>(lhs);
        const auto &r = Internal::valueAs<Reservation>(rhs);
        // Comes before the cancellation test, so a cancellation naming another traveller or seat
        // is not matched to this booking.
        if (!isCompatibleReservation(l, r)) {
            return false;
        }
        // A boarding pass and the booking carry different barcodes of one flight.
        if (!holds<FlightReservation>(lhs) && !isSameTicketToken(l.reservedTicket(), r.reservedTicket())) {
            return false;
        }
        // Has to be decided before the type rows: a cancellation has a null reservationFor, and
        // the nested isSame on it would return false.
        if (isCancellationOf(l, r) || isCancellationOf(r, l)) {
            return true;
        }
    }

    switch (compareByType(lhs, rhs)) {
    case Row::Same:
        return true;
    case Row::Different:
        return false;
    case Row::NoRule:
        break;
    }

    // Related but unequal types without a deciding row end here. A registered comparator is thus
    // only called with two values of the exact type it was registered for.
    if (lhs.userType() != rhs.userType()) {
        return false;
    }
    const auto it = findComparator(lhs.userType());
    if (it != comparatorRegistry().end() && it->metaTypeId == lhs.userType()) {
        return it->comparator(lhs, rhs);
    }
    // With no rule and no comparator, two values of one type count as the same whatever they
    // contain. For tickets and memberships this confirms that no conflict was found; a new type
    // needs a row or a comparator for its content to matter.
    return true;
}

// Registering a type again replaces its comparator, so the last registration wins and the registry
// keeps one entry per id.
void MergeUtil::registerComparator(int metaTypeId, Comparator comparator)
{
    // Q_ASSERT is normally compiled out of release builds, so callers must pass a comparator that
    // can be called.
    Q_ASSERT(comparator);
    const auto it = findComparator(metaTypeId);
    if (it != comparatorRegistry().end() && it->metaTypeId == metaTypeId) {
        it->comparator = std::move(comparator);
        return;
    }
    // Inserting at the position found keeps the ids sorted, which the binary search relies on: 20
    // goes between 10 and 30. Appending instead would make later searches miss entries.
    comparatorRegistry().insert(it, ComparatorEntry { metaTypeId, std::move(comparator) });
}
