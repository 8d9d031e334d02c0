#pragma once

namespace Orvane {

/// The latest year up to @p contextYear whose last digit is @p digit (0 to 9): SSB and ELB give only that digit,
/// and a ticket is issued before it is read.
inline int latestYearWithLastDigit(int contextYear, int digit)
{
    return contextYear - ((contextYear - digit) % 10 + 10) % 10;
}

} // namespace Orvane
