/*
 * Answers where a reservation starts, ends or takes place, and whether two places are the same,
 * for values held in QVariants. A chain of type tests picks the place out of a reservation; that
 * variant then goes to geo(), address() and name(), which read it as a Place or an Organization.
 * isSameLocation() and geoUri() build on these and try coordinates before text. Unhandled types
 * give null or empty values instead of errors, so the calls can be chained. No state is kept
 * between calls.
 */
#include "locationutil.h"

#include "boattrip.h"
#include "bustrip.h"
#include "datatypes_p.h"
#include "event.h"
#include "flight.h"
#include "jsonld_p.h"
#include "organization.h"
#include "place.h"
#include "reservation.h"
#include "text/textutil.h"
#include "touristattractionvisit.h"
#include "traintrip.h"

#include "platform/zupeople/address.h"

#include <QUrlQuery>

#include <cmath>

using namespace Orvane;

using Internal::holds;

// The trip a transport reservation is for; a reservationFor of another type reads as a default trip.
template <typename Trip, typename Res> static Trip tripOf(const QVariant &reservation)
{
    const auto reservationFor = reservation.value<Res>().reservationFor();
    // The template keyword is required: the type of reservationFor depends on Res, so the parser
    // cannot know that value is a template.
    return holds<Trip>(reservationFor) ? reservationFor.template value<Trip>() : Trip();
}

bool LocationUtil::isLocationChange(const QVariant &res)
{
    // A rental car counts only when returned elsewhere: the drop-off needs a name and must fail
    // the Precise test against the pickup. With valid coordinates on both, a drop-off 80 m away is
    // no change, one 300 m away is.
    if (holds<RentalCarReservation>(res)) {
        const auto dropoff = arrivalLocation(res);
        if (name(dropoff).isEmpty()) {
            return false;
        }
        return !isSameLocation(departureLocation(res), dropoff, Precise);
    }
    // A taxi counts even though arrivalLocation() has no branch for it and returns null.
    return holds<FlightReservation>(res) || holds<TrainReservation>(res) || holds<BusReservation>(res)
        || holds<TaxiReservation>(res) || holds<BoatReservation>(res);
}

QVariant LocationUtil::departureLocation(const QVariant &res)
{
    if (holds<FlightReservation>(res)) {
        return tripOf<Flight, FlightReservation>(res).departureAirport();
    }
    if (holds<TrainReservation>(res)) {
        return tripOf<TrainTrip, TrainReservation>(res).departureStation();
    }
    if (holds<BusReservation>(res)) {
        return tripOf<BusTrip, BusReservation>(res).departureBusStop();
    }
    if (holds<RentalCarReservation>(res)) {
        return res.value<RentalCarReservation>().pickupLocation();
    }
    if (holds<TaxiReservation>(res)) {
        return res.value<TaxiReservation>().pickupLocation();
    }
    if (holds<BoatReservation>(res)) {
        return tripOf<BoatTrip, BoatReservation>(res).departureBoatTerminal();
    }
    return {};
}

QVariant LocationUtil::arrivalLocation(const QVariant &res)
{
    if (holds<FlightReservation>(res)) {
        return tripOf<Flight, FlightReservation>(res).arrivalAirport();
    }
    if (holds<TrainReservation>(res)) {
        return tripOf<TrainTrip, TrainReservation>(res).arrivalStation();
    }
    if (holds<BusReservation>(res)) {
        return tripOf<BusTrip, BusReservation>(res).arrivalBusStop();
    }
    if (holds<RentalCarReservation>(res)) {
        return res.value<RentalCarReservation>().dropoffLocation();
    }
    if (holds<BoatReservation>(res)) {
        return tripOf<BoatTrip, BoatReservation>(res).arrivalBoatTerminal();
    }
    return {};
}

QVariant LocationUtil::location(const QVariant &res)
{
    if (holds<LodgingReservation>(res)) {
        return res.value<LodgingReservation>().reservationFor();
    }
    if (holds<FoodEstablishmentReservation>(res)) {
        return res.value<FoodEstablishmentReservation>().reservationFor();
    }
    if (holds<TouristAttractionVisit>(res)) {
        return res.value<TouristAttractionVisit>().touristAttraction();
    }
    if (holds<EventReservation>(res)) {
        // A reservationFor that does not convert to Event is read as a default Event.
        return res.value<EventReservation>().reservationFor().value<Event>().location();
    }
    if (holds<RentalCarReservation>(res)) {
        return res.value<RentalCarReservation>().pickupLocation();
    }
    return {};
}

// Whether the variant holds a gadget whose class is Base or derives from it; goes
// through the meta-object since no conversions between value classes are registered.
static bool inherits(const QVariant &v, const QMetaObject *base)
{
    const auto mo = JsonLd::gadgetMetaObject(v.userType());
    // A type without a meta-object counts as not derived, which leads the callers to their empty
    // result.
    return mo && mo->inherits(base);
}

GeoCoordinates LocationUtil::geo(const QVariant &loc)
{
    if (inherits(loc, &Place::staticMetaObject)) {
        return Internal::valueAs<Place>(loc).geo();
    }
    if (inherits(loc, &Organization::staticMetaObject)) {
        return Internal::valueAs<Organization>(loc).geo();
    }
    return {};
}

PostalAddress LocationUtil::address(const QVariant &loc)
{
    if (inherits(loc, &Place::staticMetaObject)) {
        return Internal::valueAs<Place>(loc).address();
    }
    if (inherits(loc, &Organization::staticMetaObject)) {
        return Internal::valueAs<Organization>(loc).address();
    }
    return {};
}

QString LocationUtil::name(const QVariant &loc)
{
    // Airport must be tested before Place, from which it derives; otherwise a nameless airport
    // would return an empty name and never reach its IATA code.
    if (holds<Airport>(loc)) {
        const auto airport = loc.value<Airport>();
        return airport.name().isEmpty() ? airport.iataCode() : airport.name();
    }
    if (inherits(loc, &Place::staticMetaObject)) {
        return Internal::valueAs<Place>(loc).name();
    }
    if (inherits(loc, &Organization::staticMetaObject)) {
        return Internal::valueAs<Organization>(loc).name();
    }
    return {};
}

// One level of canonical decomposition: 'é' becomes 'e'.
static QString stripDiacritics(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        // Compatibility decompositions are left alone, so the ligature 'ﬁ' stays, as does 'ß',
        // which has no decomposition.
        if (c.decompositionTag() == QChar::Canonical) {
            out.push_back(c.decomposition().at(0));
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Walks both texts with one index each and skips whitespace wherever it occurs, so "Bad Homburg"
// equals "BADHOMBURG".
static bool equalIgnoringSpaceAndCase(const QString &a, const QString &b)
{
    int i = 0;
    int j = 0;
    while (true) {
        while (i < a.size() && a[i].isSpace()) {
            ++i;
        }
        while (j < b.size() && b[j].isSpace()) {
            ++j;
        }
        // Must precede the character access below. Trailing spaces are already skipped here, so
        // "Ulm " equals "Ulm", while a text with characters left over does not match.
        if (i == a.size() || j == b.size()) {
            return i == a.size() && j == b.size();
        }
        if (a[i].toCaseFolded() != b[j].toCaseFolded()) {
            return false;
        }
        ++i;
        ++j;
    }
}

// True when one text starts with the other, or their common part holds a non-letter.
static bool prefixMatch(const QString &x, const QString &y)
{
    // "Berlin" and "Bern" differ after "Ber", all letters, so they do not match; "Frankfurt Main"
    // and "Frankfurt Airport" share "Frankfurt " with its space and do. An empty text matches
    // anything, which is why isSameLocationName() rejects empty names first.
    const int n = std::min(x.size(), y.size());
    for (int i = 0; i < n; ++i) {
        if (x[i].toCaseFolded() != y[i].toCaseFolded()) {
            for (int k = 0; k < i; ++k) {
                if (!x[k].isLetter()) {
                    return true;
                }
            }
            return false;
        }
    }
    return true;
}

static bool isSameLocationName(const QString &a, const QString &b, LocationUtil::Accuracy accuracy)
{
    // Two missing names say nothing about the places, so they do not count as equal.
    if (a.isEmpty() || b.isEmpty()) {
        return false;
    }
    if (a.compare(b, Qt::CaseInsensitive) == 0) {
        return true;
    }
    // One side may spell a letter without its accent where the other has it transliterated, so
    // both forms are built and compared in all four pairings.
    const auto strippedA = stripDiacritics(a);
    const auto strippedB = stripDiacritics(b);
    const auto translitA = TextUtil::transliterate(a);
    const auto translitB = TextUtil::transliterate(b);
    if (equalIgnoringSpaceAndCase(strippedA, strippedB) || equalIgnoringSpaceAndCase(strippedA, translitB)
        || equalIgnoringSpaceAndCase(translitA, strippedB) || equalIgnoringSpaceAndCase(translitA, translitB)) {
        return true;
    }
    // Only this accuracy accepts a partial match, and only between texts reduced in the same way.
    if (accuracy == LocationUtil::SameLocality) {
        return prefixMatch(strippedA, strippedB) || prefixMatch(translitA, translitB);
    }
    return false;
}

bool LocationUtil::isSameLocation(const QVariant &lhs, const QVariant &rhs, Accuracy accuracy)
{
    const auto lhsGeo = geo(lhs);
    const auto rhsGeo = geo(rhs);
    // Both sides must be valid: distance() returns -1 for NaN, which would pass every upper limit
    // below. For Precise and Nearby the distance then settles the answer, and address and name are
    // not consulted.
    if (lhsGeo.isValid() && rhsGeo.isValid()) {
        const auto d = distance(lhsGeo, rhsGeo);
        switch (accuracy) {
        case Precise:
            return d < 100;
        case Nearby:
            return d < ((holds<Airport>(lhs) || holds<Airport>(rhs)) ? 2000 : 1000);
        case SameLocality:
            // Between 2 km and 50 km the distance alone is not enough, so two stations 12 km apart
            // go on to the text tests.
            if (d >= 50000) {
                return false;
            }
            if (d < 2000) {
                return true;
            }
            // The left side has no text to compare, so being within 50 km is accepted.
            if (address(lhs).addressLocality().isEmpty() && name(lhs).isEmpty()) {
                return true;
            }
            break;
        }
    }

    const auto lhsAddr = address(lhs);
    const auto rhsAddr = address(rhs);
    if (accuracy == SameLocality) {
        // Once the left side has a locality, names are no longer tried: a right side without one
        // gives false. Precise is passed so that localities must match in full, not just by
        // prefix.
        if (!lhsAddr.addressLocality().isEmpty()) {
            return isSameLocationName(lhsAddr.addressLocality(), rhsAddr.addressLocality(), Precise);
        }
    } else if (!lhsAddr.streetAddress().isEmpty() && !lhsAddr.addressLocality().isEmpty()) {
        // Unlike names, street and locality are compared exactly, including case and spaces.
        return lhsAddr.streetAddress() == rhsAddr.streetAddress()
            && lhsAddr.addressLocality() == rhsAddr.addressLocality();
    }
    return isSameLocationName(name(lhs), name(rhs), accuracy);
}

int LocationUtil::distance(const GeoCoordinates &coord1, const GeoCoordinates &coord2)
{
    return distance(coord1.latitude(), coord1.longitude(), coord2.latitude(), coord2.longitude());
}

// Haversine formula: h is the squared sine of half the central angle, and atan2 recovers that half
// angle, so it is multiplied by the Earth's diameter in metres. One degree of latitude gives
// 0.0087266 * 12742000, truncated to 111194.
int LocationUtil::distance(float lat1, float lon1, float lat2, float lon2)
{
    if (std::isnan(lat1) || std::isnan(lon1) || std::isnan(lat2) || std::isnan(lon2)) {
        return -1; // converting NaN to int is undefined
    }
    constexpr double degToRad = 0.017453292519943295;
    const double dLat = double(lat1 - lat2) * degToRad;
    // No wrapping is needed at the 180th meridian: a difference of 359 degrees has the same
    // squared half-angle sine as one of 1 degree.
    const double dLon = double(lon1 - lon2) * degToRad;
    const double h = std::pow(std::sin(dLat / 2.0), 2.0)
        + std::cos(double(lat1) * degToRad) * std::cos(double(lat2) * degToRad) * std::pow(std::sin(dLon / 2.0), 2.0);
    const double d = std::atan2(std::sqrt(h), std::sqrt(1.0 - h)) * 12742000.0;
    // Infinite input passes the NaN check above, but its sine is NaN and ends here. The largest
    // finite result, half the circumference, is about 20 million and fits an int.
    return std::isfinite(d) ? int(d) : -1;
}

ZuPeople::Address LocationUtil::toContactsAddress(const PostalAddress &addr)
{
    ZuPeople::Address a;
    a.setStreet(addr.streetAddress());
    a.setPostalCode(addr.postalCode());
    a.setLocality(addr.addressLocality());
    a.setRegion(addr.addressRegion());
    a.setCountry(addr.addressCountry());
    return a;
}

QUrl LocationUtil::geoUri(const QVariant &location)
{
    QUrl url;
    url.setScheme(QStringLiteral("geo"));
    const auto g = geo(location);
    if (g.isValid()) {
        // Six significant digits: 13.404954 becomes "13.405". QString::number ignores the locale,
        // so the decimal sign stays a dot and cannot be confused with the separating comma.
        url.setPath(QString::number(double(g.latitude()), 'g', 6) + QLatin1Char(',')
                + QString::number(double(g.longitude()), 'g', 6),
            QUrl::DecodedMode);
        return url;
    }
    const auto addr = address(location);
    if (addr.isEmpty()) {
        // A fresh URL, because url already carries the scheme and would not be empty.
        return {};
    }
    // Placeholder coordinates; the place to look for is in the q parameter.
    url.setPath(QStringLiteral("0,0"));
    // QUrlQuery takes '%' as the start of an escape, which would turn "%41" in an address into "A".
    auto text = toContactsAddress(addr).formatted(ZuPeople::GeoUriQueryStyle, QString(), QString());
    text.replace(QLatin1Char('%'), QLatin1String("%25"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("q"), text);
    url.setQuery(query);
    return url;
}

bool FlightUtil::isPlausibleDistanceForDuration(int distance, int duration)
{
    // Truncated in double precision: an int conversion would overflow (undefined) for durations of weeks.
    const double c = duration / 3.6;
    // Dividing by 3.6 lets a speed in km/h be multiplied directly to metres: 7200 s gives c =
    // 2000, hence limits of 500000 and 4280000 m.
    double lower = std::trunc(c * 250);
    // Short flights have a lower mean speed: 1800 s gives 125000 m, halved to 62500 m.
    if (duration < 3600) {
        lower = std::trunc(lower / 2);
    }
    const double upper = std::trunc(c * 2140);
    // Both limits are exclusive, so a duration of zero fails for every distance. A negative
    // duration puts lower above upper and fails too, as does a distance of -1 from distance().
    return lower < distance && distance < upper;
}
