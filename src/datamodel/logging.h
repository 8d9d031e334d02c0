#pragma once

#include "orvane_export.h"

#include <QLoggingCategory>

namespace Orvane {
/// "org.yelk.orvane": warnings about malformed input and debug diagnostics.
ORVANE_EXPORT const QLoggingCategory &logCategory();
/// "org.yelk.orvane.extractorValidator": rejections by the validator.
ORVANE_EXPORT const QLoggingCategory &validatorLogCategory();
/// "org.yelk.orvane.comparator": identity comparisons of the post-processing.
ORVANE_EXPORT const QLoggingCategory &comparatorLogCategory();
} // namespace Orvane
