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

    /// Whether @p data holds no control byte besides tab, line and page breaks: what this processor takes as text
    /// whatever the file name.
    static bool isPlainText(const QByteArray &data);
};

} // namespace Orvane
