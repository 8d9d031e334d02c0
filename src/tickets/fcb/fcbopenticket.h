/*
 * Declares the open ticket, pass, voucher and customer card records together with the validity
 * types that a pass nests. Each class is filled by its decode method, which reads the fields in
 * the order they are declared here. Tickets and passes keep their validity as day offsets, so a
 * caller first obtains the issuing date-time and then hands it to validFrom and validUntil;
 * vouchers and cards carry years instead and have no such methods. The base class matters as well:
 * an ExtensibleSequence has an extra bit ahead of its presence bits in UPER, a Sequence does not.
 */
#pragma once

#include "orvane_export.h"
#include "tickets/fcb/fcbtariff.h"

#include <QDateTime>

// Last: the FCB headers above undefine the component macros at their end.
#include "tickets/fcb/fcbcomponents.h"

namespace Orvane {
namespace Fcb {

/// An open ticket between stations or in a region.
class ORVANE_EXPORT OpenTicketData : public ExtensibleSequence<38>
{
    Q_GADGET
public:
    // Numbers run from 37 down to 0 over the optional and defaulted fields; returnIncluded is the
    // only mandatory one and has none. Many things come in a numeric and a text form, such as
    // productIdNum and productIdIA5, each with its own bit, so a reader has to check both.
    // stationCodeTable falls back to stationUIC here, while the reservation classes fall back to
    // stationUICReservation. validFromDay and validUntilDay both default to 0, so a ticket that
    // encodes neither is valid on its issuing day.
    ORVANE_FCB_OPTIONAL(int, referenceNum, 37)
    ORVANE_FCB_OPTIONAL(QByteArray, referenceIA5, 36)
    ORVANE_FCB_OPTIONAL(int, productOwnerNum, 35)
    ORVANE_FCB_OPTIONAL(QByteArray, productOwnerIA5, 34)
    ORVANE_FCB_OPTIONAL(int, productIdNum, 33)
    ORVANE_FCB_OPTIONAL(QByteArray, productIdIA5, 32)
    ORVANE_FCB_OPTIONAL(int, extIssuerId, 31)
    ORVANE_FCB_OPTIONAL(int, issuerAutorizationId, 30)
    ORVANE_FCB_MANDATORY(bool, returnIncluded)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 29, stationUIC)
    ORVANE_FCB_OPTIONAL(int, fromStationNum, 28)
    ORVANE_FCB_OPTIONAL(QByteArray, fromStationIA5, 27)
    ORVANE_FCB_OPTIONAL(int, toStationNum, 26)
    ORVANE_FCB_OPTIONAL(QByteArray, toStationIA5, 25)
    ORVANE_FCB_OPTIONAL(QString, fromStationNameUTF8, 24)
    ORVANE_FCB_OPTIONAL(QString, toStationNameUTF8, 23)
    ORVANE_FCB_OPTIONAL(QString, validRegionDesc, 22)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::RegionalValidityType>, validRegion, 21)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::ReturnRouteDescriptionType, returnDescription, 20)
    ORVANE_FCB_DEFAULT(int, validFromDay, 19, 0)
    ORVANE_FCB_OPTIONAL(int, validFromTime, 18)
    ORVANE_FCB_OPTIONAL(int, validFromUTCOffset, 17)
    ORVANE_FCB_DEFAULT(int, validUntilDay, 16, 0)
    ORVANE_FCB_OPTIONAL(int, validUntilTime, 15)
    ORVANE_FCB_OPTIONAL(int, validUntilUTCOffset, 14)
    ORVANE_FCB_OPTIONAL(QList<int>, activatedDay, 13)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::TravelClassType, classCode, 12, second)
    ORVANE_FCB_OPTIONAL(QByteArray, serviceLevel, 11)
    ORVANE_FCB_OPTIONAL(QList<int>, carrierNum, 10)
    ORVANE_FCB_OPTIONAL(QByteArrayList, carrierIA5, 9)
    ORVANE_FCB_OPTIONAL(QList<int>, includedServiceBrands, 8)
    ORVANE_FCB_OPTIONAL(QList<int>, excludedServiceBrands, 7)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::TariffType>, tariffs, 6)
    ORVANE_FCB_OPTIONAL(int, price, 5)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::VatDetailType>, vatDetail, 4)
    ORVANE_FCB_OPTIONAL(QString, infoText, 3)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::IncludedOpenTicketType>, includedAddOns, 2)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::LuggageRestrictionType, luggage, 1)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)

    void decode(UPERDecoder &decoder);
    /// Start of validity, given the issuing date-time of the same payload.
    Q_INVOKABLE QDateTime validFrom(const QDateTime &issueingDateTime) const;
    /// End of validity, counted from the first day of validity; 23:59:59 without a time.
    Q_INVOKABLE QDateTime validUntil(const QDateTime &issueingDateTime) const;
};

// A span of time within a day, used for the excluded times of ValidityPeriodDetailType. Both ends
// are mandatory, so there are no presence bits and no open-ended ranges.
class ORVANE_EXPORT TimeRangeType : public Sequence<0>
{
    Q_GADGET
public:
    ORVANE_FCB_MANDATORY(int, fromTime)
    ORVANE_FCB_MANDATORY(int, untilTime)

    void decode(UPERDecoder &decoder);
};

// One period in the list of ValidityPeriodDetailType. Its fields have the names, types and
// defaults of the validity fields in OpenTicketData and PassData, but it offers no methods that
// turn them into dates.
class ORVANE_EXPORT ValidityPeriodType : public Sequence<6>
{
    Q_GADGET
public:
    ORVANE_FCB_DEFAULT(int, validFromDay, 5, 0)
    ORVANE_FCB_OPTIONAL(int, validFromTime, 4)
    ORVANE_FCB_OPTIONAL(int, validFromUTCOffset, 3)
    ORVANE_FCB_DEFAULT(int, validUntilDay, 2, 0)
    ORVANE_FCB_OPTIONAL(int, validUntilTime, 1)
    ORVANE_FCB_OPTIONAL(int, validUntilUTCOffset, 0)

    void decode(UPERDecoder &decoder);
};

// Refines the validity of a pass by a list of periods and a list of times to leave out. Either
// list may be absent. PassData::validFrom and PassData::validUntil do not look at it, so a caller
// that needs the finer rules has to evaluate these lists itself.
class ORVANE_EXPORT ValidityPeriodDetailType : public Sequence<2>
{
    Q_GADGET
public:
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::ValidityPeriodType>, validityPeriod, 1)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::TimeRangeType>, excludedTimeRange, 0)

    void decode(UPERDecoder &decoder);
};

/// A pass over days, countries and carriers.
class ORVANE_EXPORT PassData : public ExtensibleSequence<33>
{
    Q_GADGET
public:
    // All 33 fields have a presence bit, 32 down to 0, so nothing is guaranteed to be encoded, not
    // even a reference. activatedDay, numberOfValidityDays, numberOfPossibleTrips and
    // numberOfDaysOfTravel play no part in validFrom and validUntil, which give only the outer
    // bounds of the pass. Carriers and service brands come as separate included and excluded
    // lists, where OpenTicketData has a single carrier list.
    ORVANE_FCB_OPTIONAL(int, referenceNum, 32)
    ORVANE_FCB_OPTIONAL(QByteArray, referenceIA5, 31)
    ORVANE_FCB_OPTIONAL(int, productOwnerNum, 30)
    ORVANE_FCB_OPTIONAL(QByteArray, productOwnerIA5, 29)
    ORVANE_FCB_OPTIONAL(int, productIdNum, 28)
    ORVANE_FCB_OPTIONAL(QByteArray, productIdIA5, 27)
    ORVANE_FCB_OPTIONAL(int, passType, 26)
    ORVANE_FCB_OPTIONAL(QString, passDescription, 25)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::TravelClassType, classCode, 24, second)
    ORVANE_FCB_DEFAULT(int, validFromDay, 23, 0)
    ORVANE_FCB_OPTIONAL(int, validFromTime, 22)
    ORVANE_FCB_OPTIONAL(int, validFromUTCOffset, 21)
    ORVANE_FCB_DEFAULT(int, validUntilDay, 20, 0)
    ORVANE_FCB_OPTIONAL(int, validUntilTime, 19)
    ORVANE_FCB_OPTIONAL(int, validUntilUTCOffset, 18)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::ValidityPeriodDetailType, validityPeriodDetails, 17)
    ORVANE_FCB_OPTIONAL(int, numberOfValidityDays, 16)
    ORVANE_FCB_OPTIONAL(int, numberOfPossibleTrips, 15)
    ORVANE_FCB_OPTIONAL(int, numberOfDaysOfTravel, 14)
    ORVANE_FCB_OPTIONAL(QList<int>, activatedDay, 13)
    ORVANE_FCB_OPTIONAL(QList<int>, countries, 12)
    ORVANE_FCB_OPTIONAL(QList<int>, includedCarrierNum, 11)
    ORVANE_FCB_OPTIONAL(QByteArrayList, includedCarrierIA5, 10)
    ORVANE_FCB_OPTIONAL(QList<int>, excludedCarrierNum, 9)
    ORVANE_FCB_OPTIONAL(QByteArrayList, excludedCarrierIA5, 8)
    ORVANE_FCB_OPTIONAL(QList<int>, includedServiceBrands, 7)
    ORVANE_FCB_OPTIONAL(QList<int>, excludedServiceBrands, 6)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::RegionalValidityType>, validRegion, 5)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::TariffType>, tariffs, 4)
    ORVANE_FCB_OPTIONAL(int, price, 3)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::VatDetailType>, vatDetail, 2)
    ORVANE_FCB_OPTIONAL(QString, infoText, 1)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)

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
public:
    // The four validity fields are mandatory and hold a year and a day for each end, so they can
    // be read without the issuing date. They have no number, which is why productIdIA5 with 4 is
    // followed by value with 3. A voucher that encodes no value has 0.
    ORVANE_FCB_OPTIONAL(QByteArray, referenceIA5, 9)
    ORVANE_FCB_OPTIONAL(int, referenceNum, 8)
    ORVANE_FCB_OPTIONAL(int, productOwnerNum, 7)
    ORVANE_FCB_OPTIONAL(QByteArray, productOwnerIA5, 6)
    ORVANE_FCB_OPTIONAL(int, productIdNum, 5)
    ORVANE_FCB_OPTIONAL(QByteArray, productIdIA5, 4)
    ORVANE_FCB_MANDATORY(int, validFromYear)
    ORVANE_FCB_MANDATORY(int, validFromDay)
    ORVANE_FCB_MANDATORY(int, validUntilYear)
    ORVANE_FCB_MANDATORY(int, validUntilDay)
    ORVANE_FCB_DEFAULT(int, value, 3, 0)
    ORVANE_FCB_OPTIONAL(int, type, 2)
    ORVANE_FCB_OPTIONAL(QString, infoText, 1)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)

    void decode(UPERDecoder &decoder);
};

// A customer card with its holder and validity. validFromYear is the only mandatory field.
// validUntilYear defaults to 0 and is decoded within 0 to 250, so it must not be compared with
// validFromYear as if it were a calendar year. Unlike in OpenTicketData and PassData, classCode
// has no default here: when it is absent the card states no class, and second must not be assumed.
class ORVANE_EXPORT CustomerCardData : public ExtensibleSequence<13>
{
    Q_GADGET
public:
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::TravelerType, customer, 12)
    ORVANE_FCB_OPTIONAL(QByteArray, cardIdIA5, 11)
    ORVANE_FCB_OPTIONAL(int, cardIdNum, 10)
    ORVANE_FCB_MANDATORY(int, validFromYear)
    ORVANE_FCB_OPTIONAL(int, validFromDay, 9)
    ORVANE_FCB_DEFAULT(int, validUntilYear, 8, 0)
    ORVANE_FCB_OPTIONAL(int, validUntilDay, 7)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::TravelClassType, classCode, 6)
    ORVANE_FCB_OPTIONAL(int, cardType, 5)
    ORVANE_FCB_OPTIONAL(QString, cardTypeDescr, 4)
    ORVANE_FCB_OPTIONAL(int, customerStatus, 3)
    ORVANE_FCB_OPTIONAL(QByteArray, customerStatusDescr, 2)
    ORVANE_FCB_OPTIONAL(QList<int>, includedServices, 1)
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
