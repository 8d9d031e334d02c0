#pragma once

#include "orvane_export.h"

#include <QVariant>

namespace Orvane {

/// Whether two barcode contents can belong to one ticket.
namespace TicketTokenComparator {

/// True unless the two token contents (QString, QByteArray or null, as Token::tokenData gives them)
/// contradict each other: a missing or empty token, or one that is the start of the other, matches.
ORVANE_EXPORT bool isSame(const QVariant &lhs, const QVariant &rhs);

} // namespace TicketTokenComparator
} // namespace Orvane
