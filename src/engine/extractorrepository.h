#pragma once

#include "orvane_export.h"

#include <QJsonValue>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <vector>

namespace Orvane {

class AbstractExtractor;
class ExtractorDocumentNode;
class ExtractorRepositoryData;
class ScriptExtractor;

namespace Internal {
/// Extractors of the repository live in one arena: destroying one does not free its memory.
struct ORVANE_EXPORT ExtractorDeleter
{
    void operator()(AbstractExtractor *extractor) const;
};
} // namespace Internal

/// Handle to the process-wide list of extractors: the built-in compiled ones and one script
/// extractor per metadata entry found in the search directories.
class ORVANE_EXPORT ExtractorRepository
{
public:
    ExtractorRepository();
    ~ExtractorRepository();
    ExtractorRepository(ExtractorRepository &&) noexcept;
    ExtractorRepository(const ExtractorRepository &) = delete;
    ExtractorRepository &operator=(const ExtractorRepository &) = delete;

    using ExtractorPtr = std::unique_ptr<AbstractExtractor, Internal::ExtractorDeleter>;

    /// Every extractor, sorted by name.
    const std::vector<ExtractorPtr> &extractors() const;
    /// Adds every extractor that can handle @p node to @p extractors, kept ordered by address and unique.
    void extractorsForNode(const ExtractorDocumentNode &node, std::vector<const AbstractExtractor *> &extractors) const;
    /// The extractor named exactly @p name, or null.
    const AbstractExtractor *extractorByName(QStringView name) const;

    /// Destroys every extractor and loads them again; pointers taken before become invalid.
    void reload();

    /// Directories searched before the standard ones; effective at the next reload().
    QStringList additionalSearchPaths() const;
    void setAdditionalSearchPaths(const QStringList &searchPaths);

    /// The metadata of @p extractor's file, with its own entry taken from @p extractor.
    QJsonValue extractorToJson(const ScriptExtractor *extractor) const;

private:
    ExtractorRepositoryData *d;
};

} // namespace Orvane
