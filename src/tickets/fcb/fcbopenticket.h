#pragma once

#include "orvane_export.h"
#include "tickets/fcb/fcbtariff.h"

#include <QDateTime>

namespace Orvane {
namespace Fcb {

/// An open ticket between stations or in a region.
class ORVANE_EXPORT OpenTicketData : public ExtensibleSequence<38>
{
    Q_GADGET
    FCB_OPTIONAL(int, referenceNum, 37)
    FCB_OPTIONAL(QByteArray, referenceIA5, 36)
    FCB_OPTIONAL(int, productOwnerNum, 35)
    FCB_OPTIONAL(QByteArray, productOwnerIA5, 34)
    FCB_OPTIONAL(int, productIdNum, 33)
    FCB_OPTIONAL(QByteArray, productIdIA5, 32)
    FCB_OPTIONAL(int, extIssuerId, 31)
    FCB_OPTIONAL(int, issuerAutorizationId, 30)
    FCB_MANDATORY(bool, returnIncluded)
    FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 29, stationUIC)
    FCB_OPTIONAL(int, fromStationNum, 28)
    FCB_OPTIONAL(QByteArray, fromStationIA5, 27)
    FCB_OPTIONAL(int, toStationNum, 26)
    FCB_OPTIONAL(QByteArray, toStationIA5, 25)
    FCB_OPTIONAL(QString, fromStationNameUTF8, 24)
    FCB_OPTIONAL(QString, toStationNameUTF8, 23)
    FCB_OPTIONAL(QString, validRegionDesc, 22)
    FCB_OPTIONAL(QList<Orvane::Fcb::RegionalValidityType>, validRegion, 21)
    FCB_OPTIONAL(Orvane::Fcb::ReturnRouteDescriptionType, returnDescription, 20)
    FCB_DEFAULT(int, validFromDay, 19, 0)
    FCB_OPTIONAL(int, validFromTime, 18)
    FCB_OPTIONAL(int, validFromUTCOffset, 17)
    FCB_DEFAULT(int, validUntilDay, 16, 0)
    FCB_OPTIONAL(int, validUntilTime, 15)
    FCB_OPTIONAL(int, validUntilUTCOffset, 14)
    FCB_OPTIONAL(QList<int>, activatedDay, 13)
    FCB_DEFAULT(Orvane::Fcb::TravelClassType, classCode, 12, second)
    FCB_OPTIONAL(QByteArray, serviceLevel, 11)
    FCB_OPTIONAL(QList<int>, carrierNum, 10)
    FCB_OPTIONAL(QByteArrayList, carrierIA5, 9)
    FCB_OPTIONAL(QList<int>, includedServiceBrands, 8)
    FCB_OPTIONAL(QList<int>, excludedServiceBrands, 7)
    FCB_OPTIONAL(QList<Orvane::Fcb::TariffType>, tariffs, 6)
    FCB_OPTIONAL(int, price, 5)
    FCB_OPTIONAL(QList<Orvane::Fcb::VatDetailType>, vatDetail, 4)
    FCB_OPTIONAL(QString, infoText, 3)
    FCB_OPTIONAL(QList<Orvane::Fcb::IncludedOpenTicketType>, includedAddOns, 2)
    FCB_OPTIONAL(Orvane::Fcb::LuggageRestrictionType, luggage, 1)
    FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)
public:
    void decode(UPERDecoder &decoder);
    /// Start of validity, given the issuing date-time of the same payload.
    Q_INVOKABLE QDateTime validFrom(const QDateTime &issueingDateTime) const;
    /// End of validity, counted from the first day of validity; 23:59:59 without a time.
    Q_INVOKABLE QDateTime validUntil(const QDateTime &issueingDateTime) const;
};

class ORVANE_EXPORT TimeRangeType : public Sequence<0>
{
    Q_GADGET
    FCB_MANDATORY(int, fromTime)
    FCB_MANDATORY(int, untilTime)
public:
    void decode(UPERDecoder &decoder);
};

class ORVANE_EXPORT ValidityPeriodType : public Sequence<6>
{
    Q_GADGET
    FCB_DEFAULT(int, validFromDay, 5, 0)
    FCB_OPTIONAL(int, validFromTime, 4)
    FCB_OPTIONAL(int, validFromUTCOffset, 3)
    FCB_DEFAULT(int, validUntilDay, 2, 0)
    FCB_OPTIONAL(int, validUntilTime, 1)
    FCB_OPTIONAL(int, validUntilUTCOffset, 0)
public:
    void decode(UPERDecoder &decoder);
};

class ORVANE_EXPORT ValidityPeriodDetailType : public Sequence<2>
{
    Q_GADGET
    FCB_OPTIONAL(QList<Orvane::Fcb::ValidityPeriodType>, validityPeriod, 1)
    FCB_OPTIONAL(QList<Orvane::Fcb::TimeRangeType>, excludedTimeRange, 0)
public:
    void decode(UPERDecoder &decoder);
};

/// A pass over days, countries and carriers.
class ORVANE_EXPORT PassData : public ExtensibleSequence<33>
{
    Q_GADGET
    FCB_OPTIONAL(int, referenceNum, 32)
    FCB_OPTIONAL(QByteArray, referenceIA5, 31)
    FCB_OPTIONAL(int, productOwnerNum, 30)
    FCB_OPTIONAL(QByteArray, productOwnerIA5, 29)
    FCB_OPTIONAL(int, productIdNum, 28)
    FCB_OPTIONAL(QByteArray, productIdIA5, 27)
    FCB_OPTIONAL(int, passType, 26)
    FCB_OPTIONAL(QString, passDescription, 25)
    FCB_DEFAULT(Orvane::Fcb::TravelClassType, classCode, 24, second)
    FCB_DEFAULT(int, validFromDay, 23, 0)
    FCB_OPTIONAL(int, validFromTime, 22)
    FCB_OPTIONAL(int, validFromUTCOffset, 21)
    FCB_DEFAULT(int, validUntilDay, 20, 0)
    FCB_OPTIONAL(int, validUntilTime, 19)
    FCB_OPTIONAL(int, validUntilUTCOffset, 18)
    FCB_OPTIONAL(Orvane::Fcb::ValidityPeriodDetailType, validityPeriodDetails, 17)
    FCB_OPTIONAL(int, numberOfValidityDays, 16)
    FCB_OPTIONAL(int, numberOfPossibleTrips, 15)
    FCB_OPTIONAL(int, numberOfDaysOfTravel, 14)
    FCB_OPTIONAL(QList<int>, activatedDay, 13)
    FCB_OPTIONAL(QList<int>, countries, 12)
    FCB_OPTIONAL(QList<int>, includedCarrierNum, 11)
    FCB_OPTIONAL(QByteArrayList, includedCarrierIA5, 10)
    FCB_OPTIONAL(QList<int>, excludedCarrierNum, 9)
    FCB_OPTIONAL(QByteArrayList, excludedCarrierIA5, 8)
    FCB_OPTIONAL(QList<int>, includedServiceBrands, 7)
    FCB_OPTIONAL(QList<int>, excludedServiceBrands, 6)
    FCB_OPTIONAL(QList<Orvane::Fcb::RegionalValidityType>, validRegion, 5)
    FCB_OPTIONAL(QList<Orvane::Fcb::TariffType>, tariffs, 4)
    FCB_OPTIONAL(int, price, 3)
    FCB_OPTIONAL(QList<Orvane::Fcb::VatDetailType>, vatDetail, 2)
    FCB_OPTIONAL(QString, infoText, 1)
    FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)
public:
    void decode(UPERDecoder &decoder);
    /// Start of validity, given the issuing date-time of the same payload.
    Q_INVOKABLE QDateTime validFrom(const QDateTime &issueingDateTime) const;
    /// End of validity, counted from the first day of validity; 23:59:59 without a time.
    Q_INVOKABLE QDateTime validUntil(const QDateTime &issueingDateTime) const;
};

/// A voucher of a value.
class ORVANE_EXPORT VoucherData : public ExtensibleSequence<10>
{
    Q_GADGET
    FCB_OPTIONAL(QByteArray, referenceIA5, 9)
    FCB_OPTIONAL(int, referenceNum, 8)
    FCB_OPTIONAL(int, productOwnerNum, 7)
    FCB_OPTIONAL(QByteArray, productOwnerIA5, 6)
    FCB_OPTIONAL(int, productIdNum, 5)
    FCB_OPTIONAL(QByteArray, productIdIA5, 4)
    FCB_MANDATORY(int, validFromYear)
    FCB_MANDATORY(int, validFromDay)
    FCB_MANDATORY(int, validUntilYear)
    FCB_MANDATORY(int, validUntilDay)
    FCB_DEFAULT(int, value, 3, 0)
    FCB_OPTIONAL(int, type, 2)
    FCB_OPTIONAL(QString, infoText, 1)
    FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)
public:
    void decode(UPERDecoder &decoder);
};

class ORVANE_EXPORT CustomerCardData : public ExtensibleSequence<13>
{
    Q_GADGET
    FCB_OPTIONAL(Orvane::Fcb::TravelerType, customer, 12)
    FCB_OPTIONAL(QByteArray, cardIdIA5, 11)
    FCB_OPTIONAL(int, cardIdNum, 10)
    FCB_MANDATORY(int, validFromYear)
    FCB_OPTIONAL(int, validFromDay, 9)
    FCB_DEFAULT(int, validUntilYear, 8, 0)
    FCB_OPTIONAL(int, validUntilDay, 7)
    FCB_OPTIONAL(Orvane::Fcb::TravelClassType, classCode, 6)
    FCB_OPTIONAL(int, cardType, 5)
    FCB_OPTIONAL(QString, cardTypeDescr, 4)
    FCB_OPTIONAL(int, customerStatus, 3)
    FCB_OPTIONAL(QByteArray, customerStatusDescr, 2)
    FCB_OPTIONAL(QList<int>, includedServices, 1)
    FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)
public:
    void decode(UPERDecoder &decoder);
};

} // namespace Fcb
} // namespace Orvane
