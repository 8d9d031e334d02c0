/*
 * Declares a value type for a boat leg, with its terminals and times kept in a reference-counted
 * record.
 */
#pragma once

#include "datatypes.h"
#include "place.h"

#include <QDateTime>

namespace Orvane {

class BoatTripPrivate;

/// One leg of a journey by boat.
class ORVANE_EXPORT BoatTrip
{
    ORVANE_BASE_GADGET(BoatTrip)
    ORVANE_PROPERTY(QString, name, setName)
    ORVANE_PROPERTY(Orvane::BoatTerminal, arrivalBoatTerminal, setArrivalBoatTerminal)
    ORVANE_PROPERTY(QDateTime, arrivalTime, setArrivalTime)
    ORVANE_PROPERTY(Orvane::BoatTerminal, departureBoatTerminal, setDepartureBoatTerminal)
    ORVANE_PROPERTY(QDateTime, departureTime, setDepartureTime)
};

} // namespace Orvane

// Lets a trip travel inside a QVariant, as fillBoat expects of reservationFor.
Q_DECLARE_METATYPE(Orvane::BoatTrip)
