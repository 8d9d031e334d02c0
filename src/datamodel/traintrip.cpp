/*
 * Holds the data of a train journey, with macro-made accessors for all but the departure day. That
 * day is either stored or derived: departureDay() prefers a stored day and otherwise takes the
 * date of the departure time, and setDepartureDay() checks against that answer before it stores
 * anything.
 */
#include "traintrip.h"
#include "datatypes_p.h"

using namespace Orvane;

namespace Orvane {
class TrainTripPrivate : public QSharedData
{
public:
    QString arrivalPlatform;
    TrainStation arrivalStation;
    QDateTime arrivalTime;
    QString departurePlatform;
    TrainStation departureStation;
    Organization provider;
    QDateTime departureTime;
    // Invalid until a day is set that differs from the derived one.
    QDate departureDay;
    QString trainName;
    QString trainNumber;
};
} // namespace Orvane

ORVANE_MAKE_CLASS(TrainTrip)
ORVANE_MAKE_PROPERTY(TrainTrip, QString, arrivalPlatform, setArrivalPlatform)
ORVANE_MAKE_PROPERTY(TrainTrip, TrainStation, arrivalStation, setArrivalStation)
ORVANE_MAKE_PROPERTY(TrainTrip, QDateTime, arrivalTime, setArrivalTime)
ORVANE_MAKE_PROPERTY(TrainTrip, QString, departurePlatform, setDeparturePlatform)
ORVANE_MAKE_PROPERTY(TrainTrip, TrainStation, departureStation, setDepartureStation)
ORVANE_MAKE_PROPERTY(TrainTrip, QDateTime, departureTime, setDepartureTime)
ORVANE_MAKE_PROPERTY(TrainTrip, QString, trainName, setTrainName)
ORVANE_MAKE_PROPERTY(TrainTrip, QString, trainNumber, setTrainNumber)
ORVANE_MAKE_PROPERTY(TrainTrip, Organization, provider, setProvider)
ORVANE_MAKE_EQUALITY(TrainTrip, &TrainTripPrivate::arrivalPlatform, &TrainTripPrivate::arrivalStation,
    &TrainTripPrivate::arrivalTime, &TrainTripPrivate::departurePlatform, &TrainTripPrivate::departureStation,
    &TrainTripPrivate::provider, &TrainTripPrivate::departureTime, &TrainTripPrivate::trainName,
    &TrainTripPrivate::trainNumber)

QDate TrainTrip::departureDay() const
{
    // A stored day wins even if the departure time falls on another date.
    if (d->departureDay.isValid()) {
        return d->departureDay;
    }
    // A departure at or before 1970 is an epoch placeholder, not a real day.
    if (d->departureTime.isValid() && d->departureTime.date().year() > 1970) {
        return d->departureTime.date();
    }
    return {};
}

void TrainTrip::setDepartureDay(const QDate &value)
{
    // Setting the day the departure time already implies stores nothing, so the
    // day keeps following later changes of the departure time.
    if (departureDay() == value) {
        return;
    }
    // Other copies may share the data, so it is detached before the write. An invalid value gets
    // here when a day is known; it clears the stored day, and the departure time decides again.
    Internal::detach(d);
    d->departureDay = value;
}
