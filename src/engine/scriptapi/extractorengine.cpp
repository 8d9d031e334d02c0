/*
 * Runs the extraction engine on data that a script has found and attaches the result to the
 * document node being processed. Both extract() overloads copy byte data and hand extractNode() a
 * function that creates the node; extractNode() checks the engine and the nesting depth, processes
 * the node and restores the state it changed. setEngine() must come first, or extractions yield an
 * empty node.
 */
#include "extractorengine.h"

#include "datamodel/logging.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"

using namespace Orvane;

// Nested extractions in progress at once, counted from the top-level script run.
enum : int { MaximumRecursionDepth = 11 };

JsApi::ExtractorEngine::ExtractorEngine(QObject *parent)
    : QObject(parent)
{ }

JsApi::ExtractorEngine::~ExtractorEngine() = default;

void JsApi::ExtractorEngine::setEngine(Orvane::ExtractorEngine *engine)
{
    m_engine = engine;
}

void JsApi::ExtractorEngine::setCurrentNode(const ExtractorDocumentNode &node)
{
    m_currentNode = node;
}

void JsApi::ExtractorEngine::clear()
{
    m_currentNode = {};
}

ExtractorDocumentNode JsApi::ExtractorEngine::extract(const QByteArray &data)
{
    // a script's ArrayBuffer shares its bytes with the QByteArray made from it
    const QByteArray copy(data.constData(), data.size());
    // Creation is deferred into the lambda because m_engine may be null; extractNode() tests that
    // before it calls makeNode.
    return extractNode([this, &copy]() { return m_engine->documentNodeFactory()->createNode(copy); });
}

ExtractorDocumentNode JsApi::ExtractorEngine::extract(const QVariant &content, const QString &mimeType)
{
    auto copy = content;
    if (content.userType() == QMetaType::QByteArray) {
        const auto data = content.toByteArray();
        copy = QByteArray(data.constData(), data.size());
    }
    return extractNode(
        [this, &copy, &mimeType]() { return m_engine->documentNodeFactory()->createNode(copy, mimeType); });
}

ExtractorDocumentNode JsApi::ExtractorEngine::extractNode(const std::function<ExtractorDocumentNode()> &makeNode)
{
    if (!m_engine) {
        return {};
    }
    // With m_depth at 10 one more extraction may start; a request made from within that one finds
    // 11 and gets an empty node.
    if (m_depth >= MaximumRecursionDepth) {
        qCWarning(logCategory) << "Recursion depth limit reached, aborting";
        return {};
    }

    // processNode() can lead back into this object, so hints and current node are saved per call.
    // Putting back the old hints, instead of clearing the flag, keeps a ThoroughImageScan that an
    // outer call or the caller had set.
    const auto prevHints = m_engine->hints();
    const auto prevNode = m_currentNode;
    m_engine->setHints(prevHints | Orvane::ExtractorEngine::ThoroughImageScan);

    auto node = makeNode();
    // Attached before processing, so that the node already has its place in the tree while the
    // engine works on it.
    m_currentNode.appendChild(node);
    ++m_depth;
    m_engine->processNode(node);
    --m_depth;

    m_engine->setHints(prevHints);
    m_currentNode = prevNode;
    return node;
}
