// The boarding-pass decoder alone, per pass, over 10,000 different pass texts of one and two legs:
// reading and validating the pass and its legs' main fields, and parsing it into reservations.
#include "tickets/iata/iatabcbp.h"
#include "tickets/iata/iatabcbpparser.h"

#include "support/iatabcbpbuilder.h"

#include <QDateTime>
#include <QVector>

#include <benchmark/benchmark.h>

using namespace Orvane;

namespace {
// Prepares a list of pass texts once and walks through it in a circle, one pass per round, so that
// the timing is an average over varied input instead of one repeated string. The first benchmark
// constructs the pass and reads four fields of each leg; the second runs the full parser with a
// fixed date. Building the texts happens before the loops, on the first call. Items processed
// equal rounds, so the rate is passes per second.
const QVector<QString> &passes()
{
    static const QVector<QString> data = [] {
        QVector<QString> out;
        out.reserve(10000);
        for (int i = 0; i < 10000; ++i) {
            Test::BcbpPass pass;
            pass.passengerName = QStringLiteral("PASSENGER%1/TEST").arg(i);
            // Padded with zeros to five digits, so all references have six characters: 42 gives
            // P00042.
            pass.legs[0].pnr = QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'));
            // The day of the year as three digits, from 001 to 366: index 365 gives 366 and index
            // 366 starts again at 001.
            pass.legs[0].dayOfFlight = QStringLiteral("%1").arg(1 + i % 366, 3, 10, QLatin1Char('0'));
            // The LL suffix is needed because the number is beyond the range of a signed 32-bit
            // int.
            pass.legs[0].conditional
                = Test::bcbpRepeatedConditional(QStringLiteral("220"), QString::number(2350000000LL + i),
                    QStringLiteral("LH"), QStringLiteral("LH"), QString::number(992000000 + i));
            // Odd indices get a second leg and the unique conditional section, so half of the
            // 10,000 passes have two legs.
            if (i % 2) {
                pass.uniqueConditional
                    = Test::bcbpUniqueConditional(QLatin1Char('4'), QStringLiteral("001"), QStringLiteral("LH"));
                Test::BcbpLeg second;
                second.from = QStringLiteral("MUC");
                second.to = QStringLiteral("JFK");
                pass.legs.push_back(second);
            }
            out.push_back(Test::buildIataBcbp(pass));
        }
        return out;
    }();
    return data;
}

void BM_IataBcbpDecode(benchmark::State &state)
{
    const auto &data = passes();
    int i = 0;
    for (auto _ : state) {
        const IataBcbp pass(data[i]);
        if (pass.isValid()) {
            // The number of legs is read from the pass only once it is known to be valid, and it
            // bounds the leg index below.
            const int legs = pass.uniqueMandatorySection().numberOfLegs();
            for (int leg = 0; leg < legs; ++leg) {
                const auto section = pass.repeatedMandatorySection(leg);
                benchmark::DoNotOptimize(section.fromCityAirportCode());
                benchmark::DoNotOptimize(section.toCityAirportCode());
                benchmark::DoNotOptimize(section.flightNumber());
                benchmark::DoNotOptimize(section.dayOfFlight());
            }
        }
        // Wraps to the first pass after the last, since the library decides how many rounds to
        // run.
        i = (i + 1) % data.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_IataBcbpParse(benchmark::State &state)
{
    const auto &data = passes();
    // The pass gives a day of the year without a year, so parsing needs a reference date. A fixed
    // one keeps the work the same whenever the benchmark runs.
    const QDateTime context(QDate(2024, 6, 15), QTime(12, 0));
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IataBcbpParser::parseText(data[i], context));
        i = (i + 1) % data.size();
    }
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(BM_IataBcbpDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IataBcbpParse)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
