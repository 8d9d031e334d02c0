#pragma once

#include "datatypes.h"

#include <QDateTime>
#include <QUrl>

namespace Orvane {

class EventPrivate;

/// An event: what an event reservation is for.
class ORVANE_EXPORT Event
{
    ORVANE_BASE_GADGET(Event)
    ORVANE_PROPERTY(QString, name, setName)
    ORVANE_PROPERTY(QString, description, setDescription)
    ORVANE_PROPERTY(QUrl, image, setImage)
    ORVANE_PROPERTY(QUrl, url, setUrl)
    ORVANE_PROPERTY(QDateTime, startDate, setStartDate)
    ORVANE_PROPERTY(QDateTime, endDate, setEndDate)
    ORVANE_PROPERTY(QDateTime, doorTime, setDoorTime)
    /// The venue, a value object of any type.
    ORVANE_PROPERTY(QVariant, location, setLocation)
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Event)
