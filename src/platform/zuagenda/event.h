#pragma once

#include "orvane_export.h"

#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QSharedPointer>
#include <QUrl>
#include <QVariant>
#include <QVector>

/// Our small calendar layer: what extraction and the calendar mapping need of iCalendar data.
namespace ZuAgenda {

/// An organizer or attendee.
class ORVANE_EXPORT Person
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString email MEMBER email)
public:
    QString name;
    QString email;
    bool isEmpty() const { return name.isEmpty() && email.isEmpty(); }
    bool operator==(const Person &other) const { return name == other.name && email == other.email; }
};

/// A span of time in seconds, as iCalendar alarm triggers count it.
class ORVANE_EXPORT Duration
{
public:
    Duration() = default;
    explicit Duration(int seconds)
        : m_seconds(seconds)
    { }
    /// From @p start to @p end; negative when @p end lies before @p start, 0 when either is invalid.
    Duration(const QDateTime &start, const QDateTime &end);

    int asSeconds() const { return m_seconds; }
    bool operator==(const Duration &other) const { return m_seconds == other.m_seconds; }
    bool operator!=(const Duration &other) const { return m_seconds != other.m_seconds; }

private:
    int m_seconds = 0;
};

/// A display reminder relative to the event's start.
class ORVANE_EXPORT Alarm
{
public:
    Alarm() = default;
    /// An enabled display alarm.
    Alarm(const Duration &startOffset, const QString &text);

    /// From the start; negative is before it.
    Duration startOffset() const { return m_startOffset; }
    void setStartOffset(const Duration &offset) { m_startOffset = offset; }
    QString text() const { return m_text; }
    /// Makes it a display alarm showing @p text.
    void setDisplayAlarm(const QString &text) { m_text = text; }
    /// iCalendar has no disabled alarm: only enabled ones are written, and every alarm read is enabled.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    bool operator==(const Alarm &other) const
    {
        return m_startOffset == other.m_startOffset && m_text == other.m_text && m_enabled == other.m_enabled;
    }

private:
    Duration m_startOffset;
    QString m_text;
    bool m_enabled = false;
};

class EventPrivate;

/// One VEVENT, as a copyable value.
class ORVANE_EXPORT Event
{
    Q_GADGET
    Q_PROPERTY(QString uid READ uid)
    Q_PROPERTY(QString summary READ summary)
    Q_PROPERTY(QString description READ description)
    Q_PROPERTY(QString location READ location)
    Q_PROPERTY(QUrl url READ url)
    Q_PROPERTY(QDateTime dtStart READ dtStart)
    Q_PROPERTY(QDateTime dtEnd READ dtEnd)
    Q_PROPERTY(bool allDay READ allDay)
    Q_PROPERTY(bool hasGeo READ hasGeo)
    Q_PROPERTY(float geoLatitude READ geoLatitude)
    Q_PROPERTY(float geoLongitude READ geoLongitude)
    Q_PROPERTY(ZuAgenda::Person organizer READ organizer)
    Q_PROPERTY(QVariantList attendees READ attendeesVariant)
public:
    using Ptr = QSharedPointer<Event>;
    enum Transparency { Opaque, Transparent };

    Event();
    Event(const Event &);
    ~Event();
    Event &operator=(const Event &);

    QString uid() const;
    void setUid(const QString &uid);
    QString summary() const;
    void setSummary(const QString &summary);
    QString description() const;
    void setDescription(const QString &description);
    QString location() const;
    void setLocation(const QString &location);
    QUrl url() const;
    void setUrl(const QUrl &url);
    /// Times zoned by IANA id, in UTC for other zones, local time when floating.
    QDateTime dtStart() const;
    void setDtStart(const QDateTime &dt);
    /// For all-day events the last day of the event (inclusive).
    QDateTime dtEnd() const;
    void setDtEnd(const QDateTime &dt);
    bool allDay() const;
    void setAllDay(bool allDay);
    bool hasGeo() const;
    float geoLatitude() const;
    float geoLongitude() const;
    void setGeo(float latitude, float longitude);
    Person organizer() const;
    void setOrganizer(const Person &organizer);
    QVector<Person> attendees() const;
    void addAttendee(const Person &attendee);
    QVariantList attendeesVariant() const;
    Transparency transparency() const;
    void setTransparency(Transparency transparency);
    QVector<Alarm> alarms() const;
    void addAlarm(const Alarm &alarm);
    void clearAlarms();

    Q_INVOKABLE bool recurs() const;
    Q_INVOKABLE bool hasRecurrenceId() const;

    /// The custom property of an application ("X-<app>-<key>").
    QString customProperty(const QByteArray &app, const QByteArray &key) const;
    void setCustomProperty(const QByteArray &app, const QByteArray &key, const QString &value);
    void removeCustomProperty(const QByteArray &app, const QByteArray &key);
    /// A custom property by its full name, such as "X-APPLE-STRUCTURED-DATA".
    QString customPropertyByName(const QByteArray &name) const;

private:
    friend class EventPrivate;
    QExplicitlySharedDataPointer<EventPrivate> d;
};

} // namespace ZuAgenda

Q_DECLARE_METATYPE(ZuAgenda::Person)
Q_DECLARE_METATYPE(ZuAgenda::Event)
Q_DECLARE_METATYPE(ZuAgenda::Event::Ptr)
