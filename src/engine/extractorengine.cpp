#include "extractorengine.h"
#include "abstractextractor.h"
#include "extractordocumentprocessor.h"
#include "extractorengine_p.h"
#include "extractorfilter_p.h"
#include "extractorresult.h"
#include "limitnotice_p.h"
#include "scriptruntime_p.h"

#include "datamodel/jsonlddocument.h"
#include "datamodel/logging.h"
#include "datamodel/reservation.h"

#include <QDateTime>
#include <QJsonObject>

#include <algorithm>

using namespace Orvane;

// Deep enough for any real nesting of messages and attachments within the size limit,
// shallow enough that a crafted input cannot exhaust the stack.
enum : int { MaximumNodeDepth = 32 };

ExtractorEnginePrivate::ExtractorEnginePrivate() = default;

ExtractorEnginePrivate::~ExtractorEnginePrivate()
{
    // the runtime first: scripts may still refer to nodes and the factory
    scriptRuntime.reset();
}

ExtractorEngine::ExtractorEngine()
    : d(std::make_unique<ExtractorEnginePrivate>())
{
    d->q = this;
}

ExtractorEngine::ExtractorEngine(ExtractorEngine &&other) noexcept
    : d(std::move(other.d))
{
    if (d) {
        d->q = this;
    }
}

ExtractorEngine::~ExtractorEngine()
{
    // a moved-from engine has no private
    if (d) {
        clear();
    }
}

ExtractorEngine &ExtractorEngine::operator=(ExtractorEngine &&other) noexcept
{
    if (this != &other) {
        if (d) {
            clear();
        }
        d = std::move(other.d);
        if (d) {
            d->q = this;
        }
    }
    return *this;
}

void ExtractorEngine::clear()
{
    d->rootNode = {};
    d->contextNode = {};
    d->limitNotices.clear();
}

void ExtractorEngine::setData(const QByteArray &data, QStringView fileName, QStringView mimeType)
{
    d->limitNotices.clear();
    const Internal::LimitNoticeScope notices(&d->limitNotices);
    d->rootNode = d->nodeFactory.createNode(data, fileName, mimeType);
}

void ExtractorEngine::setContent(const QVariant &data, QStringView mimeType)
{
    d->limitNotices.clear();
    const Internal::LimitNoticeScope notices(&d->limitNotices);
    d->rootNode = d->nodeFactory.createNode(data, mimeType);
}

void ExtractorEngine::setContext(const QVariant &data, QStringView mimeType)
{
    d->contextNode = d->nodeFactory.createNode(data, mimeType);
}

void ExtractorEngine::setContextDate(const QDateTime &dt)
{
    d->contextNode.setContextDateTime(dt);
}

ExtractorEngine::Hints ExtractorEngine::hints() const
{
    return d->hints;
}

void ExtractorEngine::setHints(Hints hints)
{
    d->hints = hints;
}

void ExtractorEngine::setAdditionalExtractors(std::vector<const AbstractExtractor *> &&extractors)
{
    // Kept as the start of every node's candidate list: each extractor once, ordered by load position.
    // The application's own extractors (position -1) thereby run first and in the order given; one of
    // the repository's runs at its place in the load order.
    d->additionalExtractors.clear();
    for (const auto extractor : extractors) {
        if (std::find(d->additionalExtractors.begin(), d->additionalExtractors.end(), extractor)
            == d->additionalExtractors.end()) {
            d->additionalExtractors.push_back(extractor);
        }
    }
    std::stable_sort(d->additionalExtractors.begin(), d->additionalExtractors.end(),
        [](const AbstractExtractor *lhs, const AbstractExtractor *rhs) {
            return lhs->loadPosition() < rhs->loadPosition();
        });
}

void ExtractorEngine::setUseSeparateProcess(bool separateProcess)
{
    d->nodeFactory.setUseSeparateProcess(separateProcess);
}

void ExtractorEnginePrivate::extract()
{
    const Internal::LimitNoticeScope notices(&limitNotices);
    rootNode.setParent(contextNode);
    depthWarned = false;
    processNode(rootNode);
    releaseCheckedFilterText();
}

QJsonArray ExtractorEngine::extract()
{
    d->extract();
    return d->rootNode.result().jsonLdResult();
}

static bool isReservation(const QVariant &value)
{
    const auto mo = QMetaType::metaObjectForType(value.userType());
    return mo && mo->inherits(&Reservation::staticMetaObject);
}

QVector<QVariant> ExtractorEngine::extractValues()
{
    d->extract();
    const auto result = d->rootNode.result();
    // A reservation always writes as itself; other value objects may write as nothing (one without any
    // property set), so they take the way through JSON-LD that extract() gives.
    if (!result.hasJsonLdResult()) {
        const auto values = result.result();
        if (std::all_of(values.begin(), values.end(), isReservation)) {
            return values;
        }
    }
    return JsonLdDocument::fromJson(result.jsonLdResult());
}

QStringList ExtractorEngine::limitNotices() const
{
    return d->limitNotices;
}

QString ExtractorEngine::usedCustomExtractor() const
{
    return d->rootNode.usedExtractor();
}

ExtractorDocumentNode ExtractorEngine::rootDocumentNode() const
{
    return d->rootNode;
}

const ExtractorDocumentNodeFactory *ExtractorEngine::documentNodeFactory() const
{
    return &d->nodeFactory;
}

const ExtractorRepository *ExtractorEngine::extractorRepository() const
{
    return &d->repository;
}

const BarcodeDecoder *ExtractorEngine::barcodeDecoder() const
{
    return &d->barcodeDecoder;
}

ScriptRuntime *ExtractorEngine::scriptEngine() const
{
    if (!d->scriptRuntime) {
        d->scriptRuntime = std::make_unique<ScriptRuntime>();
    }
    d->scriptRuntime->attach(this);
    return d->scriptRuntime.get();
}

void ExtractorEngine::processNode(ExtractorDocumentNode &node) const
{
    d->processNode(node);
}

// What reading the stamp's text as a reservation's "modifiedTime" gives, so that stamping value objects
// gives the values that stamping their JSON-LD and reading it back would. Invalid when the text does not
// read back as itself: only the JSON-LD form can then hold it.
static QDateTime readBackDateTime(const QString &text)
{
    const QJsonObject obj { { QLatin1String("@type"), QLatin1String("FlightReservation") },
        { QLatin1String("modifiedTime"), text } };
    const auto dt = JsonLdDocument::readProperty(JsonLdDocument::fromJsonSingular(obj), "modifiedTime").toDateTime();
    return dt.isValid() && dt.toString(Qt::ISODate) == text ? dt : QDateTime();
}

// Stamps a result held only as value objects, when each of them can carry the stamp: a reservation (the
// one type with "modifiedTime") or one stamped already. Anything else would carry it only in JSON-LD.
static bool stampValues(const ExtractorResult &result, const QDateTime &stamp, ExtractorDocumentNode &node)
{
    auto values = result.result();
    for (auto &value : values) {
        if (!isReservation(value)) {
            return false;
        }
        if (JsonLdDocument::readProperty(value, "modifiedTime").toDateTime().isValid()) {
            continue;
        }
        if (!stamp.isValid()) {
            return false;
        }
        JsonLdDocument::writeProperty(value, "modifiedTime", stamp);
    }
    node.setResult(ExtractorResult(values));
    return true;
}

void ExtractorEnginePrivate::stampContextDate(ExtractorDocumentNode &node)
{
    const auto current = node.result();
    if (current.isEmpty()) {
        return;
    }
    const auto dt = node.contextDateTime();
    if (!dt.isValid()) {
        return;
    }
    // The text is that of the date, the time, the kind of time and, where the text carries one, the offset. A
    // local time's offset is left out of the key: working it out asks the C library, which without a TZ variable
    // looks at the system's zone file each time, and the text does not show it.
    const auto date = dt.date();
    const auto time = dt.time();
    const auto spec = dt.timeSpec();
    const auto offset = spec == Qt::OffsetFromUTC || spec == Qt::TimeZone ? dt.offsetFromUtc() : 0;
    if (lastStamp.text.isNull() || lastStamp.date != date || lastStamp.time != time || lastStamp.spec != spec
        || lastStamp.offset != offset) {
        const auto text = dt.toString(Qt::ISODate);
        lastStamp = { date, time, dt.timeSpec(), offset, text, readBackDateTime(text) };
    }
    const auto &dtText = lastStamp.text;

    // Results of the processors are value objects: kept as such, they need no JSON-LD writing and reading
    // for a caller that wants values.
    if (!current.hasJsonLdResult() && stampValues(current, lastStamp.readBack, node)) {
        return;
    }
    auto result = current.jsonLdResult();
    for (auto it = result.begin(); it != result.end(); ++it) {
        // a JSON-LD input passes through as it came: what is not an object stays as it is
        if (!(*it).isObject()) {
            continue;
        }
        auto obj = (*it).toObject();
        if (obj.contains(QLatin1String("modifiedTime"))) {
            continue;
        }
        obj.insert(QLatin1String("modifiedTime"), dtText);
        *it = obj;
    }
    node.setResult(ExtractorResult(result));
}

void ExtractorEnginePrivate::processNode(ExtractorDocumentNode &node)
{
    if (node.isNull()) {
        return;
    }
    const auto processor = node.processor();

    if (depth < MaximumNodeDepth) {
        processor->addChildNodes(node, q);
        ++depth;
        // copy: a child's processing may not invalidate the iteration
        auto children = node.childNodes();
        for (auto &child : children) {
            processNode(child);
        }
        --depth;
    } else if (!depthWarned) {
        qCWarning(logCategory) << "Document nesting too deep, not processing contained documents of" << node.mimeType();
        depthWarned = true;
    }

    processor->mergeChildResults(node);
    processor->beforeExtraction(node, q);

    std::vector<const AbstractExtractor *> extractors = additionalExtractors;
    repository.extractorsForNode(node, extractors);

    ExtractorResult accumulated;
    QString usedExtractor;
    for (const auto extractor : extractors) {
        auto r = extractor->extract(node, q);
        if (r.isEmpty()) {
            continue;
        }
        usedExtractor = extractor->name();
        accumulated.append(std::move(r));
    }
    if (!accumulated.isEmpty()) {
        node.setResult(std::move(accumulated));
        node.setUsedExtractor(usedExtractor);
    }

    processor->afterExtraction(node, q);
    stampContextDate(node);
}
