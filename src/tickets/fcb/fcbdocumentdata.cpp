/*
 * Decodes tokens, transport documents and control data from one shared decoder: each decode()
 * takes the presence bits first and then its components in declaration order, so a line moved or
 * dropped misplaces all that follow.
 */
#include "fcbdocumentdata.h"
#include "fcbdecode_p.h"

using namespace Orvane;
using namespace Orvane::Fcb;

namespace {
const bool typesRegistered = registerMetaTypes<TokenType, DocumentData, ControlData>();
} // namespace

void TokenType::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_INTEGER(tokenProviderNum);
    FCB_READ_IA5(tokenProviderIA5);
    FCB_READ_IA5(tokenSpecification);
    FCB_READ_OCTETS(token);
}

void DocumentData::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_NESTED(token);
    // The position in this list is the CHOICE index, so index 2 yields an OpenTicketData; a new
    // alternative must not shift those already there.
    FCB_READ_CHOICE(ticket, ReservationData, CarCarriageReservationData, OpenTicketData, PassData, VoucherData,
        CustomerCardData, CountermarkData, ParkingGroundData, FIPTicketData, StationPassageData, ExtensionData,
        DelayConfirmation);
}

void ControlData::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_LIST(identificationByCardReference);
    FCB_READ_BOOLEAN(identificationByIdCard);
    FCB_READ_BOOLEAN(identificationByPassportId);
    FCB_READ_INTEGER(identificationItem);
    FCB_READ_BOOLEAN(passportValidationRequired);
    FCB_READ_BOOLEAN(onlineValidationRequired);
    FCB_READ_INTEGER_RANGE(randomDetailedValidationRequired, 0, 99);
    FCB_READ_BOOLEAN(ageCheckRequired);
    FCB_READ_BOOLEAN(reductionCardCheckRequired);
    FCB_READ_UTF8(infoText);
    FCB_READ_LIST(includedTickets);
    FCB_READ_NESTED(extension);
}
