#pragma once

#include "orvane_export.h"

#include <QDateTime>
#include <QVariant>

namespace Orvane {

/// Start and end times of reservations, trips, visits and events, and the order of reservations.
namespace SortUtil {

/// When the value begins; invalid when it has no start. A value known only by its day starts at
/// 23:59:59 on that day, after everything with a known time on it.
ORVANE_EXPORT QDateTime startDateTime(const QVariant &value);

/// When the value ends; invalid when it has no end.
ORVANE_EXPORT QDateTime endDateTime(const QVariant &value);

/// Less-than by start time, for a stable sort of reservations. Reservations of one type that start
/// together are ordered by check-out (stays) or by traveller and ticket name (one trip).
ORVANE_EXPORT bool isBefore(const QVariant &lhs, const QVariant &rhs);

} // namespace SortUtil
} // namespace Orvane
