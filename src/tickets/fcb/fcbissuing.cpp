/*
 * Reads the issuing and traveler parts of a ticket out of a UPER bit stream, field by field, into
 * the classes of the header. UPER has no field names or tags, so the order of the reads and the
 * limits passed with them are the format itself, and one wrong read garbles what follows. Nested
 * types go through the same decoder, TravelerData reaching TravelerType and that one
 * CustomerStatusType. From the decoded fields IssuingData also derives the date-time that relative
 * days in tickets count from.
 */
#include "fcbissuing.h"
#include "fcbdatetime_p.h"
#include "fcbdecode_p.h"

using namespace Orvane;
using namespace Orvane::Fcb;

namespace {
// Nothing here reads the value; the variable exists so that its initialiser registers the types
// during static initialisation.
const bool typesRegistered = registerMetaTypes<ExtensionData, GeoCoordinateType, DeltaCoordinate, IssuingData,
    CustomerStatusType, TravelerType, TravelerData>();
} // namespace

// Does not call readPresence: both fields are mandatory, so the encoding has no presence bits and
// begins with extensionId.
void ExtensionData::decode(UPERDecoder &decoder)
{
    FCB_READ_IA5(extensionId);
    FCB_READ_OCTETS(extensionData);
}

void GeoCoordinateType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_ENUM(geoUnit);
    FCB_READ_ENUM(coordinateSystem);
    FCB_READ_ENUM(hemisphereLongitude);
    FCB_READ_ENUM(hemisphereLatitude);
    FCB_READ_INTEGER(longitude);
    FCB_READ_INTEGER(latitude);
    FCB_READ_ENUM(accuracy);
}

void DeltaCoordinate::decode(UPERDecoder &decoder)
{
    FCB_READ_INTEGER(longitude);
    FCB_READ_INTEGER(latitude);
}

void IssuingData::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER_RANGE(securityProviderNum, 1, 32000);
    FCB_READ_IA5(securityProviderIA5);
    FCB_READ_INTEGER_RANGE(issuerNum, 1, 32000);
    FCB_READ_IA5(issuerIA5);
    // The limits set the width: 2016 to 2269 are 254 values, so 8 bits hold the year less 2016,
    // and 2024 is encoded as 8.
    FCB_READ_INTEGER_RANGE(issuingYear, 2016, 2269);
    FCB_READ_INTEGER_RANGE(issuingDay, 1, 366);
    FCB_READ_INTEGER_RANGE(issuingTime, 0, 1440);
    FCB_READ_UTF8(issuerName);
    FCB_READ_BOOLEAN(specimen);
    FCB_READ_BOOLEAN(securePaperTicket);
    FCB_READ_BOOLEAN(activated);
    FCB_READ_IA5_SIZE(currency, 3, 3);
    FCB_READ_INTEGER_RANGE(currencyFract, 1, 3);
    FCB_READ_IA5(issuerPNR);
    FCB_READ_NESTED(extension);
    FCB_READ_INTEGER(issuedOnTrainNum);
    FCB_READ_IA5(issuedOnTrainIA5);
    FCB_READ_INTEGER(issuedOnLine);
    FCB_READ_NESTED(pointOfSale);
}

QDateTime IssuingData::issueingDateTime() const
{
    // issuingDay counts from 1, hence the minus 1: day 60 of 2024 is 1 January plus 59 days, which
    // is 29 February. Day 366 of a 365-day year rolls over to 1 January of the next.
    const auto date = QDate(issuingYear, 1, 1).addDays(issuingDay - 1);
    if (issuingTimeIsSet()) {
        return QDateTime(date, minutesTime(issuingTime), Qt::UTC);
    }
    return QDateTime(date, QTime(0, 0));
}

void CustomerStatusType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER(statusProviderNum);
    FCB_READ_IA5(statusProviderIA5);
    FCB_READ_INTEGER(customerStatus);
    FCB_READ_IA5(customerStatusDescr);
}

void TravelerType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_UTF8(firstName);
    FCB_READ_UTF8(secondName);
    FCB_READ_UTF8(lastName);
    FCB_READ_IA5(idCard);
    FCB_READ_IA5(passportId);
    FCB_READ_IA5(title);
    FCB_READ_ENUM_EXT(gender);
    FCB_READ_IA5(customerIdIA5);
    FCB_READ_INTEGER(customerIdNum);
    FCB_READ_INTEGER_RANGE(yearOfBirth, 1901, 2155);
    FCB_READ_INTEGER_RANGE(dayOfBirth, 0, 370);
    FCB_READ_BOOLEAN(ticketHolder);
    FCB_READ_ENUM_EXT(passengerType);
    FCB_READ_BOOLEAN(passengerWithReducedMobility);
    FCB_READ_INTEGER_RANGE(countryOfResidence, 1, 999);
    FCB_READ_INTEGER_RANGE(countryOfPassport, 1, 999);
    FCB_READ_INTEGER_RANGE(countryOfIdCard, 1, 999);
    FCB_READ_LIST(status);
}

void TravelerData::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_LIST(traveler);
    FCB_READ_IA5_SIZE(preferredLanguage, 2, 2);
    FCB_READ_UTF8(groupName);
}
