#pragma once

#include "engine/extractordocumentprocessor.h"
#include "pdfdocument.h"

namespace Orvane {

/// Document processor of "application/pdf": the node content is a PdfDocument, the children are the
/// pictures on its pages that may hold barcodes and, last, the document text.
class ORVANE_EXPORT PdfDocumentProcessor : public ExtractorDocumentProcessor
{
public:
    PdfDocumentProcessor();

    bool acceptsData(const QByteArray &encodedData, QStringView fileName) const override;
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    ExtractorDocumentNode nodeFromContent(const QVariant &decodedData) const override;
    void addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
    void afterExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
    QJSValue contentToJs(const ExtractorDocumentNode &node, QJSEngine *engine) const override;
    void releaseContent(ExtractorDocumentNode &node) const override;

    /// The document of @p node, whether the node owns it or not; null for other content.
    static PdfDocument *contentPointer(const ExtractorDocumentNode &node);
    /// Gives @p node the date the document was last written, unless that date is implausible.
    static void setPdfContextDate(const PdfDocument *doc, ExtractorDocumentNode &node);
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Internal::OwnedPtr<Orvane::PdfDocument>)
