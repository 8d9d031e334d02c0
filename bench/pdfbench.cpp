// Text of a 10-page PDF through PdfDocument, against poppler's plain TextOutputDev over the same bytes.
#include "processors/pdf/pdfdocument.h"

#include "support/pdffixtures.h"

#include <QGuiApplication>
#include <QPainter>

#include <GlobalParams.h>
#include <PDFDoc.h>
#include <Stream.h>
#include <TextOutputDev.h>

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
} // namespace

BENCHMARK(BM_PdfDocumentText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopplerTextOutputDev)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
