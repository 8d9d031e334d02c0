#pragma once

#include "orvane_export.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Orvane {

/// Normalisation of JSON-LD from foreign producers into the shapes the value classes know.
namespace JsonLdImportFilter {
/// One incoming object as an array of normalised objects (possibly empty).
ORVANE_TESTS_EXPORT QJsonArray filterObject(const QJsonObject &object);
} // namespace JsonLdImportFilter

} // namespace Orvane
