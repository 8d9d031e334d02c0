// One Aztec code in a 1000x1000 image through BarcodeDecoder, against ZXing called directly on the same pixels
// with the same hints; the decoder's cache is cleared every round so each round decodes.
#include "processors/barcode/barcodedecoder.h"

#include "support/barcoderenderer.h"

#include <QImage>

#include <ZXing/ReadBarcode.h>

#include <benchmark/benchmark.h>

#include <cstring>

using namespace Orvane;

namespace {
// Times two ways of reading the same grey image. The image is built inside a static on the first
// call, and both benchmarks fetch it by reference before their loops, so rendering stays out of
// the timings. One loop goes through the decoder and its cache; the other hands the raw pixels to
// ZXing and also pays for turning the result into a QString.
const QImage &aztecImage()
{
    static const QImage image = [] {
        QByteArray payload;
        for (int i = 0; i < 200; ++i) {
            payload.append(char('A' + i % 26));
        }
        // The last argument is an integer division, so 16 is passed.
        const auto code
            = Test::renderBarcode(payload, Test::BarcodeSymbology::Aztec, Test::BarcodeEncoding::Utf8, 1000 / 60);
        QImage img(1000, 1000, QImage::Format_Grayscale8);
        img.fill(255);
        const int x0 = (img.width() - code.width()) / 2;
        const int y0 = (img.height() - code.height()) / 2;
        for (int y = 0; y < code.height(); ++y) {
            // Copied row by row because the two images may differ in bytes per line. This takes
            // one byte per pixel and a code of at most 1000 by 1000, or x0 and y0 would turn
            // negative.
            std::memcpy(img.scanLine(y0 + y) + x0, code.constScanLine(y), std::size_t(code.width()));
        }
        return img;
    }();
    return image;
}

void BM_BarcodeDecoder(benchmark::State &state)
{
    const auto &img = aztecImage();
    BarcodeDecoder decoder;
    if (decoder.decodeString(img, BarcodeDecoder::Aztec).isEmpty()) {
        state.SkipWithError("fixture does not decode");
        return;
    }
    for (auto _ : state) {
        // Must come before the decoding: the same image was already decoded by the check above and
        // by the previous round.
        decoder.clearCache();
        benchmark::DoNotOptimize(decoder.decodeString(img, BarcodeDecoder::Aztec));
    }
}

void BM_ZXingDirect(benchmark::State &state)
{
    const auto &img = aztecImage();
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Aztec);
    hints.setBinarizer(ZXing::Binarizer::FixedThreshold);
    hints.setIsPure(true);
    // The view does not own the pixels; the static image outlives it. The row stride is passed
    // because Qt may pad rows.
    const ZXing::ImageView view(
        img.constBits(), img.width(), img.height(), ZXing::ImageFormat::Lum, int(img.bytesPerLine()));
    for (auto _ : state) {
        const auto result = ZXing::ReadBarcode(view, hints);
        benchmark::DoNotOptimize(QString::fromStdString(result.text()));
    }
}
} // namespace

BENCHMARK(BM_BarcodeDecoder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZXingDirect)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
