#include "engine/extractordocumentnode.h"
#include "engine/extractorengine.h"
#include "engine/extractorrepository.h"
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

class RepositoryTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QTemporaryDir m_otherDir;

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
            l.push_back(e->name());
        }
        return l;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        const auto d = m_dir.path() + QLatin1Char('/');
        write(d + QLatin1String("script.js"),
            "function main(content) { return {'@type': 'Event', name: 'found ' + content}; }\n"
            "function other() { return {'@type': 'Event', name: 'other'}; }\n");
        write(d + QLatin1String("single.json"),
            "{'mimeType': 'text/plain', 'filter': [{'mimeType': 'text/plain', 'match': '^Booking'}], 'script': "
            "'script.js'}");
        write(d + QLatin1String("one.json"),
            "[{'mimeType': 'text/plain', 'filter': [{'mimeType': 'text/plain', 'match': '^Other'}], 'script': "
            "'script.js', 'function': 'other'}]");
        write(d + QLatin1String("two.json"),
            "[{'mimeType': 'text/plain', 'filter': [{'mimeType': 'text/plain', 'match': 'x'}]},"
            " {'mimeType': 'application/pdf', 'filter': [{'mimeType': 'text/plain', 'scope': 'Descendants'}]}]");
        write(d + QLatin1String("example.com.json"),
            "{'mimeType': 'text/html', 'filter': [{'mimeType': 'message/rfc822', 'field': 'From', 'match': "
            "'example'}]}");
        write(d + QLatin1String("upper.JSON"), "{'mimeType': 'text/html', 'filter': [{'mimeType': 'text/html'}]}");
        write(d + QLatin1String("rejected.json"),
            "[{'mimeType': 'text/plain', 'filter': [{'mimeType': 'text/plain', 'match': '('}]},"
            " {'mimeType': 'text/plain', 'filter': []},"
            " {'filter': [{'mimeType': 'text/plain'}]},"
            " {'mimeType': 'text/plain', 'filter': [{'mimeType': 'text/plain'}], 'script': 'missing.js'},"
            " {'mimeType': 'text/plain', 'filter': [{'mimeType': 'text/plain'}]}]");
        write(d + QLatin1String("broken.json"), "{'mimeType': ");
        QDir(m_dir.path()).mkdir(QStringLiteral("sub.json"));
        // same base name as in the first directory: the earlier directory wins
        write(m_otherDir.path() + QLatin1String("/single.json"),
            "{'mimeType': 'text/html', 'filter': [{'mimeType': 'text/html'}]}");

        ExtractorRepository repo;
        repo.setAdditionalSearchPaths({ m_dir.path(), m_otherDir.path(), m_dir.filePath(QStringLiteral("script.js")) });
        QVERIFY(names().isEmpty()); // no reload yet

        const auto rejected = QFileInfo(m_dir.filePath(QStringLiteral("rejected.json"))).canonicalFilePath();
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Extractor loading error: .*broken.json")));
        QLoggingCategory::setFilterRules(QStringLiteral("org.yelk.orvane.debug=true"));
        QTest::ignoreMessage(
            QtDebugMsg, QStringLiteral("invalid filter expression: \"%1\"").arg(rejected).toUtf8().constData());
        const auto failed = QStringLiteral("failed to load extractor: \"%1\"").arg(rejected);
        for (int i = 0; i < 4; ++i) {
            if (i == 3) {
                QTest::ignoreMessage(
                    QtWarningMsg, QRegularExpression(QStringLiteral("^Script file not found: .*missing.js")));
            }
            QTest::ignoreMessage(QtWarningMsg, failed.toUtf8().constData());
        }
        repo.reload();
        QLoggingCategory::setFilterRules({});
    }

    void cleanupTestCase()
    {
        ExtractorRepository repo;
        repo.setAdditionalSearchPaths({});
        repo.reload();
        QVERIFY(names().isEmpty());
    }

    void testNames()
    {
        QCOMPARE(names(),
            QStringList({ QStringLiteral("example"), QStringLiteral("one"), QStringLiteral("rejected:4"),
                QStringLiteral("single"), QStringLiteral("two:0"), QStringLiteral("two:1") }));
        ExtractorRepository repo;
        QVERIFY(repo.extractorByName(u"two:1"));
        QVERIFY(!repo.extractorByName(u"Single"));
        const auto single = dynamic_cast<const ScriptExtractor *>(repo.extractorByName(u"single"));
        QVERIFY(single);
        QCOMPARE(single->mimeType(), QLatin1String("text/plain")); // not the other directory's
        QCOMPARE(single->scriptFunction(), QLatin1String("main"));
        QVERIFY(single->scriptFileName().endsWith(QLatin1String("/script.js")));
    }

    void testExtractorsForNode()
    {
        ExtractorEngine engine;
        engine.setData("Booking ABC123");
        const auto node = engine.rootDocumentNode();
        ExtractorRepository repo;
        std::vector<const AbstractExtractor *> list;
        repo.extractorsForNode(node, list);
        repo.extractorsForNode(node, list);
        QCOMPARE(list.size(), 2u); // "single" and the filter-only "rejected:4"
        QVERIFY(std::is_sorted(list.begin(), list.end(), std::less<>()));
        repo.extractorsForNode(ExtractorDocumentNode(), list);
        QCOMPARE(list.size(), 2u);
    }

    void testEndToEnd()
    {
        ExtractorEngine engine;
        engine.setData("Booking ABC123");
        const auto result = engine.extract();
        QCOMPARE(result.size(), 1);
        QCOMPARE(
            result.at(0).toObject().value(QLatin1String("name")).toString(), QLatin1String("found Booking ABC123"));
        QCOMPARE(engine.usedCustomExtractor(), QLatin1String("single"));

        // an additional extractor that the repository offers as well runs once
        engine.setAdditionalExtractors({ ExtractorRepository().extractorByName(u"single") });
        engine.setData("Booking ABC123");
        QCOMPARE(engine.extract().size(), 1);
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
        QVERIFY(json.isObject());
        QCOMPARE(json.toObject().value(QLatin1String("script")).toString(), QLatin1String("script.js"));
        QCOMPARE(json.toObject().value(QLatin1String("function")).toString(), QLatin1String("other"));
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
        edited.load(
            QJsonObject { { QStringLiteral("mimeType"), QStringLiteral("text/html") },
                { QStringLiteral("filter"),
                    QJsonArray { QJsonObject { { QStringLiteral("mimeType"), QStringLiteral("text/plain") } } } } },
            two->fileName(), 1);
        const auto array = repo.extractorToJson(&edited).toArray();
        QCOMPARE(array.size(), 2);
        QCOMPARE(array.at(0).toObject().value(QLatin1String("mimeType")).toString(), QLatin1String("text/plain"));
        QCOMPARE(array.at(1).toObject().value(QLatin1String("mimeType")).toString(), QLatin1String("text/html"));
    }
};

QTEST_GUILESS_MAIN(RepositoryTest)
#include "repositorytest.moc"
