// Extraction of JSON-LD and plain text, each against the cost of just parsing the same bytes.
// Peak memory is the highest heap use above the level at the start of one operation.

#include "engine/extractorengine.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "heaptracker.h"

#include <benchmark/benchmark.h>

// Feeds two generated inputs, a JSON array of train reservations and a block of UTF-8 text, to
// three kinds of benchmark. One keeps a single engine over all rounds, one makes a new engine per
// round, and the floor just parses or decodes the bytes with Qt. The input is made before
// measure() starts, so it costs no measured time and is part of the heap level that the peak is
// counted from. Comparing the reused with the fresh engine shows what setting one up costs.
static QByteArray jsonLdInput()
{
    QJsonArray array;
    // The index makes the entries differ: entry 0 is ABC0 on ICE 500 at 08:10, entry 19 is ABC19
    // on ICE 519 at 08:29. Starting the minutes at 10 keeps them at two digits, as the time format
    // needs.
    for (int i = 0; i < 20; ++i) {
        array.push_back(QJsonObject {
            { QStringLiteral("@context"), QStringLiteral("http://schema.org") },
            { QStringLiteral("@type"), QStringLiteral("TrainReservation") },
            { QStringLiteral("reservationNumber"), QStringLiteral("ABC%1").arg(i) },
            { QStringLiteral("reservationFor"),
                QJsonObject { { QStringLiteral("@type"), QStringLiteral("TrainTrip") },
                    { QStringLiteral("trainNumber"), QStringLiteral("ICE %1").arg(500 + i) },
                    { QStringLiteral("departureTime"), QStringLiteral("2026-03-01T08:%1:00+01:00").arg(10 + i) },
                    { QStringLiteral("departureStation"),
                        QJsonObject { { QStringLiteral("@type"), QStringLiteral("TrainStation") },
                            { QStringLiteral("name"), QStringLiteral("Berlin Hbf") } } },
                    { QStringLiteral("arrivalStation"),
                        QJsonObject { { QStringLiteral("@type"), QStringLiteral("TrainStation") },
                            { QStringLiteral("name"), QStringLiteral("München Hbf") } } } } },
            { QStringLiteral("underName"),
                QJsonObject { { QStringLiteral("@type"), QStringLiteral("Person") },
                    { QStringLiteral("name"), QStringLiteral("Jane Doe") } } },
        });
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

static QByteArray textInput()
{
    QByteArray text;
    int line = 0;
    // The loop runs past 50 KiB by up to one line; the cut below brings the text to exactly 51200
    // bytes. That cut counts bytes, so it can fall inside a multi-byte character such as the
    // arrow, which UTF-8 decoding then replaces.
    while (text.size() < 50 * 1024) {
        text += "Booking " + QByteArray::number(line++) + ": Zürich HB 08:15 → Genève 10:02, Wagen 7, Platz 45\n";
    }
    text.truncate(50 * 1024);
    return text;
}

static void BM_JsonLdReusedEngine(benchmark::State &state)
{
    const auto data = jsonLdInput();
    // Lives outside the measured operation, so whatever it still holds from the previous round
    // counts towards the starting level and not towards the peak.
    Orvane::ExtractorEngine engine;
    measure(state, [&]() {
        engine.setData(data);
        benchmark::DoNotOptimize(engine.extract());
    });
}

static void BM_JsonLdFreshEngine(benchmark::State &state)
{
    const auto data = jsonLdInput();
    measure(state, [&]() {
        // Constructed and destroyed within the operation, so both time and peak include its own
        // memory.
        Orvane::ExtractorEngine engine;
        engine.setData(data);
        benchmark::DoNotOptimize(engine.extract());
    });
}

static void BM_JsonLdFloor(benchmark::State &state)
{
    const auto data = jsonLdInput();
    // The parsed document is a temporary that is freed before the operation returns, so rounds do
    // not pile up heap.
    measure(state, [&]() { benchmark::DoNotOptimize(QJsonDocument::fromJson(data)); });
}

static void BM_TextReusedEngine(benchmark::State &state)
{
    const auto data = textInput();
    Orvane::ExtractorEngine engine;
    measure(state, [&]() {
        engine.setData(data);
        benchmark::DoNotOptimize(engine.extract());
    });
}

static void BM_TextFreshEngine(benchmark::State &state)
{
    const auto data = textInput();
    measure(state, [&]() {
        Orvane::ExtractorEngine engine;
        engine.setData(data);
        benchmark::DoNotOptimize(engine.extract());
    });
}

static void BM_TextFloor(benchmark::State &state)
{
    const auto data = textInput();
    // The floor for text is the conversion from UTF-8 to UTF-16 alone.
    measure(state, [&]() { benchmark::DoNotOptimize(QString::fromUtf8(data)); });
}

BENCHMARK(BM_JsonLdReusedEngine);
BENCHMARK(BM_JsonLdFreshEngine);
BENCHMARK(BM_JsonLdFloor);
BENCHMARK(BM_TextReusedEngine);
BENCHMARK(BM_TextFreshEngine);
BENCHMARK(BM_TextFloor);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Takes the benchmark library's own flags out of argc and argv, so it has to run before the
    // benchmarks do.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
