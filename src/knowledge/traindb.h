#pragma once

#include "knowledge/knowledgedb.h"
#include "knowledge/stationidentifier.h"
#include "orvane_export.h"

namespace Orvane {
namespace KnowledgeDb {

/// Where a railway station is. The unknown station has an invalid coordinate and country 0;
/// a known one may still lack either.
struct Station
{
    Coordinate coordinate;
    CountryId country;
};

/// Station lookups by identifier scheme; an unknown or invalid identifier gives the unknown station.
ORVANE_EXPORT Station stationForIbnr(IBNR ibnr);
ORVANE_EXPORT Station stationForUic(UICStation uic);
ORVANE_EXPORT Station stationForSncfStationId(SncfStationId sncfId);
/// Indian Railways station code, matched exactly (case-sensitive).
ORVANE_EXPORT Station stationForIndianRailwaysStationCode(const QString &code);
ORVANE_EXPORT Station stationForVRStationCode(VRStationCode vrStation);
ORVANE_EXPORT Station stationForBenerailId(BenerailStationId id);
/// Railway station by the IATA code some stations have.
ORVANE_EXPORT Station stationForIataCode(IataCode iataCode);
ORVANE_EXPORT Station stationForAmtrakStationCode(IataCode code);
ORVANE_EXPORT Station stationForViaRailStationCode(ViaRailStationCode code);
/// UK railway station by its CRS code.
ORVANE_EXPORT Station stationForUkRailwayStationCode(IataCode code);

} // namespace KnowledgeDb
} // namespace Orvane
