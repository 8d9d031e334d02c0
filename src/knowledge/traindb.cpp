/*
 * Resolves the station codes of several railway schemes to rows of one station table. Each scheme
 * has its own sorted map from code to row number, so a station with several codes needs only one
 * row. Most codes are packed numbers and share one binary search; Indian Railways codes are
 * strings in a pool and have their own. A miss gives a default Station.
 */
#include "knowledge/traindb.h"
#include "knowledge/traindb_p.h"

#include <algorithm>
#include <cstring>

using namespace Orvane;
using namespace Orvane::KnowledgeDb;

static_assert(sizeof(Station) == 12, "station rows are 12 bytes");
// A key of 3 bytes and an index of 2 make 5 only without padding, so neither may require
// alignment.
static_assert(sizeof(StationMapEntry<IBNR>) == 5 && sizeof(StationMapEntry<ViaRailStationCode>) == 5,
    "3-byte keys give 5-byte rows");
static_assert(sizeof(StationMapEntry<IataCode>) == 4, "2-byte keys give 4-byte rows");
static_assert(sizeof(IndianRailwaysStationCodeEntry) == 4, "Indian Railways rows are 4 bytes");

static Station stationAt(std::size_t index)
{
    // the generator guarantees this; the check keeps a damaged table from reading out of bounds
    return index < stationTableSize ? stationTable[index] : Station {};
}

// The map must be sorted by the key type's own operator<, or the search misses entries. Key is
// deduced from the map and the argument together, so searching the UIC map with an IBNR does not
// compile.
template <typename Key> static Station lookup(const StationMapEntry<Key> *map, std::size_t size, Key key)
{
    const auto end = map + size;
    const auto it = std::lower_bound(map, end, key, [](const StationMapEntry<Key> &e, Key k) { return e.key < k; });
    if (it == end || it->key != key) {
        return {};
    }
    return stationAt(it->stationIndex.value());
}

Station KnowledgeDb::stationForIbnr(IBNR ibnr)
{
    return lookup(ibnrMap, ibnrMapSize, ibnr);
}

Station KnowledgeDb::stationForUic(UICStation uic)
{
    return lookup(uicMap, uicMapSize, uic);
}

Station KnowledgeDb::stationForSncfStationId(SncfStationId sncfId)
{
    return lookup(sncfMap, sncfMapSize, sncfId);
}

Station KnowledgeDb::stationForIndianRailwaysStationCode(const QString &code)
{
    const auto utf8 = code.toUtf8();
    // an embedded NUL would make strcmp match a prefix
    if (utf8.isEmpty() || utf8.contains('\0')) {
        return {};
    }
    const auto end = indianRailwaysMap + indianRailwaysMapSize;
    const auto it = std::lower_bound(
        indianRailwaysMap, end, utf8.constData(), [](const IndianRailwaysStationCodeEntry &e, const char *s) {
            // strcmp needs terminated pool entries and a table sorted by their bytes. The code is
            // compared as given, without changing its case.
            return std::strcmp(indianRailwaysCodePool + e.offset, s) < 0;
        });
    if (it == end || std::strcmp(indianRailwaysCodePool + it->offset, utf8.constData()) != 0) {
        return {};
    }
    return stationAt(it->stationIndex);
}

Station KnowledgeDb::stationForVRStationCode(VRStationCode vrStation)
{
    return lookup(vrMap, vrMapSize, vrStation);
}

Station KnowledgeDb::stationForBenerailId(BenerailStationId id)
{
    // Benerail and SNCF ids are packed alike, but their distinct types keep one from being looked
    // up in the other's map.
    return lookup(benerailMap, benerailMapSize, id);
}

Station KnowledgeDb::stationForIataCode(IataCode iataCode)
{
    return lookup(stationIataMap, stationIataMapSize, iataCode);
}

Station KnowledgeDb::stationForAmtrakStationCode(IataCode code)
{
    return lookup(amtrakMap, amtrakMapSize, code);
}

Station KnowledgeDb::stationForViaRailStationCode(ViaRailStationCode code)
{
    return lookup(viaRailMap, viaRailMapSize, code);
}

// UK, Amtrak and IATA codes all have the type IataCode, so the compiler cannot catch a mix-up: the
// function called decides which map the three letters are looked up in.
Station KnowledgeDb::stationForUkRailwayStationCode(IataCode code)
{
    return lookup(ukRailwayMap, ukRailwayMapSize, code);
}
