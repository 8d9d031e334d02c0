#pragma once

#include "engine/extractordocumentprocessor.h"

namespace Orvane {

/// Document processor of images: decodes the picture and scans it for a barcode.
/// Node content is a QImage.
class ORVANE_EXPORT ImageDocumentProcessor : public ExtractorDocumentProcessor
{
public:
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    void addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
};

} // namespace Orvane
