// The flexible-content element types, per record: a record of about 200 bytes (239) holding issuing data, two
// travellers and an included open ticket with train-link and via-station validity and a tariff with a reduction card.
// The floor reads every bit of the same record once through the bit view, as the decoder at least must.
#include "tickets/fcb/fcbissuing.h"
#include "tickets/fcb/fcbtariff.h"
#include "tickets/fcb/fcbvalidity.h"

#include "support/uperwriter.h"

#include <benchmark/benchmark.h>

using namespace Orvane;

namespace {
// Writes one ticket record bit by bit in unaligned PER and times decoding it. The format carries
// no field names or tags, so the order of the write calls, the presence flags and the number
// ranges must agree exactly with what the three decode() calls expect. One decoder runs through
// issuing data, travellers and ticket in turn, each part starting at the bit where the last one
// ended. The floor walks over the same bytes without interpreting them.
void writeTraveler(Test::UPERWriter &w, const QString &first, const QString &last)
{
    // Eight of the seventeen presence flags are set, for the two names, gender, year, day,
    // passenger type, the number 80 and the list at the end. Changing a flag means adding or
    // dropping its field too, or all later reads shift.
    w.writeBitmap("0 10100010011 101001").writeUtf8String(first).writeUtf8String(last);
    // A constrained number is stored as its distance from the lower bound, in just enough bits for
    // the range: 1985 in 1901 to 2155 becomes 84 in 8 bits.
    w.writeIndex(Fcb::male, 4, true).writeConstrainedWholeNumber(1985, 1901, 2155);
    w.writeConstrainedWholeNumber(123, 0, 370).writeBit(true).writeIndex(Fcb::adult, 8, true);
    w.writeConstrainedWholeNumber(80, 1, 999).writeLengthDeterminant(1);
    w.writeBitmap("1001").writeUnconstrainedWholeNumber(1080).writeIA5String("BC50");
}

QByteArray record()
{
    Test::UPERWriter w;
    // Issuing data with issuer, time, name, PNR and point of sale.
    w.writeBitmap("0 00101100101001").writeConstrainedWholeNumber(1080, 1, 32000);
    // The bounds decide the width: 2024 is stored as 8 in 8 bits, day 160 as 159 in 9 bits.
    w.writeConstrainedWholeNumber(2024, 2016, 2269).writeConstrainedWholeNumber(160, 1, 366);
    // 725 minutes after midnight is 12:05.
    w.writeConstrainedWholeNumber(725, 0, 1440).writeUtf8String(QStringLiteral("DB Fernverkehr AG"));
    w.writeBitmap("001").writeIA5String("QX7K2P").writeUnconstrainedWholeNumber(1005);
    w.writeBitmap("00000").writeUnconstrainedWholeNumber(8681).writeUnconstrainedWholeNumber(50107);
    // Two travellers.
    w.writeBitmap("0 100").writeLengthDeterminant(2);
    writeTraveler(w, QStringLiteral("Erika"), QStringLiteral("Mustermann"));
    writeTraveler(w, QStringLiteral("Max"), QStringLiteral("Mustermann"));
    // An included open ticket: owner, station code table, two regions, validity, class, carriers, tariff, text.
    w.writeBitmap("0 10000011100110101000110").writeConstrainedWholeNumber(1080, 1, 32000);
    w.writeIndex(Fcb::stationUIC, 5).writeLengthDeterminant(2);
    // The first of two regions, alternative 0 of the choice; the third argument marks the choice
    // as extensible, which costs one more bit.
    w.writeIndex(0, 5, true).writeBitmap("101111000").writeUnconstrainedWholeNumber(597);
    w.writeConstrainedWholeNumber(0, -1, 370).writeConstrainedWholeNumber(725, 0, 1440);
    // Negative lower bounds work the same way: -8 in -60 to 60 is stored as 52 in 7 bits.
    w.writeConstrainedWholeNumber(-8, -60, 60).writeConstrainedWholeNumber(8000105, 1, 9999999);
    w.writeIA5String("FF").writeConstrainedWholeNumber(8000261, 1, 9999999);
    w.writeIndex(1, 5, true).writeBitmap("0 010010000").writeConstrainedWholeNumber(8000191, 1, 9999999);
    // A list with one nested station entry, which has its own flags and so makes the decoder
    // recurse into the same kind of structure.
    w.writeLengthDeterminant(1).writeBitmap("0 010000000").writeConstrainedWholeNumber(8000244, 1, 9999999);
    w.writeBit(false).writeBit(false);
    w.writeConstrainedWholeNumber(0, -1, 700).writeConstrainedWholeNumber(1, 0, 370);
    w.writeConstrainedWholeNumber(180, 0, 1440).writeIndex(Fcb::second, 8, true);
    w.writeLengthDeterminant(1).writeConstrainedWholeNumber(1080, 1, 32000);
    w.writeLengthDeterminant(1);
    w.writeBitmap("0 10000001111").writeConstrainedWholeNumber(2, 1, 200).writeBit(false);
    w.writeUnconstrainedWholeNumber(4711).writeIA5String("FLEXPREIS").writeUtf8String(QStringLiteral("Flexpreis"));
    w.writeLengthDeterminant(1).writeBitmap("0 1010110000").writeConstrainedWholeNumber(1080, 1, 32000);
    // Too large for 32 bits, hence the suffix; as an unconstrained integer it takes a length and
    // six octets.
    w.writeUnconstrainedWholeNumber(7081411234567ll).writeUtf8String(QStringLiteral("BahnCard 50"));
    w.writeUnconstrainedWholeNumber(50);
    w.writeUtf8String(QStringLiteral("Gilt nur mit gültigem Lichtbildausweis"));
    return w.data();
}

// Holds the three parts in the order they lie in the record. A new one is made per round, so no
// values or list entries carry over.
struct Record
{
    Fcb::IssuingData issuing;
    Fcb::TravelerData travelers;
    Fcb::IncludedOpenTicketType ticket;
};

void BM_FcbDecodeRecord(benchmark::State &state)
{
    const auto data = record();
    for (auto _ : state) {
        UPERDecoder decoder(BitArrayView(data.constData(), uint64_t(data.size())));
        Record r;
        r.issuing.decode(decoder);
        r.travelers.decode(decoder);
        r.ticket.decode(decoder);
        // An error flag alone would not show a decoder that stopped early, so the position is
        // checked too. Bits are rounded up to whole bytes: for 239 bytes, any offset from 1905 to
        // 1912 passes. The check runs inside the loop and is timed with it.
        if (decoder.hasError() || (decoder.offset() + 7) / 8 != uint64_t(data.size())) {
            state.SkipWithError("record does not decode");
            break;
        }
        benchmark::DoNotOptimize(r);
    }
    state.counters["bytes"] = data.size();
    state.SetItemsProcessed(state.iterations());
}

void BM_FcbBitFloor(benchmark::State &state)
{
    const auto data = record();
    const BitArrayView view(data.constData(), uint64_t(data.size()));
    for (auto _ : state) {
        uint64_t sum = 0;
        for (uint64_t i = 0; i < view.size(); ++i) {
            // Summing gives each read a use, so that the compiler cannot drop the loop.
            sum += view.at(i);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["bytes"] = data.size();
    // One item is one record, so the reported rate is records per second, as in the decoding
    // benchmark.
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(BM_FcbDecodeRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FcbBitFloor)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
