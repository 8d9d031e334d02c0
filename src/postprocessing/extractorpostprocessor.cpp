// The post-processor's frame: dispatch by type, merging, folding, pruning and ordering.

#include "extractorpostprocessor.h"
#include "extractorpostprocessor_p.h"
#include "mergeutil.h"
#include "sortutil.h"
#include "sortutil_p.h"
#include "valuetype_p.h"

#include "datamodel/datatypes_p.h"

#include "datamodel/jsonlddocument.h"

#include <algorithm>

using namespace Orvane;
using Internal::derivesFrom;
using Internal::holds;

namespace {
// Climbs from the value's type to its topmost base, so that types with a common base share one
// family: a bus and a train reservation end at the same root. A type without a gadget meta object
// gives null, which identityKey() turns into an empty key.
const QMetaObject *familyOf(const QVariant &v)
{
    auto mo = JsonLd::gadgetMetaObject(v.userType());
    while (mo && mo->superClass()) {
        mo = mo->superClass();
    }
    return mo;
}

// An unknown date must not rule out a match, so it becomes AnyDay instead of a day number.
qint64 dayOf(const QDate &date)
{
    return date.isValid() ? date.toJulianDay() : CandidateIndex::AnyDay;
}

// A day that two values must share, give or take the zone difference, to be the same by the rule
// of their type; AnyDay where the rule needs none (cancellations have no reservationFor).
qint64 identityDay(const QVariant &v)
{
    if (holds<Flight>(v)) {
        return dayOf(v.value<Flight>().departureDay());
    }
    if (holds<TrainTrip>(v)) {
        return dayOf(v.value<TrainTrip>().departureDay());
    }
    if (holds<BusTrip>(v)) {
        return dayOf(v.value<BusTrip>().departureTime().date());
    }
    if (holds<BoatTrip>(v)) {
        return dayOf(v.value<BoatTrip>().departureTime().date());
    }
    if (holds<Event>(v)) {
        return dayOf(v.value<Event>().startDate().date());
    }
    if (holds<TouristAttractionVisit>(v)) {
        return dayOf(v.value<TouristAttractionVisit>().arrivalTime().date());
    }
    // Only a concrete reservation with something reserved gets past this point. Places, tickets,
    // plain Reservation values and reservations without a reservationFor leave with AnyDay. The
    // test has to come before the branches below, or a cancellation that still has a check-in time
    // would be filed under that day and an equal booking could be skipped.
    if (!derivesFrom<Reservation>(v) || holds<Reservation>(v)
        || Internal::valueAs<Reservation>(v).reservationFor().isNull()) {
        return CandidateIndex::AnyDay;
    }
    if (holds<LodgingReservation>(v)) {
        return dayOf(v.value<LodgingReservation>().checkinTime().date());
    }
    if (holds<RentalCarReservation>(v)) {
        return dayOf(v.value<RentalCarReservation>().pickupTime().date());
    }
    if (holds<TaxiReservation>(v)) {
        return dayOf(v.value<TaxiReservation>().pickupTime().date());
    }
    if (holds<FoodEstablishmentReservation>(v)) {
        // The rule compares one side's start with the other side's end.
        const auto res = v.value<FoodEstablishmentReservation>();
        const auto start = dayOf(res.startTime().date());
        const auto end = res.endTime().isValid() ? dayOf(res.endTime().date()) : start;
        // One day can stand for both ends only while they lie close together. A booking from day
        // 100 to day 100 + DayTolerance is filed under 100; if it ends one day later, it gets
        // AnyDay. A missing end counts as the start.
        if (start == CandidateIndex::AnyDay || end == CandidateIndex::AnyDay
            || std::abs(end - start) > CandidateIndex::DayTolerance) {
            return CandidateIndex::AnyDay;
        }
        return start;
    }
    // The day is that of the trip or event inside, found by another pass through this function. A
    // reservationFor of a type without a branch above ends as AnyDay.
    if (holds<FlightReservation>(v) || holds<TrainReservation>(v) || holds<BusReservation>(v)
        || holds<BoatReservation>(v) || holds<EventReservation>(v)) {
        return identityDay(Internal::valueAs<Reservation>(v).reservationFor());
    }
    return CandidateIndex::AnyDay;
}

// Trip continuity compares flights with flights, and trains and buses with each other.
const QMetaObject *tripKind(const QVariant &v)
{
    if (holds<FlightReservation>(v)) {
        return &FlightReservation::staticMetaObject;
    }
    // Buses borrow the train's meta object as their tag, so that a train leg and a bus leg get
    // keys of one family.
    if (holds<TrainReservation>(v) || holds<BusReservation>(v)) {
        return &TrainReservation::staticMetaObject;
    }
    return nullptr;
}

// Files a trip under its kind and the calendar day of the given time, read in that time's own
// zone. Anything that is no trip or has no valid time gets the empty key, which
// removeSpanningBookings() takes as having no match.
CandidateIndex::Key continuityKey(const QVariant &v, const QDateTime &dt)
{
    const auto kind = tripKind(v);
    if (!kind || !dt.isValid()) {
        return {};
    }
    return { kind, dt.date().toJulianDay() };
}

// Moves the survivors forward in place and keeps their order. With four elements of which the
// second is dead, the third goes to position 1, the fourth to position 2, and the list is cut to
// three. alive needs an entry for each element.
template <typename Alive> void compact(QVector<QVariant> &data, const Alive &alive)
{
    int out = 0;
    for (int i = 0; i < data.size(); ++i) {
        if (alive[i]) {
            // Before the first gap both positions are equal, and an element must not be moved onto
            // itself.
            if (out != i) {
                data[out] = std::move(data[i]);
            }
            ++out;
        }
    }
    data.resize(out);
}
} // namespace

CandidateIndex::Key Orvane::identityKey(const QVariant &value)
{
    const auto family = familyOf(value);
    if (!family) {
        return {};
    }
    return { family, identityDay(value) };
}

ExtractorPostprocessor::ExtractorPostprocessor()
    : d(new ExtractorPostprocessorPrivate)
{ }

// Defaulted here and not in the header, because unique_ptr needs the complete private type to
// destroy it and the header only declares its name.
ExtractorPostprocessor::ExtractorPostprocessor(ExtractorPostprocessor &&other) noexcept = default;
ExtractorPostprocessor::~ExtractorPostprocessor() = default;

void ExtractorPostprocessor::process(const QVector<QVariant> &data)
{
    // New values may fold into older reservations or complete a route that a booking spans, so the
    // next result() has to finalize again.
    d->m_resultFinalized = false;
    d->m_resultData.reserve(d->m_resultData.size() + data.size());
    for (const auto &elem : data) {
        auto v = elem;
        if (holds<FlightReservation>(v)) {
            // processFlightReservation() returns a QVariant already, unlike the functions of the
            // other branches.
            v = d->processFlightReservation(v.value<FlightReservation>());
        } else if (holds<TrainReservation>(v)) {
            v = QVariant::fromValue(d->processTrainReservation(v.value<TrainReservation>()));
        } else if (holds<LodgingReservation>(v)) {
            v = QVariant::fromValue(d->processLodgingReservation(v.value<LodgingReservation>()));
        } else if (holds<FoodEstablishmentReservation>(v)) {
            v = QVariant::fromValue(d->processFoodEstablishmentReservation(v.value<FoodEstablishmentReservation>()));
        } else if (holds<TouristAttractionVisit>(v)) {
            v = QVariant::fromValue(d->processTouristAttractionVisit(v.value<TouristAttractionVisit>()));
        } else if (holds<BusReservation>(v)) {
            v = QVariant::fromValue(d->processBusReservation(v.value<BusReservation>()));
        } else if (holds<BoatReservation>(v)) {
            v = QVariant::fromValue(d->processBoatReservation(v.value<BoatReservation>()));
        } else if (holds<EventReservation>(v)) {
            v = QVariant::fromValue(d->processEventReservation(v.value<EventReservation>()));
        } else if (holds<RentalCarReservation>(v)) {
            v = QVariant::fromValue(d->processRentalCarReservation(v.value<RentalCarReservation>()));
        } else if (holds<TaxiReservation>(v)) {
            v = QVariant::fromValue(d->processTaxiReservation(v.value<TaxiReservation>()));
        } else if (holds<LodgingBusiness>(v)) {
            // The template is called with the concrete type, so the variant still holds a
            // LodgingBusiness afterwards and not its base.
            v = QVariant::fromValue(d->processLocalBusiness(v.value<LodgingBusiness>()));
        } else if (holds<FoodEstablishment>(v)) {
            v = QVariant::fromValue(d->processLocalBusiness(v.value<FoodEstablishment>()));
        } else if (holds<Event>(v)) {
            v = QVariant::fromValue(d->processEvent(v.value<Event>()));
        } else if (holds<LocalBusiness>(v)) {
            v = QVariant::fromValue(d->processLocalBusiness(v.value<LocalBusiness>()));
        } else if (holds<ProgramMembership>(v)) {
            v = QVariant::fromValue(d->processProgramMembership(v.value<ProgramMembership>()));
        } else if (holds<Ticket>(v)) {
            v = QVariant::fromValue(d->processTicket(v.value<Ticket>()));
        }
        // Values of a type without a branch above, such as a stand-alone Flight, are merged as
        // they came.
        d->mergeOrAppend(v);
    }
}

QVector<QVariant> ExtractorPostprocessor::result() const
{
    // The const covers only the pointer: the first call after process() folds and prunes the
    // stored list, and every call sorts it in place. Sorting cannot upset the identity index,
    // since finalize() has marked it invalid by then.
    if (!d->m_resultFinalized) {
        d->finalize();
    }
    // The order relation is not a strict weak order: only a stable sort gives a defined result.
    std::stable_sort(d->m_resultData.begin(), d->m_resultData.end(), SortUtil::isBefore);
    return d->m_resultData;
}

void ExtractorPostprocessor::setContextDate(const QDateTime &dt)
{
    d->m_contextDate = dt;
}

void ExtractorPostprocessor::setValidationEnabled(bool validate)
{
    Q_UNUSED(validate)
}

// Restores the rule that mergeOrAppend() relies on: the id in the index is the element's position,
// and m_identityKeys holds at that position the key it was filed under.
void ExtractorPostprocessorPrivate::rebuildIdentityIndex()
{
    m_identityIndex.clear();
    m_identityKeys.clear();
    m_identityKeys.reserve(m_resultData.size());
    for (int i = 0; i < m_resultData.size(); ++i) {
        m_identityKeys.push_back(identityKey(m_resultData.at(i)));
        m_identityIndex.insert(i, m_identityKeys.back());
    }
    m_identityIndexValid = true;
}

// The first equal element, in list order, takes the new one in; the index only skips the
// elements that cannot be equal to it.
void ExtractorPostprocessorPrivate::mergeOrAppend(const QVariant &elem)
{
    // After a result() call the stored positions are stale, so the first value added later pays
    // for one rebuild.
    if (!m_identityIndexValid) {
        rebuildIdentityIndex();
    }
    const auto key = identityKey(elem);
    m_identityIndex.candidates(key, m_candidates);
    for (const int id : m_candidates) {
        if (MergeUtil::isSame(elem, m_resultData.at(id))) {
            // The entry must be taken out under its old key before that key is overwritten.
            // Merging can change it: a flight without a departure day is filed under AnyDay and
            // may gain a day from elem.
            m_identityIndex.remove(id, m_identityKeys[id]);
            m_resultData[id] = MergeUtil::merge(m_resultData.at(id), elem);
            m_identityKeys[id] = identityKey(m_resultData.at(id));
            m_identityIndex.insert(id, m_identityKeys[id]);
            return;
        }
    }
    m_identityKeys.push_back(key);
    // The id is the size before the element is appended: with three elements in the list, the new
    // one is filed as 3. Key, entry and element must be added together to stay aligned.
    m_identityIndex.insert(m_resultData.size(), key);
    m_resultData.push_back(elem);
}

void ExtractorPostprocessorPrivate::finalize()
{
    // Folding comes first, so that pruning sees reservations completed by their stand-alone trips
    // and a list without the trips that were taken in.
    fold();
    removeSpanningBookings();
    m_resultFinalized = true;
    // Positions change from here on.
    m_identityIndexValid = false;
}

// Stand-alone trips, events and places go into every reservation whose reservationFor they equal.
void ExtractorPostprocessorPrivate::fold()
{
    const int size = m_resultData.size();
    std::vector<bool> alive(size, true);
    // These are the keys of each element's reservationFor, not of the element itself. They are
    // kept because an entry is removed under the key it was filed with.
    std::vector<CandidateIndex::Key> receiverKeys;
    receiverKeys.reserve(size);
    CandidateIndex receivers;
    for (int i = 0; i < size; ++i) {
        receiverKeys.push_back(identityKey(JsonLdDocument::readProperty(m_resultData.at(i), "reservationFor")));
        receivers.insert(i, receiverKeys.back());
    }

    for (int s = 0; s < size; ++s) {
        if (holds<Reservation>(m_resultData.at(s))) {
            continue;
        }
        receivers.candidates(identityKey(m_resultData.at(s)), m_candidates);
        bool hit = false;
        // The candidates are a list of their own, so the index may be changed inside this loop.
        for (const int v : m_candidates) {
            const auto reservationFor = JsonLdDocument::readProperty(m_resultData.at(v), "reservationFor");
            if (!MergeUtil::isSame(reservationFor, m_resultData.at(s))) {
                continue;
            }
            JsonLdDocument::writeProperty(
                m_resultData[v], "reservationFor", MergeUtil::merge(reservationFor, m_resultData.at(s)));
            // The search goes on after a hit: when two reservations hold the same flight, both
            // take in the stand-alone one, which is then dropped once.
            hit = true;
            receivers.remove(v, receiverKeys[v]);
            // Merging may have given the trip a day, so the reservation is filed anew for the
            // stand-alone values still to come.
            receiverKeys[v] = identityKey(JsonLdDocument::readProperty(m_resultData.at(v), "reservationFor"));
            receivers.insert(v, receiverKeys[v]);
        }
        if (hit) {
            alive[s] = false;
            // A dropped element must not take in later ones, as they would vanish with it.
            receivers.remove(s, receiverKeys[s]);
        }
    }
    compact(m_resultData, alive);
}

// A booking from A to C goes when the list also holds a leg leaving like it and another leg
// arriving like it.
void ExtractorPostprocessorPrivate::removeSpanningBookings()
{
    const int size = m_resultData.size();
    // Dropping a booking takes two other elements, so a list of two has nothing to drop.
    if (size <= 2) {
        return;
    }
    std::vector<bool> alive(size, true);
    std::vector<CandidateIndex::Key> departureKeys;
    std::vector<CandidateIndex::Key> arrivalKeys;
    departureKeys.reserve(size);
    arrivalKeys.reserve(size);
    CandidateIndex departures;
    CandidateIndex arrivals;
    for (int i = 0; i < size; ++i) {
        const auto &v = m_resultData.at(i);
        departureKeys.push_back(continuityKey(v, SortUtil::startDateTime(v)));
        arrivalKeys.push_back(continuityKey(v, SortUtil::endDateTime(v)));
        departures.insert(i, departureKeys.back());
        arrivals.insert(i, arrivalKeys.back());
    }

    const auto lastMatch = [this](const CandidateIndex &index, CandidateIndex::Key key, int e,
                               bool (*test)(const QVariant &, const QVariant &)) {
        int last = -1;
        // The empty key belongs to elements that are no trips or lack this time; they match
        // nothing.
        if (!key.family) {
            return last;
        }
        index.candidates(key, m_candidates);
        for (const int o : m_candidates) {
            // The element is in the index too and would otherwise match itself.
            if (o != e && test(m_resultData.at(e), m_resultData.at(o))) {
                last = o;
            }
        }
        return last;
    };

    for (int e = 0; e < size; ++e) {
        const int departure = lastMatch(departures, departureKeys[e], e, SortUtil::isSameDeparture);
        if (departure < 0) {
            continue;
        }
        const int arrival = lastMatch(arrivals, arrivalKeys[e], e, SortUtil::isSameArrival);
        // Departure and arrival must be matched by two different elements. With 0 from A to C, 1
        // from A to B and 2 from B to C, element 0 finds 1 and 2 and goes. A second booking from A
        // to C would match both ends by itself and is no pair of legs.
        if (arrival >= 0 && arrival != departure) {
            alive[e] = false;
            // A dropped booking must not serve as a leg when later ones are tested, or it could
            // cause another to be dropped in its turn.
            departures.remove(e, departureKeys[e]);
            arrivals.remove(e, arrivalKeys[e]);
        }
    }
    compact(m_resultData, alive);
}
