#pragma once

#include "orvane_export.h"

#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QString>

#include <vector>

class QJSValue;
class QJsonObject;

namespace Orvane {

class ExtractorDocumentNode;
class ExtractorFilterPrivate;

/// The condition under which an extractor is offered a document node: a MIME type, optionally a
/// field and a pattern, and where in the node tree the matching node is looked for.
class ORVANE_EXPORT ExtractorFilter
{
    Q_GADGET
public:
    ExtractorFilter();
    ~ExtractorFilter();
    ExtractorFilter(const ExtractorFilter &);
    ExtractorFilter(ExtractorFilter &&) noexcept;
    ExtractorFilter &operator=(const ExtractorFilter &);
    ExtractorFilter &operator=(ExtractorFilter &&) noexcept;

    /// Where, relative to the node being extracted, the matching node is looked for.
    enum Scope {
        Current, ///< the node itself
        Parent, ///< its parent
        Children, ///< its direct children
        Ancestors, ///< its parent and further up
        Descendants, ///< its children and further down
    };
    Q_ENUM(Scope)

    QString mimeType() const;
    void setMimeType(const QString &mimeType);
    QString fieldName() const;
    void setFieldName(const QString &fieldName);
    /// The pattern text of the regular expression.
    QString pattern() const;
    void setPattern(const QString &pattern);
    Scope scope() const;
    void setScope(Scope scope);

    /// Fills the filter from one metadata filter object; false when the filter is unusable (no MIME type, or
    /// no field where the type needs one). The pattern is compiled when first matched, not here.
    bool load(const QJsonObject &obj);
    /// The filter as a metadata filter object.
    QJsonObject toJson() const;
    /// A filter from a script object with the metadata keys.
    static ExtractorFilter fromJSValue(const QJSValue &js);

    /// Whether @p data contains a match of the pattern; a pattern that does not compile matches nothing.
    bool matches(const QString &data) const;
    /// Whether a node in scope of @p node satisfies the filter.
    bool matches(const ExtractorDocumentNode &node) const;
    /// Appends every node in scope of @p node that satisfies the filter.
    void allMatches(const ExtractorDocumentNode &node, std::vector<ExtractorDocumentNode> &matches) const;

private:
    enum class Walk { NodeOnly, Ancestors, Descendants };
    bool matchesInScope(
        Walk walk, const ExtractorDocumentNode &node, std::vector<ExtractorDocumentNode> &matches, bool collect) const;
    bool nodeTest(const ExtractorDocumentNode &node) const;
    bool jsonLdElementMatches(const QJsonValue &element) const;

    QExplicitlySharedDataPointer<ExtractorFilterPrivate> d;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::ExtractorFilter)
