#pragma once

#include "orvane_export.h"

#include <QUrl>
#include <QVariant>

namespace ZuPeople {
class Address;
}

namespace Orvane {

class GeoCoordinates;
class PostalAddress;

/// Location questions about value objects held in QVariants.
namespace LocationUtil {

/// How close two places must be to count as the same.
enum Accuracy : int {
    Precise = 0, ///< closer than 100 m; else same street and locality; else same name
    SameLocality = 1, ///< closer than 50 km and, from 2 km on, the same locality or a similar name
    Nearby = 2, ///< closer than 1000 m (2000 m for an airport); else as Precise
};

/// Whether the reservation moves the traveller.
ORVANE_EXPORT bool isLocationChange(const QVariant &reservation);
/// Where the reservation starts, as a place of the declared type; null when it has none.
ORVANE_EXPORT QVariant departureLocation(const QVariant &reservation);
/// Where the reservation ends; null when it has none.
ORVANE_EXPORT QVariant arrivalLocation(const QVariant &reservation);
/// The place of a stay or visit; null for trips.
ORVANE_EXPORT QVariant location(const QVariant &reservation);

/// Coordinates of a place or organization; invalid for anything else.
ORVANE_EXPORT GeoCoordinates geo(const QVariant &location);
/// Address of a place or organization; empty for anything else.
ORVANE_EXPORT PostalAddress address(const QVariant &location);
/// Name of a place or organization; an airport without name gives its IATA code.
ORVANE_EXPORT QString name(const QVariant &location);

/// Whether two place-like objects denote the same place; only the left side's
/// address decides which test applies.
ORVANE_EXPORT bool isSameLocation(const QVariant &lhs, const QVariant &rhs, Accuracy accuracy = SameLocality);

/// Great-circle distance in metres. Invalid (NaN) coordinates give -1.
ORVANE_EXPORT int distance(const GeoCoordinates &coord1, const GeoCoordinates &coord2);
/// Great-circle distance in metres between two points in degrees. NaN gives -1.
ORVANE_EXPORT int distance(float lat1, float lon1, float lat2, float lon2);

/// The "geo" URI of a place-like object: its coordinates when valid, else its
/// address as a query, else an empty URL.
ORVANE_EXPORT QUrl geoUri(const QVariant &location);

/// The address in the contacts layer's form, each text copied unchanged.
ORVANE_EXPORT ZuPeople::Address toContactsAddress(const PostalAddress &address);

} // namespace LocationUtil

namespace FlightUtil {
/// Whether a flight of @p distance metres can take @p duration seconds
/// (a mean speed between 250 km/h, halved under an hour, and 2140 km/h).
ORVANE_EXPORT bool isPlausibleDistanceForDuration(int distance, int duration);
} // namespace FlightUtil

} // namespace Orvane
