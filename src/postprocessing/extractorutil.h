#pragma once

#include "orvane_export.h"

namespace Orvane {

class Flight;

namespace ExtractorUtil {

/// The flight with terminals written at the end of its airport names moved into its terminal
/// properties; a terminal already set leaves its airport's name alone.
ORVANE_EXPORT Flight extractTerminals(Flight flight);

} // namespace ExtractorUtil
} // namespace Orvane
