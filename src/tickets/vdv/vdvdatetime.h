#pragma once

#include "orvane_export.h"

#include <QDateTime>

#include <cstdint>

namespace Orvane {

/// The packed date-time of the VDV eTicket scheme: four bytes, big-endian, holding year - 1990, month, day,
/// hour, minute and half the seconds. Shared by the VDV ticket records and the UIC 918.3 0080VU record.
/// Gives an invalid value for a field combination that is no date, and midnight for a date whose time is invalid.
/// @p data must point to at least four bytes.
ORVANE_EXPORT QDateTime decodeVdvDateTime(const uint8_t *data);

} // namespace Orvane
