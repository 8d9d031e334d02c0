// Images through the barcode decoder: as the image processor reads them (bounded size), then decoded for every
// symbology, as bytes and as text.
#include "fuzzsupport.h"

#include "processors/barcode/barcodedecoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

using namespace Orvane;

namespace {
BarcodeDecoder *decoder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Gui);
    decoder = new BarcodeDecoder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(Fuzz::bytes(data, size));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const auto imageSize = reader.size();
    // Far below the image processor's limit: the decoder's time grows with the pixel count.
    if (!imageSize.isValid() || qint64(imageSize.width()) * imageSize.height() > 1'000'000) {
        return 0;
    }
    const auto image = reader.read();
    if (image.isNull()) {
        return 0;
    }
    const auto types = BarcodeDecoder::maybeBarcode(image.width(), image.height(), BarcodeDecoder::AnyBarcode);
    (void)decoder->decodeBinary(image, types);
    (void)decoder->decodeString(image, BarcodeDecoder::AnyBarcode | BarcodeDecoder::WholeImage);
    decoder->clearCache();
    return 0;
}
