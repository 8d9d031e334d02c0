#pragma once

#include "orvane_export.h"

#include <QVariant>

namespace Orvane {
namespace SortUtil {

// Trip continuity for the post-processor; exported for the tests only.

/// Two flight reservations, or two train or bus reservations, that leave together from one place.
ORVANE_EXPORT bool isSameDeparture(const QVariant &lhs, const QVariant &rhs);
/// Two flight reservations, or two train or bus reservations, that arrive together at one place.
ORVANE_EXPORT bool isSameArrival(const QVariant &lhs, const QVariant &rhs);

} // namespace SortUtil
} // namespace Orvane
