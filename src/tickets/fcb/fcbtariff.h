/*
 * Declares the value types for tariffs, reduction cards, places, berths, VAT, luggage and included
 * tickets, whose component macros tie members to bits of the presence bitmap in the base class.
 * Bits count down from N-1 in declaration order, and mandatory components have none. The
 * declarations, the template argument and the matching decode() describe one bit layout, so they
 * have to change together. A type used as a plain member, such as SeriesDetailType in TariffType,
 * has to be defined before its user.
 */
#pragma once

#include "orvane_export.h"
#include "tickets/fcb/fcbissuing.h"
#include "tickets/fcb/fcbvalidity.h"

// Last: the FCB headers above undefine the component macros at their end.
#include "tickets/fcb/fcbcomponents.h"

namespace Orvane {
namespace Fcb {

class ORVANE_EXPORT SeriesDetailType : public Sequence<3>
{
    Q_GADGET
public:
    // The bitmap is sent in component order, so the first component has the highest bit, 2, and
    // the last has bit 0.
    ORVANE_FCB_OPTIONAL(int, supplyingCarrier, 2)
    ORVANE_FCB_OPTIONAL(int, offerIdentification, 1)
    ORVANE_FCB_OPTIONAL(int, series, 0)

    void decode(UPERDecoder &decoder);
};

/// A reduction card.
class ORVANE_EXPORT CardReferenceType : public ExtensibleSequence<10>
{
    Q_GADGET
public:
    // The number and IA5 forms of a value have separate bits and nothing here makes them
    // exclusive, so a reader has to check both.
    ORVANE_FCB_OPTIONAL(int, cardIssuerNum, 9)
    ORVANE_FCB_OPTIONAL(QByteArray, cardIssuerIA5, 8)
    ORVANE_FCB_OPTIONAL(int, cardIdNum, 7)
    ORVANE_FCB_OPTIONAL(QByteArray, cardIdIA5, 6)
    ORVANE_FCB_OPTIONAL(QString, cardName, 5)
    ORVANE_FCB_OPTIONAL(int, cardType, 4)
    ORVANE_FCB_OPTIONAL(int, leadingCardIdNum, 3)
    ORVANE_FCB_OPTIONAL(QByteArray, leadingCardIdIA5, 2)
    ORVANE_FCB_OPTIONAL(int, trailingCardIdNum, 1)
    ORVANE_FCB_OPTIONAL(QByteArray, trailingCardIdIA5, 0)

    void decode(UPERDecoder &decoder);
};

/// Seats or other places.
class ORVANE_EXPORT PlacesType : public Sequence<5>
{
    Q_GADGET
public:
    ORVANE_FCB_OPTIONAL(QByteArray, coach, 4)
    ORVANE_FCB_OPTIONAL(QByteArray, placeString, 3)
    ORVANE_FCB_OPTIONAL(QString, placeDescription, 2)
    ORVANE_FCB_OPTIONAL(QByteArrayList, placeIA5, 1)
    ORVANE_FCB_OPTIONAL(QList<int>, placeNum, 0)

    void decode(UPERDecoder &decoder);
};

// Codes and descriptions are independent components: coachType can be present without
// coachTypeDescr, and the reverse.
class ORVANE_EXPORT CompartmentDetailsType : public ExtensibleSequence<7>
{
    Q_GADGET
public:
    ORVANE_FCB_OPTIONAL(int, coachType, 6)
    ORVANE_FCB_OPTIONAL(int, compartmentType, 5)
    ORVANE_FCB_OPTIONAL(int, specialAllocation, 4)
    ORVANE_FCB_OPTIONAL(QString, coachTypeDescr, 3)
    ORVANE_FCB_OPTIONAL(QString, compartmentTypeDescr, 2)
    ORVANE_FCB_OPTIONAL(QString, specialAllocationDescr, 1)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::CompartmentPositionType, position, 0, CompartmentPositionType::unspecified)

    void decode(UPERDecoder &decoder);
};

// A number of berths of one type. Only gender has a presence bit, so the bitmap is a single bit
// for three components; when it is clear, gender is family.
class ORVANE_EXPORT BerthDetailData : public ExtensibleSequence<1>
{
    Q_GADGET
public:
    ORVANE_FCB_MANDATORY(Orvane::Fcb::BerthTypeType, berthType)
    ORVANE_FCB_MANDATORY(int, numberOfBerths)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::CompartmentGenderType, gender, 0, CompartmentGenderType::family)

    void decode(UPERDecoder &decoder);
};

// A tariff with the passengers it covers and its restrictions. There are 12 components but 11
// bits, since restrictedToCountryOfResidence is mandatory. Inserting an optional component means
// raising the template argument and moving the bits of the components before it up by one.
class ORVANE_EXPORT TariffType : public ExtensibleSequence<11>
{
    Q_GADGET
public:
    // A clear bit 10 means one passenger, not an unknown number.
    ORVANE_FCB_DEFAULT(int, numberOfPassengers, 10, 1)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::PassengerType, passengerType, 9)
    ORVANE_FCB_OPTIONAL(int, ageBelow, 8)
    ORVANE_FCB_OPTIONAL(int, ageAbove, 7)
    ORVANE_FCB_OPTIONAL(QList<int>, travelerid, 6)
    ORVANE_FCB_MANDATORY(bool, restrictedToCountryOfResidence)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::RouteSectionType, restrictedToRouteSection, 5)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::SeriesDetailType, seriesDataDetails, 4)
    ORVANE_FCB_OPTIONAL(int, tariffIdNum, 3)
    ORVANE_FCB_OPTIONAL(QByteArray, tariffIdIA5, 2)
    ORVANE_FCB_OPTIONAL(QString, tariffDesc, 1)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::CardReferenceType>, reductionCard, 0)

    void decode(UPERDecoder &decoder);
};

// VAT for one country. The smallest encoding is 22 bits: 2 presence bits, then 10 bits each for
// country (1 to 999) and percentage (0 to 999).
class ORVANE_EXPORT VatDetailType : public Sequence<2>
{
    Q_GADGET
public:
    ORVANE_FCB_MANDATORY(int, country)
    ORVANE_FCB_MANDATORY(int, percentage)
    ORVANE_FCB_OPTIONAL(int, amount, 1)
    ORVANE_FCB_OPTIONAL(QByteArray, vatId, 0)

    void decode(UPERDecoder &decoder);
};

/// An add-on ticket inside an open ticket; days, times and offsets are kept as encoded.
class ORVANE_EXPORT IncludedOpenTicketType : public ExtensibleSequence<23>
{
    Q_GADGET
public:
    // Clear bits 16, 14 and 11 stand for the defaults stationUIC, day 0 and day 0; for the other
    // components a clear bit means that no value was sent.
    ORVANE_FCB_OPTIONAL(int, productOwnerNum, 22)
    ORVANE_FCB_OPTIONAL(QByteArray, productOwnerIA5, 21)
    ORVANE_FCB_OPTIONAL(int, productIdNum, 20)
    ORVANE_FCB_OPTIONAL(QByteArray, productIdIA5, 19)
    ORVANE_FCB_OPTIONAL(int, externalIssuerId, 18)
    ORVANE_FCB_OPTIONAL(int, issuerAutorizationId, 17)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 16, stationUIC)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::RegionalValidityType>, validRegion, 15)
    ORVANE_FCB_DEFAULT(int, validFromDay, 14, 0)
    ORVANE_FCB_OPTIONAL(int, validFromTime, 13)
    ORVANE_FCB_OPTIONAL(int, validFromUTCOffset, 12)
    ORVANE_FCB_DEFAULT(int, validUntilDay, 11, 0)
    ORVANE_FCB_OPTIONAL(int, validUntilTime, 10)
    ORVANE_FCB_OPTIONAL(int, validUntilUTCOffset, 9)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::TravelClassType, classCode, 8)
    ORVANE_FCB_OPTIONAL(QByteArray, serviceLevel, 7)
    ORVANE_FCB_OPTIONAL(QList<int>, carrierNum, 6)
    ORVANE_FCB_OPTIONAL(QByteArrayList, carrierIA5, 5)
    ORVANE_FCB_OPTIONAL(QList<int>, includedServiceBrands, 4)
    ORVANE_FCB_OPTIONAL(QList<int>, excludedServiceBrands, 3)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::TariffType>, tariffs, 2)
    ORVANE_FCB_OPTIONAL(QString, infoText, 1)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)

    void decode(UPERDecoder &decoder);
};

// A registered piece of luggage. When maxWeight or maxSize is absent no limit was sent, so
// presence has to be checked before the number is used.
class ORVANE_EXPORT RegisteredLuggageType : public ExtensibleSequence<3>
{
    Q_GADGET
public:
    ORVANE_FCB_OPTIONAL(QByteArray, registrationId, 2)
    ORVANE_FCB_OPTIONAL(int, maxWeight, 1)
    ORVANE_FCB_OPTIONAL(int, maxSize, 0)

    void decode(UPERDecoder &decoder);
};

class ORVANE_EXPORT LuggageRestrictionType : public ExtensibleSequence<3>
{
    Q_GADGET
public:
    // With bits 2 and 1 clear the limits are 3 hand luggage pieces and 1 other piece. An encoded 0
    // is a real limit of no pieces, distinct from an absent component.
    ORVANE_FCB_DEFAULT(int, maxHandLuggagePieces, 2, 3)
    ORVANE_FCB_DEFAULT(int, maxNonHandLuggagePieces, 1, 1)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::RegisteredLuggageType>, registeredLuggage, 0)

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
