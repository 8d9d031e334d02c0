/*
 * Stores an event's data in a record that copies of an Event share until a setter changes one of
 * them. A setter given an equal value returns before detaching, so the copies stay shared.
 */
#include "event.h"
#include "datatypes_p.h"

using namespace Orvane;

namespace Orvane {
// A field added here takes part in equality only once it is also listed in ORVANE_MAKE_EQUALITY
// below.
class EventPrivate : public QSharedData
{
public:
    QString name;
    QString description;
    QUrl image;
    QUrl url;
    QDateTime startDate;
    QDateTime endDate;
    QDateTime doorTime;
    QVariant location;
};
} // namespace Orvane

ORVANE_MAKE_CLASS(Event)
ORVANE_MAKE_PROPERTY(Event, QString, name, setName)
ORVANE_MAKE_PROPERTY(Event, QString, description, setDescription)
ORVANE_MAKE_PROPERTY(Event, QUrl, image, setImage)
ORVANE_MAKE_PROPERTY(Event, QUrl, url, setUrl)
ORVANE_MAKE_PROPERTY(Event, QDateTime, startDate, setStartDate)
ORVANE_MAKE_PROPERTY(Event, QDateTime, endDate, setEndDate)
ORVANE_MAKE_PROPERTY(Event, QDateTime, doorTime, setDoorTime)
ORVANE_MAKE_PROPERTY(Event, QVariant, location, setLocation)
ORVANE_MAKE_EQUALITY(Event, &EventPrivate::name, &EventPrivate::description, &EventPrivate::image, &EventPrivate::url,
    &EventPrivate::startDate, &EventPrivate::endDate, &EventPrivate::doorTime, &EventPrivate::location)
