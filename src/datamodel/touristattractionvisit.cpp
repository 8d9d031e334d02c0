/*
 * Holds the data of a visit, an attraction with its arrival and departure times, in a shared data
 * block with macro-made accessors and comparison.
 */
#include "touristattractionvisit.h"
#include "datatypes_p.h"

using namespace Orvane;

namespace Orvane {
class TouristAttractionVisitPrivate : public QSharedData
{
public:
    TouristAttraction touristAttraction;
    QDateTime arrivalTime;
    QDateTime departureTime;
};
} // namespace Orvane

// Each member is named both as a property and in the equality list.
ORVANE_MAKE_CLASS(TouristAttractionVisit)
ORVANE_MAKE_PROPERTY(TouristAttractionVisit, TouristAttraction, touristAttraction, setTouristAttraction)
ORVANE_MAKE_PROPERTY(TouristAttractionVisit, QDateTime, arrivalTime, setArrivalTime)
ORVANE_MAKE_PROPERTY(TouristAttractionVisit, QDateTime, departureTime, setDepartureTime)
ORVANE_MAKE_EQUALITY(TouristAttractionVisit, &TouristAttractionVisitPrivate::touristAttraction,
    &TouristAttractionVisitPrivate::arrivalTime, &TouristAttractionVisitPrivate::departureTime)
