#pragma once

#include "orvane_export.h"

#include <QStringView>
#include <QTimeZone>

namespace Orvane {
namespace KnowledgeDb {

/// Time zone of a place from its coordinate (NaN when unknown), its ISO 3166-1 alpha-2 country
/// and the subdivision part of its ISO 3166-2 region (may be empty). A zone found for the
/// coordinate near a border may belong to the neighbour, so the zones of the country (or
/// region) have the last word where they agree with it. Possibly invalid.
ORVANE_EXPORT QTimeZone timezoneForLocation(float latitude, float longitude, QStringView country, QStringView region);

/// The zone of an IANA id; invalid for a null or empty id.
ORVANE_EXPORT QTimeZone timeZoneForId(const char *id);

/// Whether two zones agree now and on their next two transitions.
ORVANE_EXPORT bool isEquivalentTimeZone(const QTimeZone &lhs, const QTimeZone &rhs);

} // namespace KnowledgeDb
} // namespace Orvane
