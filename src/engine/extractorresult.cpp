/*
 * Holds an extraction result as JSON-LD, as value objects or as both, and converts when an
 * accessor asks for the missing form. An empty member means "not computed", so a conversion that
 * yields nothing is tried again on the next call. The const accessors write these members, so
 * threads sharing one object have to lock around them.
 */
#include "extractorresult.h"

#include "datamodel/jsonlddocument.h"

using namespace Orvane;

ExtractorResult::ExtractorResult() = default;

ExtractorResult::ExtractorResult(const QJsonArray &result)
    : m_jsonLdResult(result)
{ }

ExtractorResult::ExtractorResult(const QVector<QVariant> &result)
    : m_result(result)
{ }

ExtractorResult::ExtractorResult(const ExtractorResult &) = default;
ExtractorResult::ExtractorResult(ExtractorResult &&) noexcept = default;
ExtractorResult::~ExtractorResult() = default;
ExtractorResult &ExtractorResult::operator=(const ExtractorResult &) = default;
ExtractorResult &ExtractorResult::operator=(ExtractorResult &&) noexcept = default;

bool ExtractorResult::isEmpty() const
{
    return m_jsonLdResult.isEmpty() && m_result.isEmpty();
}

int ExtractorResult::size() const
{
    // The larger count is used because one form may be missing: three unconverted JSON-LD objects
    // give max(3, 0) = 3.
    return std::max(m_jsonLdResult.size(), m_result.size());
}

QJsonArray ExtractorResult::jsonLdResult() const
{
    if (m_jsonLdResult.isEmpty() && !m_result.isEmpty()) {
        m_jsonLdResult = JsonLdDocument::toJson(m_result);
    }
    return m_jsonLdResult;
}

bool ExtractorResult::hasJsonLdResult() const
{
    return !m_jsonLdResult.isEmpty();
}

QVector<QVariant> ExtractorResult::result() const
{
    if (m_result.isEmpty() && !m_jsonLdResult.isEmpty()) {
        m_result = JsonLdDocument::fromJson(m_jsonLdResult);
    }
    return m_result;
}

void ExtractorResult::append(ExtractorResult &&other)
{
    if (other.isEmpty()) {
        return;
    }
    if (isEmpty()) {
        m_jsonLdResult = std::move(other.m_jsonLdResult);
        m_result = std::move(other.m_result);
        return;
    }
    if (!m_result.isEmpty()) {
        // A form that is already filled has to grow too, or its accessor would return a stale
        // list.
        m_result.append(other.result());
    }
    if (!m_jsonLdResult.isEmpty()) {
        const auto json = other.jsonLdResult();
        for (const auto &v : json) {
            m_jsonLdResult.push_back(v);
        }
    }
}
