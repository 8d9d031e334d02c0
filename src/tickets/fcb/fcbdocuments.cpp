/*
 * Fills six document types from a bit stream in unaligned PER. Each decode() first lets
 * readPresence() take the bitmap, then reads one component per line and skips those whose bit is
 * clear; nested types and lists carry on from the same decoder position. The encoding has no field
 * tags, so order, ranges and string kinds must match it exactly, or the components that follow
 * come out wrong. A skipped component keeps the value it had, so decode() expects a freshly
 * constructed object.
 */
#include "fcbdocuments.h"
#include "fcbdecode_p.h"

using namespace Orvane;
using namespace Orvane::Fcb;

namespace {
// The initializer is what matters: it registers each type and its QList during static
// initialisation, so a list of TicketLinkType, for one, is known by name before any link is
// decoded.
const bool typesRegistered = registerMetaTypes<CountermarkData, ParkingGroundData, FIPTicketData, StationPassageData,
    TicketLinkType, DelayConfirmation>();
} // namespace

void CountermarkData::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_IA5(referenceIA5);
    FCB_READ_INTEGER(referenceNum);
    // A bounded integer is sent as its distance from the minimum, in the fewest bits that hold the
    // range: 1 to 32000 takes 15 bits and raw 0 means 1. Changing a bound alters the value or the
    // width read.
    FCB_READ_INTEGER_RANGE(productOwnerNum, 1, 32000);
    FCB_READ_IA5(productOwnerIA5);
    FCB_READ_INTEGER_RANGE(productIdNum, 0, 32000);
    FCB_READ_IA5(productIdIA5);
    FCB_READ_IA5(ticketReferenceIA5);
    FCB_READ_INTEGER(ticketReferenceNum);
    FCB_READ_INTEGER_RANGE(numberOfCountermark, 1, 200);
    FCB_READ_INTEGER_RANGE(totalOfCountermarks, 1, 200);
    FCB_READ_UTF8(groupName);
    // Five enumerators without an extension marker take 3 bits; the spare indices 5 to 7 are
    // stored as -1.
    FCB_READ_ENUM(stationCodeTable);
    FCB_READ_INTEGER_RANGE(fromStationNum, 1, 9999999);
    FCB_READ_IA5(fromStationIA5);
    FCB_READ_INTEGER_RANGE(toStationNum, 1, 9999999);
    FCB_READ_IA5(toStationIA5);
    FCB_READ_UTF8(fromStationNameUTF8);
    FCB_READ_UTF8(toStationNameUTF8);
    FCB_READ_UTF8(validRegionDesc);
    FCB_READ_LIST(validRegion);
    FCB_READ_BOOLEAN(returnIncluded);
    FCB_READ_NESTED(returnDescription);
    // Raw 0 gives -1 and raw 1 gives 0, which is also the value kept when the bit is clear.
    FCB_READ_INTEGER_RANGE(validFromDay, -1, 700);
    FCB_READ_INTEGER_RANGE(validFromTime, 0, 1440);
    // Raw 56 gives -4 quarter hours, which dayTimeAt() would turn into an offset of +3600 seconds,
    // or UTC+01:00.
    FCB_READ_INTEGER_RANGE(validFromUTCOffset, -60, 60);
    FCB_READ_INTEGER_RANGE(validUntilDay, 0, 370);
    FCB_READ_INTEGER_RANGE(validUntilTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(validUntilUTCOffset, -60, 60);
    // The extension marker takes one bit ahead of the index, so FCB_READ_ENUM here would misplace
    // everything after it.
    FCB_READ_ENUM_EXT(classCode);
    FCB_READ_INTEGER_RANGE_LIST(carrierNum, 1, 32000);
    FCB_READ_IA5_LIST(carrierIA5);
    FCB_READ_INTEGER_RANGE_LIST(includedServiceBrands, 1, 32000);
    FCB_READ_INTEGER_RANGE_LIST(excludedServiceBrands, 1, 32000);
    FCB_READ_UTF8(infoText);
    FCB_READ_NESTED(extension);
}

void ParkingGroundData::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_IA5(referenceIA5);
    FCB_READ_INTEGER(referenceNum);
    FCB_READ_IA5(parkingGroundId);
    FCB_READ_INTEGER_RANGE(fromParkingDate, -1, 370);
    FCB_READ_INTEGER_RANGE(untilParkingDate, 0, 370);
    FCB_READ_INTEGER_RANGE(productOwnerNum, 1, 32000);
    FCB_READ_IA5(productOwnerIA5);
    FCB_READ_INTEGER_RANGE(productIdNum, 0, 32000);
    FCB_READ_IA5(productIdIA5);
    FCB_READ_IA5(accessCode);
    FCB_READ_UTF8(location);
    FCB_READ_ENUM(stationCodeTable);
    // Unbounded, unlike the station numbers of CountermarkData: the value comes with its own
    // length, so a range here would misread it.
    FCB_READ_INTEGER(stationNum);
    // IA5 characters take 7 bits each in unaligned PER and UTF-8 octets 8, so the IA5 reader would
    // lose its place here.
    FCB_READ_UTF8(stationIA5);
    FCB_READ_UTF8(specialInformation);
    FCB_READ_UTF8(entryTrack);
    FCB_READ_IA5(numberPlate);
    FCB_READ_INTEGER(price);
    FCB_READ_LIST(vatDetail);
    FCB_READ_NESTED(extension);
}

void FIPTicketData::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_IA5(referenceIA5);
    FCB_READ_INTEGER(referenceNum);
    FCB_READ_INTEGER_RANGE(productOwnerNum, 1, 32000);
    FCB_READ_IA5(productOwnerIA5);
    FCB_READ_INTEGER_RANGE(productIdNum, 0, 32000);
    FCB_READ_IA5(productIdIA5);
    FCB_READ_INTEGER_RANGE(validFromDay, -1, 700);
    FCB_READ_INTEGER_RANGE(validUntilDay, 0, 370);
    // The bounds apply to each day in the list, not to the number of days.
    FCB_READ_INTEGER_RANGE_LIST(activatedDay, 0, 370);
    FCB_READ_INTEGER_RANGE_LIST(carrierNum, 1, 32000);
    FCB_READ_IA5_LIST(carrierIA5);
    FCB_READ_INTEGER_RANGE(numberOfTravelDays, 1, 200);
    FCB_READ_BOOLEAN(includesSupplements);
    FCB_READ_ENUM_EXT(classCode);
    FCB_READ_NESTED(extension);
}

void StationPassageData::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_IA5(referenceIA5);
    FCB_READ_INTEGER(referenceNum);
    FCB_READ_INTEGER_RANGE(productOwnerNum, 1, 32000);
    FCB_READ_IA5(productOwnerIA5);
    FCB_READ_INTEGER_RANGE(productIdNum, 0, 32000);
    FCB_READ_IA5(productIdIA5);
    FCB_READ_UTF8(productName);
    FCB_READ_ENUM(stationCodeTable);
    FCB_READ_INTEGER_LIST(stationNum);
    FCB_READ_IA5_LIST(stationIA5);
    FCB_READ_UTF8_LIST(stationNameUTF8);
    FCB_READ_INTEGER_LIST(areaCodeNum);
    FCB_READ_IA5_LIST(areaCodeIA5);
    FCB_READ_UTF8_LIST(areaNameUTF8);
    FCB_READ_INTEGER_RANGE(validFromDay, -1, 700);
    FCB_READ_INTEGER_RANGE(validFromTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(validFromUTCOffset, -60, 60);
    FCB_READ_INTEGER_RANGE(validUntilDay, 0, 370);
    FCB_READ_INTEGER_RANGE(validUntilTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(validUntilUTCOffset, -60, 60);
    FCB_READ_INTEGER(numberOfDaysValid);
    FCB_READ_NESTED(extension);
}

void TicketLinkType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_IA5(referenceIA5);
    FCB_READ_INTEGER(referenceNum);
    FCB_READ_UTF8(issuerName);
    FCB_READ_IA5(issuerPNR);
    FCB_READ_INTEGER_RANGE(productOwnerNum, 1, 32000);
    FCB_READ_IA5(productOwnerIA5);
    FCB_READ_ENUM_EXT(ticketType);
    FCB_READ_ENUM_EXT(linkMode);
}

void DelayConfirmation::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_IA5(referenceIA5);
    FCB_READ_INTEGER(referenceNum);
    FCB_READ_INTEGER(trainNum);
    FCB_READ_IA5(trainIA5);
    // The 254 possible years fit in 8 bits: raw 8 gives 2024.
    FCB_READ_INTEGER_RANGE(departureYear, 2016, 2269);
    FCB_READ_INTEGER_RANGE(departureDay, 1, 366);
    FCB_READ_INTEGER_RANGE(departureTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(departureUTCOffset, -60, 60);
    FCB_READ_ENUM(stationCodeTable);
    FCB_READ_INTEGER_RANGE(stationNum, 1, 9999999);
    FCB_READ_IA5(stationIA5);
    FCB_READ_INTEGER_RANGE(delay, 1, 999);
    FCB_READ_BOOLEAN(trainCancelled);
    FCB_READ_ENUM_EXT(confirmationType);
    // Each element is a complete TicketLinkType with presence bits of its own.
    FCB_READ_LIST(affectedTickets);
    FCB_READ_UTF8(infoText);
    FCB_READ_NESTED(extension);
}
