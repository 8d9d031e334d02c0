// The built-in document processors, registered in one place and in a fixed order:
// the order decides which processor wins a MIME type registered twice.
// Each processor joins with its include and one line below, in the order of the list:
//   add(std::make_unique<PdfDocumentProcessor>(), u"application/pdf", {}, {});
// (processor, canonical MIME type, aliases, fallback MIME type).

#include "processorregistry_p.h"

#include "engine/binarydocumentprocessor.h"
#include "engine/jsonlddocumentprocessor.h"
#include "engine/textdocumentprocessor.h"
#include "processors/htmldocumentprocessor.h"
#include "processors/httpresponseprocessor.h"
#include "processors/icalcalendarprocessor.h"
#include "processors/image/imagedocumentprocessor.h"
#include "processors/mimedocumentprocessor.h"
#include "processors/pdf/pdfdocumentprocessor.h"
#include "processors/plistdocumentprocessor.h"
#include "tickets/era/elbdocumentprocessor.h"
#include "tickets/era/ssbdocumentprocessor.h"
#include "tickets/iata/iatabcbpdocumentprocessor.h"
#include "tickets/pkpass/pkpassdocumentprocessor.h"
#include "tickets/uic9183/uic9183documentprocessor.h"
#include "tickets/vdv/vdvdocumentprocessor.h"

#include <memory>

using namespace Orvane;

// Hands each processor over to the registry, which owns the one instance that all factories share.
// Nodes made through the registry keep only a plain pointer to their processor, so the instance
// must outlive them. When probing, ExtractorDocumentNodeFactory::createNode stops at the first
// processor that both accepts and decodes the bytes.
void ProcessorRegistry::registerBuiltins()
{
    add(std::make_unique<PdfDocumentProcessor>(), u"application/pdf", {}, {});

    add(std::make_unique<PkPassDocumentProcessor>(), u"application/vnd.apple.pkpass", {}, {});

    add(std::make_unique<IcalEventProcessor>(), u"internal/event", {}, {});

    // The aliases resolve to the canonical type: bytes passed to createNode as image/png give a
    // node whose mimeType() is internal/qimage.
    add(std::make_unique<ImageDocumentProcessor>(), u"internal/qimage", { u"image/png", u"image/jpeg" }, {});

    add(std::make_unique<ElbDocumentProcessor>(), u"internal/era-elb", {}, {});

    add(std::make_unique<SsbDocumentProcessor>(), u"internal/era-ssb", {}, {});

    add(std::make_unique<IataBcbpDocumentProcessor>(), u"internal/iata-bcbp", {}, {});

    add(std::make_unique<Uic9183DocumentProcessor>(), u"internal/uic9183", {}, {});

    add(std::make_unique<VdvDocumentProcessor>(), u"internal/vdv", {}, {});

    add(std::make_unique<IcalCalendarProcessor>(), u"text/calendar", {}, {});

    add(std::make_unique<PListDocumentProcessor>(), u"application/x-plist", {}, {});

    add(std::make_unique<HttpResponseProcessor>(), u"internal/http-response", {}, {});

    add(std::make_unique<HarDocumentProcessor>(), u"internal/har-archive", {}, {});

    // From here on the canonical type is empty and the type stands in the fallback place. Fallback
    // processors are probed after the others found nothing, so a calendar, which is plain text
    // too, is offered to its own processor before the text one.
    add(std::make_unique<JsonLdDocumentProcessor>(), {}, { u"application/json" }, u"application/ld+json");

    add(std::make_unique<MimeDocumentProcessor>(), {}, { u"application/mbox" }, u"message/rfc822");

    add(std::make_unique<HtmlDocumentProcessor>(), {}, { u"application/xhtml+xml" }, u"text/html");

    add(std::make_unique<TextDocumentProcessor>(), {}, {}, u"text/plain");

    // Inherits acceptsData from the base class, which returns false, so probing passes it over.
    // Data arrives here when the caller or QMimeDatabase names application/octet-stream, which is
    // Qt's answer for bytes it cannot identify.
    add(std::make_unique<BinaryDocumentProcessor>(), {}, {}, u"application/octet-stream");
}
