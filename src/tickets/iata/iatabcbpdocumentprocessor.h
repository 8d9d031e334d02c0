#pragma once

#include "engine/extractordocumentprocessor.h"

namespace Orvane {

/// Document processor of IATA boarding pass barcodes ("internal/iata-bcbp"); node content is an IataBcbp.
class ORVANE_EXPORT IataBcbpDocumentProcessor : public ExtractorDocumentProcessor
{
public:
    IataBcbpDocumentProcessor();
    bool acceptsData(const QByteArray &encodedData, QStringView fileName) const override;
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    void beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
    /// Matches the fields of the pass's sections, any leg's included.
    bool matchesFilter(const ExtractorFilter &filter, const ExtractorDocumentNode &node) const override;
};

} // namespace Orvane
