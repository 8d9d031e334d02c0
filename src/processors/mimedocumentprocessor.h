#pragma once

#include "orvane_export.h"

#include "engine/extractordocumentprocessor.h"

namespace Orvane {

/// E-mail messages and mailbox files: parts become child nodes, the Date header the context date,
/// and filters match header fields.
class ORVANE_TESTS_EXPORT MimeDocumentProcessor : public ExtractorDocumentProcessor
{
public:
    MimeDocumentProcessor();
    bool acceptsData(const QByteArray &encodedData, QStringView fileName) const override;
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    ExtractorDocumentNode nodeFromContent(const QVariant &decodedData) const override;
    void addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
    bool matchesFilter(const ExtractorFilter &filter, const ExtractorDocumentNode &node) const override;
    void releaseContent(ExtractorDocumentNode &node) const override;
};

} // namespace Orvane
