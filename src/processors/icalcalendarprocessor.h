#pragma once

#include "orvane_export.h"

#include "engine/extractordocumentprocessor.h"

namespace Orvane {

/// iCalendar data: one "internal/event" child per event.
class ORVANE_TESTS_EXPORT IcalCalendarProcessor : public ExtractorDocumentProcessor
{
public:
    IcalCalendarProcessor();
    bool acceptsData(const QByteArray &encodedData, QStringView fileName) const override;
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    void addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
};

/// One calendar event: stored reservations, structured data, or a plain event as last resort.
class IcalEventProcessor : public ExtractorDocumentProcessor
{
public:
    IcalEventProcessor();
    void addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
    void beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
    bool matchesFilter(const ExtractorFilter &filter, const ExtractorDocumentNode &node) const override;
    void afterExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
    QJSValue contentToJs(const ExtractorDocumentNode &node, QJSEngine *engine) const override;
};

} // namespace Orvane
