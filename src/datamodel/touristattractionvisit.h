#pragma once

#include "datatypes.h"
#include "place.h"

#include <QDateTime>

namespace Orvane {

class TouristAttractionVisitPrivate;

/// A visit to a tourist attraction between two times.
class ORVANE_EXPORT TouristAttractionVisit
{
    ORVANE_BASE_GADGET(TouristAttractionVisit)
    ORVANE_PROPERTY(Orvane::TouristAttraction, touristAttraction, setTouristAttraction)
    /// Start of the visit.
    ORVANE_PROPERTY(QDateTime, arrivalTime, setArrivalTime)
    /// End of the visit.
    ORVANE_PROPERTY(QDateTime, departureTime, setDepartureTime)
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::TouristAttractionVisit)
