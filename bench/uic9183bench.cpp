// The UIC 918.3 container on a 400-byte message with U_HEAD and U_TLAY: header check, inflation, the head's
// fields and every layout field read, beside zlib inflating the same stream alone as the floor.
#include "tickets/uic9183/uic9183head.h"
#include "tickets/uic9183/uic9183parser.h"
#include "tickets/uic9183/uic9183ticketlayout.h"

#include "support/uic9183builder.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

using namespace Orvane;

namespace {
// Builds the message once, on the first call; both benchmarks take it before their loops and so
// work on the same bytes.
const QByteArray &message()
{
    static const QByteArray data = [] {
        static const char *const words[]
            = { "FAHRKARTE", "Berlin Hbf", "Muenchen Hbf", "ICE 1007", "2. Klasse", "Erwachsener", "VIA ERF",
                  "FLEXPREIS", "Gesamtpreis", "EUR 139,90", "Hinfahrt", "12.05.", "14:32", "Wagen 7", "Platz 64" };
        QByteArray fields;
        QByteArray out;
        // Adds one field per round and rebuilds the whole message, because its compressed size is
        // only known afterwards. The first message of at least 400 bytes is returned.
        for (int i = 0;; ++i) {
            // The words repeat every 15 fields, but the number varies, so that the text does not
            // compress away: the first fields read "FAHRKARTE 0", "Berlin Hbf 919" and "Muenchen
            // Hbf 838".
            const QByteArray text = QByteArray(words[i % 15]) + ' ' + QByteArray::number(i * 7919 % 1000);
            fields += Test::uic9183LayoutField(i % 15, (i * 11) % 60, 1, text.size(), text);
            Test::Uic9183Message m;
            // The layout is given i + 1 as its count, which matches the fields appended so far
            // because i starts at 0.
            m.payload = Test::uic9183Record("U_HEAD", 1, Test::uic9183HeadContent())
                + Test::uic9183Record("U_TLAY", 1, Test::uic9183LayoutContent("RCT2", i + 1, fields));
            out = Test::buildUic9183(m);
            if (out.size() >= 400) {
                return out;
            }
        }
    }();
    return data;
}

void BM_Uic9183Parse(benchmark::State &state)
{
    const QByteArray &data = message();
    int fields = 0;
    for (auto _ : state) {
        // Parser, head and layout are all made anew, so nothing found in one iteration helps the
        // next.
        Uic9183Parser parser;
        parser.parse(data);
        const auto header = parser.header();
        benchmark::DoNotOptimize(header.signerCompanyCodeNumeric());
        benchmark::DoNotOptimize(header.signatureKeyId());
        const Uic9183Head head(parser.findBlock(Uic9183Head::RecordId));
        benchmark::DoNotOptimize(head.ticketKey());
        const Uic9183TicketLayout layout(parser.findBlock(Uic9183TicketLayout::RecordId));
        // Reset in each iteration, so the counter below shows the fields of one message and not a
        // running total.
        fields = 0;
        // The end of the layout is a null field; no count is needed. Each value is handed to
        // DoNotOptimize so that the compiler cannot drop the call that reads it.
        for (auto field = layout.firstField(); !field.isNull(); field = field.next()) {
            benchmark::DoNotOptimize(field.row());
            benchmark::DoNotOptimize(field.column());
            benchmark::DoNotOptimize(field.width());
            benchmark::DoNotOptimize(field.height());
            benchmark::DoNotOptimize(field.text());
            ++fields;
        }
    }
    state.counters["bytes"] = data.size();
    state.counters["fields"] = fields;
    state.SetItemsProcessed(state.iterations());
}

// The floor: zlib alone, one inflate call into the same 4096-byte buffer.
void BM_ZlibInflateFloor(benchmark::State &state)
{
    const QByteArray &data = message();
    // The compressed stream starts at this byte of the message, and everything from there to the
    // end is offered as input. It depends on the layout that the builder gives the message.
    const int offset = 68;
    // Allocated once outside the loop, so the floor does not include the allocation of the output.
    QByteArray buffer(4096, Qt::Uninitialized);
    for (auto _ : state) {
        // Zeroed fields make zlib use its default allocators; they must be set before inflateInit.
        z_stream stream {};
        // The cast is for the type of next_in only; inflate does not write to its input.
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData() + offset));
        stream.avail_in = uInt(data.size() - offset);
        stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
        stream.avail_out = uInt(buffer.size());
        inflateInit(&stream);
        benchmark::DoNotOptimize(inflate(&stream, Z_NO_FLUSH));
        // Frees the state that inflateInit allocated, so both are part of every iteration.
        inflateEnd(&stream);
        // Makes the compiler treat memory as read here, so the writes to the output buffer count
        // as used.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(BM_Uic9183Parse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZlibInflateFloor)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
