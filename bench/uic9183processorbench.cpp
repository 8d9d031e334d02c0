// A UIC 918.3 ticket with U_HEAD, an RCT2 layout and a flexible-content reservation: the container decoded and
// every ticket property read (each record decoded once, on the first read that needs it); and extract()
// of a one-page PDF holding that ticket's Aztec code, beside the PDF floor (poppler, image decoding, ZXing).
#include "engine/extractorengine.h"
#include "tickets/uic9183/uic9183parser.h"

#include "support/barcoderenderer.h"
#include "support/fcbbuilder.h"
#include "support/rawpdfwriter.h"
#include "support/uic9183builder.h"

#include <QGuiApplication>

#include "pdffloor.h"
#include "ticketpdf.h"

#include <benchmark/benchmark.h>

using namespace Orvane;

namespace {
// With @p railwayBlock, the railway's own "0080BL" record as well (one order, its day of travel), which its
// script of the collection reads.
QByteArray makeTicket(bool railwayBlock)
{
    Test::FcbTicket t;
    t.issuingTime = 480;
    t.issuerNum = 1080;
    t.issuerPNR = "Q7PNR1";
    t.travelers = { { QStringLiteral("Erika"), QStringLiteral("Mustermann") } };
    t.documents.push_back(Test::fcbDocument(Test::fcbSeatReservationSample()));

    const auto layout = Test::uic9183Rct2Record({ { 0, 18, "FAHRKARTE+RESERVIERUNG" }, { 0, 52, "Erika Mustermann" },
        { 3, 1, "02.03.2024 - 02.03.2024" }, { 6, 1, "02.03" }, { 6, 7, "10:00" }, { 6, 13, "Basel SBB" },
        { 6, 34, "Frankfurt(Main)Hbf" }, { 6, 52, "02.03" }, { 6, 58, "13:00" }, { 6, 66, "1" }, { 7, 12, "*****" },
        { 8, 0, "ZUG 1234 ICE WAGEN 11 PLATZ 12, 13" }, { 12, 1, "Flexpreis" }, { 13, 1, "EUR 139,90" } });
    Test::Uic9183Message m;
    m.payload = Test::uic9183Record("U_HEAD", 1, Test::uic9183HeadContent("1080", "Q7PNR1-1", "010320241545"))
        + Test::uic9183Record("U_FLEX", 13, Test::fcbContent(t)) + layout;
    if (railwayBlock) {
        m.payload += Test::uic9183Record("0080BL", 3,
            QByteArray("xx1"
                       "02032024"
                       "02032024"
                       "SER0000001"
                       "yy")
                + Test::uic9183BLSubBlock("031", "02.03.2024"));
    }
    return Test::buildUic9183(m);
}

const QByteArray &ticket()
{
    static const QByteArray data = makeTicket(false);
    return data;
}

const QByteArray &railwayTicket()
{
    static const QByteArray data = makeTicket(true);
    return data;
}

void BM_Uic9183TicketProperties(benchmark::State &state)
{
    const auto &data = state.range(0) ? railwayTicket() : ticket();
    for (auto _ : state) {
        Uic9183Parser parser;
        parser.parse(data);
        benchmark::DoNotOptimize(parser.pnr());
        benchmark::DoNotOptimize(parser.name());
        benchmark::DoNotOptimize(parser.carrierId());
        benchmark::DoNotOptimize(parser.issuer());
        benchmark::DoNotOptimize(parser.validFrom());
        benchmark::DoNotOptimize(parser.validUntil());
        benchmark::DoNotOptimize(parser.person());
        benchmark::DoNotOptimize(parser.outboundDepartureStation());
        benchmark::DoNotOptimize(parser.outboundArrivalStation());
        benchmark::DoNotOptimize(parser.returnDepartureStation());
        benchmark::DoNotOptimize(parser.returnArrivalStation());
        benchmark::DoNotOptimize(parser.seatingType());
        benchmark::DoNotOptimize(parser.ticketLayoutVariant());
        benchmark::DoNotOptimize(parser.rct2TicketVariant());
    }
}

// The ticket's content through one engine reused for every document, as an application keeps one: the
// carrier's script of the collection runs on it each time.
void BM_Uic9183TicketThroughEngine(benchmark::State &state)
{
    const auto &data = railwayTicket();
    ExtractorEngine engine;
    engine.setData(data);
    if (engine.extract().isEmpty() || !engine.usedCustomExtractor().startsWith(QLatin1String("deutschebahn"))) {
        state.SkipWithError("the carrier's script did not run on the ticket");
        return;
    }
    for (auto _ : state) {
        engine.clear();
        engine.setData(data);
        benchmark::DoNotOptimize(engine.extract());
    }
}

// The ticket's Aztec code (its RCT2 layout and its flexible content each give one reservation) as an 8-bit grey Flate
// image (object 3) beside a line of text.
const QByteArray &ticketPdf()
{
    static const QByteArray data = [] {
        Test::RawPdfWriter w;
        addTicketPage(w, Test::renderBarcode(ticket(), Test::BarcodeSymbology::Aztec),
            "Ihre Fahrkarte Basel SBB - Frankfurt(Main)Hbf");
        return w.write();
    }();
    return data;
}

void BM_ExtractUic9183TicketPdf(benchmark::State &state)
{
    const auto &data = ticketPdf();
    {
        ExtractorEngine engine;
        engine.setData(data, u"ticket.pdf");
        if (engine.extract().size() != 2) {
            state.SkipWithError("the fixture's ticket was not extracted");
            return;
        }
    }
    for (auto _ : state) {
        ExtractorEngine engine;
        engine.setData(data, u"ticket.pdf");
        benchmark::DoNotOptimize(engine.extract());
    }
}

void BM_ExtractUic9183TicketPdfFloor(benchmark::State &state)
{
    runPdfTicketFloor(state, ticketPdf(), 3, ZXing::BarcodeFormat::Aztec);
}
} // namespace

BENCHMARK(BM_Uic9183TicketProperties)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Uic9183TicketThroughEngine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtractUic9183TicketPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractUic9183TicketPdfFloor)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
