#pragma once

#include <QDateTime>

namespace Orvane {
namespace Fcb {

/// Minutes after midnight as a time of day: 1440 wraps to 00:00 of the same date.
inline QTime minutesTime(int minutes)
{
    return QTime(0, 0).addSecs(minutes * 60);
}

/// @p time on @p date at the offset of @p utcOffset quarter hours when it is set, otherwise in local time.
inline QDateTime dayTimeAt(const QDate &date, const QTime &time, bool offsetIsSet, int utcOffset)
{
    if (offsetIsSet) {
        // Quarter hours to add to the local time to get UTC: the offset from UTC has the opposite sign.
        return QDateTime(date, time, Qt::OffsetFromUTC, -15 * 60 * utcOffset);
    }
    return QDateTime(date, time);
}

/// The end of a period on @p date that began at @p start: without an offset of its own it takes the start's.
inline QDateTime endAt(const QDateTime &start, const QDate &date, const QTime &time, bool offsetIsSet, int utcOffset)
{
    if (!offsetIsSet && start.timeSpec() == Qt::OffsetFromUTC) {
        return QDateTime(date, time, Qt::OffsetFromUTC, start.offsetFromUtc());
    }
    return dayTimeAt(date, time, offsetIsSet, utcOffset);
}

} // namespace Fcb
} // namespace Orvane
