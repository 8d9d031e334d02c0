// The built-in script collection: loading the metadata of every entry (no script runs), and choosing the
// extractors for a node that no entry matches. Both also with a synthetic folder that brings the collection
// to its full size of 208 entries in 131 metadata files, with the full collection's mix of node types.
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorrepository.h"
#include "engine/scriptextractor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <map>

#include <benchmark/benchmark.h>

using namespace Orvane;

namespace {
// FullFileCount includes the built-in files. SingleEntryFiles applies to the synthetic files
// alone: the first 77 of them hold one entry each and the later ones share the rest.
enum : int { FullFileCount = 131, SingleEntryFiles = 77 };

// The full collection's entries by node type.
const std::pair<const char *, int> fullCollection[] = {
    { "application/pdf", 75 },
    { "text/html", 35 },
    { "text/plain", 32 },
    { "application/vnd.apple.pkpass", 22 },
    { "internal/event", 20 },
    { "internal/uic9183", 7 },
    { "application/octet-stream", 5 },
    { "internal/qimage", 3 },
    { "message/rfc822", 3 },
    { "internal/era-ssb", 3 },
    { "internal/era-elb", 1 },
    { "internal/iata-bcbp", 1 },
    { "application/ld+json", 1 },
};

// Entries that bring the built-in ones to the full collection's size and mix of node types: copies of
// built-in entries of the type where there are some, else an entry on the sender of a mail around the node.
std::vector<QJsonObject> syntheticEntries(QSet<QString> &builtInFiles)
{
    // Looking up a type without built-in entries creates an empty list, which leads to the sender
    // entries below.
    std::map<QString, std::vector<QJsonObject>> builtIn;
    // Must see the built-in collection alone. syntheticDir() therefore runs this before its folder
    // is put on the search path; otherwise synthetic entries would be counted as built-in ones.
    ExtractorRepository repository;
    for (const auto &extractor : repository.extractors()) {
        const auto script = dynamic_cast<const ScriptExtractor *>(extractor.get());
        if (!script) {
            continue;
        }
        // A set, because several entries can come from one metadata file, which must count once.
        builtInFiles.insert(script->fileName());
        auto entry = script->toJson();
        // The copy is written to a folder whose only script is stub.js, so it must name that one.
        entry.insert(QStringLiteral("script"), QStringLiteral("stub.js"));
        builtIn[script->mimeType()].push_back(entry);
    }
    std::vector<QJsonObject> entries;
    for (const auto &[type, count] : fullCollection) {
        const auto &existing = builtIn[QString::fromLatin1(type)];
        // Starts at the number of built-in entries, so only the missing ones are added. With 30
        // built-in PDF entries, i runs from 30 to 74 and adds 45, cycling through the 30. A type
        // that already has its count adds none.
        for (int i = int(existing.size()); i < count; ++i) {
            if (!existing.empty()) {
                entries.push_back(existing[i % existing.size()]);
                continue;
            }
            // The number of entries so far makes each sender pattern different. The dot is escaped
            // because the pattern is a regular expression.
            const QJsonObject filter { { QStringLiteral("mimeType"), QStringLiteral("message/rfc822") },
                { QStringLiteral("field"), QStringLiteral("From") },
                { QStringLiteral("match"), QStringLiteral("@vendor%1\\.example").arg(entries.size()) },
                { QStringLiteral("scope"), QStringLiteral("Ancestors") } };
            entries.push_back({ { QStringLiteral("mimeType"), QString::fromLatin1(type) },
                { QStringLiteral("filter"), QJsonArray { filter } },
                { QStringLiteral("script"), QStringLiteral("stub.js") } });
        }
    }
    return entries;
}

void writeSyntheticCollection(const QString &dir)
{
    QSet<QString> builtInFiles;
    const auto entries = syntheticEntries(builtInFiles);
    QFile stub(dir + QLatin1String("/stub.js"));
    stub.open(QFile::WriteOnly);
    stub.write("function main() { return []; }\n");
    // What the built-in files leave of the 131: with 31 of them, 100 files are written.
    const int files = FullFileCount - builtInFiles.size();
    int next = 0;
    for (int i = 0; i < files && next < int(entries.size()); ++i) {
        const int left = int(entries.size()) - next;
        // The share is worked out again for each file, so the remainder is spread: 10 entries over
        // the last 4 files go 2, 2, 3, 3. The last file takes all that is left, provided there are
        // more than 77 files.
        const int count = i < SingleEntryFiles ? 1 : std::max(1, left / (files - i));
        QJsonArray array;
        for (int j = 0; j < count && next < int(entries.size()); ++j) {
            array.push_back(entries[next++]);
        }
        QFile file(dir + QStringLiteral("/synthetic%1.json").arg(i, 3, 10, QLatin1Char('0')));
        file.open(QFile::WriteOnly);
        // A single entry is written as a bare object and several as an array, so loading meets
        // both forms.
        file.write(array.size() == 1 ? QJsonDocument(array.at(0).toObject()).toJson() : QJsonDocument(array).toJson());
    }
}

// Writes the folder on the first call and reuses it afterwards. The directory is declared first
// because the initialiser of the second static uses its path; it is removed when the program
// exits.
QTemporaryDir &syntheticDir()
{
    static QTemporaryDir dir;
    static const bool written = [] {
        writeSyntheticCollection(dir.path());
        return true;
    }();
    Q_UNUSED(written);
    return dir;
}

// The setting outlasts the local repository object: BM_SelectNoMatch picks it up through an object
// of its own. Each benchmark ends with useCollection(false), so the next one starts from the
// built-in entries.
void useCollection(bool full)
{
    ExtractorRepository repository;
    repository.setAdditionalSearchPaths(full ? QStringList { syntheticDir().path() } : QStringList());
    repository.reload();
}

void BM_LoadCollection(benchmark::State &state)
{
    const bool full = state.range(0);
    if (full) {
        // Creates the files before the timed loop and before the search path is changed.
        syntheticDir();
    }
    ExtractorRepository repository;
    repository.setAdditionalSearchPaths(full ? QStringList { syntheticDir().path() } : QStringList());
    for (auto _ : state) {
        repository.reload();
    }
    state.counters["extractors"] = double(repository.extractors().size());
    useCollection(false);
}

void BM_SelectNoMatch(benchmark::State &state)
{
    useCollection(state.range(0));
    ExtractorRepository repository;
    ExtractorDocumentNodeFactory factory;
    const auto node
        = factory.createNode(QStringLiteral("Thank you for your order, your parcel ships tomorrow."), u"text/plain");
    std::vector<const AbstractExtractor *> extractors;
    for (auto _ : state) {
        // Drops the previous iteration's matches but keeps the vector's storage.
        extractors.clear();
        repository.extractorsForNode(node, extractors);
        benchmark::DoNotOptimize(extractors.data());
    }
    // The timing only means something if every entry was tried and rejected, so a match is
    // reported as an error.
    if (!extractors.empty()) {
        state.SkipWithError("an entry matched");
    }
    state.counters["extractors"] = double(repository.extractors().size());
    useCollection(false);
}
} // namespace

// Argument 0 is the built-in collection alone, 1 the one with the synthetic folder.
BENCHMARK(BM_LoadCollection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectNoMatch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Written out instead of BENCHMARK_MAIN so that the application object exists before any benchmark
// runs and until the last one is done.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
