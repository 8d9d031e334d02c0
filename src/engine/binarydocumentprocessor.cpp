#include "binarydocumentprocessor.h"
#include "extractordocumentnode.h"
#include "extractorfilter.h"

#include <QJSEngine>

using namespace Orvane;

ExtractorDocumentNode BinaryDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    ExtractorDocumentNode node;
    node.setContent(encodedData);
    return node;
}

bool BinaryDocumentProcessor::matchesFilter(const ExtractorFilter &filter, const ExtractorDocumentNode &node) const
{
    // the QByteArray overload of fromLatin1 would stop at the first NUL byte
    const auto data = node.content().toByteArray();
    return filter.matches(QString::fromLatin1(data.constData(), data.size()));
}

QJSValue BinaryDocumentProcessor::contentToJs(const ExtractorDocumentNode &node, QJSEngine *engine) const
{
    // The script's ArrayBuffer would share the bytes with the node otherwise.
    const auto data = node.content().toByteArray();
    return engine->toScriptValue(QByteArray(data.constData(), data.size()));
}
