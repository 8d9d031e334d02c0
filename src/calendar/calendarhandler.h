#pragma once

#include "orvane_export.h"

#include <QSharedPointer>
#include <QVariant>
#include <QVector>

namespace ZuAgenda {
class Calendar;
class Event;
} // namespace ZuAgenda

namespace Orvane {

/// Calendar events written from reservations, and the reservations found again in them.
///
/// Every event written here has a uid beginning with "ORV-" and keeps its reservations as compact
/// JSON-LD in the custom property "ORVANE"/"RESERVATION".
namespace CalendarHandler {

/// Whether @p element has enough time information for an event.
ORVANE_EXPORT bool canCreateEvent(const QVariant &element);

/// Writes @p event from @p reservations, one booked thing (as a rule one reservation per traveller);
/// the first element decides the kind of event. Fields not concerned are left as they are, so an
/// event can be filled again. An empty batch or an unsupported kind leaves the event untouched.
/// A flight or train known only by its day becomes an all-day event on that day.
ORVANE_EXPORT void fillEvent(const QVector<QVariant> &reservations, const QSharedPointer<ZuAgenda::Event> &event);

/// The reservations stored in @p event by fillEvent(); empty when there are none.
ORVANE_EXPORT QVector<QVariant> reservationsForEvent(const QSharedPointer<ZuAgenda::Event> &event);

/// The events of @p calendar written for @p element, a reservation or a schema.org event. An event
/// holding several matching reservations is listed once for each.
ORVANE_EXPORT QVector<QSharedPointer<ZuAgenda::Event>> findEvents(
    const QSharedPointer<ZuAgenda::Calendar> &calendar, const QVariant &element);
ORVANE_EXPORT QVector<QSharedPointer<ZuAgenda::Event>> findEvents(
    ZuAgenda::Calendar *calendar, const QVariant &element);

} // namespace CalendarHandler
} // namespace Orvane
