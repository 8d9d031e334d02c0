// PDF documents: metadata, page text, links, raster images and the vector-barcode path groups.
#include "fuzzsupport.h"

#include "processors/pdf/pdfdocument.h"
#include "processors/pdf/pdfimage.h"
#include "processors/pdf/pdflink.h"

#include <QImage>

#include <memory>

using namespace Orvane;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Gui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(Fuzz::bytes(data, size)));
    if (!doc) {
        return 0;
    }
    (void)doc->title();
    (void)doc->producer();
    (void)doc->creator();
    (void)doc->author();
    (void)doc->creationTime();
    (void)doc->modificationTime();
    // A few pages are enough: the input is small and each page is read the same way.
    const int pages = std::min(doc->pageCount(), 4);
    for (int i = 0; i < pages; ++i) {
        const auto page = doc->page(i);
        (void)page.text();
        (void)page.textInRect(0.0, 0.0, 0.5, 0.5);
        for (int j = 0; j < page.linkCount(); ++j) {
            (void)page.link(j).url();
        }
        for (int j = 0; j < std::min(page.imageCount(), 8); ++j) {
            const auto image = page.image(j);
            // Decoding is bounded by the image's own size check; rendering vector groups is what finds barcodes.
            if (qint64(image.width()) * image.height() <= 4'000'000) {
                (void)image.image();
            }
        }
    }
    return 0;
}
