/*
 * Holds the shared data behind Event, and gives code outside Event's own methods write access to
 * it.
 */
#pragma once

#include "event.h"

#include <QSharedData>

#include <limits>

namespace ZuAgenda {
class EventPrivate : public QSharedData
{
public:
    QString uid;
    QString summary;
    QString description;
    QString location;
    QUrl url;
    QDateTime dtStart;
    QDateTime dtEnd;
    bool allDay = false;
    float latitude = std::numeric_limits<float>::quiet_NaN();
    float longitude = std::numeric_limits<float>::quiet_NaN();
    Person organizer;
    QVector<Person> attendees;
    Event::Transparency transparency = Event::Opaque;
    QVector<Alarm> alarms;
    bool recurs = false;
    bool hasRecurrenceId = false;
    QVector<QPair<QByteArray, QString>> customProperties; // full names, upper case

    // Detaches first, so writes through the result reach only this event. Finish them before
    // copying the event, as a later copy shares the same data.
    static EventPrivate *get(Event &e)
    {
        e.d.detach();
        return e.d.data();
    }
};
} // namespace ZuAgenda
