/*
 * Checks how script extractors are loaded from JSON files, named, ordered, offered for a node, run
 * and written back to JSON. initTestCase() writes the fixtures, sets the search paths and reloads;
 * the tests then see the outcome through ExtractorRepository objects of their own, because the
 * loaded list is shared between them. File names and array positions in the fixtures decide the
 * extractor names that the tests look up. Warnings expected from a reload have to be announced
 * before it, and cleanupTestCase() empties the shared list again.
 */
#include "engine/abstractextractor.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractorengine.h"
#include "engine/extractorrepository.h"
#include "engine/extractorresult.h"
#include "engine/scriptextractor.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Orvane;

namespace {
/// Not one of the repository's: an event named "own" from every node.
class OwnExtractor : public AbstractExtractor
{
public:
    // Also used as the name of the event in extract(), so a result shows which extractor made it.
    QString name() const override { return QStringLiteral("own"); }
    // Accepts any node, so whether it runs depends only on being listed.
    bool canHandle(const ExtractorDocumentNode &) const override { return true; }
    ExtractorResult extract(const ExtractorDocumentNode &, const ExtractorEngine *) const override
    {
        return ExtractorResult(QJsonArray {
            QJsonObject { { QStringLiteral("@type"), QStringLiteral("Event") }, { QStringLiteral("name"), name() } } });
    }
};

// Keeps the order of the list, so that the caller can check whether it was sorted.
QList<int> loadPositions(const std::vector<const AbstractExtractor *> &extractors)
{
    QList<int> positions;
    for (const auto extractor : extractors) {
        positions.push_back(extractor->loadPosition());
    }
    return positions;
}
} // namespace

class RepositoryTest : public QObject
{
    Q_OBJECT
private:
    // Holds the main fixtures. The directory is removed along with this object, so it has to last
    // for the whole run: testLoadPositions() reads the files again.
    QTemporaryDir m_dir;
    QTemporaryDir m_otherDir;

    // Swaps the quotes in scripts as well as in JSON. A failed QVERIFY leaves only this helper,
    // not the caller, which carries on with the next file.
    static void write(const QString &path, const QByteArray &content)
    {
        QFile f(path);
        QVERIFY(f.open(QFile::WriteOnly | QFile::Truncate));
        f.write(QByteArray(content).replace('\'', '"'));
    }

    QStringList names() const
    {
        QStringList l;
        for (const auto &e : ExtractorRepository().extractors()) {
            // The built-in compiled extractors and the built-in script collection are always there; only
            // the scripts loaded from the test's directories are of interest here.
            const auto script = dynamic_cast<const ScriptExtractor *>(e.get());
            // A leading colon marks a Qt resource path, as opposed to a file on disk.
            if (script && !script->fileName().startsWith(QLatin1Char(':'))) {
                l.push_back(e->name());
            }
        }
        return l;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Keeps the user's own data directories out of the test, so it has to come before the
        // first use of the repository.
        QStandardPaths::setTestModeEnabled(true);
        const auto d = m_dir.path() + QLatin1Char('/');
        // main() puts the content it was given into the event name, which lets testEndToEnd() see
        // both the function called and its input.
        write(d + QLatin1String("script.js"),
            "function main(content) { return {'@type': 'Event', name: 'found ' + content}; }\n"
            "function other() { return {'@type': 'Event', name: 'other'}; }\n");
        // A plain object takes the base name of the file, here "single". No function is given, so
        // "main" is used.
        write(d + QLatin1String("single.json"),
            "{'mimeType': 'text/plain', 'filter': [{'mimeType': 'text/plain', 'match': '^Booking'}], 'script': "
            "'script.js'}");
        // An array with one entry is named like a plain object: "one", without an index.
        write(d + QLatin1String("one.json"),
            "[{'mimeType': 'text/plain', 'filter': [{'mimeType': 'text/plain', 'match': '^Other'}], 'script': "
            "'script.js', 'function': 'other'}]");
        // With more than one entry the index is added: "two:0" and "two:1".
        write(d + QLatin1String("two.json"),
            "[{'mimeType': 'text/plain', 'filter': [{'mimeType': 'text/plain', 'match': 'x'}]},"
            " {'mimeType': 'application/pdf', 'filter': [{'mimeType': 'text/plain', 'scope': 'Descendants'}]}]");
        // The name ends at the first dot, so this becomes "example" and not "example.com".
        write(d + QLatin1String("example.com.json"),
            "{'mimeType': 'text/html', 'filter': [{'mimeType': 'message/rfc822', 'field': 'From', 'match': "
            "'example'}]}");
        // Expected to be passed over: the suffix is compared with case, and no "upper" appears in
        // testNames().
        write(d + QLatin1String("upper.JSON"), "{'mimeType': 'text/html', 'filter': [{'mimeType': 'text/html'}]}");
        // Only the last of five entries loads. The others have a PDF pattern without a field, an
        // empty filter list, no MIME type and a script that does not exist. The survivor keeps its
        // place in the array and is called "rejected:4".
        write(d + QLatin1String("rejected.json"),
            "[{'mimeType': 'text/plain', 'filter': [{'mimeType': 'application/pdf', 'match': 'x'}]},"
            " {'mimeType': 'text/plain', 'filter': []},"
            " {'filter': [{'mimeType': 'text/plain'}]},"
            " {'mimeType': 'text/plain', 'filter': [{'mimeType': 'text/plain'}], 'script': 'missing.js'},"
            " {'mimeType': 'text/plain', 'filter': [{'mimeType': 'text/plain'}]}]");
        write(d + QLatin1String("broken.json"), "{'mimeType': ");
        // A directory whose name looks like an extractor file; it must not yield an extractor.
        QDir(m_dir.path()).mkdir(QStringLiteral("sub.json"));
        // same base name as in the first directory: the earlier directory wins
        write(m_otherDir.path() + QLatin1String("/single.json"),
            "{'mimeType': 'text/html', 'filter': [{'mimeType': 'text/html'}]}");

        ExtractorRepository repo;
        // The third path is a file, not a directory, and must add nothing.
        repo.setAdditionalSearchPaths({ m_dir.path(), m_otherDir.path(), m_dir.filePath(QStringLiteral("script.js")) });
        QVERIFY(names().isEmpty()); // no reload yet

        // The log shows the resolved path, and the temporary directory may lie behind a symbolic
        // link. The messages below are compared as whole strings, so they need the same form.
        const auto rejected = QFileInfo(m_dir.filePath(QStringLiteral("rejected.json"))).canonicalFilePath();
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Extractor loading error: .*broken.json")));
        // The message announced next is debug output. With the category switched off it would not
        // arrive, and Qt Test fails a test whose announced message is missing.
        QLoggingCategory::setFilterRules(QStringLiteral("org.yelk.orvane.debug=true"));
        QTest::ignoreMessage(
            QtDebugMsg, QStringLiteral("invalid filter expression: \"%1\"").arg(rejected).toUtf8().constData());
        const auto failed = QStringLiteral("failed to load extractor: \"%1\"").arg(rejected);
        // One announcement covers one message, so the same text is needed four times, once for
        // each rejected entry. The fourth of them, at index 3, also warns about its missing
        // script.
        for (int i = 0; i < 4; ++i) {
            if (i == 3) {
                QTest::ignoreMessage(
                    QtWarningMsg, QRegularExpression(QStringLiteral("^Script file not found: .*missing.js")));
            }
            QTest::ignoreMessage(QtWarningMsg, failed.toUtf8().constData());
        }
        repo.reload();
        // Back to the default rules, so that the later tests run without the debug output.
        QLoggingCategory::setFilterRules({});
    }

    // The list is shared and would outlast this object. The reload must also drop extractors whose
    // directory is no longer searched.
    void cleanupTestCase()
    {
        ExtractorRepository repo;
        repo.setAdditionalSearchPaths({});
        repo.reload();
        QVERIFY(names().isEmpty());
    }

    void testNames()
    {
        // Sorted by name. Absent are upper.JSON, the sub.json directory, broken.json and the first
        // four entries of rejected.json.
        QCOMPARE(names(),
            QStringList({ QStringLiteral("example"), QStringLiteral("one"), QStringLiteral("rejected:4"),
                QStringLiteral("single"), QStringLiteral("two:0"), QStringLiteral("two:1") }));
        ExtractorRepository repo;
        QVERIFY(repo.extractorByName(u"two:1"));
        // Lookup is case-sensitive.
        QVERIFY(!repo.extractorByName(u"Single"));
        const auto single = dynamic_cast<const ScriptExtractor *>(repo.extractorByName(u"single"));
        QVERIFY(single);
        QCOMPARE(single->mimeType(), QLatin1String("text/plain")); // not the other directory's
        QCOMPARE(single->scriptFunction(), QLatin1String("main"));
        // The fixture gives a bare file name, which is resolved to a full path on loading. Only
        // the end is compared because the directory differs from run to run.
        QVERIFY(single->scriptFileName().endsWith(QLatin1String("/script.js")));
    }

    void testExtractorsForNode()
    {
        ExtractorEngine engine;
        engine.setData("Booking ABC123");
        const auto node = engine.rootDocumentNode();
        ExtractorRepository repo;
        OwnExtractor own;
        std::vector<const AbstractExtractor *> list { &own };
        repo.extractorsForNode(node, list);
        // The second call with the same list must not add the same extractors again.
        repo.extractorsForNode(node, list);
        // "one" needs text starting with "Other", and "two:0" needs an x, which "Booking ABC123"
        // does not have.
        QCOMPARE(list.size(), 3u); // "single" and the filter-only "rejected:4" after the caller's own
        QCOMPARE(list.front(), &own);
        const auto positions = loadPositions(list);
        QVERIFY2(std::is_sorted(positions.begin(), positions.end()), QTest::toString(positions));
        // A null node adds nothing and leaves the list as it was.
        repo.extractorsForNode(ExtractorDocumentNode(), list);
        QCOMPARE(list.size(), 3u);
    }

    // Each extractor has its own place in load order, the built-ins first; a reload counts from 0 again.
    void testLoadPositions()
    {
        ExtractorRepository repo;
        // The first round looks at the list as initTestCase() left it, the second at the list
        // after a reload. Positions that went on counting would then start at the old total
        // instead of 0.
        for (int round = 0; round < 2; ++round) {
            QList<int> positions;
            for (const auto &extractor : repo.extractors()) {
                positions.push_back(extractor->loadPosition());
            }
            // The list is not in load order, so the positions are sorted first. Being equal to 0,
            // 1, 2 and so on then rules out both duplicates and gaps.
            std::sort(positions.begin(), positions.end());
            QList<int> expected;
            for (int i = 0; i < positions.size(); ++i) {
                expected.push_back(i);
            }
            QCOMPARE(positions, expected);
            QCOMPARE(repo.extractorByName(u"<ActivityPub>")->loadPosition(), 0);
            QCOMPARE(repo.extractorByName(u"<Generic PDF Boarding Pass>")->loadPosition(), 1);
            if (round == 0) {
                // The reload reads the same faulty fixtures again, so their warnings are due once
                // more. The debug message is not, as its category is no longer switched on.
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Extractor loading error")));
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Script file not found")));
                for (int i = 0; i < 4; ++i) {
                    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^failed to load extractor")));
                }
                repo.reload();
            }
        }
    }

    void testEndToEnd()
    {
        ExtractorEngine engine;
        engine.setData("Booking ABC123");
        const auto result = engine.extract();
        // "rejected:4" matches this text too but has no script, so it adds no result.
        QCOMPARE(result.size(), 1);
        QCOMPARE(
            result.at(0).toObject().value(QLatin1String("name")).toString(), QLatin1String("found Booking ABC123"));
        QCOMPARE(engine.usedCustomExtractor(), QLatin1String("single"));

        // an additional extractor that the repository offers as well runs once, at its place;
        // the application's own run ahead of the repository's, whatever the order given
        const OwnExtractor own;
        // Given with "single" first, yet the output below has "own" first. "single" is now both
        // listed here and offered by the repository, and a second run of it would make three
        // results.
        engine.setAdditionalExtractors({ ExtractorRepository().extractorByName(u"single"), &own });
        engine.setData("Booking ABC123");
        const auto both = engine.extract();
        QCOMPARE(both.size(), 2);
        QCOMPARE(both.at(0).toObject().value(QLatin1String("name")).toString(), QLatin1String("own"));
        QCOMPARE(both.at(1).toObject().value(QLatin1String("name")).toString(), QLatin1String("found Booking ABC123"));
        QCOMPARE(engine.usedCustomExtractor(), QLatin1String("single"));
        // With own still listed, the check below would find "own" at index 0. This also lets go of
        // the pointer to own, which is destroyed before the engine.
        engine.setAdditionalExtractors({});

        engine.setData("Other text");
        QCOMPARE(engine.extract().at(0).toObject().value(QLatin1String("name")).toString(), QLatin1String("other"));
    }

    void testToJson()
    {
        ExtractorRepository repo;
        const auto one = dynamic_cast<const ScriptExtractor *>(repo.extractorByName(u"one"));
        QVERIFY(one);
        const auto json = repo.extractorToJson(one);
        // The file holds an array with one entry, but the result is a plain object.
        QVERIFY(json.isObject());
        // Written as the bare file name, not as the full path it was resolved to.
        QCOMPARE(json.toObject().value(QLatin1String("script")).toString(), QLatin1String("script.js"));
        QCOMPARE(json.toObject().value(QLatin1String("function")).toString(), QLatin1String("other"));
        // The fixture has no scope; the default is written out.
        QCOMPARE(json.toObject()
                     .value(QLatin1String("filter"))
                     .toArray()
                     .at(0)
                     .toObject()
                     .value(QLatin1String("scope"))
                     .toString(),
            QLatin1String("Current"));

        const auto two = dynamic_cast<const ScriptExtractor *>(repo.extractorByName(u"two:1"));
        ScriptExtractor edited;
        // Stands for a changed version of "two:1" that the repository does not know: same file
        // name, index 1, but another MIME type and filter.
        edited.load(
            QJsonObject { { QStringLiteral("mimeType"), QStringLiteral("text/html") },
                { QStringLiteral("filter"),
                    QJsonArray { QJsonObject { { QStringLiteral("mimeType"), QStringLiteral("text/plain") } } } } },
            two->fileName(), 1);
        // An extractor from a file with several entries is written as the whole array. Entry 0
        // stays as loaded, and entry 1 comes from the edited object, so application/pdf turns into
        // text/html.
        const auto array = repo.extractorToJson(&edited).toArray();
        QCOMPARE(array.size(), 2);
        QCOMPARE(array.at(0).toObject().value(QLatin1String("mimeType")).toString(), QLatin1String("text/plain"));
        QCOMPARE(array.at(1).toObject().value(QLatin1String("mimeType")).toString(), QLatin1String("text/html"));
    }
};

// Runs the private slots in the order they are declared, between initTestCase() and
// cleanupTestCase(), with a core application and no GUI.
QTEST_GUILESS_MAIN(RepositoryTest)
#include "repositorytest.moc"
