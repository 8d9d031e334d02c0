/*
 * Turns one JSON metadata entry into an extractor that picks document nodes and hands them to the
 * script runtime. load() fills the private data; canHandle() then tests a node's MIME type and
 * filters, and extract() collects the nodes that trigger the script and runs its function for
 * them. toJson() writes the settings back as an entry. The name is set only by load(), so an
 * extractor built through the setters has an empty one.
 */
#include "scriptextractor.h"
#include "extractordocumentnode.h"
#include "extractorengine.h"
#include "extractorresult.h"
#include "scriptruntime_p.h"

#include "datamodel/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

using namespace Orvane;

namespace Orvane {
class ScriptExtractorPrivate
{
public:
    QString mimeType;
    QString fileName;
    QString scriptFileName;
    QString scriptFunction;
    std::vector<ExtractorFilter> filters;
    int index = -1;
    // made from fileName and index when they are set: the repository compares names all through loading
    QString name;
};
} // namespace Orvane

ScriptExtractor::ScriptExtractor()
    : d(std::make_unique<ScriptExtractorPrivate>())
{ }

ScriptExtractor::~ScriptExtractor() = default;

QString ScriptExtractor::name() const
{
    return d->name;
}

bool ScriptExtractor::canHandle(const ExtractorDocumentNode &node) const
{
    if (node.mimeType() != d->mimeType) {
        return false;
    }
    // Without filters the MIME type alone decides. load() returns false for an entry without
    // filters, so this case is for extractors set up through the setters.
    if (d->filters.empty()) {
        return true;
    }
    return std::any_of(d->filters.begin(), d->filters.end(), [&node](const auto &f) { return f.matches(node); });
}

ExtractorResult ScriptExtractor::extract(const ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    std::vector<ExtractorDocumentNode> triggers;
    for (const auto &filter : d->filters) {
        // Filters of Current scope count in canHandle() only and add no triggers here.
        if (filter.scope() != ExtractorFilter::Current) {
            filter.allMatches(node, triggers);
        }
    }
    // With no triggers the script still runs once, with the node as its own trigger. Otherwise
    // three triggers mean three runs on the same node, their results appended in trigger order.
    if (triggers.empty()) {
        return engine->scriptEngine()->run(this, node, node);
    }
    ExtractorResult result;
    for (const auto &trigger : triggers) {
        result.append(engine->scriptEngine()->run(this, node, trigger));
    }
    return result;
}

QString ScriptExtractor::mimeType() const
{
    return d->mimeType;
}

void ScriptExtractor::setMimeType(const QString &mimeType)
{
    d->mimeType = mimeType;
}

QString ScriptExtractor::scriptFileName() const
{
    return d->scriptFileName;
}

void ScriptExtractor::setScriptFileName(const QString &scriptFileName)
{
    d->scriptFileName = scriptFileName;
}

QString ScriptExtractor::scriptFunction() const
{
    return d->scriptFunction;
}

void ScriptExtractor::setScriptFunction(const QString &func)
{
    d->scriptFunction = func;
}

const std::vector<ExtractorFilter> &ScriptExtractor::filters() const
{
    return d->filters;
}

void ScriptExtractor::setFilters(const std::vector<ExtractorFilter> &filters)
{
    d->filters = filters;
}

void ScriptExtractor::setFilters(std::vector<ExtractorFilter> &&filters)
{
    d->filters = std::move(filters);
}

bool ScriptExtractor::load(const QJsonObject &obj, const QString &fileName, int index)
{
    d->fileName = fileName;
    d->index = index;
    // baseName() stops at the first dot: "/x/foo.bar.json" gives "foo:2" at index 2 and plain
    // "foo" at index -1.
    d->name = QFileInfo(fileName).baseName();
    if (index >= 0) {
        d->name += QLatin1Char(':') + QString::number(index);
    }
    d->mimeType = obj.value(QLatin1String("mimeType")).toString();

    const auto filters = obj.value(QLatin1String("filter")).toArray();
    for (const auto &filterValue : filters) {
        ExtractorFilter f;
        // One invalid filter rejects the whole entry. Fields set before this point keep their new
        // values, so a false return leaves the extractor partly filled.
        if (!f.load(filterValue.toObject())) {
            qCDebug(logCategory) << "invalid filter expression:" << fileName;
            return false;
        }
        d->filters.push_back(std::move(f));
    }

    const auto script = obj.value(QLatin1String("script")).toString();
    if (!script.isEmpty()) {
        // The script is looked up beside the metadata file: "c.js" named in "/a/b.json" becomes
        // "/a/c.js".
        d->scriptFileName = QFileInfo(fileName).path() + QLatin1Char('/') + script;
    }
    // An entry that names no script passes this check; its runs find no entry point and produce no
    // results.
    if (!d->scriptFileName.isEmpty() && !QFile::exists(d->scriptFileName)) {
        qCWarning(logCategory) << "Script file not found:" << d->scriptFileName;
        return false;
    }

    const auto func = obj.value(QLatin1String("function"));
    d->scriptFunction = func.isString() ? func.toString() : QStringLiteral("main");
    return !d->filters.empty() && !d->mimeType.isEmpty();
}

QJsonObject ScriptExtractor::toJson() const
{
    QJsonObject obj;
    obj.insert(QLatin1String("mimeType"), d->mimeType);

    const QFileInfo metaDataInfo(d->fileName);
    const QFileInfo scriptInfo(d->scriptFileName);
    // A script in the metadata file's directory is written as a bare name, because load() puts
    // that directory in front again. Canonical paths resolve symbolic links, so two spellings of
    // one directory compare equal.
    if (scriptInfo.canonicalPath() == metaDataInfo.canonicalPath()) {
        obj.insert(QLatin1String("script"), scriptInfo.fileName());
    } else {
        obj.insert(QLatin1String("script"), d->scriptFileName);
    }
    obj.insert(QLatin1String("function"), d->scriptFunction);

    QJsonArray filters;
    for (const auto &f : d->filters) {
        filters.push_back(f.toJson());
    }
    obj.insert(QLatin1String("filter"), filters);
    return obj;
}

QString ScriptExtractor::fileName() const
{
    return d->fileName;
}
