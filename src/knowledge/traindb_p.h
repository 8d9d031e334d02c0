#pragma once

#include "knowledge/traindb.h"

#include <cstddef>

namespace Orvane {
namespace KnowledgeDb {

/// One row of an identifier map: the key and the row in the station table.
/// The index is unaligned so that 3-byte keys give 5-byte rows.
template <typename Key> struct StationMapEntry
{
    constexpr StationMapEntry(Key k, uint16_t index)
        : key(k)
        , stationIndex(index)
    { }

    Key key;
    UnalignedNumber<2> stationIndex;
};

/// An Indian Railways code at a byte offset in the code pool, and its station row.
struct IndianRailwaysStationCodeEntry
{
    uint16_t offset;
    uint16_t stationIndex;
};

extern ORVANE_EXPORT const Station stationTable[];
extern ORVANE_EXPORT const std::size_t stationTableSize;

// Every map is sorted by key, keys unique and non-zero.
extern ORVANE_EXPORT const StationMapEntry<IBNR> ibnrMap[];
extern ORVANE_EXPORT const std::size_t ibnrMapSize;
extern ORVANE_EXPORT const StationMapEntry<UICStation> uicMap[];
extern ORVANE_EXPORT const std::size_t uicMapSize;
extern ORVANE_EXPORT const StationMapEntry<SncfStationId> sncfMap[];
extern ORVANE_EXPORT const std::size_t sncfMapSize;
extern ORVANE_EXPORT const StationMapEntry<VRStationCode> vrMap[];
extern ORVANE_EXPORT const std::size_t vrMapSize;
extern ORVANE_EXPORT const StationMapEntry<BenerailStationId> benerailMap[];
extern ORVANE_EXPORT const std::size_t benerailMapSize;
extern ORVANE_EXPORT const StationMapEntry<IataCode> stationIataMap[];
extern ORVANE_EXPORT const std::size_t stationIataMapSize;
extern ORVANE_EXPORT const StationMapEntry<IataCode> amtrakMap[];
extern ORVANE_EXPORT const std::size_t amtrakMapSize;
extern ORVANE_EXPORT const StationMapEntry<ViaRailStationCode> viaRailMap[];
extern ORVANE_EXPORT const std::size_t viaRailMapSize;
extern ORVANE_EXPORT const StationMapEntry<IataCode> ukRailwayMap[];
extern ORVANE_EXPORT const std::size_t ukRailwayMapSize;

/// NUL-terminated codes back to back, sorted byte-wise; one more NUL at the end.
extern ORVANE_EXPORT const char indianRailwaysCodePool[];
extern ORVANE_EXPORT const std::size_t indianRailwaysCodePoolSize;
extern ORVANE_EXPORT const IndianRailwaysStationCodeEntry indianRailwaysMap[];
extern ORVANE_EXPORT const std::size_t indianRailwaysMapSize;

} // namespace KnowledgeDb
} // namespace Orvane
