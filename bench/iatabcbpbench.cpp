// The boarding-pass decoder alone: validation plus parsing into reservations, per pass, over 10,000
// different pass texts of one and two legs.
#include "tickets/iata/iatabcbp.h"
#include "tickets/iata/iatabcbpparser.h"

#include "support/iatabcbpbuilder.h"

#include <QDateTime>
#include <QVector>

#include <benchmark/benchmark.h>

using namespace Orvane;

namespace {
const QVector<QString> &passes()
{
    static const QVector<QString> data = [] {
        QVector<QString> out;
        out.reserve(10000);
        for (int i = 0; i < 10000; ++i) {
            Test::BcbpPass pass;
            pass.passengerName = QStringLiteral("PASSENGER%1/TEST").arg(i);
            pass.legs[0].pnr = QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'));
            pass.legs[0].dayOfFlight = QStringLiteral("%1").arg(1 + i % 366, 3, 10, QLatin1Char('0'));
            pass.legs[0].conditional
                = Test::bcbpRepeatedConditional(QStringLiteral("220"), QString::number(2350000000LL + i),
                    QStringLiteral("LH"), QStringLiteral("LH"), QString::number(992000000 + i));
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

void BM_IataBcbpParse(benchmark::State &state)
{
    const auto &data = passes();
    const QDateTime context(QDate(2024, 6, 15), QTime(12, 0));
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IataBcbpParser::parseText(data[i], context));
        i = (i + 1) % data.size();
    }
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(BM_IataBcbpParse)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
