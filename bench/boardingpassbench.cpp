// extract() of a one-page boarding-pass PDF (page text and the pass as a PDF417 image) end to end, against
// the same floor as the PDF benchmark: poppler loading the file and drawing the page once, plus one ZXing
// decoding of the image.
#include "engine/extractorengine.h"

#include "support/barcoderenderer.h"
#include "support/iatabcbpbuilder.h"
#include "support/rawpdfwriter.h"

#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>

#include <GlobalParams.h>
#include <PDFDoc.h>
#include <Stream.h>
#include <TextOutputDev.h>

#include <ZXing/ReadBarcode.h>

#include "pdffloor.h"
#include "ticketpdf.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

using namespace Orvane;

namespace {
// Builds a single PDF in memory and times two readers of it. The PDF and the object number of its
// barcode image are kept together, since the floor has to find that image stream by number while
// the engine gets just the bytes. The fixture is a static made on first use, before either timed
// loop. The engine benchmark first proves with one untimed extraction that the fixture takes the
// intended path, then repeats the work with new engines.
struct Fixture
{
    QByteArray pdf;
    int imageObject = 0;
};

const Fixture &boardingPassPdf()
{
    static const Fixture fixture = [] {
        Test::BcbpPass pass;
        pass.passengerName = QStringLiteral("MUSTERMANN/ERIKA");
        pass.legs[0].from = QStringLiteral("MUC");
        pass.legs[0].to = QStringLiteral("HAM");
        pass.legs[0].dayOfFlight = QStringLiteral("075");
        const auto barcode = Test::renderBarcode(
            Test::buildIataBcbp(pass).toLatin1(), Test::BarcodeSymbology::PDF417, Test::BarcodeEncoding::Utf8, 1);
        Test::RawPdfWriter w;
        Fixture f;
        // The image goes in before the page because the page's resources refer to it by this
        // object number.
        f.imageObject = addGreyImage(w, barcode);
        Test::RawPdfWriter::Page page;
        // The text starts at y 780 and each Td steps 20 points down, so the lines sit at 780, 760,
        // 740 and 720. The cm matrix scales the unit square of the image to one point per pixel,
        // with its lower left corner at (50, 500). The name Im1 has to match the one in the
        // resources.
        page.content = "BT /F1 12 Tf 50 780 Td (BOARDING PASS MUSTERMANN/ERIKA) Tj 0 -20 Td (From Munich T2) Tj "
                       "0 -20 Td (To Hamburg) Tj 0 -20 Td (Boarding 07:35 Departure 08:00 Gate G12) Tj ET\n"
                       "q "
            + QByteArray::number(barcode.width()) + " 0 0 " + QByteArray::number(barcode.height())
            + " 50 500 cm /Im1 Do Q\n";
        page.resources = "/XObject << /Im1 " + QByteArray::number(f.imageObject) + " 0 R >>";
        w.addPage(page);
        f.pdf = w.write();
        return f;
    }();
    return fixture;
}

void BM_ExtractBoardingPassPdf(benchmark::State &state)
{
    const auto &data = boardingPassPdf().pdf;
    {
        ExtractorEngine engine;
        engine.setData(data, u"boarding-pass.pdf");
        // Checking the extractor's name as well as the count makes sure that the result comes from
        // the generic boarding-pass path and not from some other extractor that also gives one
        // item.
        if (engine.extract().size() != 1
            || engine.usedCustomExtractor() != QLatin1String("<Generic PDF Boarding Pass>")) {
            state.SkipWithError("the fixture gave no completed boarding pass");
            return;
        }
    }
    for (auto _ : state) {
        // Made inside the loop, so the time includes constructing and destroying the engine and no
        // state passes from round to round.
        ExtractorEngine engine;
        engine.setData(data, u"boarding-pass.pdf");
        benchmark::DoNotOptimize(engine.extract());
    }
}

void BM_BoardingPassPdfFloor(benchmark::State &state)
{
    const auto &fixture = boardingPassPdf();
    runPdfTicketFloor(state, fixture.pdf, fixture.imageObject, ZXing::BarcodeFormat::PDF417);
}
} // namespace

BENCHMARK(BM_ExtractBoardingPassPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardingPassPdfFloor)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Has to be set before QGuiApplication is constructed, which is when Qt picks its platform
    // plugin. With "offscreen" the benchmark runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
