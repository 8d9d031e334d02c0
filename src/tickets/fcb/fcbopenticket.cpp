/*
 * Decodes open tickets, passes, vouchers and customer cards from a UPER bit stream and works out
 * when tickets and passes are valid. The reads follow the field order of the header and carry the
 * limits that fix the width of a number, so header and reads have to change together. Ticket and
 * pass validity is stored as day offsets: validFrom counts from the issuing date and validUntil
 * from the start so found. Both classes share two templates for this, which use the decoded
 * fields, so decode has to run first.
 */
#include "fcbopenticket.h"
#include "fcbdatetime_p.h"
#include "fcbdecode_p.h"

using namespace Orvane;
using namespace Orvane::Fcb;

namespace {
// Names the seven types decoded below; the variable serves only to run the registration during
// static initialisation.
const bool typesRegistered = registerMetaTypes<OpenTicketData, TimeRangeType, ValidityPeriodType,
    ValidityPeriodDetailType, PassData, VoucherData, CustomerCardData>();

// Open tickets and passes share the meaning of their validity fields.
template <typename T> QDateTime validFromOf(const T &t, const QDateTime &issueingDateTime)
{
    // A missing start time means the beginning of the day. Presence has to be asked for, as 0 is
    // itself a valid encoded time and cannot stand for absence.
    const auto time = t.validFromTimeIsSet() ? minutesTime(t.validFromTime) : QTime(0, 0);
    // validFromDay may be -1, which puts the start before the issuing date: issued on 1 March
    // 2024, the ticket is valid from 29 February. The UTC offset travels with its presence flag
    // because an offset of 0 is not the same as none.
    return dayTimeAt(
        issueingDateTime.date().addDays(t.validFromDay), time, t.validFromUTCOffsetIsSet(), t.validFromUTCOffset);
}

// Works out the start first, since the end depends on it for its date and, when it has no UTC
// offset of its own, for that too. It therefore needs the same issueingDateTime that validFromOf
// gets.
template <typename T> QDateTime validUntilOf(const T &t, const QDateTime &issueingDateTime)
{
    const auto start = validFromOf(t, issueingDateTime);
    const auto time = t.validUntilTimeIsSet() ? minutesTime(t.validUntilTime) : QTime(23, 59, 59);
    // The days are added to the start and not to the issuing date. Issued on 10 May with
    // validFromDay 2 and validUntilDay 3, a ticket runs from 12 May to 15 May; with validUntilDay
    // 0 it ends on its first day.
    return endAt(
        start, start.date().addDays(t.validUntilDay), time, t.validUntilUTCOffsetIsSet(), t.validUntilUTCOffset);
}
} // namespace

void OpenTicketData::decode(UPERDecoder &decoder)
{
    // Has to come before the fields, because the presence bits stand first in the encoding and
    // tell which of the optional fields follow.
    readPresence(decoder);
    // An integer read without limits brings its own length in UPER, whereas the ranged reads have
    // a width that follows from their limits.
    FCB_READ_INTEGER(referenceNum);
    FCB_READ_IA5(referenceIA5);
    FCB_READ_INTEGER_RANGE(productOwnerNum, 1, 32000);
    FCB_READ_IA5(productOwnerIA5);
    FCB_READ_INTEGER_RANGE(productIdNum, 0, 32000);
    FCB_READ_IA5(productIdIA5);
    FCB_READ_INTEGER(extIssuerId);
    FCB_READ_INTEGER(issuerAutorizationId);
    FCB_READ_BOOLEAN(returnIncluded);
    FCB_READ_ENUM(stationCodeTable);
    FCB_READ_INTEGER_RANGE(fromStationNum, 1, 9999999);
    FCB_READ_IA5(fromStationIA5);
    FCB_READ_INTEGER_RANGE(toStationNum, 1, 9999999);
    FCB_READ_IA5(toStationIA5);
    FCB_READ_UTF8(fromStationNameUTF8);
    FCB_READ_UTF8(toStationNameUTF8);
    FCB_READ_UTF8(validRegionDesc);
    FCB_READ_LIST(validRegion);
    FCB_READ_NESTED(returnDescription);
    // From -1 to 700 there are 702 values, so the field takes 10 bits and is stored less its
    // minimum: day 0 as 1.
    FCB_READ_INTEGER_RANGE(validFromDay, -1, 700);
    FCB_READ_INTEGER_RANGE(validFromTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(validFromUTCOffset, -60, 60);
    FCB_READ_INTEGER_RANGE(validUntilDay, 0, 370);
    FCB_READ_INTEGER_RANGE(validUntilTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(validUntilUTCOffset, -60, 60);
    FCB_READ_INTEGER_RANGE_LIST(activatedDay, 0, 370);
    // An extensible enumeration has one more leading bit in UPER than a plain one such as
    // stationCodeTable, so the two kinds of read cannot be swapped.
    FCB_READ_ENUM_EXT(classCode);
    FCB_READ_IA5_SIZE(serviceLevel, 1, 2);
    FCB_READ_INTEGER_RANGE_LIST(carrierNum, 1, 32000);
    FCB_READ_IA5_LIST(carrierIA5);
    FCB_READ_INTEGER_RANGE_LIST(includedServiceBrands, 1, 32000);
    FCB_READ_INTEGER_RANGE_LIST(excludedServiceBrands, 1, 32000);
    FCB_READ_LIST(tariffs);
    FCB_READ_INTEGER(price);
    FCB_READ_LIST(vatDetail);
    FCB_READ_UTF8(infoText);
    FCB_READ_LIST(includedAddOns);
    FCB_READ_NESTED(luggage);
    FCB_READ_NESTED(extension);
}

QDateTime OpenTicketData::validFrom(const QDateTime &issueingDateTime) const
{
    return validFromOf(*this, issueingDateTime);
}

QDateTime OpenTicketData::validUntil(const QDateTime &issueingDateTime) const
{
    return validUntilOf(*this, issueingDateTime);
}

void TimeRangeType::decode(UPERDecoder &decoder)
{
    FCB_READ_INTEGER_RANGE(fromTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(untilTime, 0, 1440);
}

void ValidityPeriodType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    // These six reads have the same order and limits as the validity fields of OpenTicketData and
    // PassData.
    FCB_READ_INTEGER_RANGE(validFromDay, -1, 700);
    FCB_READ_INTEGER_RANGE(validFromTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(validFromUTCOffset, -60, 60);
    FCB_READ_INTEGER_RANGE(validUntilDay, 0, 370);
    FCB_READ_INTEGER_RANGE(validUntilTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(validUntilUTCOffset, -60, 60);
}

void ValidityPeriodDetailType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_LIST(validityPeriod);
    FCB_READ_LIST(excludedTimeRange);
}

void PassData::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER(referenceNum);
    FCB_READ_IA5(referenceIA5);
    FCB_READ_INTEGER_RANGE(productOwnerNum, 1, 32000);
    FCB_READ_IA5(productOwnerIA5);
    FCB_READ_INTEGER_RANGE(productIdNum, 0, 32000);
    FCB_READ_IA5(productIdIA5);
    FCB_READ_INTEGER_RANGE(passType, 1, 250);
    FCB_READ_UTF8(passDescription);
    // classCode stands before the validity fields here but after activatedDay in OpenTicketData,
    // so the reads of one class cannot be copied to the other.
    FCB_READ_ENUM_EXT(classCode);
    FCB_READ_INTEGER_RANGE(validFromDay, -1, 700);
    FCB_READ_INTEGER_RANGE(validFromTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(validFromUTCOffset, -60, 60);
    FCB_READ_INTEGER_RANGE(validUntilDay, 0, 370);
    FCB_READ_INTEGER_RANGE(validUntilTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(validUntilUTCOffset, -60, 60);
    FCB_READ_NESTED(validityPeriodDetails);
    FCB_READ_INTEGER_RANGE(numberOfValidityDays, 0, 370);
    FCB_READ_INTEGER_RANGE(numberOfPossibleTrips, 1, 250);
    FCB_READ_INTEGER_RANGE(numberOfDaysOfTravel, 1, 250);
    FCB_READ_INTEGER_RANGE_LIST(activatedDay, 0, 370);
    FCB_READ_INTEGER_RANGE_LIST(countries, 1, 250);
    FCB_READ_INTEGER_RANGE_LIST(includedCarrierNum, 1, 32000);
    FCB_READ_IA5_LIST(includedCarrierIA5);
    FCB_READ_INTEGER_RANGE_LIST(excludedCarrierNum, 1, 32000);
    FCB_READ_IA5_LIST(excludedCarrierIA5);
    FCB_READ_INTEGER_RANGE_LIST(includedServiceBrands, 1, 32000);
    FCB_READ_INTEGER_RANGE_LIST(excludedServiceBrands, 1, 32000);
    FCB_READ_LIST(validRegion);
    FCB_READ_LIST(tariffs);
    FCB_READ_INTEGER(price);
    FCB_READ_LIST(vatDetail);
    FCB_READ_UTF8(infoText);
    FCB_READ_NESTED(extension);
}

QDateTime PassData::validFrom(const QDateTime &issueingDateTime) const
{
    return validFromOf(*this, issueingDateTime);
}

QDateTime PassData::validUntil(const QDateTime &issueingDateTime) const
{
    return validUntilOf(*this, issueingDateTime);
}

void VoucherData::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    // The text reference comes before the number, the reverse of OpenTicketData and PassData.
    FCB_READ_IA5(referenceIA5);
    FCB_READ_INTEGER(referenceNum);
    FCB_READ_INTEGER_RANGE(productOwnerNum, 1, 32000);
    FCB_READ_IA5(productOwnerIA5);
    FCB_READ_INTEGER_RANGE(productIdNum, 0, 32000);
    FCB_READ_IA5(productIdIA5);
    FCB_READ_INTEGER_RANGE(validFromYear, 2016, 2269);
    FCB_READ_INTEGER_RANGE(validFromDay, 0, 370);
    FCB_READ_INTEGER_RANGE(validUntilYear, 2016, 2269);
    FCB_READ_INTEGER_RANGE(validUntilDay, 0, 370);
    FCB_READ_INTEGER(value);
    FCB_READ_INTEGER_RANGE(type, 1, 32000);
    FCB_READ_UTF8(infoText);
    FCB_READ_NESTED(extension);
}

void CustomerCardData::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_NESTED(customer);
    FCB_READ_IA5(cardIdIA5);
    FCB_READ_INTEGER(cardIdNum);
    FCB_READ_INTEGER_RANGE(validFromYear, 2016, 2269);
    FCB_READ_INTEGER_RANGE(validFromDay, 0, 370);
    // With limits of 0 to 250 this cannot be a calendar year, unlike validFromYear above and
    // validUntilYear in VoucherData.
    FCB_READ_INTEGER_RANGE(validUntilYear, 0, 250);
    FCB_READ_INTEGER_RANGE(validUntilDay, 0, 370);
    FCB_READ_ENUM_EXT(classCode);
    FCB_READ_INTEGER_RANGE(cardType, 1, 1000);
    FCB_READ_UTF8(cardTypeDescr);
    FCB_READ_INTEGER(customerStatus);
    FCB_READ_IA5(customerStatusDescr);
    FCB_READ_INTEGER_LIST(includedServices);
    FCB_READ_NESTED(extension);
}
