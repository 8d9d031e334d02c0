/*
 * Parses JSON and JSON-LD into a node whose content is an array, a lone object being wrapped as an
 * array of one, and adds that array unchanged as the node's result.
 */
#include "jsonlddocumentprocessor.h"
#include "extractordocumentnode.h"
#include "extractorresult.h"
#include "limitnotice_p.h"

#include "datamodel/text/textutil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Orvane;

bool JsonLdDocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    // The first character that is not space, or the file extension, is enough, so accepted data
    // can still fail to parse in nodeFromData().
    return TextUtil::startsWithSkippingSpace(encodedData, "[") || TextUtil::startsWithSkippingSpace(encodedData, "{")
        || fileName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)
        || fileName.endsWith(QLatin1String(".jsonld"), Qt::CaseInsensitive);
}

ExtractorDocumentNode JsonLdDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    QJsonParseError error;
    const auto doc = QJsonDocument::fromJson(encodedData, &error);
    if (error.error != QJsonParseError::NoError) {
        // Only nesting that is too deep produces a notice; other syntax errors just end in an
        // empty node.
        Internal::noteJsonLimit(error);
        return {};
    }
    ExtractorDocumentNode node;
    if (doc.isObject()) {
        node.setContent(QJsonArray { doc.object() });
    } else if (doc.isArray()) {
        node.setContent(doc.array());
    }
    return node;
}

void JsonLdDocumentProcessor::beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(engine)
    node.addResult(ExtractorResult(node.content().toJsonArray()));
}
