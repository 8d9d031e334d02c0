#pragma once

#include <QDateTime>
#include <QTimeZone>

namespace Orvane {
namespace Internal {

/// The zone is UTC under one of its two identifiers.
bool isUtcZone(const QTimeZone &zone);

/// The date-time carries a named zone, and that zone is not UTC.
bool hasZoneOtherThanUtc(const QDateTime &dt);

/// A valid time dated 1970 or earlier is a clock time read without its day: it takes @p day when
/// that is valid, and keeps its clock time.
QDateTime completeDate(QDateTime dt, const QDate &day);

/// An arrival @p secondsToArrival after the departure that lies less than a day before it was given
/// on the departure's clock day and lands on the next.
inline bool arrivesNextDay(qint64 secondsToArrival)
{
    return secondsToArrival < 0 && secondsToArrival > -86400;
}

/// A local time, or one whose fixed offset agrees with @p zone, keeps its clock time and gets the
/// zone; a UTC time is converted to it. An offset that contradicts the zone leaves the time as it
/// is, with a debug line when @p logClash is set. @p dt is valid and carries no zone but UTC.
QDateTime attachTimeZone(const QDateTime &dt, const QTimeZone &zone, bool logClash);

} // namespace Internal
} // namespace Orvane
