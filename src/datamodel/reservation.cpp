/*
 * Stores the data of the reservation family and generates its accessors and equality. The private
 * classes mirror the public ones: each kind of reservation extends the common data with its own
 * fields, or with none. The macro calls then go class by class: the class, its properties if it
 * has some, its equality. The equality lists of the sub-classes name only their own fields and
 * give Reservation as the parent, so a new common field belongs in the Reservation list alone.
 */
#include "reservation.h"
#include "datatypes_p.h"

using namespace Orvane;

namespace Orvane {
class ReservationPrivate : public QSharedData
{
    // Fields stand below the macro because a class starts out private: one placed above it would
    // be private, while the equality lists further down take member pointers to the fields.
    ORVANE_PRIVATE_BASE(Reservation)
    QString reservationNumber;
    // A variant because the reserved things share no base class, e.g. Taxi and RentalCar; a reader
    // has to test the type it holds before using it.
    QVariant reservationFor;
    QVariant reservedTicket;
    // The Person sits inside a variant; NameOptimizer::optimizeNameRecursive() still reaches it,
    // because it follows variant properties too.
    QVariant underName;
    QUrl url;
    // Identifies a wallet pass only together with the serial number below.
    QString pkpassPassTypeIdentifier;
    QString pkpassSerialNumber;
    Organization provider;
    QVariantList potentialAction;
    QDateTime modifiedTime;
    QVariantList subjectOf;
    // An enum member without an initializer would be indeterminate; this way a new reservation
    // counts as confirmed until a status is set.
    Reservation::ReservationStatus reservationStatus = Reservation::ReservationConfirmed;
    ProgramMembership programMembershipUsed;
};

// Inherits the common fields, so one data object can serve the accessors of Reservation and of
// FlightReservation.
class FlightReservationPrivate : public ReservationPrivate
{
    ORVANE_PRIVATE(FlightReservation, Reservation)
    QString passengerSequenceNumber;
    // Text, since a seat such as "12A" mixes digits and letters.
    QString airplaneSeat;
    QString boardingGroup;
};

// Adds no field: the class exists for its type, and its equality lists no member of its own.
class TrainReservationPrivate : public ReservationPrivate
{
    ORVANE_PRIVATE(TrainReservation, Reservation)
};

class BusReservationPrivate : public ReservationPrivate
{
    ORVANE_PRIVATE(BusReservation, Reservation)
};

class BoatReservationPrivate : public ReservationPrivate
{
    ORVANE_PRIVATE(BoatReservation, Reservation)
};

class LodgingReservationPrivate : public ReservationPrivate
{
    ORVANE_PRIVATE(LodgingReservation, Reservation)
    QDateTime checkinTime;
    // Nothing here enforces an order between check-in and check-out; a time that was never set is
    // a null QDateTime.
    QDateTime checkoutTime;
};

class FoodEstablishmentReservationPrivate : public ReservationPrivate
{
    ORVANE_PRIVATE(FoodEstablishmentReservation, Reservation)
    QDateTime endTime;
    QDateTime startTime;
    // Starts at 0, so a party size that was never set reads as 0 and not as an indeterminate
    // value.
    int partySize = 0;
};

class EventReservationPrivate : public ReservationPrivate
{
    ORVANE_PRIVATE(EventReservation, Reservation)
};

class RentalCarReservationPrivate : public ReservationPrivate
{
    ORVANE_PRIVATE(RentalCarReservation, Reservation)
    QDateTime dropoffTime;
    QDateTime pickupTime;
    // Typed as the base class so that an airport or a station fits as well; a reader gets a Place
    // back, without accessors such as iataCode().
    Place pickupLocation;
    Place dropoffLocation;
};

class TaxiReservationPrivate : public ReservationPrivate
{
    ORVANE_PRIVATE(TaxiReservation, Reservation)
    QDateTime pickupTime;
    // There is no drop-off counterpart, neither place nor time, so the equality of a taxi
    // reservation adds just the pick-up pair.
    Place pickupLocation;
};
} // namespace Orvane

// The equality list of this class names all 13 fields of ReservationPrivate; a field added there
// needs a property and an entry in that list as well.
ORVANE_MAKE_CLASS(Reservation)
ORVANE_MAKE_PROPERTY(Reservation, QString, reservationNumber, setReservationNumber)
ORVANE_MAKE_PROPERTY(Reservation, QVariant, reservationFor, setReservationFor)
ORVANE_MAKE_PROPERTY(Reservation, QVariant, reservedTicket, setReservedTicket)
ORVANE_MAKE_PROPERTY(Reservation, QVariant, underName, setUnderName)
ORVANE_MAKE_PROPERTY(Reservation, Organization, provider, setProvider)
ORVANE_MAKE_PROPERTY(Reservation, QUrl, url, setUrl)
ORVANE_MAKE_PROPERTY(Reservation, QVariantList, potentialAction, setPotentialAction)
ORVANE_MAKE_PROPERTY(Reservation, QDateTime, modifiedTime, setModifiedTime)
ORVANE_MAKE_PROPERTY(Reservation, QVariantList, subjectOf, setSubjectOf)
ORVANE_MAKE_PROPERTY(Reservation, Reservation::ReservationStatus, reservationStatus, setReservationStatus)
ORVANE_MAKE_PROPERTY(Reservation, ProgramMembership, programMembershipUsed, setProgramMembershipUsed)
ORVANE_MAKE_PROPERTY(Reservation, QString, pkpassPassTypeIdentifier, setPkpassPassTypeIdentifier)
ORVANE_MAKE_PROPERTY(Reservation, QString, pkpassSerialNumber, setPkpassSerialNumber)
ORVANE_MAKE_EQUALITY(Reservation, &ReservationPrivate::reservationNumber, &ReservationPrivate::reservationFor,
    &ReservationPrivate::reservedTicket, &ReservationPrivate::underName, &ReservationPrivate::url,
    &ReservationPrivate::pkpassPassTypeIdentifier, &ReservationPrivate::pkpassSerialNumber,
    &ReservationPrivate::provider, &ReservationPrivate::potentialAction, &ReservationPrivate::modifiedTime,
    &ReservationPrivate::subjectOf, &ReservationPrivate::reservationStatus, &ReservationPrivate::programMembershipUsed)

ORVANE_MAKE_SUB_CLASS(FlightReservation, Reservation)
ORVANE_MAKE_PROPERTY(FlightReservation, QString, passengerSequenceNumber, setPassengerSequenceNumber)
ORVANE_MAKE_PROPERTY(FlightReservation, QString, airplaneSeat, setAirplaneSeat)
ORVANE_MAKE_PROPERTY(FlightReservation, QString, boardingGroup, setBoardingGroup)
ORVANE_MAKE_SUB_EQUALITY(FlightReservation, Reservation, &FlightReservationPrivate::passengerSequenceNumber,
    &FlightReservationPrivate::airplaneSeat, &FlightReservationPrivate::boardingGroup)

ORVANE_MAKE_SUB_CLASS(TrainReservation, Reservation)
ORVANE_MAKE_SUB_EQUALITY(TrainReservation, Reservation)
ORVANE_MAKE_SUB_CLASS(BusReservation, Reservation)
ORVANE_MAKE_SUB_EQUALITY(BusReservation, Reservation)
ORVANE_MAKE_SUB_CLASS(BoatReservation, Reservation)
ORVANE_MAKE_SUB_EQUALITY(BoatReservation, Reservation)
ORVANE_MAKE_SUB_CLASS(EventReservation, Reservation)
ORVANE_MAKE_SUB_EQUALITY(EventReservation, Reservation)

ORVANE_MAKE_SUB_CLASS(LodgingReservation, Reservation)
ORVANE_MAKE_PROPERTY(LodgingReservation, QDateTime, checkinTime, setCheckinTime)
ORVANE_MAKE_PROPERTY(LodgingReservation, QDateTime, checkoutTime, setCheckoutTime)
ORVANE_MAKE_SUB_EQUALITY(
    LodgingReservation, Reservation, &LodgingReservationPrivate::checkinTime, &LodgingReservationPrivate::checkoutTime)

ORVANE_MAKE_SUB_CLASS(FoodEstablishmentReservation, Reservation)
ORVANE_MAKE_PROPERTY(FoodEstablishmentReservation, QDateTime, endTime, setEndTime)
ORVANE_MAKE_PROPERTY(FoodEstablishmentReservation, int, partySize, setPartySize)
ORVANE_MAKE_PROPERTY(FoodEstablishmentReservation, QDateTime, startTime, setStartTime)
ORVANE_MAKE_SUB_EQUALITY(FoodEstablishmentReservation, Reservation, &FoodEstablishmentReservationPrivate::startTime,
    &FoodEstablishmentReservationPrivate::endTime, &FoodEstablishmentReservationPrivate::partySize)

ORVANE_MAKE_SUB_CLASS(RentalCarReservation, Reservation)
ORVANE_MAKE_PROPERTY(RentalCarReservation, QDateTime, dropoffTime, setDropoffTime)
ORVANE_MAKE_PROPERTY(RentalCarReservation, QDateTime, pickupTime, setPickupTime)
ORVANE_MAKE_PROPERTY(RentalCarReservation, Place, pickupLocation, setPickupLocation)
ORVANE_MAKE_PROPERTY(RentalCarReservation, Place, dropoffLocation, setDropoffLocation)
ORVANE_MAKE_SUB_EQUALITY(RentalCarReservation, Reservation, &RentalCarReservationPrivate::pickupLocation,
    &RentalCarReservationPrivate::dropoffLocation, &RentalCarReservationPrivate::pickupTime,
    &RentalCarReservationPrivate::dropoffTime)

ORVANE_MAKE_SUB_CLASS(TaxiReservation, Reservation)
ORVANE_MAKE_PROPERTY(TaxiReservation, QDateTime, pickupTime, setPickupTime)
ORVANE_MAKE_PROPERTY(TaxiReservation, Place, pickupLocation, setPickupLocation)
ORVANE_MAKE_SUB_EQUALITY(
    TaxiReservation, Reservation, &TaxiReservationPrivate::pickupLocation, &TaxiReservationPrivate::pickupTime)
