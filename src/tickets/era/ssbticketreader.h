#pragma once

#include "orvane_export.h"

#include <QVariant>

class QByteArray;

namespace Orvane {

/// Reads SSB payloads whose version is not known yet.
namespace SSBTicketReader {
/// An SSBv1Ticket, SSBv2Ticket or SSBv3Ticket by the version in the high four bits of the first byte; an invalid
/// variant for empty data, another version or a payload that version refuses.
ORVANE_EXPORT QVariant read(const QByteArray &data);
} // namespace SSBTicketReader

} // namespace Orvane
