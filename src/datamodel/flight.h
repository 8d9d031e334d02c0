#pragma once

#include "datatypes.h"
#include "organization.h"
#include "place.h"

#include <QDate>
#include <QDateTime>

namespace Orvane {

class FlightPrivate;

/// A flight: what a flight reservation is for.
class ORVANE_EXPORT Flight
{
    ORVANE_BASE_GADGET(Flight)
    ORVANE_PROPERTY(QString, flightNumber, setFlightNumber)
    ORVANE_PROPERTY(Orvane::Airline, airline, setAirline)
    ORVANE_PROPERTY(Orvane::Airport, departureAirport, setDepartureAirport)
    ORVANE_PROPERTY(QString, departureGate, setDepartureGate)
    ORVANE_PROPERTY(QString, departureTerminal, setDepartureTerminal)
    ORVANE_PROPERTY(QDateTime, departureTime, setDepartureTime)
    ORVANE_PROPERTY(Orvane::Airport, arrivalAirport, setArrivalAirport)
    ORVANE_PROPERTY(QString, arrivalTerminal, setArrivalTerminal)
    ORVANE_PROPERTY(QDateTime, arrivalTime, setArrivalTime)
    ORVANE_PROPERTY(QDateTime, boardingTime, setBoardingTime)
    /// The stored day, else the date of departureTime, else of boardingTime,
    /// each only when its year is after 1970. The setter stores without comparing,
    /// and equality leaves the day out.
    ORVANE_PROPERTY(QDate, departureDay, setDepartureDay)
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Flight)
