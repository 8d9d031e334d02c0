#pragma once

#include "orvane_export.h"

#include <QJsonArray>
#include <QVariant>
#include <QVector>

namespace Orvane {

/// The objects extracted for one document node, as JSON-LD or as value objects.
/// Each form is computed from the other on first use and then kept.
class ORVANE_EXPORT ExtractorResult
{
public:
    ExtractorResult();
    ExtractorResult(const QJsonArray &result);
    ExtractorResult(const QVector<QVariant> &result);
    ExtractorResult(const ExtractorResult &);
    ExtractorResult(ExtractorResult &&) noexcept;
    ~ExtractorResult();
    ExtractorResult &operator=(const ExtractorResult &);
    ExtractorResult &operator=(ExtractorResult &&) noexcept;

    /// True when neither form holds anything.
    bool isEmpty() const;
    /// Number of extracted objects.
    int size() const;

    /// The result as a JSON-LD array.
    QJsonArray jsonLdResult() const;
    /// Whether the JSON-LD form is at hand, without conversion.
    bool hasJsonLdResult() const;
    /// The result as value objects.
    QVector<QVariant> result() const;

    /// Appends @p other; forms this result does not hold yet stay empty.
    void append(ExtractorResult &&other);

private:
    // Conversion cache, filled inside the const accessors.
    mutable QJsonArray m_jsonLdResult;
    mutable QVector<QVariant> m_result;
};

} // namespace Orvane
