#pragma once

#include "extractordocumentprocessor.h"

namespace Orvane {

/// Raw bytes, reached only through the MIME type "application/octet-stream".
class ORVANE_EXPORT BinaryDocumentProcessor : public ExtractorDocumentProcessor
{
public:
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    bool matchesFilter(const ExtractorFilter &filter, const ExtractorDocumentNode &node) const override;
    QJSValue contentToJs(const ExtractorDocumentNode &node, QJSEngine *engine) const override;
};

} // namespace Orvane
