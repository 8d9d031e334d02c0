#pragma once

#include "datatypes.h"
#include "organization.h"
#include "place.h"
#include "programmembership.h"

#include <QDateTime>
#include <QUrl>
#include <QVariantList>

namespace Orvane {

class ReservationPrivate;

/// What all reservations have in common; the root of the reservation family.
class ORVANE_EXPORT Reservation
{
    ORVANE_BASE_GADGET(Reservation)
public:
    enum ReservationStatus : int {
        ReservationConfirmed = 0,
        ReservationCancelled = 1,
        ReservationHold = 2,
        ReservationPending = 3,
    };
    Q_ENUM(ReservationStatus)

    /// The booking reference.
    ORVANE_PROPERTY(QString, reservationNumber, setReservationNumber)
    /// The reserved thing (a trip, an event, a business, a car, a taxi); not checked against the class.
    ORVANE_PROPERTY(QVariant, reservationFor, setReservationFor)
    /// A Ticket.
    ORVANE_PROPERTY(QVariant, reservedTicket, setReservedTicket)
    /// The person the booking is for.
    ORVANE_PROPERTY(QVariant, underName, setUnderName)
    /// The seller or operator.
    ORVANE_PROPERTY(Orvane::Organization, provider, setProvider)
    ORVANE_PROPERTY(QUrl, url, setUrl)
    /// Action objects, each in a QVariant.
    ORVANE_PROPERTY(QVariantList, potentialAction, setPotentialAction)
    ORVANE_PROPERTY(QDateTime, modifiedTime, setModifiedTime)
    /// Documents that belong to the booking, e.g. content ids of attachments.
    ORVANE_PROPERTY(QVariantList, subjectOf, setSubjectOf)
    ORVANE_PROPERTY(Orvane::Reservation::ReservationStatus, reservationStatus, setReservationStatus)
    ORVANE_PROPERTY(Orvane::ProgramMembership, programMembershipUsed, setProgramMembershipUsed)
    /// Pass type identifier of the wallet pass that goes with the booking.
    ORVANE_PROPERTY(QString, pkpassPassTypeIdentifier, setPkpassPassTypeIdentifier)
    /// Serial number of that pass.
    ORVANE_PROPERTY(QString, pkpassSerialNumber, setPkpassSerialNumber)
};

class FlightReservationPrivate;
/// A flight reservation.
class ORVANE_EXPORT FlightReservation : public Reservation
{
    ORVANE_GADGET(FlightReservation)
    ORVANE_PROPERTY(QString, passengerSequenceNumber, setPassengerSequenceNumber)
    ORVANE_PROPERTY(QString, airplaneSeat, setAirplaneSeat)
    ORVANE_PROPERTY(QString, boardingGroup, setBoardingGroup)
};

class TrainReservationPrivate;
/// A train reservation.
class ORVANE_EXPORT TrainReservation : public Reservation
{
    ORVANE_GADGET(TrainReservation)
};

class BusReservationPrivate;
/// A bus reservation.
class ORVANE_EXPORT BusReservation : public Reservation
{
    ORVANE_GADGET(BusReservation)
};

class BoatReservationPrivate;
/// A boat or ferry reservation.
class ORVANE_EXPORT BoatReservation : public Reservation
{
    ORVANE_GADGET(BoatReservation)
};

class LodgingReservationPrivate;
/// A hotel or other lodging reservation.
class ORVANE_EXPORT LodgingReservation : public Reservation
{
    ORVANE_GADGET(LodgingReservation)
    ORVANE_PROPERTY(QDateTime, checkinTime, setCheckinTime)
    ORVANE_PROPERTY(QDateTime, checkoutTime, setCheckoutTime)
};

class FoodEstablishmentReservationPrivate;
/// A restaurant table reservation.
class ORVANE_EXPORT FoodEstablishmentReservation : public Reservation
{
    ORVANE_GADGET(FoodEstablishmentReservation)
    ORVANE_PROPERTY(QDateTime, endTime, setEndTime)
    ORVANE_PROPERTY(int, partySize, setPartySize)
    ORVANE_PROPERTY(QDateTime, startTime, setStartTime)
};

class EventReservationPrivate;
/// An event reservation.
class ORVANE_EXPORT EventReservation : public Reservation
{
    ORVANE_GADGET(EventReservation)
};

class RentalCarReservationPrivate;
/// A rental-car reservation; the locations take any place and compare as Place.
class ORVANE_EXPORT RentalCarReservation : public Reservation
{
    ORVANE_GADGET(RentalCarReservation)
    ORVANE_PROPERTY(QDateTime, dropoffTime, setDropoffTime)
    ORVANE_PROPERTY(QDateTime, pickupTime, setPickupTime)
    ORVANE_PROPERTY(Orvane::Place, pickupLocation, setPickupLocation)
    ORVANE_PROPERTY(Orvane::Place, dropoffLocation, setDropoffLocation)
};

class TaxiReservationPrivate;
/// A taxi reservation; the pick-up location takes any place and compares as Place.
class ORVANE_EXPORT TaxiReservation : public Reservation
{
    ORVANE_GADGET(TaxiReservation)
    ORVANE_PROPERTY(QDateTime, pickupTime, setPickupTime)
    ORVANE_PROPERTY(Orvane::Place, pickupLocation, setPickupLocation)
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Reservation)
Q_DECLARE_METATYPE(Orvane::FlightReservation)
Q_DECLARE_METATYPE(Orvane::TrainReservation)
Q_DECLARE_METATYPE(Orvane::BusReservation)
Q_DECLARE_METATYPE(Orvane::BoatReservation)
Q_DECLARE_METATYPE(Orvane::LodgingReservation)
Q_DECLARE_METATYPE(Orvane::FoodEstablishmentReservation)
Q_DECLARE_METATYPE(Orvane::EventReservation)
Q_DECLARE_METATYPE(Orvane::RentalCarReservation)
Q_DECLARE_METATYPE(Orvane::TaxiReservation)
