// Text of a 10-page PDF through PdfDocument, against poppler's plain TextOutputDev over the same bytes;
// and extract() of a one-page ticket PDF against its floor: poppler loading it and drawing the page once,
// the image stream decoded, and ZXing run on those pixels.
#include "engine/extractordocumentnode.h"
#include "engine/extractorengine.h"
#include "processors/pdf/pdfdocument.h"

#include "support/barcoderenderer.h"
#include "support/pdffixtures.h"
#include "support/rawpdfwriter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>

#include <GlobalParams.h>
#include <PDFDoc.h>
#include <Stream.h>
#include <TextOutputDev.h>

#include <GfxState.h>
#include <XRef.h>

#include <ZXing/ReadBarcode.h>

#include "pdffloor.h"
#include "ticketpdf.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Orvane;

namespace {
const QByteArray &tenPagePdf()
{
    static const QByteArray data = Test::writeQtPdf(10, [](QPainter &p, int page) {
        p.setFont(QFont(QStringLiteral("Sans"), 10));
        for (int line = 0; line < 40; ++line) {
            p.drawText(50, 60 + line * 18, QStringLiteral("Page %1 line %2").arg(page).arg(line));
            p.drawText(300, 60 + line * 18, QStringLiteral("Booking reference ABC%1").arg(line));
        }
    });
    return data;
}

void BM_PdfDocumentText(benchmark::State &state)
{
    const auto &data = tenPagePdf();
    for (auto _ : state) {
        std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(data));
        benchmark::DoNotOptimize(doc->text());
    }
}

void BM_PopplerTextOutputDev(benchmark::State &state)
{
    const auto &data = tenPagePdf();
    if (!globalParams) {
        globalParams = std::make_unique<GlobalParams>();
    }
    for (auto _ : state) {
        PDFDoc doc(new MemStream(data.constData(), 0, data.size(), Object(objNull)));
        std::string text;
        for (int i = 1; i <= doc.getNumPages(); ++i) {
            TextOutputDev dev(nullptr, false, 0, false, false);
            doc.displayPageSlice(&dev, i, 72, 72, 0, false, true, false, -1, -1, -1, -1);
            const PDFRectangle *box = doc.getPage(i)->getCropBox();
            std::unique_ptr<GooString> s(dev.getText(box->x1, box->y1, box->x2, box->y2));
            text += s->toStr();
        }
        benchmark::DoNotOptimize(QString::fromStdString(text));
    }
}

QImage ticketBarcode()
{
    return Test::renderBarcode(QByteArray("TESTTICKET 0123456789 ABCDEFGHIJ"), Test::BarcodeSymbology::Aztec);
}

// A ticket page: text and one Aztec image as an 8-bit grey Flate stream (object 3).
const QByteArray &ticketPdf()
{
    static const QByteArray data = [] {
        Test::RawPdfWriter w;
        addTicketPage(w, ticketBarcode(), "Booking ABC123 Passenger MUELLER HANS");
        return w.write();
    }();
    return data;
}

void BM_ExtractTicketPdf(benchmark::State &state)
{
    const auto &data = ticketPdf();
    {
        ExtractorEngine engine;
        engine.setData(data, u"ticket.pdf");
        engine.extract();
        const auto root = engine.rootDocumentNode();
        if (root.childNodes().size() != 2 || root.childNodes()[0].childNodes().empty()) {
            state.SkipWithError("the fixture's barcode was not decoded");
            return;
        }
    }
    for (auto _ : state) {
        ExtractorEngine engine;
        engine.setData(data, u"ticket.pdf");
        benchmark::DoNotOptimize(engine.extract());
    }
}

void BM_ExtractTicketPdfFloor(benchmark::State &state)
{
    runPdfTicketFloor(state, ticketPdf(), 3, ZXing::BarcodeFormat::Aztec);
}

// The same ticket page, followed by a page of six colour photos (JPEG), square like a barcode would be; three
// of them are grey in their upper two thirds: a reader that converts colours only to learn that a picture is
// no barcode pays here.
const QByteArray &ticketWithPhotosPdf()
{
    static const QByteArray data = [] {
        Test::RawPdfWriter w;
        addTicketPage(w, ticketBarcode(), "Booking ABC123 Passenger MUELLER HANS");

        Test::RawPdfWriter::Page photos;
        photos.content = "BT /F1 12 Tf 50 800 Td (Your trip in pictures) Tj ET\n";
        for (int i = 0; i < 6; ++i) {
            QImage photo(600, 600, QImage::Format_RGB888);
            for (int y = 0; y < photo.height(); ++y) {
                for (int x = 0; x < photo.width(); ++x) {
                    // Sky over a meadow: colour from the first row on, as in most photos.
                    photo.setPixelColor(x, y,
                        y < 300 ? QColor(80 + y / 8, 140 + y / 10, 230)
                                : QColor((x * 7 + i * 40) % 256, 160 + (y * 3) % 90, 60));
                }
            }
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            photo.save(&buffer, "JPEG", 85);
            const int photoObj = w.addImage(600, 600, "/DeviceRGB", 8, jpeg, false, "/Filter /DCTDecode");
            photos.content += "q 160 0 0 160 " + QByteArray::number(40 + (i % 3) * 180) + ' '
                + QByteArray::number(420 - (i / 3) * 200) + " cm /P" + QByteArray::number(i) + " Do Q\n";
            photos.resources += "/P" + QByteArray::number(i) + ' ' + QByteArray::number(photoObj) + " 0 R ";
        }
        photos.resources = "/XObject << " + photos.resources + ">>";
        w.addPage(photos);
        return w.write();
    }();
    return data;
}

void BM_ExtractTicketWithPhotosPdf(benchmark::State &state)
{
    const auto &data = ticketWithPhotosPdf();
    for (auto _ : state) {
        ExtractorEngine engine;
        engine.setData(data, u"ticket.pdf");
        benchmark::DoNotOptimize(engine.extract());
    }
}

void BM_ExtractTicketWithPhotosPdfFloor(benchmark::State &state)
{
    runPdfTicketFloor(state, ticketWithPhotosPdf(), 3, ZXing::BarcodeFormat::Aztec, 2);
}
} // namespace

BENCHMARK(BM_PdfDocumentText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopplerTextOutputDev)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractTicketPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractTicketPdfFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractTicketWithPhotosPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractTicketWithPhotosPdfFloor)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
