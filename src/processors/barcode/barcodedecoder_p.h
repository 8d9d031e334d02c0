#pragma once

#include "orvane_export.h"

namespace Orvane::Internal {
/// How often the process has run ZXing so far; lets tests see what the cache saves.
ORVANE_EXPORT int barcodeDecoderRunCount();
} // namespace Orvane::Internal
