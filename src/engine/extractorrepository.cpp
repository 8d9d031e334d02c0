#include "extractorrepository.h"
#include "abstractextractor.h"
#include "extractordocumentnode.h"

#include <algorithm>

using namespace Orvane;

namespace Orvane {
class ExtractorRepositoryData
{
public:
    ExtractorRepositoryData();
    void loadAll();
    void addExtractor(std::unique_ptr<AbstractExtractor> &&extractor);

    std::vector<std::unique_ptr<AbstractExtractor>> extractors;
    QStringList additionalSearchPaths;
};
} // namespace Orvane

ExtractorRepositoryData::ExtractorRepositoryData()
{
    loadAll();
}

void ExtractorRepositoryData::loadAll() { }

void ExtractorRepositoryData::addExtractor(std::unique_ptr<AbstractExtractor> &&extractor)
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
    for (const auto &extractor : d->extractors) {
        if (!extractor->canHandle(node)) {
            continue;
        }
        const auto ptr = extractor.get();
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
    while (!d->extractors.empty()) {
        d->extractors.pop_back();
    }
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
    Q_UNUSED(extractor)
    return {};
}
