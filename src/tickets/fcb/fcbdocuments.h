/*
 * Holds the decoded form of six document types as Qt gadgets, whose members can be read by name as
 * constant properties. A component line yields the member, its bit number and its property, and
 * decode() uses that number to see whether the component was sent. The argument of
 * ExtensibleSequence is the size of the bitmap, and within each class the bits count down to 0 in
 * declaration order. An object is constructed, decoded once and then read. TicketLinkType appears
 * in lists of ControlData and DelayConfirmation; the other types can be the ticket of a
 * DocumentData.
 */
#pragma once

#include "orvane_export.h"
#include "tickets/fcb/fcbtariff.h"

// Last: the FCB headers above undefine the component macros at their end.
#include "tickets/fcb/fcbcomponents.h"

namespace Orvane {
namespace Fcb {

/// The countermark of one member of a group travelling on a group ticket.
class ORVANE_EXPORT CountermarkData : public ExtensibleSequence<31>
{
    // Q_GADGET ends in a private section, so the label after it is needed to make the components
    // public; the component macros set no access themselves.
    Q_GADGET
public:
    // Mandatory lines take no bit: ticketReferenceNum has 23 and stationCodeTable, three mandatory
    // lines later, has 22. Using a bit twice declares presenceBit() twice, and a gap or a bit
    // beyond the bitmap fails a static_assert. Two swapped bits still compile, but each component
    // then follows the other's flag.
    ORVANE_FCB_OPTIONAL(QByteArray, referenceIA5, 30)
    ORVANE_FCB_OPTIONAL(int, referenceNum, 29)
    ORVANE_FCB_OPTIONAL(int, productOwnerNum, 28)
    ORVANE_FCB_OPTIONAL(QByteArray, productOwnerIA5, 27)
    ORVANE_FCB_OPTIONAL(int, productIdNum, 26)
    ORVANE_FCB_OPTIONAL(QByteArray, productIdIA5, 25)
    ORVANE_FCB_OPTIONAL(QByteArray, ticketReferenceIA5, 24)
    ORVANE_FCB_OPTIONAL(int, ticketReferenceNum, 23)
    ORVANE_FCB_MANDATORY(int, numberOfCountermark)
    ORVANE_FCB_MANDATORY(int, totalOfCountermarks)
    ORVANE_FCB_MANDATORY(QString, groupName)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 22, stationUIC)
    ORVANE_FCB_OPTIONAL(int, fromStationNum, 21)
    ORVANE_FCB_OPTIONAL(QByteArray, fromStationIA5, 20)
    ORVANE_FCB_OPTIONAL(int, toStationNum, 19)
    ORVANE_FCB_OPTIONAL(QByteArray, toStationIA5, 18)
    ORVANE_FCB_OPTIONAL(QString, fromStationNameUTF8, 17)
    ORVANE_FCB_OPTIONAL(QString, toStationNameUTF8, 16)
    ORVANE_FCB_OPTIONAL(QString, validRegionDesc, 15)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::RegionalValidityType>, validRegion, 14)
    ORVANE_FCB_MANDATORY(bool, returnIncluded)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::ReturnRouteDescriptionType, returnDescription, 13)
    ORVANE_FCB_DEFAULT(int, validFromDay, 12, 0)
    ORVANE_FCB_OPTIONAL(int, validFromTime, 11)
    ORVANE_FCB_OPTIONAL(int, validFromUTCOffset, 10)
    ORVANE_FCB_DEFAULT(int, validUntilDay, 9, 0)
    ORVANE_FCB_OPTIONAL(int, validUntilTime, 8)
    ORVANE_FCB_OPTIONAL(int, validUntilUTCOffset, 7)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::TravelClassType, classCode, 6, second)
    ORVANE_FCB_OPTIONAL(QList<int>, carrierNum, 5)
    ORVANE_FCB_OPTIONAL(QByteArrayList, carrierIA5, 4)
    ORVANE_FCB_OPTIONAL(QList<int>, includedServiceBrands, 3)
    ORVANE_FCB_OPTIONAL(QList<int>, excludedServiceBrands, 2)
    ORVANE_FCB_OPTIONAL(QString, infoText, 1)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)

    void decode(UPERDecoder &decoder);
};

// Parking at a given ground over a range of days. Only parkingGroundId, fromParkingDate and
// location are always sent. Test the IsSet property before using an optional value: an absent
// price reads as 0, just like a price of 0.
class ORVANE_EXPORT ParkingGroundData : public ExtensibleSequence<17>
{
    Q_GADGET
public:
    // A DEFAULT component has no IsSet property, so an untilParkingDate of 0 may have been sent or
    // assumed.
    ORVANE_FCB_OPTIONAL(QByteArray, referenceIA5, 16)
    ORVANE_FCB_OPTIONAL(int, referenceNum, 15)
    ORVANE_FCB_MANDATORY(QByteArray, parkingGroundId)
    ORVANE_FCB_MANDATORY(int, fromParkingDate)
    ORVANE_FCB_DEFAULT(int, untilParkingDate, 14, 0)
    ORVANE_FCB_OPTIONAL(int, productOwnerNum, 13)
    ORVANE_FCB_OPTIONAL(QByteArray, productOwnerIA5, 12)
    ORVANE_FCB_OPTIONAL(int, productIdNum, 11)
    ORVANE_FCB_OPTIONAL(QByteArray, productIdIA5, 10)
    ORVANE_FCB_OPTIONAL(QByteArray, accessCode, 9)
    ORVANE_FCB_MANDATORY(QString, location)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 8, stationUIC)
    ORVANE_FCB_OPTIONAL(int, stationNum, 7)

    // Encoded as UTF8String despite its name.
    ORVANE_FCB_OPTIONAL(QString, stationIA5, 6)
    ORVANE_FCB_OPTIONAL(QString, specialInformation, 5)
    ORVANE_FCB_OPTIONAL(QString, entryTrack, 4)
    ORVANE_FCB_OPTIONAL(QByteArray, numberPlate, 3)
    ORVANE_FCB_OPTIONAL(int, price, 2)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::VatDetailType>, vatDetail, 1)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)

public:
    // The definition must read the components in the order declared above. A component declared
    // here but not read there still compiles, and once its bit is set, those after it are read
    // from the wrong place.
    void decode(UPERDecoder &decoder);
};

/// A FIP ticket: a number of travel days with given carriers.
class ORVANE_EXPORT FIPTicketData : public ExtensibleSequence<13>
{
    Q_GADGET
public:
    // An empty activatedDay or carrier list may be absent or sent empty; only its IsSet property
    // tells which. The default of classCode is enumerator 2, so it has to be spelled out: zero
    // initialisation would give notApplicable.
    ORVANE_FCB_OPTIONAL(QByteArray, referenceIA5, 12)
    ORVANE_FCB_OPTIONAL(int, referenceNum, 11)
    ORVANE_FCB_OPTIONAL(int, productOwnerNum, 10)
    ORVANE_FCB_OPTIONAL(QByteArray, productOwnerIA5, 9)
    ORVANE_FCB_OPTIONAL(int, productIdNum, 8)
    ORVANE_FCB_OPTIONAL(QByteArray, productIdIA5, 7)
    ORVANE_FCB_DEFAULT(int, validFromDay, 6, 0)
    ORVANE_FCB_DEFAULT(int, validUntilDay, 5, 0)
    ORVANE_FCB_OPTIONAL(QList<int>, activatedDay, 4)
    ORVANE_FCB_OPTIONAL(QList<int>, carrierNum, 3)
    ORVANE_FCB_OPTIONAL(QByteArrayList, carrierIA5, 2)
    ORVANE_FCB_MANDATORY(int, numberOfTravelDays)
    ORVANE_FCB_MANDATORY(bool, includesSupplements)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::TravelClassType, classCode, 1, second)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)

    void decode(UPERDecoder &decoder);
};

/// Passage through stations or areas over a validity period.
class ORVANE_EXPORT StationPassageData : public ExtensibleSequence<21>
{
    Q_GADGET
public:
    // Some names recur with other types: stationNum and stationIA5 are lists here but single
    // values in ParkingGroundData, which matters to code that reads properties by name. Here
    // validFromDay is mandatory and has no bit, so the numbering goes from 7 at areaNameUTF8 to 6
    // at validFromTime.
    ORVANE_FCB_OPTIONAL(QByteArray, referenceIA5, 20)
    ORVANE_FCB_OPTIONAL(int, referenceNum, 19)
    ORVANE_FCB_OPTIONAL(int, productOwnerNum, 18)
    ORVANE_FCB_OPTIONAL(QByteArray, productOwnerIA5, 17)
    ORVANE_FCB_OPTIONAL(int, productIdNum, 16)
    ORVANE_FCB_OPTIONAL(QByteArray, productIdIA5, 15)
    ORVANE_FCB_OPTIONAL(QString, productName, 14)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 13, stationUIC)
    ORVANE_FCB_OPTIONAL(QList<int>, stationNum, 12)
    ORVANE_FCB_OPTIONAL(QByteArrayList, stationIA5, 11)
    ORVANE_FCB_OPTIONAL(QList<QString>, stationNameUTF8, 10)
    ORVANE_FCB_OPTIONAL(QList<int>, areaCodeNum, 9)
    ORVANE_FCB_OPTIONAL(QByteArrayList, areaCodeIA5, 8)
    ORVANE_FCB_OPTIONAL(QList<QString>, areaNameUTF8, 7)
    ORVANE_FCB_MANDATORY(int, validFromDay)
    ORVANE_FCB_OPTIONAL(int, validFromTime, 6)
    ORVANE_FCB_OPTIONAL(int, validFromUTCOffset, 5)
    ORVANE_FCB_DEFAULT(int, validUntilDay, 4, 0)
    ORVANE_FCB_OPTIONAL(int, validUntilTime, 3)
    ORVANE_FCB_OPTIONAL(int, validUntilUTCOffset, 2)
    ORVANE_FCB_OPTIONAL(int, numberOfDaysValid, 1)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)

    void decode(UPERDecoder &decoder);
};

/// A reference from one document to another.
class ORVANE_EXPORT TicketLinkType : public ExtensibleSequence<8>
{
    Q_GADGET
public:
    // No component is mandatory, so a link with all eight bits clear is valid input: it has empty
    // references and reads as openTicket and issuedTogether.
    ORVANE_FCB_OPTIONAL(QByteArray, referenceIA5, 7)
    ORVANE_FCB_OPTIONAL(int, referenceNum, 6)
    ORVANE_FCB_OPTIONAL(QString, issuerName, 5)
    ORVANE_FCB_OPTIONAL(QByteArray, issuerPNR, 4)
    ORVANE_FCB_OPTIONAL(int, productOwnerNum, 3)
    ORVANE_FCB_OPTIONAL(QByteArray, productOwnerIA5, 2)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::TicketType, ticketType, 1, openTicket)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::LinkMode, linkMode, 0, issuedTogether)

    void decode(UPERDecoder &decoder);
};

/// A confirmation of a train delay or cancellation.
class ORVANE_EXPORT DelayConfirmation : public ExtensibleSequence<15>
{
    Q_GADGET
public:
    // Absent departure values read as 0. That lies outside the ranges of departureYear and
    // departureDay, but is midnight for departureTime and a real offset for departureUTCOffset, so
    // test their IsSet properties. A delay of 1 to 999 is sent even for a cancelled train, so
    // trainCancelled has to be looked at as well.
    ORVANE_FCB_OPTIONAL(QByteArray, referenceIA5, 14)
    ORVANE_FCB_OPTIONAL(int, referenceNum, 13)
    ORVANE_FCB_OPTIONAL(int, trainNum, 12)
    ORVANE_FCB_OPTIONAL(QByteArray, trainIA5, 11)
    ORVANE_FCB_OPTIONAL(int, departureYear, 10)
    ORVANE_FCB_OPTIONAL(int, departureDay, 9)
    ORVANE_FCB_OPTIONAL(int, departureTime, 8)
    ORVANE_FCB_OPTIONAL(int, departureUTCOffset, 7)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 6, stationUIC)
    ORVANE_FCB_OPTIONAL(int, stationNum, 5)
    ORVANE_FCB_OPTIONAL(QByteArray, stationIA5, 4)
    ORVANE_FCB_MANDATORY(int, delay)
    ORVANE_FCB_MANDATORY(bool, trainCancelled)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::ConfirmationType, confirmationType, 3, travelerDelayConfirmation)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::TicketLinkType>, affectedTickets, 2)
    ORVANE_FCB_OPTIONAL(QString, infoText, 1)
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
