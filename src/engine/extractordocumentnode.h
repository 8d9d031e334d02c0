#pragma once

#include "orvane_export.h"

#include <QDateTime>
#include <QJSValue>
#include <QJsonArray>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QJSEngine;

namespace Orvane {

class ExtractorDocumentNodePrivate;
class ExtractorDocumentProcessor;
class ExtractorResult;

/// Shared handle to one node of the document tree that an extraction works on.
/// The node's content is released by its processor when the last handle goes.
class ORVANE_EXPORT ExtractorDocumentNode
{
    Q_GADGET
    Q_PROPERTY(bool isNull READ isNull)
    // Not stored: writers that walk stored properties (JSON-LD) would climb from the root into an
    // endless chain of null parents.
    Q_PROPERTY(Orvane::ExtractorDocumentNode parent READ parent STORED false)
    Q_PROPERTY(QVariantList childNodes READ childNodesVariant)
    Q_PROPERTY(QString mimeType READ mimeType)
    Q_PROPERTY(QJSValue content READ contentJsValue)
    Q_PROPERTY(QDateTime contextDateTime READ contextDateTime)
    Q_PROPERTY(QJsonArray result READ jsonLdResult)
    Q_PROPERTY(QVariant location READ location)

public:
    /// A fresh null node.
    ExtractorDocumentNode();
    /// Shares @p dd; a null pointer gives a fresh null node.
    explicit ExtractorDocumentNode(const std::shared_ptr<ExtractorDocumentNodePrivate> &dd);
    ExtractorDocumentNode(const ExtractorDocumentNode &other);
    ExtractorDocumentNode(ExtractorDocumentNode &&other) noexcept;
    ~ExtractorDocumentNode();
    ExtractorDocumentNode &operator=(const ExtractorDocumentNode &other);
    ExtractorDocumentNode &operator=(ExtractorDocumentNode &&other) noexcept;

    /// Same node (not: equal content).
    bool operator==(const ExtractorDocumentNode &other) const;
    bool operator!=(const ExtractorDocumentNode &other) const { return !(*this == other); }

    /// True without content, processor or MIME type.
    bool isNull() const;

    /// The parent node, or a null node once the parent is gone.
    ExtractorDocumentNode parent() const;
    /// Links this node weakly to @p parent.
    void setParent(const ExtractorDocumentNode &parent);

    QString mimeType() const;
    void setMimeType(const QString &mimeType);

    QVariant content() const;
    void setContent(const QVariant &content);

    /// The processor that made this node and owns its content.
    const ExtractorDocumentProcessor *processor() const;
    void setProcessor(const ExtractorDocumentProcessor *processor);
    /// Sets a processor that lives outside the registry; the node keeps it alive.
    void setProcessor(const std::shared_ptr<const ExtractorDocumentProcessor> &processor);

    const std::vector<ExtractorDocumentNode> &childNodes() const;
    /// Appends @p child unless it is null; sets its parent to this node.
    void appendChild(ExtractorDocumentNode &child);

    /// A copy of the node's result.
    ExtractorResult result() const;
    /// Appends to the node's result.
    void addResult(ExtractorResult &&result);
    /// Replaces the node's result.
    void setResult(ExtractorResult &&result);

    /// The node's own context date, else its nearest ancestor's.
    QDateTime contextDateTime() const;
    void setContextDateTime(const QDateTime &contextDateTime);

    /// Where this node lies in its parent, inherited like the context date.
    QVariant location() const;
    void setLocation(const QVariant &location);

    /// Name of the extractor whose output became this node's result.
    QString usedExtractor() const;
    void setUsedExtractor(const QString &usedExtractor);

    QJsonArray jsonLdResult() const;
    /// The children, each wrapped in a QVariant.
    QVariantList childNodesVariant() const;
    /// The content as its processor presents it to scripts.
    QJSValue contentJsValue() const;
    /// Records @p engine for the whole tree (stored on the top node).
    void setScriptEngine(QJSEngine *engine) const;

    /// Nodes matching the script filter object @p jsFilter in its scope.
    Q_INVOKABLE QVariantList findChildNodes(const QJSValue &jsFilter) const;

private:
    void releaseIfLast();
    QJSEngine *scriptEngine() const;

    std::shared_ptr<ExtractorDocumentNodePrivate> d;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::ExtractorDocumentNode)
