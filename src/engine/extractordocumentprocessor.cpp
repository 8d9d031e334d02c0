/*
 * Supplies the behaviour a processor has unless it overrides it: it recognises no raw bytes, wraps
 * decoded content unchanged, passes content to scripts as it is and merges child results upwards.
 * Filter matching reads properties by name, either from a QObject or, through filterMatchesGadget,
 * along a dotted path of nested gadgets.
 */
#include "extractordocumentprocessor.h"
#include "extractordocumentnode.h"
#include "extractorfilter.h"
#include "extractorresult.h"

#include "datamodel/logging.h"

#include <QJSEngine>
#include <QMetaProperty>

using namespace Orvane;

ExtractorDocumentProcessor::~ExtractorDocumentProcessor() = default;

// Returning false keeps a processor out of probing, yet it can still be chosen by MIME type.
bool ExtractorDocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    Q_UNUSED(encodedData)
    Q_UNUSED(fileName)
    return false;
}

ExtractorDocumentNode ExtractorDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    // The empty node has null content, which the factory's probing takes as a failed decode.
    Q_UNUSED(encodedData)
    return {};
}

ExtractorDocumentNode ExtractorDocumentProcessor::nodeFromContent(const QVariant &decodedData) const
{
    ExtractorDocumentNode node;
    node.setContent(decodedData);
    return node;
}

void ExtractorDocumentProcessor::addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(node)
    Q_UNUSED(engine)
}

void ExtractorDocumentProcessor::mergeChildResults(ExtractorDocumentNode &node) const
{
    // Child results are added after whatever the node already holds, so a second call would
    // duplicate them. Empty extractor names are skipped: children with "a", "" and "b" leave "b",
    // while "a" and "" leave "a".
    for (const auto &child : node.childNodes()) {
        node.addResult(child.result());
        if (!child.usedExtractor().isEmpty()) {
            node.setUsedExtractor(child.usedExtractor());
        }
    }
}

void ExtractorDocumentProcessor::beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(node)
    Q_UNUSED(engine)
}

bool ExtractorDocumentProcessor::matchesFilter(const ExtractorFilter &filter, const ExtractorDocumentNode &node) const
{
    const auto content = node.content();
    // Also true for an OwnedPtr to a QObject once registerOwnedPtrType has registered its
    // converter.
    if (content.canConvert<QObject *>()) {
        const auto obj = content.value<QObject *>();
        if (!obj) {
            return false;
        }
        // The whole field name is one property name here; dots are not followed. An unknown
        // property reads as an invalid QVariant, so the filter is tested against an empty string.
        return filter.matches(obj->property(filter.fieldName().toUtf8().constData()).toString());
    }
    // Content that is no gadget, such as a QString, has no meta object and so does not match.
    return filterMatchesGadget(filter, QMetaType::metaObjectForType(content.userType()), content.constData());
}

void ExtractorDocumentProcessor::afterExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(node)
    Q_UNUSED(engine)
}

QJSValue ExtractorDocumentProcessor::contentToJs(const ExtractorDocumentNode &node, QJSEngine *engine) const
{
    return engine->toScriptValue(node.content());
}

void ExtractorDocumentProcessor::releaseContent(ExtractorDocumentNode &node) const
{
    Q_UNUSED(node)
}

bool Orvane::filterMatchesGadget(const ExtractorFilter &filter, const QMetaObject *mo, const void *gadget)
{
    const auto fullPath = filter.fieldName();
    QStringView path(fullPath);
    QVariant value; // keeps the current gadget alive while we descend
    while (true) {
        if (!mo || !gadget) {
            return false;
        }
        // Catches an empty name, a leading dot and a double dot. A trailing dot is caught one
        // round later: "a." first reads a, then finds an empty path, provided that a is itself a
        // gadget.
        if (path.isEmpty() || path.startsWith(QLatin1Char('.'))) {
            qCWarning(logCategory) << "invalid gadget property name:" << path << fullPath;
            return false;
        }
        const auto dotIdx = path.indexOf(QLatin1Char('.'));
        const auto segment = dotIdx < 0 ? path : path.left(dotIdx);
        const auto propIdx = mo->indexOfProperty(segment.toUtf8().constData());
        if (propIdx < 0) {
            return false;
        }
        // gadget may point into the old value. The property is read in full before the assignment
        // replaces that value, so the order is sound.
        value = mo->property(propIdx).readOnGadget(gadget);
        if (dotIdx < 0) {
            return filter.matches(value.toString());
        }
        // For "departureStation.name" the dot is at index 16, so mid(17) leaves "name", which the
        // next round looks up on the station just read.
        path = path.mid(dotIdx + 1);
        mo = QMetaType::metaObjectForType(value.userType());
        gadget = value.constData();
    }
}
