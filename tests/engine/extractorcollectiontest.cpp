/*
 * Walks a folder of extractor metadata and turns each fault it meets into one line of text. The
 * same walk serves both tests: over the built-in resource folder it must return an empty list, and
 * over a folder of broken samples exactly five known lines. Three things are gathered across the
 * whole folder, namely problems, names taken and scripts used, so unused scripts can only be told
 * once the last entry has been read.
 */
#include "engine/extractorfilter.h"
#include "engine/scriptextractor.h"

#include <QDirIterator>
#include <QFile>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Orvane;

// Every metadata entry of a folder must load, name an existing script that defines its
// entry function, use valid patterns and have a name of its own; every script must serve an entry.
static QStringList checkExtractorFolder(const QString &path)
{
    QStringList problems;
    QSet<QString> names;
    QSet<QString> usedScripts;
    QDirIterator it(path, { QStringLiteral("*.json") }, QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QFile::ReadOnly)) {
            problems.push_back(file.fileName() + QLatin1String(": unreadable"));
            continue;
        }
        QJsonParseError error;
        const auto doc = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError) {
            problems.push_back(file.fileName() + QLatin1String(": ") + error.errorString());
            continue;
        }
        // A bare object is wrapped in an array, so the loop below treats both file layouts alike.
        const auto entries = doc.isArray() ? doc.array() : QJsonArray { doc.object() };
        const auto canonicalPath = QFileInfo(file).canonicalFilePath();
        for (int i = 0; i < entries.size(); ++i) {
            ScriptExtractor ext;
            const auto where = QStringLiteral("%1[%2]").arg(file.fileName()).arg(i);
            // The index is passed only for arrays of two or more entries: three entries give 0, 1
            // and 2, while a one-entry array gives -1 just like a bare object.
            if (!ext.load(entries.at(i).toObject(), canonicalPath, doc.isArray() && entries.size() > 1 ? i : -1)) {
                problems.push_back(where + QLatin1String(": does not load"));
                continue;
            }
            if (names.contains(ext.name())) {
                problems.push_back(where + QLatin1String(": name taken: ") + ext.name());
            }
            names.insert(ext.name());
            for (const auto &filter : ext.filters()) {
                if (!QRegularExpression(filter.pattern()).isValid()) {
                    problems.push_back(where + QLatin1String(": invalid pattern ") + filter.pattern());
                }
            }
            // Noted before the script is opened, so a script that fails to run still counts as
            // used. Only the bare file name is kept, since entryList() below returns names without
            // a path.
            usedScripts.insert(QFileInfo(ext.scriptFileName()).fileName());
            QFile script(ext.scriptFileName());
            if (ext.scriptFileName().isEmpty() || !script.open(QFile::ReadOnly)) {
                problems.push_back(where + QLatin1String(": no script"));
                continue;
            }
            // A fresh engine for each entry, or a function left behind by an earlier script could
            // hide a missing one.
            QJSEngine engine;
            const auto result = engine.evaluate(QString::fromUtf8(script.readAll()), script.fileName());
            if (result.isError()) {
                problems.push_back(where + QLatin1String(": script error ") + result.toString());
            } else if (!engine.globalObject().property(ext.scriptFunction()).isCallable()) {
                problems.push_back(where + QLatin1String(": no function ") + ext.scriptFunction());
            }
        }
    }
    const auto scripts = QDir(path).entryList({ QStringLiteral("*.js") }, QDir::Files);
    for (const auto &script : scripts) {
        if (!usedScripts.contains(script)) {
            problems.push_back(script + QLatin1String(": no entry uses it"));
        }
    }
    // QDirIterator promises no order, so sorting keeps the report stable.
    problems.sort();
    return problems;
}

class ExtractorCollectionTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testBuiltInCollection()
    {
        const auto problems = checkExtractorFolder(QStringLiteral(":/org.yelk.vorn/orvane/extractors"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void testCheckFindsFaults()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Script file not found: .*missing.js")));
        const auto problems = checkExtractorFolder(
            qEnvironmentVariable("ORVANE_SOURCE_DIR") + QLatin1String("/tests/engine/data/badextractors"));
        // Substrings, as the full lines hold paths. The duplicate name is listed without a file,
        // because the walk blames whichever entry it meets second.
        const char *expected[] = { "badpattern.json[0]: invalid pattern (unclosed", "name taken: nofunction",
            "nofunction.json[0]: no function parseMissing", "noscript.json[0]: does not load",
            "unused.js: no entry uses it" };
        // Together with the exactly-once check below, this also catches a fault that is not
        // listed.
        QCOMPARE(problems.size(), int(std::size(expected)));
        for (const auto e : expected) {
            QVERIFY2(std::count_if(problems.begin(), problems.end(),
                         [e](const QString &p) { return p.contains(QLatin1String(e)); })
                    == 1,
                e);
        }
    }
};

QTEST_GUILESS_MAIN(ExtractorCollectionTest)
#include "extractorcollectiontest.moc"
