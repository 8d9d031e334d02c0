#pragma once

// The floor of extracting a one-page ticket PDF: the least any reader of the file does with poppler and
// ZXing alone. poppler loads the document and draws the page once into its text device, the image stream
// of the barcode is decoded into 8-bit grey pixels, and ZXing reads them with the format given.

#include <QByteArray>
#include <QImage>

#include <GlobalParams.h>
#include <PDFDoc.h>
#include <Stream.h>
#include <TextOutputDev.h>

#include <ZXing/ReadBarcode.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

/// The floor for a ticket of @p pages pages: the text of each page, then the barcode image @p imageObject.
inline void runPdfTicketFloor(
    benchmark::State &state, const QByteArray &pdf, int imageObject, ZXing::BarcodeFormat format, int pages = 1)
{
    if (!globalParams) {
        globalParams = std::make_unique<GlobalParams>();
    }
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setBinarizer(ZXing::Binarizer::FixedThreshold);
    hints.setIsPure(true);
    for (auto _ : state) {
        PDFDoc doc(new MemStream(pdf.constData(), 0, pdf.size(), Object(objNull)));
        for (int page = 1; page <= pages; ++page) {
            TextOutputDev dev(nullptr, false, 0, false, false);
            doc.displayPageSlice(&dev, page, 72, 72, 0, false, true, false, -1, -1, -1, -1);
            const PDFRectangle *box = doc.getPage(page)->getCropBox();
            std::unique_ptr<GooString> text(dev.getText(box->x1, box->y1, box->x2, box->y2));
            benchmark::DoNotOptimize(text);
        }

        Object obj = doc.getXRef()->fetch(imageObject, 0);
        Dict *dict = obj.streamGetDict();
        const int w = dict->lookup("Width").getInt();
        const int h = dict->lookup("Height").getInt();
        QImage img(w, h, QImage::Format_Grayscale8);
        ImageStream stream(obj.getStream(), w, 1, 8);
        stream.reset();
        for (int y = 0; y < h; ++y) {
            std::memcpy(img.scanLine(y), stream.getLine(), std::size_t(w));
        }
        stream.close();
        const auto result
            = ZXing::ReadBarcode({ img.constBits(), w, h, ZXing::ImageFormat::Lum, int(img.bytesPerLine()) }, hints);
        if (!result.isValid()) {
            state.SkipWithError("the fixture's barcode was not decoded");
            return;
        }
        benchmark::DoNotOptimize(result.text());
    }
}
