#pragma once

#include "orvane_export.h"

#include <QString>

namespace Orvane {

class ExtractorDocumentNode;
class ExtractorEngine;
class ExtractorResult;

/// Interface of all extractors.
class ORVANE_EXPORT AbstractExtractor
{
public:
    virtual ~AbstractExtractor();

    /// Unique name; becomes a node's used extractor.
    virtual QString name() const = 0;
    /// Whether the extractor wants to run on @p node.
    virtual bool canHandle(const ExtractorDocumentNode &node) const = 0;
    /// The objects found in @p node; empty when nothing was found.
    virtual ExtractorResult extract(const ExtractorDocumentNode &node, const ExtractorEngine *engine) const = 0;

    /// Place of the extractor in the repository's load order, which is the order the engine runs the
    /// extractors of a node in; -1 for an extractor that the repository did not load.
    int loadPosition() const { return m_loadPosition; }

private:
    friend class ExtractorRepositoryData;
    int m_loadPosition = -1;
};

} // namespace Orvane
