#pragma once

#include "orvane_export.h"

#include <QUrl>
#include <QVariant>

namespace Orvane {

/// Location questions about value objects held in QVariants.
namespace LocationUtil {

/// The "geo" URI of a place-like object: its coordinates when valid, else its
/// address as a query, else an empty URL.
ORVANE_EXPORT QUrl geoUri(const QVariant &location);

} // namespace LocationUtil
} // namespace Orvane
