#pragma once

#include "engine/extractordocumentprocessor.h"

namespace Orvane {

/// Document processor of ERA ELB barcodes ("internal/era-elb"); node content is an ELBTicket.
/// Builds no result of its own: the reservations come from the scripts.
class ORVANE_EXPORT ElbDocumentProcessor : public ExtractorDocumentProcessor
{
public:
    ElbDocumentProcessor();
    bool acceptsData(const QByteArray &encodedData, QStringView fileName) const override;
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
};

} // namespace Orvane
