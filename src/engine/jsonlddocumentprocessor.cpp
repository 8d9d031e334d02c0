#include "jsonlddocumentprocessor.h"
#include "extractordocumentnode.h"
#include "extractorresult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Orvane;

// Blanks are the space and the characters 9 to 13; at least one byte must follow the prefix.
static bool startsWithSkippingSpace(const QByteArray &data, char prefix)
{
    for (int i = 0; i < data.size(); ++i) {
        const auto c = data[i];
        if (c == ' ' || (c >= 9 && c <= 13)) {
            continue;
        }
        return c == prefix && i + 1 < data.size();
    }
    return false;
}

bool JsonLdDocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    return startsWithSkippingSpace(encodedData, '[') || startsWithSkippingSpace(encodedData, '{')
        || fileName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)
        || fileName.endsWith(QLatin1String(".jsonld"), Qt::CaseInsensitive);
}

ExtractorDocumentNode JsonLdDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    QJsonParseError error;
    const auto doc = QJsonDocument::fromJson(encodedData, &error);
    if (error.error != QJsonParseError::NoError) {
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
