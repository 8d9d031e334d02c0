#include "timezonestep_p.h"

#include "datamodel/logging.h"

using namespace Orvane;

namespace {
bool isUtcZone(const QTimeZone &zone)
{
    const auto id = zone.id();
    return id == "UTC" || id == "Etc/UTC";
}
} // namespace

bool Internal::hasZoneOtherThanUtc(const QDateTime &dt)
{
    return dt.timeSpec() == Qt::TimeZone && !isUtcZone(dt.timeZone());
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
            return dt;
        }
    }
    if (dt.timeSpec() == Qt::LocalTime || dt.timeSpec() == Qt::OffsetFromUTC) {
        return QDateTime(dt.date(), dt.time(), zone);
    }
    return dt.toTimeZone(zone);
}
