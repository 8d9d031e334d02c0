// The whole engine on arbitrary bytes. The first byte chooses how the input is announced (its low four bits and
// bits 5 to 7 index the table: no hint, a MIME type or a file name) and whether images are scanned thoroughly
// (bit 4); the rest is the data. Extractor
// scripts run as for any caller, under their watchdog.
#include "fuzzsupport.h"

#include "engine/extractorengine.h"
#include "processors/barcode/barcodedecoder.h"

using namespace Orvane;

namespace {
struct InputKind
{
    const char16_t *fileName;
    const char16_t *mimeType;
};
constexpr InputKind inputKinds[] = {
    { u"", u"" },
    { u"", u"application/pdf" },
    { u"", u"message/rfc822" },
    { u"", u"text/html" },
    { u"", u"image/png" },
    { u"", u"text/calendar" },
    { u"", u"application/x-plist" },
    { u"", u"internal/har-archive" },
    { u"", u"application/ld+json" },
    { u"", u"text/plain" },
    { u"", u"internal/iata-bcbp" },
    { u"", u"application/octet-stream" },
    { u"booking.har", u"" },
    { u"ticket.eml", u"" },
    { u"pass.pkpass", u"" },
    { u"ticket.jpg", u"" },
    // Kinds 16 and up: bit 5 set.
    { u"", u"internal/uic9183" },
    { u"", u"internal/vdv" },
    { u"", u"internal/era-ssb" },
    { u"", u"internal/era-elb" },
    { u"", u"application/vnd.apple.pkpass" },
    { u"", u"image/jpeg" },
    { u"ticket.pdf", u"" },
    { u"trip.itinerary", u"" },
};
constexpr std::size_t inputKindCount = sizeof(inputKinds) / sizeof(inputKinds[0]);

ExtractorEngine *engine = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Gui);
    engine = new ExtractorEngine;
    engine->setUseSeparateProcess(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const auto &kind = inputKinds[((data[0] & 0x0f) | ((data[0] & 0xe0) >> 1)) % inputKindCount];
    engine->clear();
    engine->setHints((data[0] & 0x10) ? ExtractorEngine::ThoroughImageScan : ExtractorEngine::Hints());
    engine->setContextDate(Fuzz::contextDate());
    engine->setData(Fuzz::bytes(data + 1, size - 1), QStringView(kind.fileName), QStringView(kind.mimeType));
    (void)engine->extract();
    // The barcode cache lives as long as the engine and is keyed by image; without this one long-lived engine
    // grows by every image it ever saw.
    const_cast<BarcodeDecoder *>(engine->barcodeDecoder())->clearCache();
    return 0;
}
