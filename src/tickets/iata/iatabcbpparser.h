#pragma once

#include "orvane_export.h"

#include <QVariant>
#include <QVector>

class QDateTime;

namespace Orvane {

class IataBcbp;

/// Turns IATA boarding passes into flight reservations.
namespace IataBcbpParser {
/// One FlightReservation per leg, in leg order; flight days are completed against @p contextDate.
ORVANE_EXPORT QVector<QVariant> parse(const IataBcbp &bcbp, const QDateTime &contextDate);
/// Parses @p message as a pass; an empty list when it is none. Without a valid @p externalIssueDate,
/// the flight days are completed from 1970-01-01.
ORVANE_EXPORT QVector<QVariant> parseText(const QString &message, const QDateTime &externalIssueDate);
} // namespace IataBcbpParser

} // namespace Orvane
