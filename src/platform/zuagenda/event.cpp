/*
 * Implements the value types of the calendar layer, with Event as a thin handle on a
 * reference-counted EventPrivate. Copying an Event copies just the pointer, and that pointer is
 * explicitly shared, so it never separates copies by itself. The setters therefore call d.detach()
 * before they write; a new setter must do the same, or it would change other copies too. Custom
 * properties sit in one flat list under upper-case full names, which customName builds for
 * reading, setting and removing alike.
 */
#include "event.h"
#include "event_p.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace ZuAgenda;

// Upper-cases both parts so that the result can be compared directly with the stored names: app
// "zu" and key "seat" give "X-ZU-SEAT".
static QByteArray customName(const QByteArray &app, const QByteArray &key)
{
    return "X-" + app.toUpper() + '-' + key.toUpper();
}

Duration::Duration(const QDateTime &start, const QDateTime &end)
{
    // With an invalid end m_seconds keeps its initial 0, so the result equals that of two
    // identical times.
    if (start.isValid() && end.isValid()) {
        const auto secs = start.secsTo(end);
        // secsTo counts in 64 bits, while an int holds about 68 years of seconds; longer spans
        // stop at the int limits instead of wrapping. From 10:00 to 09:45 on the same day gives
        // -900.
        m_seconds = int(std::clamp<qint64>(secs, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
}

// Starts enabled, unlike a default-constructed Alarm, whose m_enabled is false.
Alarm::Alarm(const Duration &startOffset, const QString &text)
    : m_startOffset(startOffset)
    , m_text(text)
    , m_enabled(true)
{ }

Event::Event()
    : d(new EventPrivate)
{ }

// Copying and destruction are defaulted here because the shared pointer needs the complete
// EventPrivate to count references and delete it, and event.h only forward-declares that class.
Event::Event(const Event &) = default;
Event::~Event() = default;
Event &Event::operator=(const Event &) = default;

// Generates a getter and a detaching setter for one field. The field in EventPrivate must bear the
// getter's name, since both use the same macro argument.
#define ZU_ACCESSOR(Type, name, setter)                                                                                \
    Type Event::name() const                                                                                           \
    {                                                                                                                  \
        return d->name;                                                                                                \
    }                                                                                                                  \
    void Event::setter(const Type &value)                                                                              \
    {                                                                                                                  \
        d.detach();                                                                                                    \
        d->name = value;                                                                                               \
    }

ZU_ACCESSOR(QString, uid, setUid)
ZU_ACCESSOR(QString, summary, setSummary)
ZU_ACCESSOR(QString, description, setDescription)
ZU_ACCESSOR(QString, location, setLocation)
ZU_ACCESSOR(QUrl, url, setUrl)
ZU_ACCESSOR(QDateTime, dtStart, setDtStart)
ZU_ACCESSOR(QDateTime, dtEnd, setDtEnd)
ZU_ACCESSOR(Person, organizer, setOrganizer)
#undef ZU_ACCESSOR

bool Event::allDay() const
{
    return d->allDay;
}

void Event::setAllDay(bool allDay)
{
    d.detach();
    d->allDay = allDay;
}

bool Event::hasGeo() const
{
    // NaN in either coordinate means no position, which is also the initial state; latitude 0 with
    // longitude 0 is a real position.
    return !std::isnan(d->latitude) && !std::isnan(d->longitude);
}

float Event::geoLatitude() const
{
    return d->latitude;
}

float Event::geoLongitude() const
{
    return d->longitude;
}

void Event::setGeo(float latitude, float longitude)
{
    d.detach();
    d->latitude = latitude;
    d->longitude = longitude;
}

QVector<Person> Event::attendees() const
{
    return d->attendees;
}

void Event::addAttendee(const Person &attendee)
{
    d.detach();
    d->attendees.push_back(attendee);
}

QVariantList Event::attendeesVariant() const
{
    // Wraps each Person in a QVariant, because the attendees property is declared as a
    // QVariantList.
    QVariantList l;
    for (const auto &a : d->attendees) {
        l.push_back(QVariant::fromValue(a));
    }
    return l;
}

Event::Transparency Event::transparency() const
{
    return d->transparency;
}

void Event::setTransparency(Transparency transparency)
{
    d.detach();
    d->transparency = transparency;
}

QVector<Alarm> Event::alarms() const
{
    return d->alarms;
}

void Event::addAlarm(const Alarm &alarm)
{
    d.detach();
    d->alarms.push_back(alarm);
}

void Event::clearAlarms()
{
    d.detach();
    d->alarms.clear();
}

bool Event::recurs() const
{
    return d->recurs;
}

bool Event::hasRecurrenceId() const
{
    return d->hasRecurrenceId;
}

QString Event::customProperty(const QByteArray &app, const QByteArray &key) const
{
    return customPropertyByName(customName(app, key));
}

void Event::setCustomProperty(const QByteArray &app, const QByteArray &key, const QString &value)
{
    const auto name = customName(app, key);
    d.detach();
    // Keeps names unique: an existing entry gets the new value in place, and only an unknown name
    // is appended.
    for (auto &p : d->customProperties) {
        if (p.first == name) {
            p.second = value;
            return;
        }
    }
    d->customProperties.push_back({ name, value });
}

void Event::removeCustomProperty(const QByteArray &app, const QByteArray &key)
{
    const auto name = customName(app, key);
    d.detach();
    // remove_if moves the kept entries forward in their order and erase cuts off the tail; an
    // unknown name leaves the list as it was.
    d->customProperties.erase(std::remove_if(d->customProperties.begin(), d->customProperties.end(),
                                  [&](const auto &p) { return p.first == name; }),
        d->customProperties.end());
}

QString Event::customPropertyByName(const QByteArray &name) const
{
    // Stored names are upper case, so this makes the lookup ignore case: "x-zu-seat" finds
    // "X-ZU-SEAT".
    const auto upper = name.toUpper();
    for (const auto &p : d->customProperties) {
        if (p.first == upper) {
            return p.second;
        }
    }
    return {};
}
