#pragma once

#include "orvane_export.h"

#include "engine/abstractextractor.h"
#include "engine/extractorfilter.h"

namespace Orvane {

/// Completes the flights of boarding-pass barcodes in a PDF from the text of the page each barcode is on:
/// airport names, terminals and, where the page allows only one reading, boarding, departure and arrival times.
class ORVANE_TESTS_EXPORT GenericBoardingPassExtractor : public AbstractExtractor
{
public:
    GenericBoardingPassExtractor();
    ~GenericBoardingPassExtractor() override;

    QString name() const override;
    bool canHandle(const ExtractorDocumentNode &node) const override;
    ExtractorResult extract(const ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;

private:
    ExtractorFilter m_filter;
};

} // namespace Orvane
