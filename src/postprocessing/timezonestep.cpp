/*
 * Helpers that tell whether a time already has a zone besides UTC, give a time without its day a
 * date, and attach a zone.
 */
#include "timezonestep_p.h"

#include "datamodel/logging.h"

using namespace Orvane;

bool Internal::isUtcZone(const QTimeZone &zone)
{
    const auto id = zone.id();
    return id == "UTC" || id == "Etc/UTC";
}

bool Internal::hasZoneOtherThanUtc(const QDateTime &dt)
{
    return dt.timeSpec() == Qt::TimeZone && !isUtcZone(dt.timeZone());
}

QDateTime Internal::completeDate(QDateTime dt, const QDate &day)
{
    if (dt.isValid() && dt.date().year() <= 1970 && day.isValid()) {
        dt.setDate(day);
    }
    return dt;
}

QDateTime Internal::attachTimeZone(const QDateTime &dt, const QTimeZone &zone, bool logClash)
{
    if (dt.timeSpec() == Qt::OffsetFromUTC) {
        const int zoneOffset = zone.offsetFromUtc(dt);
        if (dt.offsetFromUtc() != zoneOffset) {
            if (logClash) {
                qCDebug(logCategory) << "UTC offset clashes with expected timezone!" << dt << dt.offsetFromUtc()
                                     << zone.id() << zoneOffset;
            }
            // 10:00 at +02:00 for a zone then at +01:00 comes back unchanged.
            return dt;
        }
    }
    if (dt.timeSpec() == Qt::LocalTime || dt.timeSpec() == Qt::OffsetFromUTC) {
        // Rebuilding from date and time keeps the clock reading; toTimeZone() keeps the instant
        // instead, which is what UTC input needs.
        return QDateTime(dt.date(), dt.time(), zone);
    }
    return dt.toTimeZone(zone);
}
