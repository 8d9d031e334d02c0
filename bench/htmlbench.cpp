// Large HTML pages through the engine: time and peak heap of a 10 MB page with microdata and of one with
// JSON-LD blocks, against libxml2 parsing the same bytes.
#include "engine/extractorengine.h"

#include <QCoreApplication>
#include <QJsonArray>

#include "heaptracker.h"

#include <libxml/HTMLparser.h>

#include <benchmark/benchmark.h>

namespace {
// Generates two pages of just under this many bytes by repeating a numbered item, then times the
// engine and libxml2 on them. Each page is a static built on first use, while the arguments of the
// helper are evaluated and so before measuring starts. The page is therefore part of the starting
// heap level, and the reported peak covers just what the reader adds. Both readers release their
// results within the measured operation.
constexpr int PageSize = 10'000'000;

QByteArray page(const QByteArray &item)
{
    QByteArray html = "<!DOCTYPE html><html><head><title>Bookings</title></head><body>\n";
    int i = 0;
    // The 32 spare bytes cover the closing tags, 15 bytes, and the growth of an item when its
    // marks are filled in. With three marks and five-digit numbers that is 9 bytes, 24 in all, so
    // the page stays below PageSize.
    while (html.size() + item.size() + 32 < PageSize) {
        // replace() changes the array in place, so it works on a copy of the template. All marks
        // of one item get the same number.
        html += QByteArray(item).replace("%N", QByteArray::number(i++));
    }
    html += "</body></html>\n";
    return html;
}

const QByteArray &microdataPage()
{
    static const QByteArray html = page(
        "<div itemscope itemtype=\"http://schema.org/FlightReservation\">"
        "<meta itemprop=\"reservationNumber\" content=\"R%N\"/><p>Booking R%N for "
        "<span itemprop=\"underName\" itemscope itemtype=\"http://schema.org/Person\"><b itemprop=\"name\">Jane "
        "Doe</b></span></p><div itemprop=\"reservationFor\" itemscope itemtype=\"http://schema.org/Flight\">"
        "<span itemprop=\"flightNumber\">%N</span> <time itemprop=\"departureTime\" datetime=\"2026-03-01T08:00\">"
        "1 March, 08:00</time></div></div>\n");
    return html;
}

const QByteArray &jsonLdPage()
{
    static const QByteArray html
        = page("<p>Booking R%N</p><script type=\"application/ld+json\">{\"@context\":\"http://schema.org\","
               "\"@type\":\"FlightReservation\",\"reservationNumber\":\"R%N\",\"underName\":{\"@type\":\"Person\","
               "\"name\":\"Jane Doe\"},\"reservationFor\":{\"@type\":\"Flight\",\"flightNumber\":\"%N\","
               "\"departureTime\":\"2026-03-01T08:00\"}}</script>\n");
    return html;
}

void extractPage(benchmark::State &state, const QByteArray &html)
{
    measure(state, [&] {
        // A new engine per round, so its setup and its release of the parsed page are timed as
        // well.
        Orvane::ExtractorEngine engine;
        engine.setData(html, u"page.html");
        benchmark::DoNotOptimize(engine.extract());
    });
    state.counters["input_kB"] = double(html.size()) / 1024.0;
}

void parseFloor(benchmark::State &state, const QByteArray &html)
{
    measure(state, [&] {
        // The options the HTML reader uses: recover, no errors or warnings, no blanks, no network, compact.
        auto doc = htmlReadMemory(html.constData(), html.size(), nullptr, "utf-8", 0x10961);
        // Freed inside the operation; otherwise the trees would add up and the next round would
        // start from a higher level.
        xmlFreeDoc(doc);
    });
}

void BM_MicrodataPage(benchmark::State &state)
{
    extractPage(state, microdataPage());
}
void BM_MicrodataPageFloor(benchmark::State &state)
{
    parseFloor(state, microdataPage());
}
void BM_JsonLdPage(benchmark::State &state)
{
    extractPage(state, jsonLdPage());
}
void BM_JsonLdPageFloor(benchmark::State &state)
{
    parseFloor(state, jsonLdPage());
}
} // namespace

// The round count is fixed at two here and below instead of being left to the library, which would
// repeat until it has enough time.
BENCHMARK(BM_MicrodataPage)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MicrodataPageFloor)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_JsonLdPage)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_JsonLdPageFloor)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
