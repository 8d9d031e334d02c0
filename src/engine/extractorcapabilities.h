#pragma once

#include "orvane_export.h"

#include <QString>

namespace Orvane {

/// What this build of the library supports, as text for diagnostics.
class ORVANE_EXPORT ExtractorCapabilities
{
public:
    /// Versions of the engine and its dependencies and the number of extractors, one per line.
    static QString capabilitiesString();
};

} // namespace Orvane
