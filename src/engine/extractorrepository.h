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

    /// Every extractor, sorted by name; each knows its load position.
    const std::vector<std::unique_ptr<AbstractExtractor>> &extractors() const;
    /// Adds every extractor that can handle @p node to @p extractors, which is kept in ascending order of
    /// AbstractExtractor::loadPosition() and holds each of the repository's extractors at most once.
    /// Extractors that the repository did not load (position -1) stay in front, in their order.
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
