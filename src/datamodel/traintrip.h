#pragma once

#include "datatypes.h"
#include "organization.h"
#include "place.h"

#include <QDate>
#include <QDateTime>

namespace Orvane {

class TrainTripPrivate;

/// One leg of a journey by train.
class ORVANE_EXPORT TrainTrip
{
    ORVANE_BASE_GADGET(TrainTrip)
    ORVANE_PROPERTY(QString, arrivalPlatform, setArrivalPlatform)
    ORVANE_PROPERTY(Orvane::TrainStation, arrivalStation, setArrivalStation)
    ORVANE_PROPERTY(QDateTime, arrivalTime, setArrivalTime)
    ORVANE_PROPERTY(QString, departurePlatform, setDeparturePlatform)
    ORVANE_PROPERTY(Orvane::TrainStation, departureStation, setDepartureStation)
    ORVANE_PROPERTY(QDateTime, departureTime, setDepartureTime)
    ORVANE_PROPERTY(QString, trainName, setTrainName)
    ORVANE_PROPERTY(QString, trainNumber, setTrainNumber)
    ORVANE_PROPERTY(Orvane::Organization, provider, setProvider)
    /// The stored day, else the date of departureTime when its year is after 1970.
    /// The setter compares with that derived day; equality leaves the day out.
    ORVANE_PROPERTY(QDate, departureDay, setDepartureDay)
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::TrainTrip)
