#pragma once

#include "orvane_export.h"
#include "tickets/fcb/fcbdocuments.h"
#include "tickets/fcb/fcbopenticket.h"
#include "tickets/fcb/fcbreservation.h"

// Last: the FCB headers above undefine the component macros at their end.
#include "tickets/fcb/fcbcomponents.h"

namespace Orvane {
namespace Fcb {

class ORVANE_EXPORT TokenType : public Sequence<3>
{
    Q_GADGET
public:
    ORVANE_FCB_OPTIONAL(int, tokenProviderNum, 2)
    ORVANE_FCB_OPTIONAL(QByteArray, tokenProviderIA5, 1)
    ORVANE_FCB_OPTIONAL(QByteArray, tokenSpecification, 0)
    ORVANE_FCB_MANDATORY(QByteArray, token)

    void decode(UPERDecoder &decoder);
};

/// One transport document: ticket holds a ReservationData, CarCarriageReservationData, OpenTicketData, PassData,
/// VoucherData, CustomerCardData, CountermarkData, ParkingGroundData, FIPTicketData, StationPassageData,
/// ExtensionData or DelayConfirmation, or is null when none was decoded.
class ORVANE_EXPORT DocumentData : public ExtensibleSequence<1>
{
    Q_GADGET
public:
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::TokenType, token, 0)
    ORVANE_FCB_MANDATORY(QVariant, ticket)

    void decode(UPERDecoder &decoder);
};

/// How the holder is identified and what the inspector checks.
class ORVANE_EXPORT ControlData : public ExtensibleSequence<6>
{
    Q_GADGET
public:
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::CardReferenceType>, identificationByCardReference, 5)
    ORVANE_FCB_MANDATORY(bool, identificationByIdCard)
    ORVANE_FCB_MANDATORY(bool, identificationByPassportId)
    ORVANE_FCB_OPTIONAL(int, identificationItem, 4)
    ORVANE_FCB_MANDATORY(bool, passportValidationRequired)
    ORVANE_FCB_MANDATORY(bool, onlineValidationRequired)
    ORVANE_FCB_OPTIONAL(int, randomDetailedValidationRequired, 3)
    ORVANE_FCB_MANDATORY(bool, ageCheckRequired)
    ORVANE_FCB_MANDATORY(bool, reductionCardCheckRequired)
    ORVANE_FCB_OPTIONAL(QString, infoText, 2)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::TicketLinkType>, includedTickets, 1)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)

    void decode(UPERDecoder &decoder);
};

// moc reads an included file only once per header, so it keeps the macros for the classes that follow.
#ifndef Q_MOC_RUN
#undef ORVANE_FCB_MANDATORY
#undef ORVANE_FCB_OPTIONAL
#undef ORVANE_FCB_DEFAULT
#undef ORVANE_FCB_PRESENCE_BIT
#endif

} // namespace Fcb
} // namespace Orvane
