#pragma once

#include "event.h"

#include <QObject>
#include <QSharedPointer>
#include <QTimeZone>

namespace ZuAgenda {

/// A set of events in memory.
class ORVANE_EXPORT Calendar : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString productId READ productId WRITE setProductId)
public:
    using Ptr = QSharedPointer<Calendar>;
    enum EventSortField { EventSortUnsorted = 0, EventSortStartDate = 1, EventSortEndDate = 2, EventSortSummary = 3 };
    enum SortDirection { SortDirectionAscending = 0, SortDirectionDescending = 1 };

    explicit Calendar(const QTimeZone &timeZone);
    ~Calendar() override;

    QTimeZone timeZone() const;
    QString productId() const;
    void setProductId(const QString &productId);
    /// The events in the order they were added or read.
    QVector<Event::Ptr> events() const;
    /// The events that take place on @p date in @p timeZone (the calendar's zone when invalid): those whose
    /// span from start to end touches that day. Events without a start are never found; recurrences are
    /// not expanded, only the first occurrence counts.
    QVector<Event::Ptr> events(const QDate &date, const QTimeZone &timeZone = {},
        EventSortField sortField = EventSortUnsorted, SortDirection direction = SortDirectionAscending) const;
    /// The events between the days @p start and @p end (both included) in @p timeZone (the calendar's zone
    /// when invalid): with @p inclusive those lying wholly inside, otherwise those touching the period.
    /// In the order they were added.
    QVector<Event::Ptr> events(
        const QDate &start, const QDate &end, const QTimeZone &timeZone = {}, bool inclusive = false) const;
    void addEvent(const Event::Ptr &event);
    void deleteAllEvents();

private:
    QTimeZone m_timeZone;
    QString m_productId;
    QVector<Event::Ptr> m_events;
};

class ORVANE_EXPORT MemoryCalendar : public Calendar
{
    Q_OBJECT
public:
    explicit MemoryCalendar(const QTimeZone &timeZone);
    ~MemoryCalendar() override;
};

class ORVANE_EXPORT CalFormat
{
public:
    virtual ~CalFormat();
    /// PRODID of the data last read.
    QString loadedProductId() const;

protected:
    QString m_loadedProductId;
};

/// Reading and writing iCalendar text.
class ORVANE_EXPORT ICalFormat : public CalFormat
{
public:
    /// Adds the events of @p data to @p calendar; false when it is no iCalendar data.
    bool fromRawString(const Calendar::Ptr &calendar, const QByteArray &data);
    /// The calendar as iCalendar text.
    QByteArray toString(const Calendar::Ptr &calendar) const;
};

} // namespace ZuAgenda

Q_DECLARE_METATYPE(ZuAgenda::Calendar::Ptr)
