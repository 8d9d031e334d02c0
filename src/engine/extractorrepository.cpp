#include "extractorrepository.h"
#include "abstractextractor.h"
#include "extractordocumentnode.h"
#include "extractors/activitypubextractor.h"
#include "extractors/genericboardingpassextractor.h"
#include "scriptextractor.h"

#include "datamodel/logging.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

using namespace Orvane;

namespace {
struct MetaDataEntry
{
    QJsonObject object;
    QString fileName;
    int index;
};
} // namespace

namespace Orvane {
class ExtractorRepositoryData
{
public:
    ExtractorRepositoryData();
    ~ExtractorRepositoryData();
    void loadAll();
    void clear();
    void addExtractor(std::unique_ptr<AbstractExtractor> &&extractor);

    std::vector<std::unique_ptr<AbstractExtractor>> extractors;
    // The node type each script extractor runs on, at the extractor's index (empty for the built-in
    // extractors): the cheap test that spares most extractors their filters.
    std::vector<QString> mimeTypes;
    QStringList additionalSearchPaths;
    int nextLoadPosition = 0;
};
} // namespace Orvane

ExtractorRepositoryData::ExtractorRepositoryData()
{
    loadAll();
}

ExtractorRepositoryData::~ExtractorRepositoryData()
{
    clear();
}

void ExtractorRepositoryData::clear()
{
    while (!extractors.empty()) {
        extractors.pop_back();
    }
    mimeTypes.clear();
    nextLoadPosition = 0;
}

static void collectMetaData(const QString &path, std::vector<MetaDataEntry> &entries)
{
    QDirIterator it(path, QDir::Files);
    while (it.hasNext()) {
        const auto filePath = it.next();
        if (!filePath.endsWith(QLatin1String(".json"))) {
            continue;
        }
        QFile file(filePath);
        if (!file.open(QFile::ReadOnly)) {
            continue;
        }
        QJsonParseError error;
        const auto doc = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError) {
            qCWarning(logCategory) << "Extractor loading error:" << file.fileName() << error.errorString();
            continue;
        }
        const auto canonicalPath = QFileInfo(file).canonicalFilePath();
        if (doc.isObject()) {
            entries.push_back({ doc.object(), canonicalPath, -1 });
        } else if (doc.isArray()) {
            const auto array = doc.array();
            for (int i = 0; i < array.size(); ++i) {
                entries.push_back({ array.at(i).toObject(), canonicalPath, array.size() == 1 ? -1 : i });
            }
        } else {
            qCWarning(logCategory) << "Invalid extractor meta-data:" << file.fileName();
        }
    }
}

void ExtractorRepositoryData::loadAll()
{
    QStringList searchPaths = additionalSearchPaths;
    const auto dataLocations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const auto &dir : dataLocations) {
        searchPaths.push_back(dir + QLatin1String("/orvane/extractors"));
    }
    searchPaths.push_back(QStringLiteral(":/org.yelk.vorn/orvane/extractors"));

    std::vector<MetaDataEntry> entries;
    for (const auto &path : std::as_const(searchPaths)) {
        collectMetaData(path, entries);
    }

    // Built-in compiled extractors come first, ahead of the scripts.
    addExtractor(std::make_unique<ActivityPubExtractor>());
    addExtractor(std::make_unique<GenericBoardingPassExtractor>());

    for (const auto &entry : entries) {
        auto extractor = std::make_unique<ScriptExtractor>();
        if (!extractor->load(entry.object, entry.fileName, entry.index)) {
            qCWarning(logCategory) << "failed to load extractor:" << entry.fileName;
            continue;
        }
        addExtractor(std::move(extractor));
    }
}

void ExtractorRepositoryData::addExtractor(std::unique_ptr<AbstractExtractor> &&extractor)
{
    const auto name = extractor->name();
    const auto it = std::lower_bound(extractors.begin(), extractors.end(), name,
        [](const auto &lhs, const QString &rhs) { return lhs->name() < rhs; });
    if (it != extractors.end() && (*it)->name() == name) {
        return;
    }
    extractor->m_loadPosition = nextLoadPosition++;
    const auto script = dynamic_cast<const ScriptExtractor *>(extractor.get());
    mimeTypes.insert(
        mimeTypes.begin() + std::distance(extractors.begin(), it), script ? script->mimeType() : QString());
    extractors.insert(it, std::move(extractor));
}

static ExtractorRepositoryData *repositoryData()
{
    static ExtractorRepositoryData data;
    return &data;
}

ExtractorRepository::ExtractorRepository()
    : d(repositoryData())
{ }

ExtractorRepository::~ExtractorRepository() = default;
ExtractorRepository::ExtractorRepository(ExtractorRepository &&) noexcept = default;

const std::vector<std::unique_ptr<AbstractExtractor>> &ExtractorRepository::extractors() const
{
    return d->extractors;
}

void ExtractorRepository::extractorsForNode(
    const ExtractorDocumentNode &node, std::vector<const AbstractExtractor *> &extractors) const
{
    if (node.isNull()) {
        return;
    }
    const auto mimeType = node.mimeType();
    for (std::size_t i = 0; i < d->extractors.size(); ++i) {
        const auto &extractor = d->extractors[i];
        // a script extractor handles nodes of its own type only
        const auto &extractorMimeType = d->mimeTypes[i];
        if (!extractorMimeType.isEmpty() && extractorMimeType != mimeType) {
            continue;
        }
        if (!extractor->canHandle(node)) {
            continue;
        }
        // positions of the repository's extractors are unique: an equal one is this extractor
        const int position = extractor->loadPosition();
        const auto it = std::lower_bound(extractors.begin(), extractors.end(), position,
            [](const AbstractExtractor *lhs, int rhs) { return lhs->loadPosition() < rhs; });
        if (it == extractors.end() || (*it)->loadPosition() != position) {
            extractors.insert(it, extractor.get());
        }
    }
}

const AbstractExtractor *ExtractorRepository::extractorByName(QStringView name) const
{
    const auto it = std::lower_bound(d->extractors.begin(), d->extractors.end(), name,
        [](const auto &lhs, QStringView rhs) { return QStringView(lhs->name()) < rhs; });
    if (it != d->extractors.end() && QStringView((*it)->name()) == name) {
        return (*it).get();
    }
    return nullptr;
}

void ExtractorRepository::reload()
{
    d->clear();
    d->loadAll();
}

QStringList ExtractorRepository::additionalSearchPaths() const
{
    return d->additionalSearchPaths;
}

void ExtractorRepository::setAdditionalSearchPaths(const QStringList &searchPaths)
{
    d->additionalSearchPaths = searchPaths;
}

QJsonValue ExtractorRepository::extractorToJson(const ScriptExtractor *extractor) const
{
    QJsonArray result;
    bool placed = false;
    for (const auto &ext : d->extractors) {
        const auto script = dynamic_cast<const ScriptExtractor *>(ext.get());
        if (!script || script->fileName() != extractor->fileName()) {
            continue;
        }
        if (script->name() == extractor->name()) {
            result.push_back(extractor->toJson());
            placed = true;
        } else {
            result.push_back(script->toJson());
        }
    }
    if (!placed) {
        result.push_back(extractor->toJson());
    }
    if (result.size() == 1) {
        return result.at(0);
    }
    return result;
}
