#pragma once

#include "orvane_export.h"

#include <QDateTime>
#include <QVariant>
#include <QVector>

#include <memory>

namespace Orvane {

class ExtractorPostprocessorPrivate;

/// Turns the value objects of one or more extractions into clean reservations: each is normalised
/// and completed by its type, merged into an equal one seen before, and on result() stand-alone
/// trips, events and places are folded into the reservations they belong to, bookings that merely
/// span two legs are dropped and everything is ordered in time. Nothing is validated.
class ORVANE_EXPORT ExtractorPostprocessor
{
public:
    ExtractorPostprocessor();
    /// Leaves @p other without a private record: it may only be destroyed.
    ExtractorPostprocessor(ExtractorPostprocessor &&other) noexcept;
    ~ExtractorPostprocessor();
    ExtractorPostprocessor(const ExtractorPostprocessor &) = delete;
    ExtractorPostprocessor &operator=(const ExtractorPostprocessor &) = delete;

    /// Normalises the values in order and merges each into the accumulated result or appends it.
    void process(const QVector<QVariant> &data);
    /// The accumulated values, folded and pruned once and sorted by time.
    QVector<QVariant> result() const;

    /// The reference date for completing the days of re-read boarding passes; affects later process() calls.
    void setContextDate(const QDateTime &dt);
    /// Has no effect: the result is never validated. Run ExtractorValidator over it for that.
    void setValidationEnabled(bool validate);

private:
    std::unique_ptr<ExtractorPostprocessorPrivate> d;
};

} // namespace Orvane
