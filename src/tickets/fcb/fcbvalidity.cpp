/*
 * Decodes where a ticket is valid: train links, via stations, zones, lines, polygons, return
 * routes and route sections. RegionalValidityType is the switch that picks one of the first five
 * for each region, and ViaStationType contains lists of itself. The read order in each decode() is
 * the wire order, and errors stay in the decoder passed down the tree. departureDateTime() works
 * afterwards on decoded members and needs the issuing date from the same payload.
 */
#include "fcbvalidity.h"
#include "fcbdatetime_p.h"
#include "fcbdecode_p.h"

using namespace Orvane;
using namespace Orvane::Fcb;

namespace {
// The initialiser registers the types at static initialisation; a class added to this file belongs
// in the list.
const bool typesRegistered = registerMetaTypes<TrainLinkType, ViaStationType, ZoneType, LineType, PolygoneType,
    RegionalValidityType, ReturnRouteDescriptionType, RouteSectionType>();
} // namespace

void TrainLinkType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER(trainNum);
    FCB_READ_IA5(trainIA5);
    FCB_READ_INTEGER_RANGE(travelDate, -1, 370);
    FCB_READ_INTEGER_RANGE(departureTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(departureUTCOffset, -60, 60);
    FCB_READ_INTEGER_RANGE(fromStationNum, 1, 9999999);
    FCB_READ_IA5(fromStationIA5);
    FCB_READ_INTEGER_RANGE(toStationNum, 1, 9999999);
    FCB_READ_IA5(toStationIA5);
    FCB_READ_UTF8(fromStationNameUTF8);
    FCB_READ_UTF8(toStationNameUTF8);
}

QDateTime TrainLinkType::departureDateTime(const QDateTime &issueingDateTime) const
{
    // Only the date of issueingDateTime counts, not its time: issued on 31 December, a travelDate
    // of 1 gives 1 January and -1 gives 30 December. The IsSet flag goes along because an encoded
    // offset of 0 means UTC, while an absent one means local time.
    return dayTimeAt(issueingDateTime.date().addDays(travelDate), minutesTime(departureTime), departureUTCOffsetIsSet(),
        departureUTCOffset);
}

void ViaStationType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_ENUM(stationCodeTable);
    FCB_READ_INTEGER_RANGE(stationNum, 1, 9999999);
    FCB_READ_IA5(stationIA5);
    // Both lists hold ViaStationType again, so decoding recurses here, and each nested station
    // starts with its own extension bit and presence bitmap.
    FCB_READ_LIST(alternativeRoutes);
    FCB_READ_LIST(route);
    FCB_READ_BOOLEAN(border);
    FCB_READ_INTEGER_RANGE_LIST(carrierNum, 1, 32000);
    FCB_READ_IA5_LIST(carrierIA5);
    FCB_READ_INTEGER(seriesId);
    FCB_READ_INTEGER(routeId);
}

void ZoneType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER_RANGE(carrierNum, 1, 32000);
    FCB_READ_IA5(carrierIA5);
    FCB_READ_ENUM(stationCodeTable);
    FCB_READ_INTEGER_RANGE(entryStationNum, 1, 9999999);
    FCB_READ_IA5(entryStationIA5);
    FCB_READ_INTEGER_RANGE(terminatingStationNum, 1, 9999999);
    FCB_READ_IA5(terminatingStationIA5);
    FCB_READ_INTEGER(city);
    FCB_READ_INTEGER_LIST(zoneId);
    FCB_READ_OCTETS(binaryZoneId);
    FCB_READ_IA5(nutsCode);
}

void LineType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER_RANGE(carrierNum, 1, 32000);
    FCB_READ_IA5(carrierIA5);
    FCB_READ_INTEGER_LIST(lineId);
    FCB_READ_ENUM(stationCodeTable);
    FCB_READ_INTEGER_RANGE(entryStationNum, 1, 9999999);
    FCB_READ_IA5(entryStationIA5);
    FCB_READ_INTEGER_RANGE(terminatingStationNum, 1, 9999999);
    FCB_READ_IA5(terminatingStationIA5);
    // Bounded here, but a plain integer in ZoneType. UPER encodes the two differently, so the
    // reads cannot be made alike or shared.
    FCB_READ_INTEGER_RANGE(city, 1, 9999999);
    FCB_READ_OCTETS(binaryZoneId);
}

void PolygoneType::decode(UPERDecoder &decoder)
{
    // No readPresence(): both components are mandatory and there is no extension marker, so the
    // encoding starts with firstEdge itself. The edges stay differences after decoding.
    FCB_READ_NESTED(firstEdge);
    FCB_READ_LIST(edges);
}

void RegionalValidityType::decode(UPERDecoder &decoder)
{
    // A CHOICE has an index instead of a presence bitmap. The order of the types is the mapping,
    // counted from 0, so index 2 selects ZoneType; reordering them would decode a region as the
    // wrong type.
    FCB_READ_CHOICE(value, TrainLinkType, ViaStationType, ZoneType, LineType, PolygoneType);
}

void ReturnRouteDescriptionType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER_RANGE(fromStationNum, 1, 9999999);
    FCB_READ_IA5(fromStationIA5);
    FCB_READ_INTEGER_RANGE(toStationNum, 1, 9999999);
    FCB_READ_IA5(toStationIA5);
    FCB_READ_UTF8(fromStationNameUTF8);
    FCB_READ_UTF8(toStationNameUTF8);
    FCB_READ_UTF8(validReturnRegionDesc);
    FCB_READ_LIST(validReturnRegion);
}

void RouteSectionType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_ENUM(stationCodeTable);
    FCB_READ_INTEGER_RANGE(fromStationNum, 1, 9999999);
    FCB_READ_IA5(fromStationIA5);
    FCB_READ_INTEGER_RANGE(toStationNum, 1, 9999999);
    FCB_READ_IA5(toStationIA5);
    FCB_READ_UTF8(fromStationNameUTF8);
    FCB_READ_UTF8(toStationNameUTF8);
}
