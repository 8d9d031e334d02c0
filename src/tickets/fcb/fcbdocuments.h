#pragma once

#include "orvane_export.h"
#include "tickets/fcb/fcbtariff.h"

namespace Orvane {
namespace Fcb {

/// The countermark of one member of a group travelling on a group ticket.
class ORVANE_EXPORT CountermarkData : public ExtensibleSequence<31>
{
    Q_GADGET
    FCB_OPTIONAL(QByteArray, referenceIA5, 30)
    FCB_OPTIONAL(int, referenceNum, 29)
    FCB_OPTIONAL(int, productOwnerNum, 28)
    FCB_OPTIONAL(QByteArray, productOwnerIA5, 27)
    FCB_OPTIONAL(int, productIdNum, 26)
    FCB_OPTIONAL(QByteArray, productIdIA5, 25)
    FCB_OPTIONAL(QByteArray, ticketReferenceIA5, 24)
    FCB_OPTIONAL(int, ticketReferenceNum, 23)
    FCB_MANDATORY(int, numberOfCountermark)
    FCB_MANDATORY(int, totalOfCountermarks)
    FCB_MANDATORY(QString, groupName)
    FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 22, stationUIC)
    FCB_OPTIONAL(int, fromStationNum, 21)
    FCB_OPTIONAL(QByteArray, fromStationIA5, 20)
    FCB_OPTIONAL(int, toStationNum, 19)
    FCB_OPTIONAL(QByteArray, toStationIA5, 18)
    FCB_OPTIONAL(QString, fromStationNameUTF8, 17)
    FCB_OPTIONAL(QString, toStationNameUTF8, 16)
    FCB_OPTIONAL(QString, validRegionDesc, 15)
    FCB_OPTIONAL(QList<Orvane::Fcb::RegionalValidityType>, validRegion, 14)
    FCB_MANDATORY(bool, returnIncluded)
    FCB_OPTIONAL(Orvane::Fcb::ReturnRouteDescriptionType, returnDescription, 13)
    FCB_DEFAULT(int, validFromDay, 12, 0)
    FCB_OPTIONAL(int, validFromTime, 11)
    FCB_OPTIONAL(int, validFromUTCOffset, 10)
    FCB_DEFAULT(int, validUntilDay, 9, 0)
    FCB_OPTIONAL(int, validUntilTime, 8)
    FCB_OPTIONAL(int, validUntilUTCOffset, 7)
    FCB_DEFAULT(Orvane::Fcb::TravelClassType, classCode, 6, second)
    FCB_OPTIONAL(QList<int>, carrierNum, 5)
    FCB_OPTIONAL(QByteArrayList, carrierIA5, 4)
    FCB_OPTIONAL(QList<int>, includedServiceBrands, 3)
    FCB_OPTIONAL(QList<int>, excludedServiceBrands, 2)
    FCB_OPTIONAL(QString, infoText, 1)
    FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)
public:
    void decode(UPERDecoder &decoder);
};

class ORVANE_EXPORT ParkingGroundData : public ExtensibleSequence<17>
{
    Q_GADGET
    FCB_OPTIONAL(QByteArray, referenceIA5, 16)
    FCB_OPTIONAL(int, referenceNum, 15)
    FCB_MANDATORY(QByteArray, parkingGroundId)
    FCB_MANDATORY(int, fromParkingDate)
    FCB_DEFAULT(int, untilParkingDate, 14, 0)
    FCB_OPTIONAL(int, productOwnerNum, 13)
    FCB_OPTIONAL(QByteArray, productOwnerIA5, 12)
    FCB_OPTIONAL(int, productIdNum, 11)
    FCB_OPTIONAL(QByteArray, productIdIA5, 10)
    FCB_OPTIONAL(QByteArray, accessCode, 9)
    FCB_MANDATORY(QString, location)
    FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 8, stationUIC)
    FCB_OPTIONAL(int, stationNum, 7)
    // Encoded as UTF8String despite its name.
    FCB_OPTIONAL(QString, stationIA5, 6)
    FCB_OPTIONAL(QString, specialInformation, 5)
    FCB_OPTIONAL(QString, entryTrack, 4)
    FCB_OPTIONAL(QByteArray, numberPlate, 3)
    FCB_OPTIONAL(int, price, 2)
    FCB_OPTIONAL(QList<Orvane::Fcb::VatDetailType>, vatDetail, 1)
    FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)
public:
    void decode(UPERDecoder &decoder);
};

/// A FIP ticket: a number of travel days with given carriers.
class ORVANE_EXPORT FIPTicketData : public ExtensibleSequence<13>
{
    Q_GADGET
    FCB_OPTIONAL(QByteArray, referenceIA5, 12)
    FCB_OPTIONAL(int, referenceNum, 11)
    FCB_OPTIONAL(int, productOwnerNum, 10)
    FCB_OPTIONAL(QByteArray, productOwnerIA5, 9)
    FCB_OPTIONAL(int, productIdNum, 8)
    FCB_OPTIONAL(QByteArray, productIdIA5, 7)
    FCB_DEFAULT(int, validFromDay, 6, 0)
    FCB_DEFAULT(int, validUntilDay, 5, 0)
    FCB_OPTIONAL(QList<int>, activatedDay, 4)
    FCB_OPTIONAL(QList<int>, carrierNum, 3)
    FCB_OPTIONAL(QByteArrayList, carrierIA5, 2)
    FCB_MANDATORY(int, numberOfTravelDays)
    FCB_MANDATORY(bool, includesSupplements)
    FCB_DEFAULT(Orvane::Fcb::TravelClassType, classCode, 1, second)
    FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)
public:
    void decode(UPERDecoder &decoder);
};

/// Passage through stations or areas over a validity period.
class ORVANE_EXPORT StationPassageData : public ExtensibleSequence<21>
{
    Q_GADGET
    FCB_OPTIONAL(QByteArray, referenceIA5, 20)
    FCB_OPTIONAL(int, referenceNum, 19)
    FCB_OPTIONAL(int, productOwnerNum, 18)
    FCB_OPTIONAL(QByteArray, productOwnerIA5, 17)
    FCB_OPTIONAL(int, productIdNum, 16)
    FCB_OPTIONAL(QByteArray, productIdIA5, 15)
    FCB_OPTIONAL(QString, productName, 14)
    FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 13, stationUIC)
    FCB_OPTIONAL(QList<int>, stationNum, 12)
    FCB_OPTIONAL(QByteArrayList, stationIA5, 11)
    FCB_OPTIONAL(QList<QString>, stationNameUTF8, 10)
    FCB_OPTIONAL(QList<int>, areaCodeNum, 9)
    FCB_OPTIONAL(QByteArrayList, areaCodeIA5, 8)
    FCB_OPTIONAL(QList<QString>, areaNameUTF8, 7)
    FCB_MANDATORY(int, validFromDay)
    FCB_OPTIONAL(int, validFromTime, 6)
    FCB_OPTIONAL(int, validFromUTCOffset, 5)
    FCB_DEFAULT(int, validUntilDay, 4, 0)
    FCB_OPTIONAL(int, validUntilTime, 3)
    FCB_OPTIONAL(int, validUntilUTCOffset, 2)
    FCB_OPTIONAL(int, numberOfDaysValid, 1)
    FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)
public:
    void decode(UPERDecoder &decoder);
};

/// A reference from one document to another.
class ORVANE_EXPORT TicketLinkType : public ExtensibleSequence<8>
{
    Q_GADGET
    FCB_OPTIONAL(QByteArray, referenceIA5, 7)
    FCB_OPTIONAL(int, referenceNum, 6)
    FCB_OPTIONAL(QString, issuerName, 5)
    FCB_OPTIONAL(QByteArray, issuerPNR, 4)
    FCB_OPTIONAL(int, productOwnerNum, 3)
    FCB_OPTIONAL(QByteArray, productOwnerIA5, 2)
    FCB_DEFAULT(Orvane::Fcb::TicketType, ticketType, 1, openTicket)
    FCB_DEFAULT(Orvane::Fcb::LinkMode, linkMode, 0, issuedTogether)
public:
    void decode(UPERDecoder &decoder);
};

/// A confirmation of a train delay or cancellation.
class ORVANE_EXPORT DelayConfirmation : public ExtensibleSequence<15>
{
    Q_GADGET
    FCB_OPTIONAL(QByteArray, referenceIA5, 14)
    FCB_OPTIONAL(int, referenceNum, 13)
    FCB_OPTIONAL(int, trainNum, 12)
    FCB_OPTIONAL(QByteArray, trainIA5, 11)
    FCB_OPTIONAL(int, departureYear, 10)
    FCB_OPTIONAL(int, departureDay, 9)
    FCB_OPTIONAL(int, departureTime, 8)
    FCB_OPTIONAL(int, departureUTCOffset, 7)
    FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 6, stationUIC)
    FCB_OPTIONAL(int, stationNum, 5)
    FCB_OPTIONAL(QByteArray, stationIA5, 4)
    FCB_MANDATORY(int, delay)
    FCB_MANDATORY(bool, trainCancelled)
    FCB_DEFAULT(Orvane::Fcb::ConfirmationType, confirmationType, 3, travelerDelayConfirmation)
    FCB_OPTIONAL(QList<Orvane::Fcb::TicketLinkType>, affectedTickets, 2)
    FCB_OPTIONAL(QString, infoText, 1)
    FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)
public:
    void decode(UPERDecoder &decoder);
};

} // namespace Fcb
} // namespace Orvane
