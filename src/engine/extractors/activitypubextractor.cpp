/*
 * Recognises JSON arrays that contain an ActivityStreams object and rewrites their elements for a
 * schema.org reader. extract() sends each element through a recursive conversion, which copies
 * "type" to "@type" and then runs a filter engine over the object. The two constant tables drive
 * that engine: one reshapes places, the other deals with the time properties of events.
 */
#include "activitypubextractor.h"

#include "datamodel/jsonldfilterengine.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractorresult.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Orvane;

static const QLatin1String activityStreamsContext("https://www.w3.org/ns/activitystreams");

static bool isActivityStreamsObject(const QJsonValue &context)
{
    if (context.isString()) {
        return context.toString() == activityStreamsContext;
    }
    if (context.isArray()) {
        const auto array = context.toArray();
        // A context array may mix strings with inline definitions; one matching string is enough.
        return std::any_of(array.begin(), array.end(),
            [](const QJsonValue &v) { return v.isString() && v.toString() == activityStreamsContext; });
    }
    return false;
}

// ActivityStreams places carry flat coordinates; schema.org wants a "geo" object.
static void activityPubPlaceToGeo(QJsonObject &obj)
{
    QJsonObject geo { { QStringLiteral("@type"), QStringLiteral("GeoCoordinates") } };
    const auto lat = obj.value(QLatin1String("latitude"));
    // A coordinate that is absent is left out of "geo"; one that is present also stays in its flat
    // place.
    if (!lat.isUndefined()) {
        geo.insert(QStringLiteral("latitude"), lat);
    }
    const auto lon = obj.value(QLatin1String("longitude"));
    if (!lon.isUndefined()) {
        geo.insert(QStringLiteral("longitude"), lon);
    }
    obj.insert(QStringLiteral("geo"), geo);
}

static const JsonLdFilterEngine::TypeFilter typeFilters[] = {
    { "Place", activityPubPlaceToGeo },
};

static const JsonLdFilterEngine::PropertyMapping propertyMappings[] = {
    { "Event", "endTime", "endDate" },
    { "Event", "startTime", "startDate" },
};

static QJsonValue convertActivityPubObject(const QJsonValue &value)
{
    if (!value.isObject()) {
        return value;
    }
    auto obj = value.toObject();
    // Nested objects are converted first, so they carry their "@type" by the time the filters run
    // on this one.
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (it.value().isObject()) {
            it.value() = convertActivityPubObject(it.value());
        }
    }
    const auto type = obj.value(QLatin1String("type")).toString();
    // toString() is empty for a missing or non-string "type", and an existing "@type" is then left
    // alone.
    if (!type.isEmpty()) {
        obj.insert(QStringLiteral("@type"), type);
    }

    JsonLdFilterEngine filterEngine;
    filterEngine.setTypeFilters(typeFilters, std::size(typeFilters));
    filterEngine.setPropertyMappings(propertyMappings, std::size(propertyMappings));
    filterEngine.filterRecursive(obj);
    return obj;
}

QString ActivityPubExtractor::name() const
{
    return QStringLiteral("<ActivityPub>");
}

bool ActivityPubExtractor::canHandle(const ExtractorDocumentNode &node) const
{
    // Content that is not a JSON array comes back as an empty one, so such a node is declined.
    const auto content = node.content().toJsonArray();
    return std::any_of(content.begin(), content.end(), [](const QJsonValue &v) {
        return v.isObject() && isActivityStreamsObject(v.toObject().value(QLatin1String("@context")));
    });
}

ExtractorResult ActivityPubExtractor::extract(const ExtractorDocumentNode &node, const ExtractorEngine *) const
{
    const auto content = node.content().toJsonArray();
    QJsonArray result;
    for (const auto &v : content) {
        // One matching element makes canHandle() accept the node, so others may lack the context;
        // they are converted too, and elements that are not objects pass unchanged.
        result.push_back(convertActivityPubObject(v));
    }
    return result;
}
