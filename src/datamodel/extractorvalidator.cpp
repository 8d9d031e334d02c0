/*
 * Decides whether an extracted element is complete by walking its class chain through a table of
 * checks. A query first tests the element's type against the accepted list, then runs the rows for
 * its own class and its bases until one fails, which rejects it. The reservation check sends the
 * reserved thing back through the same walk, so a reservation is only as complete as its trip or
 * venue, apart from the cancellation exemption. Both settings live in the private object and are
 * read at query time.
 */
#include "extractorvalidator.h"

#include "boattrip.h"
#include "bustrip.h"
#include "datatypes_p.h"
#include "event.h"
#include "flight.h"
#include "jsonld_p.h"
#include "logging.h"
#include "organization.h"
#include "programmembership.h"
#include "reservation.h"
#include "ticket.h"
#include "traintrip.h"

#include <QDebug>

using namespace Orvane;

namespace Orvane {
class ExtractorValidatorPrivate
{
public:
    bool isSupportedTopLevelType(const QVariant &elem) const;
    bool filterElement(const QVariant &elem) const;

    std::vector<const QMetaObject *> acceptedTypes;
    bool acceptOnlyComplete = true;
};
} // namespace Orvane

// A row's check reads the element as the row's class.
template <typename T> static const T &as(const QVariant &v)
{
    return Internal::valueAs<T>(v);
}

static bool filterAirport(const Airport &airport)
{
    // One of the two is enough: an airport with a name and no code passes.
    return !airport.iataCode().isEmpty() || !airport.name().isEmpty();
}

static bool filterFlight(const ExtractorValidatorPrivate *, const QVariant &v)
{
    const auto &f = as<Flight>(v);
    // departureDay() falls back to the departure and then the boarding time, so a flight with no
    // departure time passes if its day was set or boarding gives one. Times dated 1970 or earlier
    // supply no day.
    return filterAirport(f.departureAirport()) && filterAirport(f.arrivalAirport()) && f.departureDay().isValid();
}

static bool filterTrainTrip(const ExtractorValidatorPrivate *, const QVariant &v)
{
    const auto &t = as<TrainTrip>(v);
    return !t.departureStation().name().isEmpty() && !t.arrivalStation().name().isEmpty() && t.departureDay().isValid();
}

static bool filterBusTrip(const ExtractorValidatorPrivate *, const QVariant &v)
{
    const auto &t = as<BusTrip>(v);
    return !t.departureBusStop().name().isEmpty() && !t.arrivalBusStop().name().isEmpty()
        && t.departureTime().isValid();
}

static bool filterBoatTrip(const ExtractorValidatorPrivate *, const QVariant &v)
{
    const auto &t = as<BoatTrip>(v);
    return !t.departureBoatTerminal().name().isEmpty() && !t.arrivalBoatTerminal().name().isEmpty()
        && t.departureTime().isValid() && t.arrivalTime().isValid();
}

static bool filterEvent(const ExtractorValidatorPrivate *, const QVariant &v)
{
    const auto &e = as<Event>(v);
    return !e.name().isEmpty() && e.startDate().isValid();
}

static bool filterLocalBusiness(const ExtractorValidatorPrivate *, const QVariant &v)
{
    return !as<LocalBusiness>(v).name().isEmpty();
}

static bool filterFoodReservation(const ExtractorValidatorPrivate *, const QVariant &v)
{
    return as<FoodEstablishmentReservation>(v).startTime().isValid();
}

static bool filterLodgingReservation(const ExtractorValidatorPrivate *, const QVariant &v)
{
    const auto &r = as<LodgingReservation>(v);
    // Equal times pass; check-in on 5 May with check-out on 4 May fails.
    return r.checkinTime().isValid() && r.checkoutTime().isValid() && r.checkinTime() <= r.checkoutTime();
}

static bool filterReservation(const ExtractorValidatorPrivate *d, const QVariant &v)
{
    const auto &r = as<Reservation>(v);
    // All four conditions must hold along with the relaxed setting; under the default strict one
    // such a notice goes on to the nested check. The exemption settles this row alone, so rows for
    // other classes in the element's chain still apply.
    if (!d->acceptOnlyComplete && r.reservationFor().isNull() && r.modifiedTime().isValid()
        && !r.reservationNumber().isEmpty() && r.reservationStatus() == Reservation::ReservationCancelled) {
        return true; // a cancellation notice naming no trip or venue
    }
    if (d->filterElement(r.reservationFor())) {
        return true;
    }
    qCDebug(validatorLogCategory) << "Reservation element discarded due to rejected reservationFor property:"
                                  << r.reservationFor().typeName();
    return false;
}

static bool filterProgramMembership(const ExtractorValidatorPrivate *, const QVariant &v)
{
    const auto &p = as<ProgramMembership>(v);
    // Either the number or the token will do, but the programme name is required in both cases.
    return (!p.membershipNumber().isEmpty() || !p.token().isEmpty()) && !p.programName().isEmpty();
}

static bool filterTicket(const ExtractorValidatorPrivate *, const QVariant &v)
{
    const auto &t = as<Ticket>(v);
    return !t.ticketToken().isEmpty() && !t.name().isEmpty();
}

namespace {
struct Rule
{
    const QMetaObject *metaObject;
    bool (*check)(const ExtractorValidatorPrivate *, const QVariant &);
};

// The order of rows does not affect the verdict, as they are matched by class. A gadget with no
// row for itself or a base passes unchecked.
const Rule rules[] = {
    { &Flight::staticMetaObject, filterFlight },
    { &TrainTrip::staticMetaObject, filterTrainTrip },
    { &BusTrip::staticMetaObject, filterBusTrip },
    { &BoatTrip::staticMetaObject, filterBoatTrip },
    { &Event::staticMetaObject, filterEvent },
    { &LocalBusiness::staticMetaObject, filterLocalBusiness },
    { &FoodEstablishmentReservation::staticMetaObject, filterFoodReservation },
    { &LodgingReservation::staticMetaObject, filterLodgingReservation },
    { &Reservation::staticMetaObject, filterReservation },
    { &ProgramMembership::staticMetaObject, filterProgramMembership },
    { &Ticket::staticMetaObject, filterTicket },
};

const QMetaObject *gadgetMetaObject(const QVariant &v)
{
    return JsonLd::gadgetMetaObject(v.userType());
}
} // namespace

bool ExtractorValidatorPrivate::isSupportedTopLevelType(const QVariant &elem) const
{
    // An empty list lets even non-gadgets through here; filterElement() then rejects them.
    if (acceptedTypes.empty()) {
        return true;
    }
    const auto mo = gadgetMetaObject(elem);
    if (!mo) {
        qCDebug(validatorLogCategory) << "Element discarded due to non-gadget top-level type:" << elem.typeName();
        return false;
    }
    // Matching is by meta-object address, so the list must hold the classes' own staticMetaObject
    // pointers.
    for (auto m = mo; m; m = m->superClass()) {
        if (std::find(acceptedTypes.begin(), acceptedTypes.end(), m) != acceptedTypes.end()) {
            return true;
        }
    }
    return false;
}

bool ExtractorValidatorPrivate::filterElement(const QVariant &elem) const
{
    const auto mo = gadgetMetaObject(elem);
    if (!mo) {
        qCDebug(validatorLogCategory) << "Element discarded due to non-gadget type:" << elem.typeName();
        return false;
    }
    // The walk goes on after a passing row, so a subclass must satisfy its base's rows as well as
    // its own.
    for (auto m = mo; m; m = m->superClass()) {
        for (const auto &rule : rules) {
            if (rule.metaObject == m && !rule.check(this, elem)) {
                return false;
            }
        }
    }
    return true;
}

ExtractorValidator::ExtractorValidator()
    : d(std::make_unique<ExtractorValidatorPrivate>())
{ }

ExtractorValidator::~ExtractorValidator() = default;

void ExtractorValidator::setAcceptedTypes(std::vector<const QMetaObject *> &&acceptedTypes)
{
    d->acceptedTypes = std::move(acceptedTypes);
}

void ExtractorValidator::setAcceptOnlyCompleteElements(bool accept)
{
    d->acceptOnlyComplete = accept;
}

bool ExtractorValidator::isValidElement(const QVariant &elem) const
{
    // Only the outer element is held to the accepted types. With Reservation alone accepted, a
    // bare Flight is rejected here, while a Reservation holding a complete Flight passes.
    if (!d->isSupportedTopLevelType(elem)) {
        qCDebug(validatorLogCategory) << "Element discarded due to unsupported top-level type:" << elem.typeName();
        return false;
    }
    return d->filterElement(elem);
}
