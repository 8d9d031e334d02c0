#pragma once

#include "engine/extractordocumentnode.h"

#include <QObject>

#include <functional>

namespace Orvane {

class ExtractorEngine;

namespace JsApi {

/// Nested extraction for scripts: runs the whole engine on data a script found.
class ORVANE_EXPORT ExtractorEngine : public QObject
{
    Q_OBJECT
public:
    explicit ExtractorEngine(QObject *parent = nullptr);
    ~ExtractorEngine() override;

    void setEngine(Orvane::ExtractorEngine *engine);
    void setCurrentNode(const ExtractorDocumentNode &node);
    void clear();

    /// Extracts from raw bytes, recognising their type; the node holds the result.
    Q_INVOKABLE Orvane::ExtractorDocumentNode extract(const QByteArray &data);
    /// Extracts from decoded content of type @p mimeType.
    Q_INVOKABLE Orvane::ExtractorDocumentNode extract(const QVariant &content, const QString &mimeType);

private:
    Orvane::ExtractorDocumentNode extractNode(const std::function<ExtractorDocumentNode()> &makeNode);

    Orvane::ExtractorEngine *m_engine = nullptr;
    ExtractorDocumentNode m_currentNode;
    int m_depth = 0;
};

} // namespace JsApi
} // namespace Orvane
