/*
 * Loads the extractors of the process into one list sorted by name and finds the candidates for a
 * document node in it. Loading gathers metadata entries from the search directories, adds the two
 * compiled extractors, then a script extractor for each entry that loads, and finally indexes the
 * finished list by node type. The data sits in a function-local static, so all ExtractorRepository
 * handles share it and a reload through one shows in the others. The index holds raw pointers to
 * extractors the list owns, so both have to be cleared and rebuilt together.
 */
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
#include <QHash>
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
    // Place in the file's array, or -1 when the file holds a single definition.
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
    void buildIndex();

    std::vector<std::unique_ptr<AbstractExtractor>> extractors;
    // The script extractors by the node type they run on, and the others, which may run on any node: a
    // node's candidates are looked up, not tested one by one, and most extractors never see its type.
    QHash<QString, std::vector<const AbstractExtractor *>> byMimeType;
    std::vector<const AbstractExtractor *> anyMimeType;
    QStringList additionalSearchPaths;
    // Given to the next extractor that is accepted. clear() restarts it at 0, which keeps
    // positions unique among the extractors held at one time.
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
    // The extractors are destroyed one by one from the back, and the index pointers dangle until
    // they are cleared below.
    while (!extractors.empty()) {
        extractors.pop_back();
    }
    byMimeType.clear();
    anyMimeType.clear();
    nextLoadPosition = 0;
}

static void collectMetaData(const QString &path, std::vector<MetaDataEntry> &entries)
{
    // Subdirectories are not entered. The iterator promises no order, so which of two files in one
    // directory loads first is not fixed.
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
                // An array of one gets -1, just like a bare object, while three elements get 0, 1
                // and 2. An element that is not an object arrives at ScriptExtractor::load() as an
                // empty object.
                entries.push_back({ array.at(i).toObject(), canonicalPath, array.size() == 1 ? -1 : i });
            }
        } else {
            qCWarning(logCategory) << "Invalid extractor meta-data:" << file.fileName();
        }
    }
}

void ExtractorRepositoryData::loadAll()
{
    // Earlier paths win, because addExtractor() drops a name it already holds: additional
    // directories override the standard ones, and the built-in resources come last. During the
    // constructor's call the additional list is still empty.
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
        // A failed entry does not take its name, so a later entry with the same name can still be
        // loaded.
        if (!extractor->load(entry.object, entry.fileName, entry.index)) {
            qCWarning(logCategory) << "failed to load extractor:" << entry.fileName;
            continue;
        }
        addExtractor(std::move(extractor));
    }
    // Comes last because addExtractor() does not update the index.
    buildIndex();
}

void ExtractorRepositoryData::buildIndex()
{
    byMimeType.clear();
    anyMimeType.clear();
    for (const auto &extractor : extractors) {
        if (const auto script = dynamic_cast<const ScriptExtractor *>(extractor.get())) {
            byMimeType[script->mimeType()].push_back(script);
        } else {
            anyMimeType.push_back(extractor.get());
        }
    }
}

void ExtractorRepositoryData::addExtractor(std::unique_ptr<AbstractExtractor> &&extractor)
{
    const auto name = extractor->name();
    // The search gives both the duplicate test and the insertion place: with "a" and "c" held, "b"
    // lands in front of "c", while a second "c" is refused. A refused extractor is not moved from,
    // so the caller's unique_ptr destroys it, and no position is used up.
    const auto it = std::lower_bound(extractors.begin(), extractors.end(), name,
        [](const auto &lhs, const QString &rhs) { return lhs->name() < rhs; });
    if (it != extractors.end() && (*it)->name() == name) {
        return;
    }
    // Positions follow the order of acceptance, not of names: the built-in extractors get 0 and 1
    // and the first accepted script 2, wherever they are sorted in.
    extractor->m_loadPosition = nextLoadPosition++;
    extractors.insert(it, std::move(extractor));
}

static ExtractorRepositoryData *repositoryData()
{
    // The first handle created triggers the loading of all extractors.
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
    // the order of the list is that of the load positions, whatever order the candidates are found in
    const auto add = [&extractors, &node](const AbstractExtractor *extractor) {
        if (!extractor->canHandle(node)) {
            return;
        }
        // positions of the repository's extractors are unique: an equal one is this extractor
        const int position = extractor->loadPosition();
        const auto it = std::lower_bound(extractors.begin(), extractors.end(), position,
            [](const AbstractExtractor *lhs, int rhs) { return lhs->loadPosition() < rhs; });
        if (it == extractors.end() || (*it)->loadPosition() != position) {
            extractors.insert(it, extractor);
        }
    };
    for (const auto extractor : d->anyMimeType) {
        add(extractor);
    }
    // a script extractor handles nodes of its own type only
    const auto it = d->byMimeType.constFind(node.mimeType());
    if (it != d->byMimeType.constEnd()) {
        for (const auto extractor : it.value()) {
            add(extractor);
        }
    }
}

const AbstractExtractor *ExtractorRepository::extractorByName(QStringView name) const
{
    // Needs the same case-sensitive order that addExtractor() sorts by.
    const auto it = std::lower_bound(d->extractors.begin(), d->extractors.end(), name,
        [](const auto &lhs, QStringView rhs) { return QStringView(lhs->name()) < rhs; });
    if (it != d->extractors.end() && QStringView((*it)->name()) == name) {
        return (*it).get();
    }
    return nullptr;
}

void ExtractorRepository::reload()
{
    // clear() keeps additionalSearchPaths, so loadAll() sees what was set before.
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
    // Entries come out in name order, not in that of the file. For a file with "a" and "b",
    // passing a changed "b" gives "a" and the changed "b"; passing a new "c" gives all three.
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
    // A single entry is returned without an array around it; collectMetaData() reads both shapes
    // alike.
    if (result.size() == 1) {
        return result.at(0);
    }
    return result;
}
