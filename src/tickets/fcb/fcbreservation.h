#pragma once

#include "orvane_export.h"
#include "tickets/fcb/fcbtariff.h"

#include <QDateTime>

namespace Orvane {
namespace Fcb {

/// A reservation on one train: seat, couchette, berth or car carriage.
class ORVANE_EXPORT ReservationData : public ExtensibleSequence<43>
{
    Q_GADGET
    FCB_OPTIONAL(int, trainNum, 42)
    FCB_OPTIONAL(QByteArray, trainIA5, 41)
    FCB_DEFAULT(int, departureDate, 40, 0)
    FCB_OPTIONAL(QByteArray, referenceIA5, 39)
    FCB_OPTIONAL(int, referenceNum, 38)
    FCB_OPTIONAL(int, productOwnerNum, 37)
    FCB_OPTIONAL(QByteArray, productOwnerIA5, 36)
    FCB_OPTIONAL(int, productIdNum, 35)
    FCB_OPTIONAL(QByteArray, productIdIA5, 34)
    FCB_OPTIONAL(int, serviceBrand, 33)
    FCB_OPTIONAL(QString, serviceBrandAbrUTF8, 32)
    FCB_OPTIONAL(QString, serviceBrandNameUTF8, 31)
    FCB_DEFAULT(Orvane::Fcb::ServiceType, service, 30, seat)
    FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 29, stationUICReservation)
    FCB_OPTIONAL(int, fromStationNum, 28)
    FCB_OPTIONAL(QByteArray, fromStationIA5, 27)
    FCB_OPTIONAL(int, toStationNum, 26)
    FCB_OPTIONAL(QByteArray, toStationIA5, 25)
    FCB_OPTIONAL(QString, fromStationNameUTF8, 24)
    FCB_OPTIONAL(QString, toStationNameUTF8, 23)
    FCB_MANDATORY(int, departureTime)
    FCB_OPTIONAL(int, departureUTCOffset, 22)
    FCB_DEFAULT(int, arrivalDate, 21, 0)
    FCB_OPTIONAL(int, arrivalTime, 20)
    FCB_OPTIONAL(int, arrivalUTCOffset, 19)
    FCB_OPTIONAL(QList<int>, carrierNum, 18)
    FCB_OPTIONAL(QByteArrayList, carrierIA5, 17)
    FCB_DEFAULT(Orvane::Fcb::TravelClassType, classCode, 16, second)
    FCB_OPTIONAL(QByteArray, serviceLevel, 15)
    FCB_OPTIONAL(Orvane::Fcb::PlacesType, places, 14)
    FCB_OPTIONAL(Orvane::Fcb::PlacesType, additionalPlaces, 13)
    FCB_OPTIONAL(Orvane::Fcb::PlacesType, bicyclePlaces, 12)
    FCB_OPTIONAL(Orvane::Fcb::CompartmentDetailsType, compartmentDetails, 11)
    FCB_DEFAULT(int, numberOfOverbooked, 10, 0)
    FCB_OPTIONAL(QList<Orvane::Fcb::BerthDetailData>, berth, 9)
    FCB_OPTIONAL(QList<Orvane::Fcb::TariffType>, tariffs, 8)
    FCB_DEFAULT(Orvane::Fcb::PriceTypeType, priceType, 7, travelPrice)
    FCB_OPTIONAL(int, price, 6)
    FCB_OPTIONAL(QList<Orvane::Fcb::VatDetailType>, vatDetail, 5)
    FCB_DEFAULT(int, typeOfSupplement, 4, 0)
    FCB_DEFAULT(int, numberOfSupplements, 3, 0)
    FCB_OPTIONAL(Orvane::Fcb::LuggageRestrictionType, luggage, 2)
    FCB_OPTIONAL(QString, infoText, 1)
    FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)
public:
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
    FCB_OPTIONAL(int, trainNum, 41)
    FCB_OPTIONAL(QByteArray, trainIA5, 40)
    FCB_DEFAULT(int, beginLoadingDate, 39, 0)
    FCB_OPTIONAL(int, beginLoadingTime, 38)
    FCB_OPTIONAL(int, endLoadingTime, 37)
    FCB_OPTIONAL(int, loadingUTCOffset, 36)
    FCB_OPTIONAL(QByteArray, referenceIA5, 35)
    FCB_OPTIONAL(int, referenceNum, 34)
    FCB_OPTIONAL(int, productOwnerNum, 33)
    FCB_OPTIONAL(QByteArray, productOwnerIA5, 32)
    FCB_OPTIONAL(int, productIdNum, 31)
    FCB_OPTIONAL(QByteArray, productIdIA5, 30)
    FCB_OPTIONAL(int, serviceBrand, 29)
    FCB_OPTIONAL(QString, serviceBrandAbrUTF8, 28)
    FCB_OPTIONAL(QString, serviceBrandNameUTF8, 27)
    FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 26, stationUICReservation)
    FCB_OPTIONAL(int, fromStationNum, 25)
    FCB_OPTIONAL(QByteArray, fromStationIA5, 24)
    FCB_OPTIONAL(int, toStationNum, 23)
    FCB_OPTIONAL(QByteArray, toStationIA5, 22)
    FCB_OPTIONAL(QString, fromStationNameUTF8, 21)
    FCB_OPTIONAL(QString, toStationNameUTF8, 20)
    FCB_OPTIONAL(QByteArray, coach, 19)
    FCB_OPTIONAL(QByteArray, place, 18)
    FCB_OPTIONAL(Orvane::Fcb::CompartmentDetailsType, compartmentDetails, 17)
    FCB_OPTIONAL(QByteArray, numberPlate, 16)
    FCB_OPTIONAL(QByteArray, trailerPlate, 15)
    FCB_MANDATORY(int, carCategory)
    FCB_OPTIONAL(int, boatCategory, 14)
    FCB_MANDATORY(bool, textileRoof)
    FCB_DEFAULT(Orvane::Fcb::RoofRackType, roofRackType, 13, norack)
    FCB_OPTIONAL(int, roofRackHeight, 12)
    FCB_OPTIONAL(int, attachedBoats, 11)
    FCB_OPTIONAL(int, attachedBicycles, 10)
    FCB_OPTIONAL(int, attachedSurfboards, 9)
    FCB_OPTIONAL(int, loadingListEntry, 8)
    FCB_DEFAULT(Orvane::Fcb::LoadingDeckType, loadingDeck, 7, LoadingDeckType::upper)
    FCB_OPTIONAL(QList<int>, carrierNum, 6)
    FCB_OPTIONAL(QByteArrayList, carrierIA5, 5)
    FCB_MANDATORY(Orvane::Fcb::TariffType, tariff)
    FCB_DEFAULT(Orvane::Fcb::PriceTypeType, priceType, 4, travelPrice)
    FCB_OPTIONAL(int, price, 3)
    FCB_OPTIONAL(QList<Orvane::Fcb::VatDetailType>, vatDetail, 2)
    FCB_OPTIONAL(QString, infoText, 1)
    FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 0)
public:
    void decode(UPERDecoder &decoder);
};

} // namespace Fcb
} // namespace Orvane
