/*
 * Implements the bus trip value class: a reference-counted record holds stops, platforms, times,
 * bus and operator data, and macros generate the accessors and comparison over it.
 */
#include "bustrip.h"
#include "datatypes_p.h"

using namespace Orvane;

namespace Orvane {
class BusTripPrivate : public QSharedData
{
public:
    QString arrivalPlatform;
    BusStation arrivalBusStop;
    QDateTime arrivalTime;
    QString departurePlatform;
    BusStation departureBusStop;
    QDateTime departureTime;
    QString busName;
    // The calendar summary is built from this number; busName is not used there.
    QString busNumber;
    Organization provider;
};
} // namespace Orvane

// Property lines and the equality list mirror the nine record fields, so a new field has to be
// added in all three places to be readable and to count in comparisons.
ORVANE_MAKE_CLASS(BusTrip)
ORVANE_MAKE_PROPERTY(BusTrip, QString, arrivalPlatform, setArrivalPlatform)
ORVANE_MAKE_PROPERTY(BusTrip, BusStation, arrivalBusStop, setArrivalBusStop)
ORVANE_MAKE_PROPERTY(BusTrip, QDateTime, arrivalTime, setArrivalTime)
ORVANE_MAKE_PROPERTY(BusTrip, QString, departurePlatform, setDeparturePlatform)
ORVANE_MAKE_PROPERTY(BusTrip, BusStation, departureBusStop, setDepartureBusStop)
ORVANE_MAKE_PROPERTY(BusTrip, QDateTime, departureTime, setDepartureTime)
ORVANE_MAKE_PROPERTY(BusTrip, QString, busName, setBusName)
ORVANE_MAKE_PROPERTY(BusTrip, QString, busNumber, setBusNumber)
ORVANE_MAKE_PROPERTY(BusTrip, Organization, provider, setProvider)
ORVANE_MAKE_EQUALITY(BusTrip, &BusTripPrivate::arrivalPlatform, &BusTripPrivate::arrivalBusStop,
    &BusTripPrivate::arrivalTime, &BusTripPrivate::departurePlatform, &BusTripPrivate::departureBusStop,
    &BusTripPrivate::departureTime, &BusTripPrivate::busName, &BusTripPrivate::busNumber, &BusTripPrivate::provider)
