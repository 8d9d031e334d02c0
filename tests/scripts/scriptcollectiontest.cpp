/*
 * Runs sample documents through the extraction engine and holds the results against stored JSON,
 * then checks the built-in script entries against a manifest in both directions. Fixture sources
 * register a builder function during static initialisation, and allFixtures() calls these builders
 * anew whenever a test asks for the fixtures. testFixture() clears the shared s_scriptErrors list
 * before it extracts, and the message handler installed by initTestCase() fills it. The golden and
 * manifest folders are found through ORVANE_SOURCE_DIR, which must name the source tree. With
 * ORVANE_UPDATE_GOLDEN set, testFixture() writes the golden files instead of comparing with them.
 */
#include "scriptfixture.h"

#include "engine/extractordocumentnode.h"
#include "engine/extractorengine.h"
#include "engine/extractorfilter.h"
#include "engine/extractorrepository.h"
#include "engine/scriptextractor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

// The list is a function-local static because the registering objects live in other translation
// units, whose initialisation order is not fixed. It is constructed on the first call, so a
// registration cannot reach it too early.
static std::vector<std::vector<ScriptFixture> (*)()> &fixtureGroups()
{
    static std::vector<std::vector<ScriptFixture> (*)()> groups;
    return groups;
}

// Stores only the function pointer. The fixtures themselves are built later, on each allFixtures()
// call.
ScriptFixtureGroup::ScriptFixtureGroup(std::vector<ScriptFixture> (*make)())
{
    fixtureGroups().push_back(make);
}

// Keeps registration order, which stays the same within one process. testFixture() depends on
// that: it looks up an index that testFixture_data() took from an earlier call.
std::vector<ScriptFixture> ScriptFixtureGroup::allFixtures()
{
    std::vector<ScriptFixture> all;
    for (const auto make : fixtureGroups()) {
        auto group = make();
        std::move(group.begin(), group.end(), std::back_inserter(all));
    }
    return all;
}

static QString testDir()
{
    return qEnvironmentVariable("ORVANE_SOURCE_DIR") + QLatin1String("/tests/scripts/");
}

// "db ticket pdf outward and return" becomes golden/db-ticket-pdf-outward-and-return.json. Names
// that differ only in blank, slash or dash would share one file, so they must differ in more than
// that.
static QString goldenPath(const QString &fixtureName)
{
    auto name = fixtureName;
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return testDir() + QLatin1String("golden/") + name + QLatin1String(".json");
}

// The common form in which used entries, fixtures and manifest entries are compared, for example
// "oebb.js parsePage".
static QString entryKey(const QString &script, const QString &function)
{
    return script + QLatin1Char(' ') + function;
}

// Gives null for an extractor that is not script based, which callers use to tell the kinds apart.
static const ScriptExtractor *scriptExtractor(const AbstractExtractor *extractor)
{
    return dynamic_cast<const ScriptExtractor *>(extractor);
}

static QString entryKey(const ScriptExtractor *extractor)
{
    return entryKey(QFileInfo(extractor->scriptFileName()).fileName(), extractor->scriptFunction());
}

// The entries whose output became the result of some node of the tree.
static void collectUsedEntries(
    const ExtractorDocumentNode &node, const ExtractorRepository &repository, QStringList &used)
{
    if (!node.usedExtractor().isEmpty()) {
        const auto extractor = scriptExtractor(repository.extractorByName(node.usedExtractor()));
        // An extractor without a script is listed by its plain name, so it still shows up in the
        // failure message of testFixture().
        used.push_back(extractor ? entryKey(extractor) : node.usedExtractor());
    }
    for (const auto &child : node.childNodes()) {
        collectUsedEntries(child, repository, used);
    }
}

namespace {
// Script errors are warnings of the library's category: a fixture fails on any of them, and on a script that
// returned something other than objects (an entry that finds nothing returns an empty array).
QStringList s_scriptErrors;
QtMessageHandler s_previousHandler = nullptr;

void recordScriptErrors(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The first kind of message carries details after its prefix, the second is matched as a
    // whole. Messages are passed on either way, so the test log stays complete.
    if (message.startsWith(QLatin1String("JS ERROR")) || message == QLatin1String("Invalid result type from script")) {
        s_scriptErrors.push_back(message);
    }
    s_previousHandler(type, context, message);
}

struct ManifestEntry
{
    QString manifest;
    QJsonObject entry;
};

// A file that cannot be opened, or whose top level is not an array, adds no entries. With no
// entries at all testManifest() is skipped.
std::vector<ManifestEntry> manifestEntries()
{
    std::vector<ManifestEntry> entries;
    const auto files = QDir(testDir() + QLatin1String("manifest")).entryInfoList({ QStringLiteral("*.json") });
    for (const auto &info : files) {
        QFile file(info.filePath());
        if (!file.open(QFile::ReadOnly)) {
            continue;
        }
        const auto array = QJsonDocument::fromJson(file.readAll()).array();
        for (const auto &entry : array) {
            entries.push_back({ info.fileName(), entry.toObject() });
        }
    }
    return entries;
}

QString manifestKey(const QJsonObject &entry)
{
    return entryKey(entry.value(QLatin1String("script")).toString(), entry.value(QLatin1String("function")).toString());
}

std::vector<const ScriptExtractor *> builtInExtractors()
{
    std::vector<const ScriptExtractor *> result;
    ExtractorRepository repository;
    for (const auto &extractor : repository.extractors()) {
        const auto script = scriptExtractor(extractor.get());
        // Extractors whose metadata comes from outside the built-in resource folder are left out,
        // since the manifest describes only that folder.
        if (script && script->fileName().startsWith(QLatin1String(":/org.yelk.vorn/orvane/extractors/"))) {
            result.push_back(script);
        }
    }
    return result;
}
} // namespace

class ScriptCollectionTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { s_previousHandler = qInstallMessageHandler(recordScriptErrors); }

    void testFixture_data()
    {
        QTest::addColumn<int>("index");
        // Rows carry an index rather than the fixture, so ScriptFixture needs no metatype
        // registration for QFETCH.
        const auto fixtures = ScriptFixtureGroup::allFixtures();
        if (fixtures.empty()) {
            QSKIP("no fixtures");
        }
        for (int i = 0; i < int(fixtures.size()); ++i) {
            QTest::newRow(qPrintable(fixtures[i].name)) << i;
        }
    }

    // The document through the real processors and the built-in collection, against its golden output.
    void testFixture()
    {
        QFETCH(int, index);
        const auto fixture = ScriptFixtureGroup::allFixtures().at(index);

        ExtractorEngine engine;
        // A fixed date keeps the output independent of the day the test runs. It is the day on
        // which the UIC fixtures are issued.
        engine.setContextDate(QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC));
        engine.setData(fixture.data(), fixture.fileName);
        s_scriptErrors.clear();
        const auto result = engine.extract();
        // a fixture that must not match may well make a script fail (a payload too short for its reader)
        if (fixture.matches) {
            QVERIFY2(s_scriptErrors.isEmpty(), qPrintable(s_scriptErrors.join(QLatin1Char('\n'))));
        }

        QStringList used;
        collectUsedEntries(engine.rootDocumentNode(), *engine.extractorRepository(), used);
        const auto key = entryKey(fixture.script, fixture.function);
        // Checks both directions at once: a positive fixture needs its key among the used entries,
        // a negative one needs it absent.
        QVERIFY2(used.contains(key) == fixture.matches, qPrintable(key + QLatin1String(" among ") + used.join(u", ")));

        const auto output = QJsonDocument(result).toJson();
        QFile golden(goldenPath(fixture.name));
        // Reached only after the checks above have passed, so a fixture whose entry did not run
        // leaves its golden file as it was.
        if (qEnvironmentVariableIsSet("ORVANE_UPDATE_GOLDEN")) {
            QVERIFY(golden.open(QFile::WriteOnly | QFile::Truncate));
            golden.write(output);
            return;
        }
        QVERIFY2(golden.open(QFile::ReadOnly), qPrintable(golden.fileName()));
        // Comparing parsed JSON makes indentation and key order in the file irrelevant.
        const auto expected = QJsonDocument::fromJson(golden.readAll()).array();
        if (result != expected) {
            qWarning().noquote() << "actual output:" << output;
        }
        QCOMPARE(result, expected);
    }

    // One engine for every fixture, twice over, as an application keeps one: scripts are evaluated once per
    // engine, so no run may see what an earlier run of its script or another script left behind.
    void testFixturesThroughOneEngine()
    {
        const auto fixtures = ScriptFixtureGroup::allFixtures();
        if (fixtures.empty()) {
            QSKIP("no fixtures");
        }
        if (qEnvironmentVariableIsSet("ORVANE_UPDATE_GOLDEN")) {
            QSKIP("updating golden files");
        }
        ExtractorEngine engine;
        QStringList differing;
        // In the first round a fixture sees only what the ones before it left behind. In the
        // second it also follows the later ones and its own first run.
        for (int round = 0; round < 2; ++round) {
            for (const auto &fixture : fixtures) {
                engine.clear();
                engine.setContextDate(QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC));
                engine.setData(fixture.data(), fixture.fileName);
                const auto result = engine.extract();
                QFile golden(goldenPath(fixture.name));
                QVERIFY2(golden.open(QFile::ReadOnly), qPrintable(golden.fileName()));
                if (result != QJsonDocument::fromJson(golden.readAll()).array()) {
                    // Differences are collected so that one run names every affected fixture. An
                    // entry for round 2 alone points to state kept from round 1.
                    differing.push_back(QStringLiteral("round %1: %2").arg(round + 1).arg(fixture.name));
                }
            }
        }
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));
    }

    // Every golden file belongs to a fixture, so none lingers after its fixture changed name.
    void testGoldenFilesUsed()
    {
        QSet<QString> paths;
        for (const auto &fixture : ScriptFixtureGroup::allFixtures()) {
            paths.insert(QFileInfo(goldenPath(fixture.name)).fileName());
        }
        const auto files = QDir(testDir() + QLatin1String("golden")).entryList({ QStringLiteral("*.json") });
        for (const auto &file : files) {
            QVERIFY2(paths.contains(file), qPrintable(file));
        }
    }

    void testManifest_data()
    {
        QTest::addColumn<QString>("manifest");
        QTest::addColumn<QJsonObject>("entry");
        const auto entries = manifestEntries();
        if (entries.empty()) {
            QSKIP("no manifest entries");
        }
        for (const auto &e : entries) {
            QTest::newRow(qPrintable(manifestKey(e.entry))) << e.manifest << e.entry;
        }
    }

    // A manifest entry is loaded as written there, and has a fixture it runs on.
    void testManifest()
    {
        QFETCH(QJsonObject, entry);
        const auto key = manifestKey(entry);
        const auto metaData = entry.value(QLatin1String("metadata")).toString();

        const ScriptExtractor *extractor = nullptr;
        for (const auto ext : builtInExtractors()) {
            // Script and function may recur in another metadata file, so the base name of that
            // file takes part in the match. The loop runs on after a hit in order to find
            // duplicates.
            if (entryKey(ext) == key && QFileInfo(ext->fileName()).baseName() == metaData) {
                QVERIFY2(!extractor, "the same script and function in two entries of one file");
                extractor = ext;
            }
        }
        QVERIFY2(extractor, qPrintable(key));
        QCOMPARE(extractor->mimeType(), entry.value(QLatin1String("mimeType")).toString());

        const auto filters = entry.value(QLatin1String("filters")).toArray();
        // The count is compared first because QCOMPARE leaves the function on failure, which keeps
        // the index below in range. Filters are then compared by position, so their order in the
        // manifest matters.
        QCOMPARE(int(extractor->filters().size()), filters.size());
        const auto scopes = QMetaEnum::fromType<ExtractorFilter::Scope>();
        for (int i = 0; i < filters.size(); ++i) {
            const auto expected = filters.at(i).toObject();
            const auto &filter = extractor->filters().at(i);
            QCOMPARE(filter.mimeType(), expected.value(QLatin1String("mimeType")).toString());
            QCOMPARE(filter.fieldName(), expected.value(QLatin1String("field")).toString());
            // The scope is compared by its enumerator name. A manifest filter without "scope"
            // stands for Current.
            QCOMPARE(QString::fromLatin1(scopes.valueToKey(filter.scope())),
                expected.value(QLatin1String("scope")).toString(QStringLiteral("Current")));
        }

        // Negative fixtures do not count here. The key leaves out the metadata name, so one
        // fixture can serve entries of several metadata files.
        const auto fixtures = ScriptFixtureGroup::allFixtures();
        QVERIFY2(std::any_of(fixtures.begin(), fixtures.end(),
                     [&key](const ScriptFixture &f) { return f.matches && entryKey(f.script, f.function) == key; }),
            qPrintable(QLatin1String("no positive fixture for ") + key));
    }

    // An entry of the built-in folder that no manifest lists has no fixture either.
    void testCollectionInManifest()
    {
        QSet<QString> listed;
        for (const auto &e : manifestEntries()) {
            listed.insert(
                e.entry.value(QLatin1String("metadata")).toString() + QLatin1Char(' ') + manifestKey(e.entry));
        }
        for (const auto ext : builtInExtractors()) {
            // Must be put together exactly like the listed keys above: metadata base name, script,
            // function.
            const auto key = QFileInfo(ext->fileName()).baseName() + QLatin1Char(' ') + entryKey(ext);
            QVERIFY2(listed.contains(key), qPrintable(key));
        }
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(ScriptCollectionTest)
#include "scriptcollectiontest.moc"
