#pragma once

#include <QDateTime>
#include <QTimeZone>

namespace Orvane {
namespace Internal {

/// The date-time carries a named zone, and that zone is not UTC.
bool hasZoneOtherThanUtc(const QDateTime &dt);

/// A local time, or one whose fixed offset agrees with @p zone, keeps its clock time and gets the
/// zone; a UTC time is converted to it. An offset that contradicts the zone leaves the time as it
/// is, with a debug line when @p logClash is set. @p dt is valid and carries no zone but UTC.
QDateTime attachTimeZone(const QDateTime &dt, const QTimeZone &zone, bool logClash);

} // namespace Internal
} // namespace Orvane
