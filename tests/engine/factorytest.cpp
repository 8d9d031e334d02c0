/*
 * Checks how raw data becomes a document node and how filters read that node's content. The first
 * half feeds bytes, file names and MIME types to the factory and looks at the type, content and
 * size limits of the node that results. The second half puts Qt gadgets and objects into nodes and
 * matches filters against their properties, including nested paths. Registered processors are
 * shared by all factories of the process, so the one added in testRegistration() remains in place
 * for the tests after it.
 */
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractordocumentprocessor.h"
#include "engine/extractorengine.h"
#include "engine/extractorfilter.h"
#include "engine/extractorresult.h"
#include "support/pkpassbuilder.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Orvane;

namespace {
// The inner step of the path "inner.code", which a filter follows from Outer.
struct Inner
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
public:
    // Needed because Outer exposes an Inner as a MEMBER property: the setter moc writes for it
    // compares old and new value with != before assigning.
    bool operator!=(const Inner &other) const { return code != other.code; }
    QString code;
};
struct Outer
{
    Q_GADGET
    Q_PROPERTY(Inner inner MEMBER inner)
    Q_PROPERTY(QString name MEMBER name)
public:
    Inner inner;
    QString name;
};

/// Accepts only data starting with "XTEST", for the registration tests.
class ProbeProcessor : public ExtractorDocumentProcessor
{
public:
    bool acceptsData(const QByteArray &data, QStringView) const override { return data.startsWith("XTEST"); }
    // Leaves the content as a QByteArray. The text processor makes a QString, and
    // testRegistration() tells the two apart by that type.
    ExtractorDocumentNode nodeFromData(const QByteArray &data) const override
    {
        ExtractorDocumentNode node;
        node.setContent(data);
        return node;
    }
};
} // namespace

// Allows both gadgets to be stored in a QVariant. The macro specialises a Qt template and so has
// to stand outside any namespace.
Q_DECLARE_METATYPE(Inner)
Q_DECLARE_METATYPE(Outer)

/// Processor-owned document content with a property that filters read.
class TestDocument : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title)
public:
    QString title;
};
// The pointer wrapper is declared and not the document, since a QObject cannot be copied into a
// QVariant.
Q_DECLARE_METATYPE(Orvane::Internal::OwnedPtr<TestDocument>)

class FactoryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testSizeBounds_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("accepted");
        // Both limits are inclusive: 5 and 10,000,000 bytes pass, one byte less or more does not.
        QTest::newRow("4 bytes") << 4 << false;
        QTest::newRow("5 bytes") << 5 << true;
        QTest::newRow("10,000,000 bytes") << 10'000'000 << true;
        QTest::newRow("10,000,001 bytes") << 10'000'001 << false;
    }
    void testSizeBounds()
    {
        QFETCH(int, size);
        QFETCH(bool, accepted);
        ExtractorDocumentNodeFactory factory;
        // A run of one plain letter is valid text, so only the size can cause a refusal.
        const auto node = factory.createNode(QByteArray(size, 'a'));
        QCOMPARE(!node.isNull(), accepted);
        if (accepted) {
            QCOMPARE(node.mimeType(), QLatin1String("text/plain"));
        }
    }

    void testRecognition_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QString>("nodeMimeType");

        // The type asked for and the type of the node differ: JSON ends up as application/ld+json.
        QTest::newRow("json alias") << QByteArray("[{\"@type\":\"Event\"}]") << QString()
                                    << QStringLiteral("application/json") << QStringLiteral("application/ld+json");
        QTest::newRow("array after blanks") << QByteArray(" \n\t[{\"@type\":\"Event\"}]") << QString() << QString()
                                            << QStringLiteral("application/ld+json");
        // Content that parses as JSON outweighs the .txt name.
        QTest::newRow("json object named .txt") << QByteArray("{\"@type\":\"Event\"}") << QStringLiteral("x.txt")
                                                << QString() << QStringLiteral("application/ld+json");
        // Five bytes, just enough for the size limit. The bracket looks like JSON, fails to parse,
        // and the data falls back to text.
        QTest::newRow("bracket at the end")
            << QByteArray("    [") << QString() << QString() << QStringLiteral("text/plain");
        QTest::newRow("invalid json") << QByteArray("{ not json at all") << QString() << QString()
                                      << QStringLiteral("text/plain");
        // A valid JSON value, but neither object nor array, so it stays text in spite of its name.
        QTest::newRow("json string named .json")
            << QByteArray("\"hello\"") << QStringLiteral("a.json") << QString() << QStringLiteral("text/plain");
        // The literal is split because "cdef" are hex digits and would otherwise be read as part
        // of the \x1b escape.
        QTest::newRow("escape byte") << QByteArray("ab\x1b"
                                                   "cdef")
                                     << QString() << QString() << QStringLiteral("application/octet-stream");
        // The same bytes as above, but the file name makes them text, and the case of its ending
        // does not matter.
        QTest::newRow("escape byte, .TXT") << QByteArray("ab\x1b"
                                                         "cdef")
                                           << QStringLiteral("A.TXT") << QString() << QStringLiteral("text/plain");
        QTest::newRow("utf-8") << QByteArray("Zürich → Genève") << QString() << QString()
                               << QStringLiteral("text/plain");
        // Text is tested a word of eight bytes at a time: a control byte anywhere, also in the tail, is found.
        const QByteArray line = QByteArrayLiteral("Zürich HB 08:15\tWagen 7\r\nPlatz 45\v\f\n");
        for (int pos : { 0, 7, 8, 15, 16, 40, int(line.size()) - 1 }) {
            // \x08 and \x0e are the direct neighbours of the allowed range from tab (\x09) to
            // carriage return (\x0d), and \x1f is the last one before the blank.
            for (const char control : { '\x00', '\x01', '\x08', '\x0e', '\x1f', '\x7f' }) {
                QByteArray data = line;
                data[pos] = control;
                QTest::addRow("byte %d at %d", int(uchar(control)), pos)
                    << data << QString() << QString() << QStringLiteral("application/octet-stream");
            }
        }
        // \xff cannot occur in UTF-8, so text is recognised by the lack of control bytes and not
        // by a valid encoding.
        QTest::newRow("line ends, tabs and bytes from 128 up are text")
            << line + QByteArray("\x80\xff\xc3\xa9 ~") << QString() << QString() << QStringLiteral("text/plain");
        // A stated but unknown type gives a null node. There is no second try by content, although
        // these bytes would pass as text.
        QTest::newRow("unknown type") << QByteArray("hello world") << QString()
                                      << QStringLiteral("application/x-nothing-here") << QString();
    }
    void testRecognition()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, fileName);
        QFETCH(QString, mimeType);
        QFETCH(QString, nodeMimeType);
        ExtractorDocumentNodeFactory factory;
        const auto node = factory.createNode(data, fileName, mimeType);
        // An empty expected type in a row stands for a null node.
        QCOMPARE(node.isNull(), nodeMimeType.isEmpty());
        QCOMPARE(node.mimeType(), nodeMimeType);
    }

    void testBasicContent()
    {
        ExtractorDocumentNodeFactory factory;
        auto node = factory.createNode(QByteArray("{\"@type\":\"Event\",\"name\":\"A\"}"));
        // A single object is wrapped, so the content of a JSON node is an array here too.
        QCOMPARE(node.content().toJsonArray().size(), 1);
        ExtractorEngine engine;
        node.processor()->beforeExtraction(node, &engine);
        // For JSON the content itself becomes the result, without any extractor having run.
        QCOMPARE(node.jsonLdResult(), node.content().toJsonArray());

        // The explicit length keeps the bytes after the NUL in the data. The name makes it text,
        // and the text then ends at the NUL.
        node = factory.createNode(QByteArray("abc\0def", 7), u"a.txt");
        QCOMPARE(node.content().toString(), QLatin1String("abc"));

        // raw bytes: matched as Latin-1 including NUL bytes, whatever the field
        node = factory.createNode(QByteArray("\x00\x01XYZ", 5), {}, u"application/octet-stream");
        QCOMPARE(node.content().toByteArray(), QByteArray("\x00\x01XYZ", 5));
        ExtractorFilter f;
        f.setMimeType(QStringLiteral("application/octet-stream"));
        f.setFieldName(QStringLiteral("ignored"));
        f.setPattern(QStringLiteral("^\\x00\\x01XY"));
        QVERIFY(f.matches(node));

        // content handed in is wrapped without probing or size limit
        node = factory.createNode(QVariant(QStringLiteral("hi")), u"text/plain");
        QCOMPARE(node.content().toString(), QLatin1String("hi"));
        // Even with content handed in, the type must be known.
        QVERIFY(factory.createNode(QVariant(1), u"application/x-nothing-here").isNull());
    }

    void testBinaryContentIsCopied()
    {
        ExtractorDocumentNodeFactory factory;
        auto node = factory.createNode(QByteArray("\x01\x02\x03\x04\x05", 5), {}, u"application/octet-stream");
        QJSEngine js;
        node.setScriptEngine(&js);
        auto content = node.contentJsValue();
        QVERIFY(content.isObject());
        js.globalObject().setProperty(QStringLiteral("content"), content);
        // Writes 42 through one view and reads it through a second one, which proves the write
        // reached the buffer itself. The node must still hold 1 in that place, so the script works
        // on a copy.
        const auto r = js.evaluate(QStringLiteral("(content instanceof ArrayBuffer) && (new Uint8Array(content)[0] = "
                                                  "42) == 42 && new Uint8Array(content)[0] == 42"));
        QVERIFY(r.toBool());
        QCOMPARE(node.content().toByteArray(), QByteArray("\x01\x02\x03\x04\x05", 5));
    }

    void testRegistration()
    {
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^Document processor already registered for mimetype: \"text/plain\"$")));
        // Cannot be undone, but does no harm to the tests that follow: the processor takes only
        // data starting with "XTEST".
        ExtractorDocumentNodeFactory::registerProcessor(std::make_unique<ProbeProcessor>(), u"text/plain");

        ExtractorDocumentNodeFactory factory;
        // the probe list had no "text/plain" entry, so the new processor is asked before all fallbacks
        auto node = factory.createNode(QByteArray("XTEST {\"a\":1}"));
        QCOMPARE(node.mimeType(), QLatin1String("text/plain"));
        // The MIME type is text/plain with either processor, so only the content type shows that
        // the new one answered.
        QVERIFY(node.content().userType() == QMetaType::QByteArray);
        // the MIME map kept the text processor
        node = factory.createNode(QByteArray("XTEST hello"), {}, u"text/plain");
        // With a stated type the processor is looked up in the map, where the first registration
        // stays, so the same prefix now yields a string.
        QVERIFY(node.content().userType() == QMetaType::QString);
    }

    void testProbeOnce_data()
    {
        QTest::addColumn<QString>("fileName");
        // the MIME database names the pass processor again, by the name or by the archive's first member, after
        // it failed as a probe
        QTest::newRow("pass file name") << QStringLiteral("ticket.pkpass");
        QTest::newRow("no file name") << QString();
    }
    void testProbeOnce()
    {
        QFETCH(QString, fileName);
        // Static, because a message handler is a plain function pointer and its lambda cannot
        // capture. For the same reason it is set back to 0 for each row.
        static int warnings = 0;
        warnings = 0;
        const auto previous
            = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &) {
                  if (type == QtWarningMsg && qstrcmp(context.category, "org.yelk.zuwallet") == 0) {
                      ++warnings;
                  }
              });
        ExtractorDocumentNodeFactory factory;
        // The archive is intact but its content is not JSON, so each attempt to open the pass
        // warns once. A second attempt would make the count 2.
        const auto node = factory.createNode(Test::buildPkPass(QByteArray("no JSON")), fileName);
        // Put back before the checks, since a failing QCOMPARE leaves the function at once and the
        // handler would stay installed.
        qInstallMessageHandler(previous);
        QCOMPARE(warnings, 1);
        QVERIFY(node.content().isNull());
        QCOMPARE(node.mimeType(), QLatin1String("application/vnd.apple.pkpass"));
    }

    void testOwnedObjectContent()
    {
        Internal::registerOwnedPtrType<TestDocument>();
        TestDocument doc;
        doc.title = QStringLiteral("Ticket 42");
        ExtractorDocumentNode node;
        // The document lives on the stack and is declared before the node, so it outlasts the
        // wrapper that points to it.
        node.setContent(QVariant::fromValue(Internal::OwnedPtr<TestDocument>(&doc)));
        QCOMPARE(node.content().value<TestDocument *>(), &doc);
        ExtractorFilter f;
        f.setFieldName(QStringLiteral("title"));
        f.setPattern(QStringLiteral("^Ticket \\d+$"));
        // The base class is used directly to test its default matchesFilter().
        ExtractorDocumentProcessor p;
        QVERIFY(p.matchesFilter(f, node));
        f.setPattern(QStringLiteral("^Invoice"));
        QVERIFY(!p.matchesFilter(f, node));
        node.setContent(QVariant::fromValue(Internal::OwnedPtr<TestDocument>()));
        QVERIFY(!p.matchesFilter(f, node)); // a null object matches nothing
    }

    void testGadgetPath_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<QString>("warning");
        QTest::newRow("nested") << QStringLiteral("inner.code") << QStringLiteral("^LH$") << true << QString();
        QTest::newRow("nested, no match") << QStringLiteral("inner.code") << QStringLiteral("^X") << false << QString();
        // The pattern is not anchored, so finding "DLH" within "DLH123" is enough.
        QTest::newRow("top level") << QStringLiteral("name") << QStringLiteral("DLH") << true << QString();
        // An unknown name simply does not match and gives no warning, unlike the malformed paths
        // below.
        QTest::newRow("unknown property")
            << QStringLiteral("nothing.code") << QStringLiteral(".*") << false << QString();
        // No name stands before the dot, so the lookup stops at the first step and the warning
        // shows the whole path twice.
        QTest::newRow("leading dot") << QStringLiteral(".inner") << QStringLiteral(".*") << false
                                     << QStringLiteral("invalid gadget property name: \".inner\" \".inner\"");
        // "inner" is resolved first, then an empty name is left, which is why the warning quotes
        // "" followed by the full path.
        QTest::newRow("trailing dot") << QStringLiteral("inner.") << QStringLiteral(".*") << false
                                      << QStringLiteral("invalid gadget property name: \"\" \"inner.\"");
    }
    void testGadgetPath()
    {
        QFETCH(QString, field);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        QFETCH(QString, warning);
        Outer outer;
        outer.inner.code = QStringLiteral("LH");
        outer.name = QStringLiteral("DLH123");
        ExtractorFilter f;
        f.setFieldName(field);
        f.setPattern(pattern);
        if (!warning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        }
        QCOMPARE(filterMatchesGadget(f, &Outer::staticMetaObject, &outer), matches);

        // the default matchesFilter reaches the same through the node's content
        ExtractorDocumentProcessor p;
        ExtractorDocumentNode node;
        node.setContent(QVariant::fromValue(outer));
        // Each ignoreMessage() covers one message only, and the second check triggers the warning
        // again.
        if (!warning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        }
        QCOMPARE(p.matchesFilter(f, node), matches);
    }
};

QTEST_GUILESS_MAIN(FactoryTest)
#include "factorytest.moc"
