#pragma once

#include <QByteArray>
#include <QVariant>
#include <QVector>

namespace CalendarOutput {

/// The values as iCalendar text: one event per booked thing, the reservations of all its travellers
/// in it. Values without enough time information are left out. The same values give the same text
/// on every run, but for the time stamps.
QByteArray calendarOf(const QVector<QVariant> &values);

} // namespace CalendarOutput
