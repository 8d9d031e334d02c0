/*
 * Turns binary property lists into document nodes in two steps: the raw data becomes a node
 * holding a reader, and expanding that node converts the keyed archive to JSON and attaches one
 * JSON child. Typed objects found in the result are gathered into a flat array for that child.
 */
#include "plistdocumentprocessor.h"

#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "processors/plist/plistreader.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Orvane;

PListDocumentProcessor::PListDocumentProcessor()
{
    qRegisterMetaType<PListReader>();
}

bool PListDocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    Q_UNUSED(fileName)
    return looksLikeBinaryPList(encodedData);
}

ExtractorDocumentNode PListDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    ExtractorDocumentNode node;
    node.setContent(QVariant::fromValue(PListReader(encodedData)));
    return node;
}

// Typed objects are taken whole; only untyped containers are searched further.
static void collectTypedObjects(const QJsonValue &value, QJsonArray &found)
{
    if (value.isObject()) {
        const auto obj = value.toObject();
        if (obj.contains(QLatin1String("@type"))) {
            found.push_back(obj);
            return;
        }
        // Scalars are skipped; the recursion is no deeper than the converted JSON, whose nesting
        // the archive converter limits.
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (it.value().isObject() || it.value().isArray()) {
                collectTypedObjects(it.value(), found);
            }
        }
    } else if (value.isArray()) {
        for (const auto &v : value.toArray()) {
            if (v.isObject() || v.isArray()) {
                collectTypedObjects(v, found);
            }
        }
    }
}

void PListDocumentProcessor::addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    const auto reader = node.content().value<PListReader>();
    const auto json = reader.keyedArchiveToJson();
    // Data that is no keyed archive, or whose root converts to something other than a JSON object,
    // gets no child.
    if (!json.isObject()) {
        return;
    }
    QJsonArray found;
    collectTypedObjects(json, found);
    // Without typed objects the whole converted object is passed on, so the child's content is an
    // array either way.
    if (found.isEmpty()) {
        found.push_back(json);
    }
    auto child = engine->documentNodeFactory()->createNode(found, u"application/json");
    node.appendChild(child);
}
