/*
 * Runs small JavaScript extractors through ExtractorEngine and checks what a script is given, how
 * its return value becomes the result, and how runs are kept apart and stopped. Most tests write a
 * script to a temporary file, point a ScriptExtractor at it with setup(), and let runOn() hand
 * over data and extract; the script packs what it saw into the name of an Event, which is then
 * compared. Scripts may start extraction again from within, so several tests cover state that an
 * inner run must not spoil for the outer one: hints, context date and time limit. The processors
 * registered in initTestCase() are needed by the trigger and date tests.
 */
#include "support/testprocessors.h"

#include "engine/extractordocumentnode.h"
#include "engine/extractorengine.h"
#include "engine/extractorresult.h"
#include "engine/scriptextractor.h"
#include "engine/scriptruntime_p.h"

#include "datamodel/jsonld_p.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

/// Lets a script make the watchdog handle the timeout of an earlier run while it runs.
class LateTimeoutHook : public QObject
{
    Q_OBJECT
public:
    // Borrowed, and to be set together with staleRun before a script calls fire(), which uses the
    // pointer unchecked.
    ScriptRuntime *runtime = nullptr;
    quint64 staleRun = 0;
    Q_INVOKABLE void fire() { runtime->fireWatchdogForTesting(staleRun); }
};

/// Nodes of "test/dated" carry a context date of their own, as a mail or PDF node would.
class DatedProcessor : public ExtractorDocumentProcessor
{
public:
    // The date is far from those the tests set on the engine, so a result from 2030 shows at once
    // that this node's date was used in the wrong place.
    ExtractorDocumentNode nodeFromContent(const QVariant &content) const override
    {
        auto node = ExtractorDocumentProcessor::nodeFromContent(content);
        node.setContextDateTime(QDateTime({ 2030, 1, 1 }, { 0, 0 }));
        return node;
    }
};

class ScriptTest : public QObject
{
    Q_OBJECT
private:
    // Shared by all tests, so a script name used twice means that the later test overwrites the
    // file. The directory goes away with the test object.
    QTemporaryDir m_dir;

    QString writeScript(const QString &name, const QByteArray &code)
    {
        const auto path = m_dir.filePath(name);
        QFile f(path);
        // Truncate matters when a name is used again, as a shorter script would otherwise keep the
        // tail of the old one. The file is flushed and closed when f goes out of scope, before the
        // caller uses the path.
        f.open(QFile::WriteOnly | QFile::Truncate);
        f.write(code);
        return path;
    }

    // Each value's type as Qt stores it (an integer or a double number), depth first.
    static QString describeStorage(const QJsonValue &value)
    {
        // For {a: 2, b: 2.5} this gives "QVariantMap a=qlonglong b=double". QJsonObject iterates
        // in key order, so equal objects give equal texts.
        QString out = QString::fromLatin1(value.toVariant().typeName());
        if (value.isArray()) {
            for (const auto &element : value.toArray()) {
                out += QLatin1Char(' ') + describeStorage(element);
            }
        } else if (value.isObject()) {
            const auto obj = value.toObject();
            for (auto it = obj.begin(); it != obj.end(); ++it) {
                out += QLatin1Char(' ') + it.key() + QLatin1Char('=') + describeStorage(it.value());
            }
        }
        return out;
    }

    // May be called again to point the same extractor at another file. It always resets the
    // function to "main", so another entry point has to be set afterwards.
    static void setup(ScriptExtractor &ext, const QString &script, const char *mimeType = "text/plain")
    {
        ext.setMimeType(QString::fromLatin1(mimeType));
        ext.setScriptFileName(script);
        ext.setScriptFunction(QStringLiteral("main"));
    }

    // An empty result gives an empty string here, as at() returns an undefined value when the
    // index is out of range.
    static QString firstName(const QJsonArray &result)
    {
        return result.at(0).toObject().value(QLatin1String("name")).toString();
    }

    // The engine gets a plain pointer, so the extractor has to stay alive while the engine uses
    // it. Each call replaces the extractors of the previous one, which lets a test run several
    // scripts in turn on one engine. Without a MIME type the engine determines the type from the
    // data.
    static QJsonArray runOn(
        ScriptExtractor &ext, const QByteArray &data, ExtractorEngine &engine, QStringView mimeType = {})
    {
        engine.setAdditionalExtractors({ &ext });
        engine.setData(data, {}, mimeType);
        return engine.extract();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        auto tree = std::make_unique<TreeProcessor>();
        // Three children per node is what the expected lists in testTriggers_data() count on. It
        // has to be set before the processor is moved into the factory.
        tree->fanOut = 3;
        ExtractorDocumentNodeFactory::registerProcessor(std::move(tree), QStringView(TreeProcessor::mimeType));
        ExtractorDocumentNodeFactory::registerProcessor(std::make_unique<DatedProcessor>(), u"test/dated");
    }

    // Each name is the trigger's content, a slash and the content of the node being extracted. The
    // root has content 1 and its children have 0, so "1/1" is a run triggered by the root itself
    // and "0/1" a run triggered by a child.
    void testTriggers_data()
    {
        QTest::addColumn<QStringList>("scopes");
        QTest::addColumn<QStringList>("names");
        const auto self = QStringLiteral("1/1");
        const auto child = QStringLiteral("0/1");
        QTest::newRow("no filters") << QStringList() << QStringList { self };
        QTest::newRow("current only") << QStringList { QStringLiteral("Current") } << QStringList { self };
        // "Current" alone matches the root, as the row above shows, but next to matching children
        // it adds no run of its own: three runs, not four.
        QTest::newRow("children") << QStringList { QStringLiteral("Children"), QStringLiteral("Current") }
                                  << QStringList { child, child, child };
        // Matches are not merged across filters. The three children are found once by each filter,
        // which makes six runs.
        QTest::newRow("two filters, same nodes") << QStringList { QStringLiteral("Children"),
            QStringLiteral("Descendants") } << QStringList { child, child, child, child, child, child };
        // offered without a canHandle test, as additional extractors are: nothing in scope means one run
        QTest::newRow("nothing in scope") << QStringList { QStringLiteral("Parent") } << QStringList { self };
    }
    void testTriggers()
    {
        QFETCH(QStringList, scopes);
        QFETCH(QStringList, names);
        ScriptExtractor ext;
        setup(ext,
            writeScript(QStringLiteral("trigger.js"),
                "function main(content, node, trigger) {"
                "  return {'@type': 'Event', name: trigger.content + '/' + node.content}; }"),
            "test/tree");
        std::vector<ExtractorFilter> filters;
        for (const auto &scope : scopes) {
            ExtractorFilter f;
            f.setMimeType(QStringLiteral("test/tree"));
            // QVariant converts the text to the enum value with that key name, so the rows can
            // spell scopes as they are written in extractor metadata.
            f.setScope(QVariant(scope).value<ExtractorFilter::Scope>());
            filters.push_back(f);
        }
        ext.setFilters(std::move(filters));
        ExtractorEngine engine;
        engine.setAdditionalExtractors({ &ext });
        // The tree processor works on a number and not on bytes, so the content is set directly
        // and runOn() cannot be used.
        engine.setContent(QVariant(1), QStringView(TreeProcessor::mimeType));
        const auto result = engine.extract();
        QStringList actual;
        for (const auto &v : result) {
            actual.push_back(v.toObject().value(QLatin1String("name")).toString());
        }
        // Compares the order and the number of runs, not only which names occur.
        QCOMPARE(actual, names);
    }

    // An empty warning means that the row announces none. An empty array is a proper answer for
    // "nothing found", whereas returning undefined is reported as a mistake in the script.
    void testResultShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("warning");
        QTest::newRow("object") << QByteArray("return {'@type': 'Event', name: content};") << 1 << QString();
        // Elements that are not objects are dropped, and the rest of the array is still used.
        QTest::newRow("array with a number")
            << QByteArray("return [3, {'@type': 'Event', name: content}];") << 1 << QString();
        QTest::newRow("empty array") << QByteArray("return [];") << 0 << QString();
        QTest::newRow("undefined") << QByteArray("return;") << 0 << QStringLiteral("Invalid result type from script");
        QTest::newRow("throws") << QByteArray("\n  throw new Error('broken');") << 0
                                << QStringLiteral("^JS ERROR: \\[file://.*/shape.js\\]:2: Error: broken$");
    }
    void testResultShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        QFETCH(QString, warning);
        ScriptExtractor ext;
        setup(ext, writeScript(QStringLiteral("shape.js"), "function main(content, node, trigger) {" + body + "}"));
        if (!warning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        }
        ExtractorEngine engine;
        const auto result = runOn(ext, "hello text", engine);
        QCOMPARE(result.size(), count);
        if (count) {
            QCOMPARE(firstName(result), QLatin1String("hello text"));
            // Only checked with a result, since an extractor that found nothing has no claim to be
            // the one used.
            QCOMPARE(engine.usedCustomExtractor(), ext.name());
        }
    }

    // A script's result reaches the engine through our own text form of Qt's conversion: the same values, and
    // numbers kept as integers or doubles as Qt keeps them.
    void testResultConversion_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::newRow("reservation") << QStringLiteral(
            "({'@type': 'TrainReservation', reservationFor: {'@type': 'TrainTrip', trainNumber: 'ICE 1234', "
            "departureTime: new Date(2024, 2, 2, 10, 0)}, reservedTicket: {ticketToken: 'aztecbin:AAA='}})");
        QTest::newRow("undefined, NaN, Infinity and null members")
            << QStringLiteral("({a: undefined, b: NaN, c: Infinity, d: null, e: 1})");
        QTest::newRow("array with holes")
            << QStringLiteral("(function() { var a = [1, undefined, null, NaN]; a[6] = 2; "
                              "return {a: a, b: [[undefined]], c: [], d: {}}; })()");
        // Includes the neighbours of the 32-bit range, 2147483648 and -2147483649, and
        // 9007199254740991, which is 2^53 - 1, the last value up to which doubles represent every
        // integer.
        QTest::newRow("numbers") << QStringLiteral(
            "({a: 2, b: 2.5, d: 1e21, e: 123456789012, f: 2147483648, "
            "g: -2147483649, h: 0.1, j: -1e300, k: 5e-324, l: 9007199254740991})");
        // 2^60 and -2^53 are whole numbers outside the range where doubles are exact for every
        // integer, and -0 is a double that compares equal to 0. How Qt stores each of them has to
        // be matched.
        QTest::newRow("numbers beyond exact doubles, negative zero")
            << QStringLiteral("({a: Math.pow(2, 60), b: -Math.pow(2, 53), c: -0})");
        // An invalid date, and two times close to clock changes in Central Europe: 01:30 UTC on 31
        // March 2024 is half an hour after the change, and 02:30 on 27 October occurs twice there.
        QTest::newRow("dates") << QStringLiteral(
            "({a: new Date(NaN), b: new Date(Date.UTC(2024, 2, 31, 1, 30)), c: new Date(2024, 9, 27, 2, 30)})");
        QTest::newRow("strings") << QStringLiteral(
            "({'\\u00e9': 'caf\\u00e9', s: 'a\\\"b\\\\c\\n\\u0001\\u001f\\u007f', e: '', "
            "emoji: '\\ud83d\\ude86', z: 'x', '@type': 'y', B: true})");
        // Halves of surrogate pairs have no valid UTF-8 form, so text that passes through UTF-8
        // could lose them. One is used as a value and one as a key.
        QTest::newRow("lone surrogates") << QStringLiteral("({s: '\\ud800', '\\udc00': 1})");
        QTest::newRow("functions, expressions and wrappers") << QStringLiteral(
            "({f: function() {}, r: /x/g, n: new Number(5), s: new String('x'), b: new Boolean(true)})");
        QTest::newRow("inherited members")
            << QStringLiteral("(function() { var o = Object.create({p: 1}); o.q = 2; return o; })()");
        QTest::newRow("bytes") << QStringLiteral("({a: new ArrayBuffer(3)})");
        // 1100 levels are more than the 1024 that Qt's JSON parser accepts, so a conversion that
        // relied on that parser alone would fail here.
        QTest::newRow("deeper than Qt's parser reads") << QStringLiteral(
            "(function() { var o = {}; for (var i = 0; i < 1100; ++i) { o = {x: o}; } return o; })()");
        QTest::newRow("array at the top") << QStringLiteral("[{a: 1}, 'b', 3]");
        QTest::newRow("date at the top") << QStringLiteral("new Date(2024, 0, 1)");
    }
    void testResultConversion()
    {
        QFETCH(QString, expression);
        QJSEngine engine;
        const auto value = engine.evaluate(expression);
        QVERIFY(!value.isError());
        // Both conversions start from the same variant, with Qt's own as the reference, so
        // differences between the script engine and QVariant do not matter.
        const auto variant = value.toVariant();
        const auto expected = QJsonValue::fromVariant(variant);
        const auto actual = JsonLd::jsonFromScriptVariant(variant);
        QCOMPARE(actual, expected);
        // Needed in addition to the comparison above, because QJsonValue treats an integer 2 and a
        // double 2 as equal.
        QCOMPARE(describeStorage(actual), describeStorage(expected));
    }

    // The script joins nine observations with spaces. With "hello text" as content they read: one
    // match in the current scope, its type and content, no match among the children, a node that
    // is not null, a null parent, no child nodes, the node's type as the trigger's, and the year.
    void testNodeApi()
    {
        ScriptExtractor ext;
        setup(ext,
            writeScript(QStringLiteral("nodeapi.js"),
                "function main(content, node, trigger) {\n"
                "  var found = node.findChildNodes({mimeType: 'text/plain', scope: 'Current'});\n"
                "  var none = node.findChildNodes({mimeType: 'text/plain', scope: 'Children'});\n"
                "  return {'@type': 'Event', name: [found.length, found[0].mimeType, found[0].content,\n"
                "    none.length, node.isNull, node.parent.isNull, node.childNodes.length,\n"
                "    trigger.mimeType, node.contextDateTime.getFullYear()].join(' ')};\n"
                "}\n"));
        ExtractorEngine engine;
        // The node has no date of its own, so the script has to see the one set on the engine.
        engine.setContextDate(QDateTime({ 2025, 6, 1 }, { 12, 0 }));
        QCOMPARE(firstName(runOn(ext, "hello text", engine)),
            QLatin1String("1 text/plain hello text 0 false true 0 text/plain 2025"));
    }

    void testEntryPointMissing()
    {
        ScriptExtractor ext;
        setup(ext, writeScript(QStringLiteral("nomain.js"), "function other() {}"));
        // Has to follow setup(), which has just set "main".
        ext.setScriptFunction(QStringLiteral("parseNothing"));
        QTest::ignoreMessage(QtWarningMsg, "Script entry point not found! \"parseNothing\"");
        ExtractorEngine engine;
        QVERIFY(runOn(ext, "hello text", engine).isEmpty());

        // only a name can be an entry point, never code
        setup(ext, writeScript(QStringLiteral("code.js"), "function main() { return {'@type': 'Event', name: 'x'}; }"));
        // A call, two statements and a reserved word. The first two would work if the name were
        // simply pasted into code, so they have to be refused although the file does define main.
        for (const auto function : { "main()", "main; main", "if" }) {
            ext.setScriptFunction(QString::fromLatin1(function));
            QTest::ignoreMessage(
                QtWarningMsg, QByteArray("Script entry point not found! \"" + QByteArray(function) + '"').constData());
            QVERIFY(runOn(ext, "hello text", engine).isEmpty());
        }

        // A file that does not exist: the result is empty as well, but with a warning of its own.
        setup(ext, m_dir.filePath(QStringLiteral("gone.js")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to open extractor script")));
        QVERIFY(runOn(ext, "hello text", engine).isEmpty());
    }

    // Each file is evaluated once per engine, in a scope of its own: files share function and table names.
    void testScriptScopes()
    {
        // The counter is kept on the global object, so it goes up each time the file is evaluated,
        // while table is a plain variable that second.js declares as well. Names in the results
        // show both.
        const auto firstPath = writeScript(QStringLiteral("first.js"),
            "var table = 'first'; this.evaluations = (this.evaluations || 0) + 1;"
            " function main() { return {'@type': 'Event', name: table + ' ' + evaluations}; }"
            " function other() { return {'@type': 'Event', name: 'other ' + table}; }");
        ScriptExtractor first;
        setup(first, firstPath);
        ScriptExtractor other;
        setup(other, firstPath);
        other.setScriptFunction(QStringLiteral("other"));
        ScriptExtractor second;
        setup(second,
            writeScript(QStringLiteral("second.js"),
                "var table = 'second'; function main() { return {'@type': 'Event', name: table}; }"));
        ScriptExtractor borrowing;
        // second.js defines no function "other". first.js does, and it will have run in the same
        // engine by then.
        setup(borrowing, m_dir.filePath(QStringLiteral("second.js")));
        borrowing.setScriptFunction(QStringLiteral("other"));

        ExtractorEngine engine;
        QCOMPARE(firstName(runOn(first, "hello text", engine)), QLatin1String("first 1"));
        // If the files shared one scope, this run would replace table and main, and the next one
        // would return "second".
        QCOMPARE(firstName(runOn(second, "hello text", engine)), QLatin1String("second"));
        QCOMPARE(firstName(runOn(first, "hello text", engine)), QLatin1String("first 1"));
        // another entry of the same file: evaluated once more, with one top-level state for both
        QCOMPARE(firstName(runOn(other, "hello text", engine)), QLatin1String("other first"));
        // Evaluating the file for the entry "other" raised the counter to 2, and main now sees the
        // same state.
        QCOMPARE(firstName(runOn(first, "hello text", engine)), QLatin1String("first 2"));
        // a name that is no function name reads nothing and evaluates nothing again
        ScriptExtractor noName;
        setup(noName, firstPath);
        noName.setScriptFunction(QStringLiteral("main()"));
        QTest::ignoreMessage(QtWarningMsg, "Script entry point not found! \"main()\"");
        QVERIFY(runOn(noName, "hello text", engine).isEmpty());
        QCOMPARE(firstName(runOn(first, "hello text", engine)), QLatin1String("first 2"));
        // another file's function is none of this file's
        QTest::ignoreMessage(QtWarningMsg, "Script entry point not found! \"other\"");
        QVERIFY(runOn(borrowing, "hello text", engine).isEmpty());

        // read once per engine: an edit shows in the next one
        writeScript(QStringLiteral("second.js"), "function main() { return {'@type': 'Event', name: 'edited'}; }");
        QCOMPARE(firstName(runOn(second, "hello text", engine)), QLatin1String("second"));
        // The other engine keeps the text it has read, so only a new one picks up the edit.
        ExtractorEngine fresh;
        QCOMPARE(firstName(runOn(second, "hello text", fresh)), QLatin1String("edited"));
    }

    // The script writes 0x7a over the first byte of its buffer and then asks the node for its
    // content again. Getting 1 back shows that each access hands out a copy.
    void testRawBytesAreCopies()
    {
        ScriptExtractor ext;
        setup(ext,
            writeScript(QStringLiteral("bytes.js"),
                "function main(content, node) {"
                "  var isBuffer = content instanceof ArrayBuffer;"
                "  new Uint8Array(content)[0] = 0x7a;"
                "  var again = new Uint8Array(node.content)[0];"
                "  return {'@type': 'Event', name: isBuffer + ' ' + again};"
                "}"),
            "application/octet-stream");
        ExtractorEngine engine;
        const QByteArray data("\x01\x02\x03\x04\x05", 5);
        QCOMPARE(firstName(runOn(ext, data, engine, u"application/octet-stream")), QLatin1String("true 1"));
        // The same on the C++ side: the bytes held by the node have to be unchanged after the
        // script has written to its buffer.
        QCOMPARE(engine.rootDocumentNode().content().toByteArray(), data);
    }

    // The extractor matches the nested node too. The script therefore returns at once when the
    // parent is of the same type; without that, each nested run would start another one.
    void testNestedDataIsCopied()
    {
        ScriptExtractor ext;
        setup(ext,
            writeScript(QStringLiteral("nestedbytes.js"),
                "function main(content, node) {\n"
                "  if (node.parent.mimeType === 'application/octet-stream') return [];\n"
                "  var buf = ByteArray.fromBase64('SGVsbG8gV29ybGQ=');\n"
                "  var child = ExtractorEngine.extract(buf, 'application/octet-stream');\n"
                "  new Uint8Array(buf)[0] = 0x4a;\n"
                "  return {'@type': 'Event', name: child.mimeType};\n"
                "}\n"),
            "application/octet-stream");
        ExtractorEngine engine;
        QCOMPARE(firstName(runOn(ext, "\x01\x02\x03\x04\x05", engine, u"application/octet-stream")),
            QLatin1String("application/octet-stream"));
        const auto children = engine.rootDocumentNode().childNodes();
        QCOMPARE(children.size(), 1u);
        // The script writes 0x4a, a "J", into its buffer after the nested extraction. A node
        // sharing that memory would now contain "Jello World".
        QCOMPARE(children[0].content().toByteArray(), QByteArray("Hello World"));
    }

    // The script extracts its own content again, so each run starts another until the engine
    // refuses with a null node. Runs nest strictly, so the outermost one returns last and reports
    // the deepest level, the number of refusals and whether its own node is still readable.
    void testNestedExtraction()
    {
        ScriptExtractor ext;
        setup(ext,
            writeScript(QStringLiteral("nested.js"),
                "if (typeof nestState === 'undefined') { var nestState = {depth: 0, max: 0, nulls: 0}; }\n"
                "function main(content, node) {\n"
                "  nestState.depth++; nestState.max = Math.max(nestState.max, nestState.depth);\n"
                "  var child = ExtractorEngine.extract(content, 'text/plain');\n"
                "  if (child.isNull) nestState.nulls++;\n"
                "  var readable = node.content === content;\n"
                "  nestState.depth--;\n"
                "  return {'@type': 'Event', name: nestState.max + ' ' + nestState.nulls + ' ' + readable};\n"
                "}\n"));
        ExtractorEngine engine;
        // Set only to be compared after the nested runs, which must hand the hints back as they
        // found them.
        engine.setHints(ExtractorEngine::KeepGenericEvents);
        QTest::ignoreMessage(QtWarningMsg, "Recursion depth limit reached, aborting");
        const auto result = runOn(ext, "hello text", engine);
        // the top-level run and eleven nested ones; the twelfth call is refused
        QCOMPARE(firstName(result), QLatin1String("12 1 true"));
        QCOMPARE(engine.hints(), ExtractorEngine::KeepGenericEvents);
        // Only the outermost run calls extract() on the root; the deeper runs attach their nodes
        // further down.
        QCOMPARE(engine.rootDocumentNode().childNodes().size(), 1u);
    }

    void testContextDateAfterNestedRun()
    {
        // the nested run sees its node's own date; the outer run gets its own back afterwards
        ScriptExtractor ext;
        setup(ext,
            writeScript(QStringLiteral("dates.js"),
                "function main(content, node) {\n"
                "  if (node.mimeType !== 'text/plain') return [];\n"
                "  ExtractorEngine.extract('inner', 'test/dated');\n"
                "  return {'@type': 'Event', name: '' + JsonLd.toDateTime('12.03.', 'dd.MM.', 'de').getFullYear()};\n"
                "}\n"));
        ExtractorEngine engine;
        engine.setContextDate(QDateTime({ 2024, 12, 20 }, { 0, 0 }));
        // From 20 December 2024, 12 March is in 2025. If the date of the nested node, 1 January
        // 2030, were still in place, the year would be 2030.
        QCOMPARE(firstName(runOn(ext, "hello text", engine)), QLatin1String("2025"));
    }

    void testWatchdog()
    {
        ScriptExtractor endless;
        setup(endless, writeScript(QStringLiteral("endless.js"), "function main() { while (true) {} }"));
        ScriptExtractor quick;
        setup(quick,
            writeScript(QStringLiteral("quick.js"), "function main() { return {'@type': 'Event', name: 'quick'}; }"));

        ExtractorEngine engine;
        QElapsedTimer timer;
        timer.start();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^JS ERROR: .*endless.js")));
        QVERIFY(runOn(endless, "hello text", engine).isEmpty());
        // The lower bound shows that a script gets nearly a second before it is stopped. The upper
        // one is wide, so that a busy machine does not make the test fail.
        QVERIFY(timer.elapsed() >= 900);
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        // An interrupted QJSEngine refuses to run anything until the flag is cleared, so this
        // fails if the flag is left set after the endless script.
        QCOMPARE(firstName(runOn(quick, "hello text", engine)), QLatin1String("quick"));
    }

    // The script tells both runs apart by the parent: only the nested node has a text/plain
    // parent. If the end of the nested run switched the watchdog off for good, this test would
    // hang in the outer loop.
    void testWatchdogAfterNestedRun()
    {
        // the nested run ends quickly; the outer run loops afterwards and must still be stopped
        ScriptExtractor ext;
        setup(ext,
            writeScript(QStringLiteral("outerloop.js"),
                "function main(content, node) {\n"
                "  if (node.parent.mimeType === 'text/plain') return {'@type': 'Event', name: 'inner'};\n"
                "  ExtractorEngine.extract('nested text', 'text/plain');\n"
                "  while (true) {}\n"
                "}\n"));
        ExtractorEngine engine;
        QElapsedTimer timer;
        timer.start();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^JS ERROR: .*outerloop.js")));
        QVERIFY(runOn(ext, "hello text", engine).isEmpty());
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    }

    void testNestedRunInterrupted()
    {
        // the nested run loops and is stopped; the outer run goes on with its own time
        ScriptExtractor ext;
        setup(ext,
            writeScript(QStringLiteral("innerloop.js"),
                "function main(content, node) {\n"
                "  if (node.parent.mimeType === 'text/plain') { while (true) {} }\n"
                "  var child = ExtractorEngine.extract('nested text', 'text/plain');\n"
                "  return {'@type': 'Event', name: 'outer ' + child.result.length};\n"
                "}\n"));
        ExtractorEngine engine;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^JS ERROR: .*innerloop.js")));
        // "0" is the number of results on the nested node, whose run was stopped. "outer" shows
        // that neither the interrupt nor the error carried on into the run around it.
        QCOMPARE(firstName(runOn(ext, "hello text", engine)), QLatin1String("outer 0"));
    }

    void testLateTimeout()
    {
        ScriptExtractor quick;
        setup(quick,
            writeScript(QStringLiteral("quick.js"), "function main() { return {'@type': 'Event', name: 'quick'}; }"));
        ScriptExtractor late;
        setup(late,
            writeScript(QStringLiteral("late.js"),
                "function main() {\n"
                "  lateHook.fire();\n"
                "  var x = 0; for (var i = 0; i < 100000; ++i) { x += i; }\n"
                "  return {'@type': 'Event', name: 'survived ' + x};\n"
                "}\n"));
        ExtractorEngine engine;
        // This run has to finish first, as its id is the stale one that the hook reports later.
        QCOMPARE(firstName(runOn(quick, "hello text", engine)), QLatin1String("quick"));

        LateTimeoutHook hook;
        hook.runtime = engine.scriptEngine();
        hook.staleRun = hook.runtime->lastRunId();
        // The hook lives on the stack and has no parent. Without this, newQObject() would leave it
        // to the garbage collector, which might delete it.
        QQmlEngine::setObjectOwnership(&hook, QQmlEngine::CppOwnership);
        auto js = hook.runtime->jsEngine();
        js->globalObject().setProperty(QStringLiteral("lateHook"), js->newQObject(&hook));
        // The loop after fire() gives the engine time to notice an interrupt. The sum of 0 to
        // 99999 is 99999 * 100000 / 2 = 4999950000, so this text proves that the loop ran to its
        // end and the old run's timeout did not stop the new run.
        QCOMPARE(firstName(runOn(late, "hello text", engine)), QLatin1String("survived 4999950000"));
    }
};

// No test here needs a GUI, so a QCoreApplication with its event loop is enough.
QTEST_GUILESS_MAIN(ScriptTest)
#include "scripttest.moc"
