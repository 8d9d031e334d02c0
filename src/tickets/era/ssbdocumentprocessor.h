#pragma once

#include "engine/extractordocumentprocessor.h"

namespace Orvane {

/// Document processor of ERA SSB barcodes ("internal/era-ssb"); node content is an SSBv1Ticket, SSBv2Ticket or
/// SSBv3Ticket. Builds a train reservation from version 3 tickets; the others are left to the scripts.
class ORVANE_EXPORT SsbDocumentProcessor : public ExtractorDocumentProcessor
{
public:
    SsbDocumentProcessor();
    bool acceptsData(const QByteArray &encodedData, QStringView fileName) const override;
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    void beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
};

} // namespace Orvane
