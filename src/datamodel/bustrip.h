/*
 * Declares a value type for a bus leg, with stops, times and provider kept in a reference-counted
 * record.
 */
#pragma once

#include "datatypes.h"
#include "organization.h"
#include "place.h"

#include <QDateTime>

namespace Orvane {

// A forward declaration is enough for the record pointer in the class.
class BusTripPrivate;

/// One leg of a journey by bus.
class ORVANE_EXPORT BusTrip
{
    ORVANE_BASE_GADGET(BusTrip)
    ORVANE_PROPERTY(QString, arrivalPlatform, setArrivalPlatform)
    ORVANE_PROPERTY(Orvane::BusStation, arrivalBusStop, setArrivalBusStop)
    ORVANE_PROPERTY(QDateTime, arrivalTime, setArrivalTime)
    ORVANE_PROPERTY(QString, departurePlatform, setDeparturePlatform)
    ORVANE_PROPERTY(Orvane::BusStation, departureBusStop, setDepartureBusStop)
    ORVANE_PROPERTY(QDateTime, departureTime, setDepartureTime)
    ORVANE_PROPERTY(QString, busName, setBusName)
    ORVANE_PROPERTY(QString, busNumber, setBusNumber)
    ORVANE_PROPERTY(Orvane::Organization, provider, setProvider)
};

} // namespace Orvane

// Lets a trip travel inside a QVariant, as fillBus expects of reservationFor.
Q_DECLARE_METATYPE(Orvane::BusTrip)
