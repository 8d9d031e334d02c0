#pragma once

#include "datatypes.h"

namespace Orvane {

class GeoCoordinatesPrivate;

/// Latitude and longitude in decimal degrees (single precision), NaN when unset.
class ORVANE_EXPORT GeoCoordinates
{
    ORVANE_BASE_GADGET(GeoCoordinates)
    ORVANE_PROPERTY(float, latitude, setLatitude)
    ORVANE_PROPERTY(float, longitude, setLongitude)
    Q_PROPERTY(bool isValid READ isValid STORED false)
public:
    /// Coordinates with both values set; always a record of their own.
    GeoCoordinates(float latitude, float longitude);
    /// Neither value is NaN.
    bool isValid() const;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::GeoCoordinates)
