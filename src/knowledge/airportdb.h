#pragma once

#include "knowledge/knowledgedb.h"
#include "orvane_export.h"

#include <QStringView>
#include <QTimeZone>

#include <vector>

namespace Orvane {
namespace KnowledgeDb {

/// Longitude and latitude of an airport; NaN, NaN for an unknown code.
ORVANE_EXPORT Coordinate coordinateForAirport(IataCode iataCode);
/// Country of an airport; the invalid id for an unknown code.
ORVANE_EXPORT CountryId countryForAirport(IataCode iataCode);
/// Time zone of an airport, from its coordinate and country; invalid for an unknown code.
ORVANE_EXPORT QTimeZone timezoneForAirport(IataCode iataCode);

/// Candidate airport codes for a free-text airport name, sorted and unique; empty when none match.
ORVANE_EXPORT std::vector<IataCode> iataCodesFromName(QStringView name);

} // namespace KnowledgeDb
} // namespace Orvane
