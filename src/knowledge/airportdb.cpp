/*
 * Answers questions about an airport from one compiled-in table sorted by code. A binary search
 * finds the row, and the public functions read the coordinate or country from it or hand both to
 * timezoneForLocation.
 */
#include "knowledge/airportdb.h"
#include "knowledge/airportdb_p.h"
#include "knowledge/timezonedb.h"

#include <algorithm>

using namespace Orvane;
using namespace Orvane::KnowledgeDb;

namespace {
const Airport *findAirport(IataCode iataCode)
{
    const auto end = airportTable + airportCount;
    const auto it = std::lower_bound(
        airportTable, end, iataCode, [](const Airport &a, IataCode code) { return a.iataCode < code; });
    // The validity test keeps the invalid code 0 from matching, even if a row held it.
    return it != end && it->iataCode == iataCode && iataCode.isValid() ? it : nullptr;
}
} // namespace

Coordinate KnowledgeDb::coordinateForAirport(IataCode iataCode)
{
    const Airport *airport = findAirport(iataCode);
    return airport ? Coordinate(airport->longitude, airport->latitude) : Coordinate();
}

CountryId KnowledgeDb::countryForAirport(IataCode iataCode)
{
    const Airport *airport = findAirport(iataCode);
    return airport ? airport->country : CountryId();
}

QTimeZone KnowledgeDb::timezoneForAirport(IataCode iataCode)
{
    const Airport *airport = findAirport(iataCode);
    if (!airport) {
        return {};
    }
    // The country goes along as two letters, so a zone found across a nearby border can be
    // corrected.
    return timezoneForLocation(
        airport->latitude, airport->longitude, Internal::alphaIdToString(airport->country.value(), 2), {});
}
