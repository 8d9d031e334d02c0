/*
 * Stores a flight's data in a record shared between copies until one is changed, and works out the
 * departure day when none was set. An explicit day wins; otherwise the departure time and then the
 * boarding time supply it.
 */
#include "flight.h"
#include "datatypes_p.h"

using namespace Orvane;

namespace Orvane {
class FlightPrivate : public QSharedData
{
public:
    QString flightNumber;
    Airline airline;
    Airport departureAirport;
    QString departureGate;
    QString departureTerminal;
    QDateTime departureTime;
    Airport arrivalAirport;
    QString arrivalTerminal;
    QDateTime arrivalTime;
    QDateTime boardingTime;
    // Invalid means no day was set, which makes departureDay() derive one at each call; nothing
    // derived is stored back.
    QDate departureDay;
};
} // namespace Orvane

ORVANE_MAKE_CLASS(Flight)
ORVANE_MAKE_PROPERTY(Flight, QString, flightNumber, setFlightNumber)
ORVANE_MAKE_PROPERTY(Flight, Airline, airline, setAirline)
ORVANE_MAKE_PROPERTY(Flight, Airport, departureAirport, setDepartureAirport)
ORVANE_MAKE_PROPERTY(Flight, QString, departureGate, setDepartureGate)
ORVANE_MAKE_PROPERTY(Flight, QString, departureTerminal, setDepartureTerminal)
ORVANE_MAKE_PROPERTY(Flight, QDateTime, departureTime, setDepartureTime)
ORVANE_MAKE_PROPERTY(Flight, Airport, arrivalAirport, setArrivalAirport)
ORVANE_MAKE_PROPERTY(Flight, QString, arrivalTerminal, setArrivalTerminal)
ORVANE_MAKE_PROPERTY(Flight, QDateTime, arrivalTime, setArrivalTime)
ORVANE_MAKE_PROPERTY(Flight, QDateTime, boardingTime, setBoardingTime)
ORVANE_MAKE_EQUALITY(Flight, &FlightPrivate::flightNumber, &FlightPrivate::airline, &FlightPrivate::departureAirport,
    &FlightPrivate::departureGate, &FlightPrivate::departureTerminal, &FlightPrivate::departureTime,
    &FlightPrivate::arrivalAirport, &FlightPrivate::arrivalTerminal, &FlightPrivate::arrivalTime,
    &FlightPrivate::boardingTime)

// A time at or before 1970 is an epoch placeholder, not a real day.
static bool hasRealDay(const QDateTime &dt)
{
    // The whole of 1970 is refused: 31 December 1970 gives false, 1 January 1971 true.
    return dt.isValid() && dt.date().year() > 1970;
}

QDate Flight::departureDay() const
{
    if (d->departureDay.isValid()) {
        return d->departureDay;
    }
    // The date as the time states it, in its own zone: a flight at 00:30+05:00 departs that day.
    if (hasRealDay(d->departureTime)) {
        return d->departureTime.date();
    }
    // With departure at 1970-01-01 and boarding at 2024-03-09 10:15, the result is 9 March 2024.
    if (hasRealDay(d->boardingTime)) {
        return d->boardingTime.date();
    }
    return {};
}

void Flight::setDepartureDay(const QDate &value)
{
    // Detaching first keeps other copies of this flight from seeing the new day. An invalid value
    // brings the derived day back.
    Internal::detach(d);
    d->departureDay = value;
}
