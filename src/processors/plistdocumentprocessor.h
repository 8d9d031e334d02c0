#pragma once

#include "engine/extractordocumentprocessor.h"

namespace Orvane {

/// Binary property lists: the JSON-LD objects of a keyed archive become a JSON child.
class PListDocumentProcessor : public ExtractorDocumentProcessor
{
public:
    PListDocumentProcessor();
    bool acceptsData(const QByteArray &encodedData, QStringView fileName) const override;
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    void addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
};

} // namespace Orvane
