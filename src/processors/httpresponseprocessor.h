#pragma once

#include "engine/extractordocumentprocessor.h"

namespace Orvane {

/// A recorded HTTP response: its body goes back to the node factory as raw data.
class HttpResponseProcessor : public ExtractorDocumentProcessor
{
public:
    HttpResponseProcessor();
    void addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
};

/// HAR archives: one response child per recorded entry, dated with its request time.
class HarDocumentProcessor : public ExtractorDocumentProcessor
{
public:
    bool acceptsData(const QByteArray &encodedData, QStringView fileName) const override;
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    void addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
};

} // namespace Orvane
