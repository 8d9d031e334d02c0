#pragma once

#include "knowledge/alphaid.h"
#include "knowledge/unalignednumber.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Orvane {
/// Compiled-in reference data (stations, countries, airports) and its lookups.
/// Everything here is read-only and may be used from any thread.
namespace KnowledgeDb {

/// ISO 3166-1 alpha-2 country code, two letters in 16 bits.
using CountryId = AlphaId<uint16_t, 2>;
/// IATA three-letter code (airports, some railway stations); also the key of the Amtrak and UK CRS maps.
using IataCode = AlphaId<uint16_t, 3>;
/// VIA Rail four-letter station code, in 3 bytes so that its table rows pack into 5 bytes.
using ViaRailStationCode = AlphaId<UnalignedNumber<3>, 4>;

/// Longitude and latitude in degrees; both NaN when unknown.
struct Coordinate
{
    constexpr Coordinate() = default;
    constexpr Coordinate(float lon, float lat)
        : longitude(lon)
        , latitude(lat)
    { }

    bool isValid() const { return !std::isnan(latitude) && !std::isnan(longitude); }
    bool operator==(Coordinate other) const
    {
        return (latitude == other.latitude || (std::isnan(latitude) && std::isnan(other.latitude)))
            && (longitude == other.longitude || (std::isnan(longitude) && std::isnan(other.longitude)));
    }
    bool operator!=(Coordinate other) const { return !operator==(other); }

    float longitude = std::numeric_limits<float>::quiet_NaN();
    float latitude = std::numeric_limits<float>::quiet_NaN();
};

} // namespace KnowledgeDb
} // namespace Orvane
