/*
 * Decodes train reservations and car carriage reservations from a UPER bit stream and derives
 * departure and arrival from the former. The reads mirror the field order of the header, since the
 * stream itself does not tell the fields apart. The travel times hang together in a chain: the
 * departure date counts from the issuing date, and the arrival date from the departure.
 */
#include "fcbreservation.h"
#include "fcbdatetime_p.h"
#include "fcbdecode_p.h"

using namespace Orvane;
using namespace Orvane::Fcb;

namespace {
// Kept only for its initialiser, which registers both types during static initialisation.
const bool typesRegistered = registerMetaTypes<ReservationData, CarCarriageReservationData>();
} // namespace

void ReservationData::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER(trainNum);
    FCB_READ_IA5(trainIA5);
    // The limits allow -1, a departure on the day before issue. The 372 possible values take 9
    // bits, with -1 stored as 0.
    FCB_READ_INTEGER_RANGE(departureDate, -1, 370);
    FCB_READ_IA5(referenceIA5);
    FCB_READ_INTEGER(referenceNum);
    FCB_READ_INTEGER_RANGE(productOwnerNum, 1, 32000);
    FCB_READ_IA5(productOwnerIA5);
    FCB_READ_INTEGER_RANGE(productIdNum, 0, 32000);
    FCB_READ_IA5(productIdIA5);
    FCB_READ_INTEGER_RANGE(serviceBrand, 0, 32000);
    FCB_READ_UTF8(serviceBrandAbrUTF8);
    FCB_READ_UTF8(serviceBrandNameUTF8);
    FCB_READ_ENUM(service);
    FCB_READ_ENUM(stationCodeTable);
    // Numbers up to 9999999 need 24 bits, as 23 bits end at 8388607.
    FCB_READ_INTEGER_RANGE(fromStationNum, 1, 9999999);
    FCB_READ_IA5(fromStationIA5);
    FCB_READ_INTEGER_RANGE(toStationNum, 1, 9999999);
    FCB_READ_IA5(toStationIA5);
    FCB_READ_UTF8(fromStationNameUTF8);
    FCB_READ_UTF8(toStationNameUTF8);
    FCB_READ_INTEGER_RANGE(departureTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(departureUTCOffset, -60, 60);
    // Counts from the departure date and not from the issuing date, hence the small upper limit of
    // 20.
    FCB_READ_INTEGER_RANGE(arrivalDate, 0, 20);
    FCB_READ_INTEGER_RANGE(arrivalTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(arrivalUTCOffset, -60, 60);
    FCB_READ_INTEGER_RANGE_LIST(carrierNum, 1, 32000);
    FCB_READ_IA5_LIST(carrierIA5);
    FCB_READ_ENUM_EXT(classCode);
    FCB_READ_IA5_SIZE(serviceLevel, 1, 2);
    FCB_READ_NESTED(places);
    FCB_READ_NESTED(additionalPlaces);
    FCB_READ_NESTED(bicyclePlaces);
    FCB_READ_NESTED(compartmentDetails);
    FCB_READ_INTEGER_RANGE(numberOfOverbooked, 0, 200);
    FCB_READ_LIST(berth);
    FCB_READ_LIST(tariffs);
    FCB_READ_ENUM(priceType);
    FCB_READ_INTEGER(price);
    FCB_READ_LIST(vatDetail);
    FCB_READ_INTEGER_RANGE(typeOfSupplement, 0, 9);
    FCB_READ_INTEGER_RANGE(numberOfSupplements, 0, 200);
    FCB_READ_NESTED(luggage);
    FCB_READ_UTF8(infoText);
    FCB_READ_NESTED(extension);
}

QDateTime ReservationData::departureDateTime(const QDateTime &issueingDateTime) const
{
    // departureTime is mandatory, so unlike the arrival it needs no presence check. Issued on 28
    // June with departureDate 2, the train leaves on 30 June.
    return dayTimeAt(issueingDateTime.date().addDays(departureDate), minutesTime(departureTime),
        departureUTCOffsetIsSet(), departureUTCOffset);
}

QDateTime ReservationData::arrivalDateTime(const QDateTime &issueingDateTime) const
{
    // arrivalTime is optional and has no default. Without this check a reservation that lacks it
    // would get an arrival made from a time that was never encoded.
    if (!arrivalTimeIsSet()) {
        return {};
    }
    // The departure supplies both the date to count from and the UTC offset to fall back on.
    // Leaving on 30 June with arrivalDate 1, the train arrives on 1 July.
    const auto departure = departureDateTime(issueingDateTime);
    return endAt(departure, departure.date().addDays(arrivalDate), minutesTime(arrivalTime), arrivalUTCOffsetIsSet(),
        arrivalUTCOffset);
}

void CarCarriageReservationData::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER(trainNum);
    FCB_READ_IA5(trainIA5);
    FCB_READ_INTEGER_RANGE(beginLoadingDate, -1, 370);
    FCB_READ_INTEGER_RANGE(beginLoadingTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(endLoadingTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(loadingUTCOffset, -60, 60);
    // The text reference is read before the number, while for the train above the number comes
    // first.
    FCB_READ_IA5(referenceIA5);
    FCB_READ_INTEGER(referenceNum);
    FCB_READ_INTEGER_RANGE(productOwnerNum, 1, 32000);
    FCB_READ_IA5(productOwnerIA5);
    FCB_READ_INTEGER_RANGE(productIdNum, 0, 32000);
    FCB_READ_IA5(productIdIA5);
    FCB_READ_INTEGER_RANGE(serviceBrand, 0, 32000);
    FCB_READ_UTF8(serviceBrandAbrUTF8);
    FCB_READ_UTF8(serviceBrandNameUTF8);
    FCB_READ_ENUM(stationCodeTable);
    FCB_READ_INTEGER_RANGE(fromStationNum, 1, 9999999);
    FCB_READ_IA5(fromStationIA5);
    FCB_READ_INTEGER_RANGE(toStationNum, 1, 9999999);
    FCB_READ_IA5(toStationIA5);
    FCB_READ_UTF8(fromStationNameUTF8);
    FCB_READ_UTF8(toStationNameUTF8);
    FCB_READ_IA5(coach);
    FCB_READ_IA5(place);
    FCB_READ_NESTED(compartmentDetails);
    FCB_READ_IA5(numberPlate);
    FCB_READ_IA5(trailerPlate);
    FCB_READ_INTEGER_RANGE(carCategory, 0, 9);
    FCB_READ_INTEGER_RANGE(boatCategory, 0, 9);
    FCB_READ_BOOLEAN(textileRoof);
    FCB_READ_ENUM_EXT(roofRackType);
    FCB_READ_INTEGER_RANGE(roofRackHeight, 0, 99);
    // The limits differ from one attachment to the next and with them the widths: 0 to 2 takes 2
    // bits, 0 to 4 and 0 to 5 take 3.
    FCB_READ_INTEGER_RANGE(attachedBoats, 0, 2);
    FCB_READ_INTEGER_RANGE(attachedBicycles, 0, 4);
    FCB_READ_INTEGER_RANGE(attachedSurfboards, 0, 5);
    FCB_READ_INTEGER_RANGE(loadingListEntry, 0, 999);
    FCB_READ_ENUM(loadingDeck);
    FCB_READ_INTEGER_RANGE_LIST(carrierNum, 1, 32000);
    FCB_READ_IA5_LIST(carrierIA5);
    // A single mandatory tariff, not an optional list as in ReservationData, so it has no presence
    // bit and is part of every encoding.
    FCB_READ_NESTED(tariff);
    FCB_READ_ENUM(priceType);
    FCB_READ_INTEGER(price);
    FCB_READ_LIST(vatDetail);
    FCB_READ_UTF8(infoText);
    FCB_READ_NESTED(extension);
}
