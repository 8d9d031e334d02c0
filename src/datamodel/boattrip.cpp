/*
 * Implements the boat trip value class from one shared record and macro-generated accessors and
 * comparison.
 */
#include "boattrip.h"
#include "datatypes_p.h"

using namespace Orvane;

namespace Orvane {
class BoatTripPrivate : public QSharedData
{
public:
    QString name;
    BoatTerminal arrivalBoatTerminal;
    QDateTime arrivalTime;
    BoatTerminal departureBoatTerminal;
    QDateTime departureTime;
};
} // namespace Orvane

// Each field of the record appears once as a property and once in the equality list; one left out
// of the list would let differing trips compare equal.
ORVANE_MAKE_CLASS(BoatTrip)
ORVANE_MAKE_PROPERTY(BoatTrip, QString, name, setName)
ORVANE_MAKE_PROPERTY(BoatTrip, BoatTerminal, arrivalBoatTerminal, setArrivalBoatTerminal)
ORVANE_MAKE_PROPERTY(BoatTrip, QDateTime, arrivalTime, setArrivalTime)
ORVANE_MAKE_PROPERTY(BoatTrip, BoatTerminal, departureBoatTerminal, setDepartureBoatTerminal)
ORVANE_MAKE_PROPERTY(BoatTrip, QDateTime, departureTime, setDepartureTime)
ORVANE_MAKE_EQUALITY(BoatTrip, &BoatTripPrivate::name, &BoatTripPrivate::arrivalBoatTerminal,
    &BoatTripPrivate::arrivalTime, &BoatTripPrivate::departureBoatTerminal, &BoatTripPrivate::departureTime)
