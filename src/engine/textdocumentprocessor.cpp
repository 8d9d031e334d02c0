#include "textdocumentprocessor.h"
#include "extractordocumentnode.h"
#include "extractorfilter.h"

using namespace Orvane;

bool TextDocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    for (const auto c : encodedData) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 32 && (b < 9 || b > 13)) || b == 127) {
            return fileName.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
        }
    }
    return true;
}

ExtractorDocumentNode TextDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    ExtractorDocumentNode node;
    if (encodedData.isNull()) {
        node.setContent(QString());
        return node;
    }
    const auto nulIdx = encodedData.indexOf('\0');
    node.setContent(QString::fromUtf8(encodedData.constData(), nulIdx < 0 ? encodedData.size() : nulIdx));
    return node;
}

bool TextDocumentProcessor::matchesFilter(const ExtractorFilter &filter, const ExtractorDocumentNode &node) const
{
    return filter.matches(node.content().toString());
}
