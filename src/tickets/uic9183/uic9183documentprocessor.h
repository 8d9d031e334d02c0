#pragma once

#include "engine/extractordocumentprocessor.h"

namespace Orvane {

/// Document processor of UIC 918.3 rail ticket barcodes ("internal/uic9183"); node content is a Uic9183Parser.
///
/// Builds train reservations from the RCT2 layout and the flexible content, or a plain Ticket without a trip.
class ORVANE_EXPORT Uic9183DocumentProcessor : public ExtractorDocumentProcessor
{
public:
    Uic9183DocumentProcessor();
    bool acceptsData(const QByteArray &encodedData, QStringView fileName) const override;
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    /// Adds no children; gives the node the ticket's issuing time as context date when it has none.
    void addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
    void beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
};

} // namespace Orvane
