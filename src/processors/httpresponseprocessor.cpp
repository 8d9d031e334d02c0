/*
 * Unpacks recorded web traffic in two stages: an archive becomes one child per response, and a
 * response becomes one child holding its body. The body then goes through the node factory like
 * any other data.
 */
#include "httpresponseprocessor.h"

#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "processors/http/harreader.h"
#include "processors/http/httpresponse.h"

using namespace Orvane;

HttpResponseProcessor::HttpResponseProcessor()
{
    qRegisterMetaType<HttpResponse>();
}

void HttpResponseProcessor::addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    const auto response = node.content().value<HttpResponse>();
    // No type is passed along, so the choice is left to the factory.
    auto child = engine->documentNodeFactory()->createNode(response.content());
    node.appendChild(child);
}

bool HarDocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    Q_UNUSED(encodedData)
    return fileName.endsWith(QLatin1String(".har"));
}

// Keeps the raw bytes as content; the JSON is parsed only when children are added.
ExtractorDocumentNode HarDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    ExtractorDocumentNode node;
    node.setContent(encodedData);
    return node;
}

void HarDocumentProcessor::addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    for (const auto &response : Internal::parseHarArchive(node.content().toByteArray())) {
        auto child = engine->documentNodeFactory()->createNode(QVariant(response), u"internal/http-response");
        // Set before the child is appended, so the node in the tree carries its request time.
        child.setContextDateTime(response.requestDateTime());
        node.appendChild(child);
    }
}
