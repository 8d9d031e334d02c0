// JSON-LD writing of value objects, against Qt parsing the very JSON that the writer produces,
// and a boarding-pass string through the whole engine.
#include "datamodel/jsonlddocument.h"
#include "datamodel/reservation.h"
#include "engine/extractorengine.h"
#include "tickets/iata/iatabcbpparser.h"

#include "support/iatabcbpbuilder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

using namespace Orvane;

namespace {
// Times turning value objects into JSON, with the floors parsing that same JSON back, and
// separately times a boarding-pass string through the engine against the bare pass parser. Inputs
// are built by helpers before the loops: a pass text, the reservation parsed from it, and a mixed
// list. The write and floor benchmarks come in pairs that call the same helper, so their figures
// belong to equal data. This fixed date is shared by the parser and the engine, which both need it
// to find the year of the flight.
const QDateTime s_context(QDate(2024, 6, 15), QTime(12, 0));

// One leg with the builder's default values plus a conditional section. The reservation helper and
// all three boarding-pass benchmarks start from this text.
QString passText()
{
    Test::BcbpPass pass;
    pass.legs[0].conditional = Test::bcbpRepeatedConditional(QStringLiteral("220"), QStringLiteral("2350000000"),
        QStringLiteral("LH"), QStringLiteral("LH"), QStringLiteral("992000000"));
    return Test::buildIataBcbp(pass);
}

QVector<QVariant> flightReservation()
{
    return IataBcbpParser::parseText(passText(), s_context);
}

// Twenty objects of mixed types, read from JSON-LD so that they are what an extraction gives.
QVector<QVariant> mixedObjects()
{
    QJsonArray array;
    for (int i = 0; i < 20; ++i) {
        // Each of the four kinds comes up five times; the index goes into most of them so that the
        // entries differ.
        switch (i % 4) {
        case 0:
            // Written back to JSON so that it can go through fromJson() with the others.
            // constFirst() needs a non-empty list, so the fixed pass text has to parse.
            array.push_back(JsonLdDocument::toJson(flightReservation().constFirst()));
            break;
        case 1:
            // Reached for 1, 5, 9, 13 and 17, which gives ICE 501 to ICE 517 and departures from
            // 08:11 to 08:27.
            array.push_back(QJsonObject { { QStringLiteral("@type"), QStringLiteral("TrainReservation") },
                { QStringLiteral("reservationNumber"), QStringLiteral("ABC%1").arg(i) },
                { QStringLiteral("reservationFor"),
                    QJsonObject { { QStringLiteral("@type"), QStringLiteral("TrainTrip") },
                        { QStringLiteral("trainNumber"), QStringLiteral("ICE %1").arg(500 + i) },
                        { QStringLiteral("departureTime"), QStringLiteral("2026-03-01T08:%1:00+01:00").arg(10 + i) },
                        { QStringLiteral("departureStation"),
                            QJsonObject { { QStringLiteral("@type"), QStringLiteral("TrainStation") },
                                { QStringLiteral("name"), QStringLiteral("Berlin Hbf") } } } } } });
            break;
        case 2:
            // The address sits two levels below the reservation, the deepest nesting among the
            // four kinds.
            array.push_back(QJsonObject { { QStringLiteral("@type"), QStringLiteral("LodgingReservation") },
                { QStringLiteral("reservationNumber"), QStringLiteral("H%1").arg(i) },
                { QStringLiteral("checkinTime"), QStringLiteral("2026-03-01T15:00:00") },
                { QStringLiteral("reservationFor"),
                    QJsonObject { { QStringLiteral("@type"), QStringLiteral("LodgingBusiness") },
                        { QStringLiteral("name"), QStringLiteral("Hotel %1").arg(i) },
                        { QStringLiteral("address"),
                            QJsonObject { { QStringLiteral("@type"), QStringLiteral("PostalAddress") },
                                { QStringLiteral("streetAddress"), QStringLiteral("Main Street %1").arg(i) },
                                { QStringLiteral("addressLocality"), QStringLiteral("Berlin") },
                                { QStringLiteral("addressCountry"), QStringLiteral("DE") } } } } } });
            break;
        default:
            array.push_back(QJsonObject { { QStringLiteral("@type"), QStringLiteral("EventReservation") },
                { QStringLiteral("reservationFor"),
                    QJsonObject { { QStringLiteral("@type"), QStringLiteral("Event") },
                        { QStringLiteral("name"), QStringLiteral("Concert %1").arg(i) },
                        { QStringLiteral("startDate"), QStringLiteral("2026-05-01T20:00:00+02:00") } } } });
            break;
        }
    }
    // Turns the JSON into value objects, which are what the writer takes.
    return JsonLdDocument::fromJson(array);
}

// Times building the JSON tree alone. Serialising it to bytes happens once after the loop, for the
// size counter, and is not timed.
void writeBench(benchmark::State &state, const QVector<QVariant> &objects)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonLdDocument::toJson(objects));
    }
    state.counters["bytes"]
        = double(QJsonDocument(JsonLdDocument::toJson(objects)).toJson(QJsonDocument::Compact).size());
}

void parseFloor(benchmark::State &state, const QVector<QVariant> &objects)
{
    // Serialised once before the loop in the compact form, so the floor parses as many bytes as
    // the write benchmark reports in its counter.
    const QByteArray json = QJsonDocument(JsonLdDocument::toJson(objects)).toJson(QJsonDocument::Compact);
    for (auto _ : state) {
        benchmark::DoNotOptimize(QJsonDocument::fromJson(json));
    }
}

void BM_WriteFlightReservation(benchmark::State &state)
{
    writeBench(state, flightReservation());
}
void BM_WriteFlightReservationFloor(benchmark::State &state)
{
    parseFloor(state, flightReservation());
}
void BM_WriteEmptyFlightReservation(benchmark::State &state)
{
    // A list with one default-constructed reservation, in which the benchmark sets no field. Set
    // against the filled reservation, it shows how much of the time depends on content.
    writeBench(state, { QVariant::fromValue(FlightReservation()) });
}
void BM_WriteEmptyFlightReservationFloor(benchmark::State &state)
{
    parseFloor(state, { QVariant::fromValue(FlightReservation()) });
}
// The list is built once as the argument, so reading it from JSON is not part of the time.
void BM_WriteMixedArray(benchmark::State &state)
{
    writeBench(state, mixedObjects());
}
void BM_WriteMixedArrayFloor(benchmark::State &state)
{
    parseFloor(state, mixedObjects());
}

void BM_BoardingPassThroughEngine(benchmark::State &state)
{
    const QByteArray data = passText().toUtf8();
    ExtractorEngine engine;
    for (auto _ : state) {
        // The engine is reused, so each round clears it first. The context date is set again
        // afterwards, so the round does not rely on it surviving clear(), and it is in place
        // before extract() runs.
        engine.clear();
        engine.setContextDate(s_context);
        // The engine gets raw UTF-8 bytes without a file name, so it has nothing but the content
        // to go by.
        engine.setData(data);
        benchmark::DoNotOptimize(engine.extract());
    }
}
// As the command-line tool takes it: value objects for the post-processor.
void BM_BoardingPassThroughEngineToValues(benchmark::State &state)
{
    const QByteArray data = passText().toUtf8();
    ExtractorEngine engine;
    for (auto _ : state) {
        engine.clear();
        engine.setContextDate(s_context);
        engine.setData(data);
        // Differs from the benchmark above in this call alone, so the gap between the two is the
        // difference between returning JSON and returning value objects.
        benchmark::DoNotOptimize(engine.extractValues());
    }
}

// The parser gets a ready QString and the date directly. What the engine benchmarks take beyond
// this is the cost of the engine around the parser.
void BM_BoardingPassDecodeFloor(benchmark::State &state)
{
    const QString text = passText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(IataBcbpParser::parseText(text, s_context));
    }
}
} // namespace

BENCHMARK(BM_WriteFlightReservation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteFlightReservationFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteEmptyFlightReservation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteEmptyFlightReservationFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteMixedArray)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteMixedArrayFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardingPassThroughEngine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardingPassThroughEngineToValues)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardingPassDecodeFloor)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Created before the benchmarks run and kept until main returns, so a Qt application object
    // exists for all of them.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
