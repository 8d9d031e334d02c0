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
#include <functional>

using namespace Orvane;

void Internal::ExtractorDeleter::operator()(AbstractExtractor *extractor) const
{
    extractor->~AbstractExtractor();
}

namespace {
/// One block for all extractors of a load, handed out in load order: the engine runs the
/// extractors of a node in address order, which thereby is load order and repeatable.
class ExtractorArena
{
public:
    explicit ExtractorArena(std::size_t capacity)
        : m_buffer(capacity ? new std::max_align_t[(capacity + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t)]
                            : nullptr)
        , m_capacity(capacity)
    { }
    template <typename T> T *make()
    {
        const auto offset = (m_used + alignof(T) - 1) / alignof(T) * alignof(T);
        Q_ASSERT(offset + sizeof(T) <= m_capacity);
        m_used = offset + sizeof(T);
        return new (reinterpret_cast<char *>(m_buffer.get()) + offset) T;
    }
    template <typename T> static constexpr std::size_t sizeFor() { return sizeof(T) + alignof(T); }

private:
    std::unique_ptr<std::max_align_t[]> m_buffer;
    std::size_t m_capacity;
    std::size_t m_used = 0;
};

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
    void addExtractor(ExtractorRepository::ExtractorPtr &&extractor);

    std::vector<ExtractorRepository::ExtractorPtr> extractors;
    QStringList additionalSearchPaths;
    // declared after nothing that lives in it may outlive it: cleared explicitly first
    std::unique_ptr<ExtractorArena> arena;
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
    arena.reset();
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

    arena = std::make_unique<ExtractorArena>(ExtractorArena::sizeFor<ActivityPubExtractor>()
        + ExtractorArena::sizeFor<GenericBoardingPassExtractor>()
        + entries.size() * ExtractorArena::sizeFor<ScriptExtractor>());
    // Built-in compiled extractors come first, ahead of the scripts.
    addExtractor(ExtractorRepository::ExtractorPtr(arena->make<ActivityPubExtractor>()));
    addExtractor(ExtractorRepository::ExtractorPtr(arena->make<GenericBoardingPassExtractor>()));

    for (const auto &entry : entries) {
        ExtractorRepository::ExtractorPtr ptr(arena->make<ScriptExtractor>());
        auto extractor = static_cast<ScriptExtractor *>(ptr.get());
        if (!extractor->load(entry.object, entry.fileName, entry.index)) {
            qCWarning(logCategory) << "failed to load extractor:" << entry.fileName;
            continue;
        }
        addExtractor(std::move(ptr));
    }
}

void ExtractorRepositoryData::addExtractor(ExtractorRepository::ExtractorPtr &&extractor)
{
    const auto name = extractor->name();
    const auto it = std::lower_bound(extractors.begin(), extractors.end(), name,
        [](const auto &lhs, const QString &rhs) { return lhs->name() < rhs; });
    if (it != extractors.end() && (*it)->name() == name) {
        return;
    }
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

const std::vector<ExtractorRepository::ExtractorPtr> &ExtractorRepository::extractors() const
{
    return d->extractors;
}

void ExtractorRepository::extractorsForNode(
    const ExtractorDocumentNode &node, std::vector<const AbstractExtractor *> &extractors) const
{
    if (node.isNull()) {
        return;
    }
    for (const auto &extractor : d->extractors) {
        if (!extractor->canHandle(node)) {
            continue;
        }
        const AbstractExtractor *ptr = extractor.get();
        const auto it = std::lower_bound(extractors.begin(), extractors.end(), ptr, std::less<>());
        if (it == extractors.end() || *it != ptr) {
            extractors.insert(it, ptr);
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
