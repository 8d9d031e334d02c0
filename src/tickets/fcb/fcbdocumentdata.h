#pragma once

#include "orvane_export.h"
#include "tickets/fcb/fcbdocuments.h"
#include "tickets/fcb/fcbopenticket.h"
#include "tickets/fcb/fcbreservation.h"

namespace Orvane {
namespace Fcb {

class ORVANE_EXPORT TokenType : public Sequence<3>
{
    Q_GADGET
    FCB_OPTIONAL(int, tokenProviderNum, 2)
    FCB_OPTIONAL(QByteArray, tokenProviderIA5, 1)
    FCB_OPTIONAL(QByteArray, tokenSpecification, 0)
    FCB_MANDATORY(QByteArray, token)
public:
    void decode(UPERDecoder &decoder);
};

/// One transport document: ticket holds a ReservationData, CarCarriageReservationData, OpenTicketData, PassData,
/// VoucherData, CustomerCardData, CountermarkData, ParkingGroundData, FIPTicketData, StationPassageData,
/// ExtensionData or DelayConfirmation, or is null when none was decoded.
class ORVANE_EXPORT DocumentData : public ExtensibleSequence<1>
{
    Q_GADGET
    FCB_OPTIONAL(Orvane::Fcb::TokenType, token, 0)
    FCB_MANDATORY(QVariant, ticket)
public:
    void decode(UPERDecoder &decoder);
};

/// How the holder is identified and what the inspector checks.
class ORVANE_EXPORT ControlData : public ExtensibleSequence<6>
{
    Q_GADGET
    FCB_OPTIONAL(QList<Orvane::Fcb::CardReferenceType>, identificationByCardReference, 5)
    FCB_MANDATORY(bool, identificationByIdCard)
    FCB_MANDATORY(bool, identificationByPassportId)
    FCB_OPTIONAL(int, identificationItem, 4)
    FCB_MANDATORY(bool, passportValidationRequired)
    FCB_MANDATORY(bool, onlineValidationRequired)
    FCB_OPTIONAL(int, randomDetailedValidationRequired, 3)
    FCB_MANDATORY(bool, ageCheckRequired)
    FCB_MANDATORY(bool, reductionCardCheckRequired)
    FCB_OPTIONAL(QString, infoText, 2)
    FCB_OPTIONAL(QList<Orvane::Fcb::TicketLinkType>, includedTickets, 1)
    FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)
public:
    void decode(UPERDecoder &decoder);
};

} // namespace Fcb
} // namespace Orvane
