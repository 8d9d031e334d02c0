#pragma once

#include "extractordocumentprocessor.h"

namespace Orvane {

/// Plain text.
class ORVANE_EXPORT TextDocumentProcessor : public ExtractorDocumentProcessor
{
public:
    bool acceptsData(const QByteArray &encodedData, QStringView fileName) const override;
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    bool matchesFilter(const ExtractorFilter &filter, const ExtractorDocumentNode &node) const override;
};

} // namespace Orvane
