#pragma once

#include "engine/extractordocumentprocessor.h"

namespace Orvane {

/// Document processor of VDV eTicket barcodes ("internal/vdv"); node content is a VdvTicket.
class ORVANE_EXPORT VdvDocumentProcessor : public ExtractorDocumentProcessor
{
public:
    VdvDocumentProcessor();
    bool acceptsData(const QByteArray &encodedData, QStringView fileName) const override;
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    /// Adds a Ticket built from the barcode; reservations are left to the scripts.
    void beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
};

} // namespace Orvane
