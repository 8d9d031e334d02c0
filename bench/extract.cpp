// Extraction of JSON-LD and plain text, each against the cost of just parsing the same bytes.
// Peak memory is the highest heap use above the level at the start of one operation.

#include "engine/extractorengine.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <malloc.h>

// Heap accounting: glibc's own entry points under ours, for every allocation of the process.
extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);
void __libc_free(void *);
}

static std::atomic<long long> s_current { 0 };
static std::atomic<long long> s_peak { 0 };

static void track(void *p)
{
    if (p) {
        const auto now = s_current += static_cast<long long>(malloc_usable_size(p));
        auto peak = s_peak.load();
        while (now > peak && !s_peak.compare_exchange_weak(peak, now)) { }
    }
}

static void untrack(void *p)
{
    if (p) {
        s_current -= static_cast<long long>(malloc_usable_size(p));
    }
}

extern "C" {
void *malloc(size_t n)
{
    auto p = __libc_malloc(n);
    track(p);
    return p;
}
void *calloc(size_t n, size_t s)
{
    auto p = __libc_calloc(n, s);
    track(p);
    return p;
}
void *realloc(void *old, size_t n)
{
    untrack(old);
    auto p = __libc_realloc(old, n);
    track(p ? p : (n ? old : nullptr));
    return p;
}
void *memalign(size_t a, size_t n)
{
    auto p = __libc_memalign(a, n);
    track(p);
    return p;
}
void *aligned_alloc(size_t a, size_t n)
{
    return memalign(a, n);
}
int posix_memalign(void **out, size_t a, size_t n)
{
    *out = memalign(a, n);
    return *out ? 0 : ENOMEM;
}
void free(void *p)
{
    untrack(p);
    __libc_free(p);
}
}

template <typename F> static void measure(benchmark::State &state, F &&op)
{
    long long peak = 0;
    for (auto _ : state) {
        const auto start = s_current.load();
        s_peak = start;
        op();
        peak = std::max(peak, s_peak.load() - start);
    }
    state.counters["peak_kB"] = double(peak) / 1024.0;
}

static QByteArray jsonLdInput()
{
    QJsonArray array;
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
    while (text.size() < 50 * 1024) {
        text += "Booking " + QByteArray::number(line++) + ": Zürich HB 08:15 → Genève 10:02, Wagen 7, Platz 45\n";
    }
    text.truncate(50 * 1024);
    return text;
}

static void BM_JsonLdReusedEngine(benchmark::State &state)
{
    const auto data = jsonLdInput();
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
        Orvane::ExtractorEngine engine;
        engine.setData(data);
        benchmark::DoNotOptimize(engine.extract());
    });
}

static void BM_JsonLdFloor(benchmark::State &state)
{
    const auto data = jsonLdInput();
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
