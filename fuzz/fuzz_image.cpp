// Images through the barcode decoder: read by the image processor (with its size bounds), then decoded for every
// symbology, as bytes and as text.
#include "fuzzsupport.h"

#include "engine/extractordocumentnode.h"
#include "processors/barcode/barcodedecoder.h"
#include "processors/image/imagedocumentprocessor.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

using namespace Orvane;

namespace {
BarcodeDecoder *decoder = nullptr;
ImageDocumentProcessor *processor = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Gui);
    decoder = new BarcodeDecoder;
    processor = new ImageDocumentProcessor;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto input = Fuzz::bytes(data, size);
    // Far below the image processor's limit: the decoder's time grows with the pixel count.
    QBuffer buffer;
    buffer.setData(input);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    QSize imageSize = reader.size();
    if (input.startsWith("GIF8") && input.size() >= 10) {
        imageSize = imageSize.expandedTo(
            QSize(uchar(input[6]) | (uchar(input[7]) << 8), uchar(input[8]) | (uchar(input[9]) << 8)));
    }
    if (qint64(imageSize.width()) * imageSize.height() > 1'000'000) {
        return 0;
    }
    // Decoded as the image processor does, with its bounds.
    const auto image = processor->nodeFromData(input).content().value<QImage>();
    if (image.isNull()) {
        return 0;
    }
    const auto types = BarcodeDecoder::maybeBarcode(image.width(), image.height(), BarcodeDecoder::AnyBarcode);
    (void)decoder->decodeBinary(image, types);
    (void)decoder->decodeString(image, BarcodeDecoder::AnyBarcode | BarcodeDecoder::WholeImage);
    decoder->clearCache();
    return 0;
}
