#pragma once

#include "extractordocumentprocessor.h"

namespace Orvane {

/// JSON and JSON-LD input, passed through as its own result.
class ORVANE_EXPORT JsonLdDocumentProcessor : public ExtractorDocumentProcessor
{
public:
    bool acceptsData(const QByteArray &encodedData, QStringView fileName) const override;
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    void beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
};

} // namespace Orvane
