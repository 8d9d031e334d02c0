/*
 * Declares the records for a reservation on a train and for a car carried on one. A decode method
 * fills the fields in the order they are declared, and the number of an optional or defaulted
 * field is its place in the presence bits, highest first. The two classes share many field names,
 * yet positions, bits and some types differ, so neither can stand in for the other. Only
 * ReservationData turns its relative days into date-times, for which the caller passes in the
 * issuing date-time of the ticket.
 */
#pragma once

#include "orvane_export.h"
#include "tickets/fcb/fcbtariff.h"

#include <QDateTime>

// Last: the FCB headers above undefine the component macros at their end.
#include "tickets/fcb/fcbcomponents.h"

namespace Orvane {
namespace Fcb {

/// A reservation on one train: seat, couchette, berth or car carriage.
class ORVANE_EXPORT ReservationData : public ExtensibleSequence<43>
{
    // Q_GADGET gives the class a meta-object without making it a QObject, so it stays a plain
    // value while its Q_INVOKABLE methods can be called by name at run time.
    Q_GADGET
public:
    // The numbers run from 42 to 0 and pass over departureTime, the only mandatory field:
    // toStationNameUTF8 has 23 and departureUTCOffset 22. departureDate and arrivalDate are day
    // counts that default to 0, so a reservation encoding neither leaves on the issuing day and
    // arrives on the day it leaves. A defaulted field always has a usable value, for example seat
    // for service, whereas an optional one such as price or arrivalTime has to be checked for
    // presence first. Places, additional places and bicycle places share the type PlacesType but
    // are independent of one another.
    ORVANE_FCB_OPTIONAL(int, trainNum, 42)
    ORVANE_FCB_OPTIONAL(QByteArray, trainIA5, 41)
    ORVANE_FCB_DEFAULT(int, departureDate, 40, 0)
    ORVANE_FCB_OPTIONAL(QByteArray, referenceIA5, 39)
    ORVANE_FCB_OPTIONAL(int, referenceNum, 38)
    ORVANE_FCB_OPTIONAL(int, productOwnerNum, 37)
    ORVANE_FCB_OPTIONAL(QByteArray, productOwnerIA5, 36)
    ORVANE_FCB_OPTIONAL(int, productIdNum, 35)
    ORVANE_FCB_OPTIONAL(QByteArray, productIdIA5, 34)
    ORVANE_FCB_OPTIONAL(int, serviceBrand, 33)
    ORVANE_FCB_OPTIONAL(QString, serviceBrandAbrUTF8, 32)
    ORVANE_FCB_OPTIONAL(QString, serviceBrandNameUTF8, 31)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::ServiceType, service, 30, seat)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 29, stationUICReservation)
    ORVANE_FCB_OPTIONAL(int, fromStationNum, 28)
    ORVANE_FCB_OPTIONAL(QByteArray, fromStationIA5, 27)
    ORVANE_FCB_OPTIONAL(int, toStationNum, 26)
    ORVANE_FCB_OPTIONAL(QByteArray, toStationIA5, 25)
    ORVANE_FCB_OPTIONAL(QString, fromStationNameUTF8, 24)
    ORVANE_FCB_OPTIONAL(QString, toStationNameUTF8, 23)
    ORVANE_FCB_MANDATORY(int, departureTime)
    ORVANE_FCB_OPTIONAL(int, departureUTCOffset, 22)
    ORVANE_FCB_DEFAULT(int, arrivalDate, 21, 0)
    ORVANE_FCB_OPTIONAL(int, arrivalTime, 20)
    ORVANE_FCB_OPTIONAL(int, arrivalUTCOffset, 19)
    ORVANE_FCB_OPTIONAL(QList<int>, carrierNum, 18)
    ORVANE_FCB_OPTIONAL(QByteArrayList, carrierIA5, 17)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::TravelClassType, classCode, 16, second)
    ORVANE_FCB_OPTIONAL(QByteArray, serviceLevel, 15)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::PlacesType, places, 14)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::PlacesType, additionalPlaces, 13)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::PlacesType, bicyclePlaces, 12)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::CompartmentDetailsType, compartmentDetails, 11)
    ORVANE_FCB_DEFAULT(int, numberOfOverbooked, 10, 0)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::BerthDetailData>, berth, 9)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::TariffType>, tariffs, 8)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::PriceTypeType, priceType, 7, travelPrice)
    ORVANE_FCB_OPTIONAL(int, price, 6)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::VatDetailType>, vatDetail, 5)
    ORVANE_FCB_DEFAULT(int, typeOfSupplement, 4, 0)
    ORVANE_FCB_DEFAULT(int, numberOfSupplements, 3, 0)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::LuggageRestrictionType, luggage, 2)
    ORVANE_FCB_OPTIONAL(QString, infoText, 1)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)

    void decode(UPERDecoder &decoder);
    /// The departure, given the issuing date-time of the same payload; at a fixed offset from UTC when the
    /// reservation has one, otherwise in local time.
    Q_INVOKABLE QDateTime departureDateTime(const QDateTime &issueingDateTime) const;
    /// The arrival, counted from the departure date; null without an arrival time. Takes the departure's offset
    /// when it has none of its own.
    Q_INVOKABLE QDateTime arrivalDateTime(const QDateTime &issueingDateTime) const;
};

/// The carriage of a car on a car-carrying train; loading dates, times and offset are kept as encoded.
class ORVANE_EXPORT CarCarriageReservationData : public ExtensibleSequence<42>
{
    Q_GADGET
public:
    // The numbers run from 41 to 0; carCategory, textileRoof and tariff are mandatory and have
    // none. There is no departure or arrival here, only a loading window: beginLoadingDate
    // defaults to 0, and the two times and the offset may each be absent, so a caller that builds
    // date-times from them has to check presence first. Both times go with the one
    // loadingUTCOffset, and no separate date is given for the end. coach and place are plain byte
    // strings, where ReservationData uses PlacesType. loadingDeck falls back to upper and
    // roofRackType to norack when they are not encoded.
    ORVANE_FCB_OPTIONAL(int, trainNum, 41)
    ORVANE_FCB_OPTIONAL(QByteArray, trainIA5, 40)
    ORVANE_FCB_DEFAULT(int, beginLoadingDate, 39, 0)
    ORVANE_FCB_OPTIONAL(int, beginLoadingTime, 38)
    ORVANE_FCB_OPTIONAL(int, endLoadingTime, 37)
    ORVANE_FCB_OPTIONAL(int, loadingUTCOffset, 36)
    ORVANE_FCB_OPTIONAL(QByteArray, referenceIA5, 35)
    ORVANE_FCB_OPTIONAL(int, referenceNum, 34)
    ORVANE_FCB_OPTIONAL(int, productOwnerNum, 33)
    ORVANE_FCB_OPTIONAL(QByteArray, productOwnerIA5, 32)
    ORVANE_FCB_OPTIONAL(int, productIdNum, 31)
    ORVANE_FCB_OPTIONAL(QByteArray, productIdIA5, 30)
    ORVANE_FCB_OPTIONAL(int, serviceBrand, 29)
    ORVANE_FCB_OPTIONAL(QString, serviceBrandAbrUTF8, 28)
    ORVANE_FCB_OPTIONAL(QString, serviceBrandNameUTF8, 27)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 26, stationUICReservation)
    ORVANE_FCB_OPTIONAL(int, fromStationNum, 25)
    ORVANE_FCB_OPTIONAL(QByteArray, fromStationIA5, 24)
    ORVANE_FCB_OPTIONAL(int, toStationNum, 23)
    ORVANE_FCB_OPTIONAL(QByteArray, toStationIA5, 22)
    ORVANE_FCB_OPTIONAL(QString, fromStationNameUTF8, 21)
    ORVANE_FCB_OPTIONAL(QString, toStationNameUTF8, 20)
    ORVANE_FCB_OPTIONAL(QByteArray, coach, 19)
    ORVANE_FCB_OPTIONAL(QByteArray, place, 18)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::CompartmentDetailsType, compartmentDetails, 17)
    ORVANE_FCB_OPTIONAL(QByteArray, numberPlate, 16)
    ORVANE_FCB_OPTIONAL(QByteArray, trailerPlate, 15)
    ORVANE_FCB_MANDATORY(int, carCategory)
    ORVANE_FCB_OPTIONAL(int, boatCategory, 14)
    ORVANE_FCB_MANDATORY(bool, textileRoof)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::RoofRackType, roofRackType, 13, norack)
    ORVANE_FCB_OPTIONAL(int, roofRackHeight, 12)
    ORVANE_FCB_OPTIONAL(int, attachedBoats, 11)
    ORVANE_FCB_OPTIONAL(int, attachedBicycles, 10)
    ORVANE_FCB_OPTIONAL(int, attachedSurfboards, 9)
    ORVANE_FCB_OPTIONAL(int, loadingListEntry, 8)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::LoadingDeckType, loadingDeck, 7, LoadingDeckType::upper)
    ORVANE_FCB_OPTIONAL(QList<int>, carrierNum, 6)
    ORVANE_FCB_OPTIONAL(QByteArrayList, carrierIA5, 5)
    ORVANE_FCB_MANDATORY(Orvane::Fcb::TariffType, tariff)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::PriceTypeType, priceType, 4, travelPrice)
    ORVANE_FCB_OPTIONAL(int, price, 3)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::VatDetailType>, vatDetail, 2)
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
