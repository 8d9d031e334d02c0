/*
 * Decodes the tariff, card, place, berth, VAT, luggage and add-on ticket types from a UPER bit
 * stream. Each decode() takes the presence bitmap through readPresence() and then visits the
 * components in encoding order, with nested types and lists leading on to further types. UPER
 * carries no tags or names, so a component read out of order or with other bounds shifts what
 * follows it. Nothing is returned: errors are recorded in the shared decoder, which the root
 * checks once the whole tree has been read.
 */
#include "fcbtariff.h"
#include "fcbdecode_p.h"

using namespace Orvane;
using namespace Orvane::Fcb;

namespace {
// Kept for its initialiser, which registers the types during static initialisation. Each class
// decoded in this file is listed, so a new one is added here too.
const bool typesRegistered
    = registerMetaTypes<SeriesDetailType, CardReferenceType, PlacesType, CompartmentDetailsType, BerthDetailData,
        TariffType, VatDetailType, IncludedOpenTicketType, RegisteredLuggageType, LuggageRestrictionType>();
} // namespace

void SeriesDetailType::decode(UPERDecoder &decoder)
{
    // Without an extension marker the type starts directly with its 3 presence bits: 101 means
    // that supplyingCarrier and series follow and offerIdentification is absent.
    readPresence(decoder);
    FCB_READ_INTEGER_RANGE(supplyingCarrier, 1, 32000);
    FCB_READ_INTEGER_RANGE(offerIdentification, 1, 99);
    FCB_READ_INTEGER(series);
}

void CardReferenceType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER_RANGE(cardIssuerNum, 1, 32000);
    FCB_READ_IA5(cardIssuerIA5);
    FCB_READ_INTEGER(cardIdNum);
    FCB_READ_IA5(cardIdIA5);
    FCB_READ_UTF8(cardName);
    FCB_READ_INTEGER(cardType);
    FCB_READ_INTEGER(leadingCardIdNum);
    FCB_READ_IA5(leadingCardIdIA5);
    FCB_READ_INTEGER(trailingCardIdNum);
    FCB_READ_IA5(trailingCardIdIA5);
}

void PlacesType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_IA5(coach);
    FCB_READ_IA5(placeString);
    FCB_READ_UTF8(placeDescription);
    FCB_READ_IA5_LIST(placeIA5);
    FCB_READ_INTEGER_RANGE_LIST(placeNum, 1, 254);
}

void CompartmentDetailsType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER_RANGE(coachType, 1, 99);
    FCB_READ_INTEGER_RANGE(compartmentType, 1, 99);
    FCB_READ_INTEGER_RANGE(specialAllocation, 1, 99);
    FCB_READ_UTF8(coachTypeDescr);
    FCB_READ_UTF8(compartmentTypeDescr);
    FCB_READ_UTF8(specialAllocationDescr);
    FCB_READ_ENUM(position);
}

void BerthDetailData::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_ENUM(berthType);
    FCB_READ_INTEGER_RANGE(numberOfBerths, 1, 999);
    // UPER puts an extension bit ahead of an extensible enum's value; reading gender with the
    // plain form used for berthType would leave the stream one bit off.
    FCB_READ_ENUM_EXT(gender);
}

void TariffType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER_RANGE(numberOfPassengers, 1, 200);
    FCB_READ_ENUM_EXT(passengerType);
    FCB_READ_INTEGER_RANGE(ageBelow, 1, 64);
    FCB_READ_INTEGER_RANGE(ageAbove, 1, 128);
    FCB_READ_INTEGER_RANGE_LIST(travelerid, 0, 254);
    // Mandatory, so it is read even when all other components are absent: the smallest tariff is
    // 13 bits, namely the extension bit, 11 presence bits and this boolean.
    FCB_READ_BOOLEAN(restrictedToCountryOfResidence);
    FCB_READ_NESTED(restrictedToRouteSection);
    FCB_READ_NESTED(seriesDataDetails);
    FCB_READ_INTEGER(tariffIdNum);
    FCB_READ_IA5(tariffIdIA5);
    FCB_READ_UTF8(tariffDesc);
    FCB_READ_LIST(reductionCard);
}

void VatDetailType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER_RANGE(country, 1, 999);
    FCB_READ_INTEGER_RANGE(percentage, 0, 999);
    FCB_READ_INTEGER(amount);
    FCB_READ_IA5(vatId);
}

void IncludedOpenTicketType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER_RANGE(productOwnerNum, 1, 32000);
    FCB_READ_IA5(productOwnerIA5);
    FCB_READ_INTEGER_RANGE(productIdNum, 0, 32000);
    FCB_READ_IA5(productIdIA5);
    FCB_READ_INTEGER(externalIssuerId);
    FCB_READ_INTEGER(issuerAutorizationId);
    FCB_READ_ENUM(stationCodeTable);
    FCB_READ_LIST(validRegion);
    // The bounds are part of the encoding: -1 to 700 is 702 values, hence 10 bits counted from the
    // lower bound, so an encoded 0 is day -1 and an encoded 1 is day 0.
    FCB_READ_INTEGER_RANGE(validFromDay, -1, 700);
    FCB_READ_INTEGER_RANGE(validFromTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(validFromUTCOffset, -60, 60);
    FCB_READ_INTEGER_RANGE(validUntilDay, 0, 370);
    FCB_READ_INTEGER_RANGE(validUntilTime, 0, 1440);
    FCB_READ_INTEGER_RANGE(validUntilUTCOffset, -60, 60);
    FCB_READ_ENUM_EXT(classCode);
    // A length of 1 to 2 takes a single bit in UPER, whereas an unbounded string starts with a
    // general length field.
    FCB_READ_IA5_SIZE(serviceLevel, 1, 2);
    FCB_READ_INTEGER_RANGE_LIST(carrierNum, 1, 32000);
    FCB_READ_IA5_LIST(carrierIA5);
    FCB_READ_INTEGER_RANGE_LIST(includedServiceBrands, 1, 32000);
    FCB_READ_INTEGER_RANGE_LIST(excludedServiceBrands, 1, 32000);
    FCB_READ_LIST(tariffs);
    FCB_READ_UTF8(infoText);
    FCB_READ_NESTED(extension);
}

void RegisteredLuggageType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_IA5(registrationId);
    FCB_READ_INTEGER_RANGE(maxWeight, 1, 99);
    FCB_READ_INTEGER_RANGE(maxSize, 1, 300);
}

void LuggageRestrictionType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER_RANGE(maxHandLuggagePieces, 0, 99);
    FCB_READ_INTEGER_RANGE(maxNonHandLuggagePieces, 0, 99);
    FCB_READ_LIST(registeredLuggage);
}
