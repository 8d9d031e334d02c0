#pragma once

#include "orvane_export.h"

#include <QMetaType>

namespace Orvane {

/// Types of the flexible-content payload (FCB) of rail tickets: the record "U_FLEX", in unaligned PER.
namespace Fcb {
Q_NAMESPACE_EXPORT(ORVANE_EXPORT)

// The encoding carries the index of an enumerator; an index past the last one is stored as -1, which the fixed
// underlying type makes a valid value of each enumeration.

enum GeoUnitType : int { microDegree, tenthmilliDegree, milliDegree, centiDegree, deciDegree };
Q_ENUM_NS(GeoUnitType)

enum GeoCoordinateSystemType : int { wgs84, grs80 };
Q_ENUM_NS(GeoCoordinateSystemType)

// Longitude and latitude hemispheres carry each other's enumerator names in the format itself.
enum HemisphereLongitudeType : int { north, south };
Q_ENUM_NS(HemisphereLongitudeType)

enum HemisphereLatitudeType : int { east, west };
Q_ENUM_NS(HemisphereLatitudeType)

enum GenderType : int { unspecified, female, male, other };
Q_ENUM_NS(GenderType)

enum PassengerType : int { adult, senior, child, youth, dog, bicycle, freeAddonPassenger, freeAddonChild };
Q_ENUM_NS(PassengerType)

enum CodeTableType : int {
    stationUIC,
    stationUICReservation,
    stationERA,
    localCarrierStationCodeTable,
    proprietaryIssuerStationCodeTable
};
Q_ENUM_NS(CodeTableType)

enum TravelClassType : int { notApplicable, first, second, tourist, comfort, premium, business, all };
Q_ENUM_NS(TravelClassType)

enum ServiceType : int { seat, couchette, berth, carcarriage };
Q_ENUM_NS(ServiceType)

enum class CompartmentPositionType : int { unspecified, upperLevel, lowerLevel };
Q_ENUM_NS(CompartmentPositionType)

enum BerthTypeType : int { single, special, doubleBerth, t2, t3, t4 };
Q_ENUM_NS(BerthTypeType)

enum class CompartmentGenderType : int { unspecified, family, female, male, mixed };
Q_ENUM_NS(CompartmentGenderType)

enum PriceTypeType : int { noPrice, reservationFee, supplement, travelPrice };
Q_ENUM_NS(PriceTypeType)

enum RoofRackType : int {
    norack,
    roofRailing,
    luggageRack,
    skiRack,
    boxRack,
    rackWithOneBox,
    rackWithTwoBoxes,
    bicycleRack,
    otherRack
};
Q_ENUM_NS(RoofRackType)

enum class LoadingDeckType : int { unspecified, upper, lower };
Q_ENUM_NS(LoadingDeckType)

enum ConfirmationType : int { trainDelayConfirmation, travelerDelayConfirmation, trainLinkedTicketDelay };
Q_ENUM_NS(ConfirmationType)

enum TicketType : int { openTicket, pass, reservation, carCarriageReservation };
Q_ENUM_NS(TicketType)

enum LinkMode : int { issuedTogether, onlyValidInCombination };
Q_ENUM_NS(LinkMode)

} // namespace Fcb
} // namespace Orvane
