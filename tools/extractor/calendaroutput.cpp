#include "calendaroutput.h"

#include "calendar/calendarhandler.h"
#include "datamodel/boattrip.h"
#include "datamodel/bustrip.h"
#include "datamodel/event.h"
#include "datamodel/flight.h"
#include "datamodel/jsonlddocument.h"
#include "datamodel/organization.h"
#include "datamodel/place.h"
#include "datamodel/postaladdress.h"
#include "datamodel/reservation.h"
#include "datamodel/traintrip.h"
#include "platform/zuagenda/calendar.h"
#include "postprocessing/mergeutil.h"

#include <QSet>
#include <QUuid>

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

using namespace Orvane;

namespace {

template <typename T> bool holds(const QVariant &v)
{
    return v.userType() == qMetaTypeId<T>();
}

// Where a batch can be found again: values of one type whose trips are of one type, filed by the
// day that the identity rule of that trip type demands they share. Only values a few days apart
// can then be the same incidence; types whose rule needs no day share one file per type.
struct IncidenceKey
{
    static constexpr qint64 AnyDay = std::numeric_limits<qint64>::min();
    static constexpr qint64 NoDay = AnyDay + 1; // an invalid day that equals only itself

    int type = 0;
    int tripType = 0;
    qint64 day = AnyDay;
    qint64 tolerance = 0; // days on either side; one instant lies on clock dates up to two days apart
    bool matchesNothing = false; // the rule refuses it without a day
};

qint64 dayOf(const QDate &date)
{
    return date.isValid() ? date.toJulianDay() : IncidenceKey::NoDay;
}

// Mirrors the day each identity rule asks for, so that the index never hides a batch the rule would take.
IncidenceKey incidenceKey(const QVariant &value)
{
    IncidenceKey key;
    key.type = value.userType();
    const auto mo = QMetaType::metaObjectForType(key.type);
    if (!mo || !mo->inherits(&Reservation::staticMetaObject)) {
        key.matchesNothing = true; // only reservations are one incidence with another
        return key;
    }
    if (holds<LodgingReservation>(value)) {
        key.day = dayOf(value.value<LodgingReservation>().checkinTime().date());
        return key;
    }
    const auto trip = JsonLdDocument::readProperty(value, "reservationFor");
    const auto setDay = [&key](const QDate &date, qint64 tolerance, bool invalidMatches) {
        key.day = dayOf(date);
        key.tolerance = date.isValid() ? tolerance : 0;
        key.matchesNothing = !date.isValid() && !invalidMatches;
    };
    if (holds<Flight>(trip)) {
        setDay(trip.value<Flight>().departureDay(), 0, false);
    } else if (holds<TrainTrip>(trip)) {
        setDay(trip.value<TrainTrip>().departureDay(), 0, true);
    } else if (holds<BusTrip>(trip)) {
        setDay(trip.value<BusTrip>().departureTime().date(), 2, false);
    } else if (holds<BoatTrip>(trip)) {
        setDay(trip.value<BoatTrip>().departureTime().date(), 2, true);
    } else if (holds<Orvane::Event>(trip)) {
        setDay(trip.value<Orvane::Event>().startDate().date(), 2, false);
    } else {
        // places and businesses can be the same across their subtypes: one file for all
        key.tripType = 0;
        return key;
    }
    key.tripType = trip.userType();
    return key;
}

// Batches in the order of their first value; a value joins the first batch of the same incidence,
// as a walk over all batches would, but looks only at those the index files near it.
class Batches
{
public:
    void add(const QVariant &value)
    {
        const auto key = incidenceKey(value);
        if (!key.matchesNothing) {
            m_candidates.clear();
            const auto from = key.day == IncidenceKey::AnyDay ? key.day : key.day - key.tolerance;
            const auto to = key.day == IncidenceKey::AnyDay ? key.day : key.day + key.tolerance;
            for (auto it = m_index.lower_bound({ key.type, key.tripType, from });
                 it != m_index.end() && std::get<0>(it->first) == key.type && std::get<1>(it->first) == key.tripType
                 && std::get<2>(it->first) <= to;
                 ++it) {
                m_candidates.insert(m_candidates.end(), it->second.begin(), it->second.end());
            }
            std::sort(m_candidates.begin(), m_candidates.end());
            for (const auto id : m_candidates) {
                if (MergeUtil::isSameIncidence(m_batches[id].front(), value)) {
                    m_batches[id].push_back(value);
                    return;
                }
            }
            m_index[{ key.type, key.tripType, key.day }].push_back(int(m_batches.size()));
        }
        m_batches.push_back({ value });
    }
    const std::vector<QVector<QVariant>> &batches() const { return m_batches; }

private:
    std::vector<QVector<QVariant>> m_batches;
    std::map<std::tuple<int, int, qint64>, std::vector<int>> m_index;
    std::vector<int> m_candidates;
};

QString dayText(const QDateTime &dt)
{
    return dt.date().toString(Qt::ISODate);
}

QString airportText(const Airport &airport)
{
    return airport.iataCode().isEmpty() ? airport.name() : airport.iataCode();
}

// A place or business by its name and where it is: one name can stand in many towns.
QStringList venueText(const QVariant &venue)
{
    const auto address = JsonLdDocument::readProperty(venue, "address").value<PostalAddress>();
    return { JsonLdDocument::readProperty(venue, "name").toString(), address.streetAddress(),
        address.addressLocality() };
}

// What names the booked thing: its kind, booking number, and the trip or venue with its day. The
// state of the booking (a cancellation, a changed seat) is left out, so that it updates the event.
QStringList bookingIdentity(const QVariant &value)
{
    const auto trip = JsonLdDocument::readProperty(value, "reservationFor");
    QStringList parts { QString::fromUtf8(QMetaType::typeName(value.userType())),
        JsonLdDocument::readProperty(value, "reservationNumber").toString() };
    if (holds<Flight>(trip)) {
        const auto f = trip.value<Flight>();
        parts << f.airline().iataCode() << f.flightNumber() << airportText(f.departureAirport())
              << airportText(f.arrivalAirport())
              << (f.departureDay().isValid() ? f.departureDay().toString(Qt::ISODate) : dayText(f.departureTime()));
    } else if (holds<TrainTrip>(trip)) {
        const auto t = trip.value<TrainTrip>();
        parts << t.trainNumber() << t.departureStation().name() << t.arrivalStation().name()
              << (t.departureDay().isValid() ? t.departureDay().toString(Qt::ISODate) : dayText(t.departureTime()));
    } else if (holds<BusTrip>(trip)) {
        const auto t = trip.value<BusTrip>();
        parts << t.busNumber() << t.departureBusStop().name() << t.arrivalBusStop().name()
              << dayText(t.departureTime());
    } else if (holds<BoatTrip>(trip)) {
        const auto t = trip.value<BoatTrip>();
        parts << t.departureBoatTerminal().name() << t.arrivalBoatTerminal().name() << dayText(t.departureTime());
    } else if (holds<Orvane::Event>(trip) || holds<Orvane::Event>(value)) {
        const auto e = holds<Orvane::Event>(value) ? value.value<Orvane::Event>() : trip.value<Orvane::Event>();
        parts << e.name() << venueText(e.location()) << dayText(e.startDate());
    } else if (holds<LodgingReservation>(value)) {
        parts << venueText(trip) << dayText(value.value<LodgingReservation>().checkinTime());
    } else if (holds<FoodEstablishmentReservation>(value)) {
        parts << venueText(trip) << dayText(value.value<FoodEstablishmentReservation>().startTime());
    } else if (holds<RentalCarReservation>(value)) {
        const auto r = value.value<RentalCarReservation>();
        parts << venueText(QVariant::fromValue(r.pickupLocation())) << dayText(r.pickupTime());
    } else if (holds<TaxiReservation>(value)) {
        const auto r = value.value<TaxiReservation>();
        parts << venueText(QVariant::fromValue(r.pickupLocation())) << dayText(r.pickupTime());
    }
    return parts;
}

// Our own namespace of name-based uids: never change it, or every event imported before comes twice.
const QUuid uidNamespace(QStringLiteral("{9e168fb8-bc5e-4210-951e-66308a6cf50c}"));

} // namespace

QByteArray CalendarOutput::calendarOf(const QVector<QVariant> &values)
{
    Batches batches;
    for (const auto &value : values) {
        if (CalendarHandler::canCreateEvent(value)) {
            batches.add(value);
        }
    }
    ZuAgenda::Calendar::Ptr calendar(new ZuAgenda::MemoryCalendar(QTimeZone::systemTimeZone()));
    QSet<QString> names;
    for (const auto &batch : batches.batches()) {
        // the unit separator keeps "A" + "BC" apart from "AB" + "C"
        const auto identity = bookingIdentity(batch.front()).join(QChar(0x1f));
        auto name = identity;
        for (int n = 2; names.contains(name); ++n) {
            name = identity + QChar(0x1f) + QString::number(n);
        }
        names.insert(name);
        ZuAgenda::Event::Ptr event(new ZuAgenda::Event);
        event->setUid(QLatin1String("ORV-") + QUuid::createUuidV5(uidNamespace, name).toString(QUuid::WithoutBraces));
        CalendarHandler::fillEvent(batch, event);
        calendar->addEvent(event);
    }
    return ZuAgenda::ICalFormat().toString(calendar);
}
