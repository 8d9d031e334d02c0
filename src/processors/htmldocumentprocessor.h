/*
 * Declares the processor that carries an HTML page from raw bytes or text through child creation
 * and data extraction to script access. Nodes it creates own their parsed document.
 */
#pragma once

#include "orvane_export.h"

#include "engine/extractordocumentprocessor.h"

namespace Orvane {

/// HTML pages: data-URL images and the page text as children, JSON-LD and microdata as result.
class ORVANE_TESTS_EXPORT HtmlDocumentProcessor : public ExtractorDocumentProcessor
{
public:
    HtmlDocumentProcessor();
    bool acceptsData(const QByteArray &encodedData, QStringView fileName) const override;
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    ExtractorDocumentNode nodeFromContent(const QVariant &decodedData) const override;
    void addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
    void beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
    QJSValue contentToJs(const ExtractorDocumentNode &node, QJSEngine *engine) const override;
    // Counterpart of the two node-creating methods: frees the document they stored, so elements
    // and script objects referring to it become invalid.
    void releaseContent(ExtractorDocumentNode &node) const override;
};

} // namespace Orvane
