// Reading one wallet pass of about 20 kB, per pass: the pass layer (archive, pass.json, one localisation,
// fields, barcodes) beside its floor, libzip opening the archive and reading every member plus
// QJsonDocument parsing pass.json.
#include "platform/zuwallet/pass.h"

#include "support/iatabcbpbuilder.h"
#include "support/pkpassbuilder.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <memory>

using namespace Orvane;

namespace {
// Image members do not compress; a simple generator keeps them the same from run to run.
QByteArray noise(int size, quint32 seed)
{
    QByteArray out(size, Qt::Uninitialized);
    // Each step multiplies and adds modulo 2^32, since quint32 wraps, and keeps the top byte,
    // because the low bits of such a generator repeat after short periods. Every byte is written
    // here, which is why the array may start uninitialised.
    for (auto &c : out) {
        seed = seed * 1664525u + 1013904223u;
        c = char(seed >> 24);
    }
    return out;
}

// Builds the pass on the first call and returns the same bytes afterwards. Both benchmarks fetch
// it before their loops, so building is not timed and both read an identical archive.
const QByteArray &passData()
{
    static const QByteArray data = [] {
        QJsonArray back;
        // Twenty fields whose labels are keys into the strings files below: field 3 has the label
        // BACK_LABEL_3, which the localisation turns into "Back label 3".
        for (int i = 0; i < 20; ++i) {
            back.push_back(Test::pkPassField(QStringLiteral("back%1").arg(i), QStringLiteral("BACK_LABEL_%1").arg(i),
                QStringLiteral("Terms and conditions, paragraph %1: the carrier's general conditions apply.").arg(i)));
        }
        auto json = Test::pkPassJson(QStringLiteral("boardingPass"),
            QJsonObject {
                { QStringLiteral("transitType"), QStringLiteral("PKTransitTypeAir") },
                { QStringLiteral("headerFields"),
                    QJsonArray {
                        Test::pkPassField(QStringLiteral("gate"), QStringLiteral("GATE"), QStringLiteral("B12")) } },
                { QStringLiteral("primaryFields"),
                    QJsonArray {
                        Test::pkPassField(QStringLiteral("origin"), QStringLiteral("Berlin"), QStringLiteral("BER")),
                        Test::pkPassField(
                            QStringLiteral("destination"), QStringLiteral("Munich"), QStringLiteral("MUC")) } },
                { QStringLiteral("secondaryFields"),
                    QJsonArray { Test::pkPassField(QStringLiteral("boardingTime"), QStringLiteral("BOARDING"),
                        QStringLiteral("2024-05-10T07:45+02:00")) } },
                { QStringLiteral("auxiliaryFields"),
                    QJsonArray {
                        Test::pkPassField(QStringLiteral("seat"), QStringLiteral("SEAT"), QStringLiteral("12A")) } },
                { QStringLiteral("backFields"), back },
            });
        json.insert(QStringLiteral("relevantDate"), QStringLiteral("2024-05-10T08:00+02:00"));
        json.insert(QStringLiteral("barcodes"),
            QJsonArray { Test::pkPassBarcode(QStringLiteral("Aztec"), Test::buildIataBcbp(Test::BcbpPass())) });

        // One line per label, in the form "KEY" = "text"; with the quotes and semicolon included.
        // The numbers must run over the same range as the back fields above, or some labels would
        // have no translation.
        QByteArray strings;
        for (int i = 0; i < 20; ++i) {
            strings += "\"BACK_LABEL_" + QByteArray::number(i) + "\" = \"Back label " + QByteArray::number(i) + "\";\n";
        }
        strings += "\"GATE\" = \"Gate\";\n\"BOARDING\" = \"Boarding\";\n\"SEAT\" = \"Seat\";\n";
        // The three binary members add up to 9000 + 6000 + 1500 = 16500 bytes that stay about that
        // size in the archive, so they make up most of it. The manifest's 800 bytes become 1600
        // hex digits, which do compress. Different seeds keep the members from sharing content.
        return Test::buildPkPass(json,
            { { QStringLiteral("en.lproj/pass.strings"), strings },
                { QStringLiteral("de.lproj/pass.strings"), strings }, { QStringLiteral("logo.png"), noise(9000, 1) },
                { QStringLiteral("icon@2x.png"), noise(6000, 2) },
                { QStringLiteral("manifest.json"), noise(800, 3).toHex() },
                { QStringLiteral("signature"), noise(1500, 4) } });
    }();
    return data;
}

void BM_PkPassRead(benchmark::State &state)
{
    const auto &data = passData();
    for (auto _ : state) {
        // The pass is owned by the loop body, so its destruction is part of the time of each
        // iteration.
        std::unique_ptr<ZuWallet::Pass> pass(ZuWallet::Pass::fromData(data));
        benchmark::DoNotOptimize(pass.get());
    }
    state.SetItemsProcessed(state.iterations());
    // A plain value and not a rate: the size of the archive in bytes.
    state.counters["bytes"] = data.size();
}

void BM_PkPassFloor(benchmark::State &state)
{
    const auto &data = passData();
    for (auto _ : state) {
        // The 0 tells libzip not to free the buffer. It reads straight from the static array,
        // which outlives the archive handle.
        auto source = zip_source_buffer_create(data.constData(), zip_uint64_t(data.size()), 0, nullptr);
        // Once opened, the archive owns the source, so the source is not freed separately.
        auto zip = zip_open_from_source(source, ZIP_RDONLY, nullptr);
        QByteArray passJson;
        const auto count = zip_get_num_entries(zip, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t st;
            zip_stat_index(zip, zip_uint64_t(i), 0, &st);
            // st.size is the uncompressed size, so one read into this buffer asks for the whole
            // member.
            QByteArray bytes(int(st.size), Qt::Uninitialized);
            auto f = zip_fopen_index(zip, zip_uint64_t(i), 0);
            zip_fread(f, bytes.data(), st.size);
            zip_fclose(f);
            if (qstrcmp(st.name, "pass.json") == 0) {
                passJson = bytes;
            }
            benchmark::DoNotOptimize(bytes.data());
        }
        // Parsing waits until every member has been read, so the position of pass.json in the
        // archive does not matter.
        const auto doc = QJsonDocument::fromJson(passJson);
        benchmark::DoNotOptimize(doc.isObject());
        // Closes the archive without writing anything back and releases the source with it.
        zip_discard(zip);
    }
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(BM_PkPassRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PkPassFloor)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
