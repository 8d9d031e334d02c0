/*
 * Keeps a latitude and longitude pair in an implicitly shared record and compares pairs with a
 * tolerance that scales with magnitude.
 */
#include "geocoordinates.h"
#include "datatypes_p.h"

#include <cmath>

using namespace Orvane;

namespace Orvane {
class GeoCoordinatesPrivate : public QSharedData
{
public:
    float latitude = NAN;
    float longitude = NAN;
};
} // namespace Orvane

ORVANE_MAKE_CLASS(GeoCoordinates)
ORVANE_MAKE_PROPERTY(GeoCoordinates, float, latitude, setLatitude)
ORVANE_MAKE_PROPERTY(GeoCoordinates, float, longitude, setLongitude)

GeoCoordinates::GeoCoordinates(float latitude, float longitude)
    : GeoCoordinates()
{
    // Default-constructed objects share one record, so writing before detaching would change them
    // all.
    Internal::detach(d);
    d->latitude = latitude;
    d->longitude = longitude;
}

bool GeoCoordinates::isValid() const
{
    return !std::isnan(d->latitude) && !std::isnan(d->longitude);
}

// Relative tolerance of 1/100000 of the smaller magnitude, in single precision;
// NaN on either side is never equal.
static bool equalCoordinate(float a, float b)
{
    // Near 52.5 the allowed difference is about 0.0005; zero equals only zero.
    return std::abs(a - b) * 100000.0f <= std::min(std::abs(a), std::abs(b));
}

bool GeoCoordinates::operator==(const GeoCoordinates &other) const
{
    // Invalid objects are equal even if one has a latitude; with just one invalid, NaN fails the
    // comparison below.
    if (!isValid() && !other.isValid()) {
        return true;
    }
    return equalCoordinate(d->latitude, other.d->latitude) && equalCoordinate(d->longitude, other.d->longitude);
}
