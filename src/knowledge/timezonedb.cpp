/*
 * Chooses the time zone of a place from two sources: the zone at its coordinate and the zones
 * listed for its region or country. A listed zone replaces the coordinate's zone only if it keeps
 * the same clock, or if the coordinate gave none and the list holds just one. In the other cases
 * the coordinate's zone is returned, even if invalid. Clocks are compared from the current time
 * on, so the choice can depend on when it is made.
 */
#include "knowledge/timezonedb.h"

#include "platform/zuatlas/zuatlas.h"

#include <QDateTime>

#include <algorithm>

#include <cstring>

using namespace Orvane;

QTimeZone KnowledgeDb::timeZoneForId(const char *id)
{
    if (!id || !*id) {
        return {};
    }
    return QTimeZone(QByteArray(id));
}

bool KnowledgeDb::isEquivalentTimeZone(const QTimeZone &lhs, const QTimeZone &rhs)
{
    QDateTime dt = QDateTime::currentDateTimeUtc();
    if (lhs.offsetFromUtc(dt) != rhs.offsetFromUtc(dt) || lhs.hasTransitions() != rhs.hasTransitions()) {
        return false;
    }
    // Two steps usually cover the change into and out of daylight time. A zone without transitions
    // returns an invalid time, which ends the loop, so fixed zones are compared by their offset.
    for (int i = 0; i < 2 && dt.isValid(); ++i) {
        const auto l = lhs.nextTransition(dt);
        const auto r = rhs.nextTransition(dt);
        if (l.atUtc != r.atUtc || l.offsetFromUtc != r.offsetFromUtc || l.standardTimeOffset != r.standardTimeOffset
            || l.daylightTimeOffset != r.daylightTimeOffset || l.abbreviation != r.abbreviation) {
            return false;
        }
        dt = l.atUtc;
    }
    return true;
}

QTimeZone KnowledgeDb::timezoneForLocation(float latitude, float longitude, QStringView country, QStringView region)
{
    const char *tzId = ZuAtlasZone::fromLocation(latitude, longitude);
    const QTimeZone coordinateZone = timeZoneForId(tzId);

    const ZuAtlasCountry atlasCountry = ZuAtlasCountry::fromAlpha2(country);

    QList<const char *> candidates;
    if (!region.isEmpty()) {
        // Country "DE" and region "BY" are looked up as "DE-BY".
        candidates = ZuAtlasRegion::fromCode(country.toString() + QLatin1Char('-') + region.toString()).timeZoneIds();
    }
    if (candidates.isEmpty()) {
        candidates = atlasCountry.timeZoneIds();
        // Several zones are reduced to those that belong to the country itself. A lone zone is
        // kept even if it belongs to another, since nothing else is listed.
        if (candidates.size() > 1) {
            candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                 [&](const char *id) { return ZuAtlasZone::country(id) != atlasCountry; }),
                candidates.end());
        }
    }

    const ZuAtlasCountry coordinateCountry = ZuAtlasZone::country(tzId);

    // Near a border the coordinate's zone may be the neighbour's: prefer the one zone of the
    // given country that keeps the same clock.
    if (tzId && coordinateCountry.isValid() && atlasCountry.isValid() && coordinateCountry != atlasCountry) {
        const char *match = nullptr;
        bool ambiguous = false;
        for (const char *candidate : qAsConst(candidates)) {
            if (isEquivalentTimeZone(timeZoneForId(candidate), coordinateZone)) {
                // A second zone with the same clock leaves no ground for choosing, so the checks
                // below decide.
                if (match) {
                    ambiguous = true;
                    break;
                }
                match = candidate;
            }
        }
        if (match && !ambiguous) {
            return timeZoneForId(match);
        }
    }

    // Zone ids are interned, so identity is equality.
    if (coordinateZone.isValid() && candidates.contains(tzId)) {
        return coordinateZone;
    }
    if (candidates.isEmpty()) {
        return coordinateZone;
    }
    // Without a zone from the coordinate, a single candidate is the answer; with several, the next
    // check returns the invalid zone instead of guessing.
    if (!coordinateZone.isValid() && candidates.size() == 1) {
        return timeZoneForId(candidates.at(0));
    }
    if (atlasCountry == coordinateCountry || candidates.size() != 1) {
        return coordinateZone;
    }
    // When both countries are valid, the loop above has already taken an equivalent candidate, so
    // this comparison can succeed only if one of them is invalid.
    const QTimeZone candidateZone = timeZoneForId(candidates.at(0));
    return isEquivalentTimeZone(candidateZone, coordinateZone) ? candidateZone : coordinateZone;
}
