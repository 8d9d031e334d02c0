/*
 * Drives ExtractorEngine from input to output with stub extractors and an artificial document
 * tree, and compares the JSON-LD or values that come out. A test sets context and additional
 * extractors first, then hands over input with setData() or setContent(), and extract() offers the
 * resulting nodes to the extractors. The stubs return fixed results, so order, replacement and
 * call counts can be checked exactly. The tree processor is registered once and shared by the
 * whole run, so a test that uses it sets the fan-out it needs beforehand.
 */
#include "support/testprocessors.h"

#include "engine/abstractextractor.h"
#include "engine/extractorcapabilities.h"
#include "engine/extractorrepository.h"
#include "engine/extractorresult.h"

#include "datamodel/flight.h"
#include "datamodel/jsonlddocument.h"
#include "datamodel/reservation.h"

#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
/// Returns a fixed result on tree nodes of one level (-1: every node) and counts its calls.
class TestExtractor : public AbstractExtractor
{
public:
    // The level is compared with the integer content of a node, so in a tree started at 2 the root
    // is level 2 and the leaves are level 0. A negative level turns the comparison off;
    // testDepthLimit() combines that with an empty result to get a plain call counter.
    TestExtractor(const QString &name, int level, const QJsonArray &result)
        : m_name(name)
        , m_level(level)
        , m_result(result)
    { }
    QString name() const override { return m_name; }
    bool canHandle(const ExtractorDocumentNode &) const override { return true; }
    ExtractorResult extract(const ExtractorDocumentNode &node, const ExtractorEngine *) const override
    {
        // Counted before the level check, so calls tells how often a node was offered, not how
        // often a result came back.
        ++calls;
        if (m_level >= 0 && node.content().toInt() != m_level) {
            // An empty result lets what the child nodes produced stand, whereas a non-empty one
            // replaces it; testExtractorsReplaceResults() shows both.
            return {};
        }
        return ExtractorResult(m_result);
    }
    // Mutable because extract() is const but still has to count.
    mutable int calls = 0;

private:
    QString m_name;
    int m_level;
    QJsonArray m_result;
};

/// Returns fixed value objects on every node, as a document processor's own extraction gives them.
class ValueExtractor : public AbstractExtractor
{
public:
    explicit ValueExtractor(const QVector<QVariant> &result)
        : m_result(result)
    { }
    QString name() const override { return QStringLiteral("values"); }
    bool canHandle(const ExtractorDocumentNode &) const override { return true; }
    ExtractorResult extract(const ExtractorDocumentNode &, const ExtractorEngine *) const override
    {
        // Built from variants, so the result starts out in its value form, where TestExtractor
        // starts from JSON. testContextDateOnValues() needs this difference.
        return ExtractorResult(m_result);
    }

private:
    QVector<QVariant> m_result;
};

// The name is the marker by which the tests tell which extractor an output object came from.
QJsonObject eventObject(const QString &name)
{
    return QJsonObject { { QStringLiteral("@type"), QStringLiteral("Event") }, { QStringLiteral("name"), name } };
}
} // namespace

class EngineTest : public QObject
{
    Q_OBJECT
private:
    // Not owned. The factory takes over the processor, and this pointer remains so that tests can
    // change the fan-out; the value set by one test stays in force for the next.
    TreeProcessor *m_tree = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        auto tree = std::make_unique<TreeProcessor>();
        // The pointer has to be taken before the move, which leaves tree empty.
        m_tree = tree.get();
        ExtractorDocumentNodeFactory::registerProcessor(std::move(tree), QStringView(TreeProcessor::mimeType));
    }

    void testEmpty()
    {
        ExtractorEngine engine;
        // Extracting before any input was set is allowed and gives an empty array.
        QVERIFY(engine.extract().isEmpty());
        engine.setData("abcd");
        // Setting data does not guarantee a node: for these four bytes the root stays null, and
        // extract() has to cope with that.
        QVERIFY(engine.rootDocumentNode().isNull());
        QVERIFY(engine.extract().isEmpty());
        QVERIFY(engine.usedCustomExtractor().isEmpty());
    }

    void testJsonLdPassThrough()
    {
        ExtractorEngine engine;
        const QByteArray input(
            "[{\"@type\":\"Event\",\"name\":\"B\",\"x-vendor\":1},{\"@type\":\"Event\",\"name\":\"A\"}]");
        engine.setData(input);
        const auto result = engine.extract();
        QCOMPARE(result.size(), 2);
        // The property x-vendor surviving, and B still coming before A, shows that input objects
        // are passed on with their extra properties and in their order.
        QCOMPARE(result.at(0).toObject().value(QLatin1String("x-vendor")).toInt(), 1);
        QCOMPARE(result.at(1).toObject().value(QLatin1String("name")).toString(), QLatin1String("A"));
        // No context date was set, so nothing may be stamped.
        QVERIFY(!result.at(0).toObject().contains(QLatin1String("modifiedTime")));
    }

    void testJsonNestingNotice_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<bool>("noticed");
        // The limit is inclusive: 1,024 levels are still read, and one more is refused.
        QTest::newRow("1,024 levels") << 1024 << QString() << false;
        QTest::newRow("1,025 levels, probed") << 1025 << QString() << true;
        // With the type given there is no probing to fall through, so the node keeps its JSON-LD
        // type although the content cannot be parsed.
        QTest::newRow("1,025 levels, JSON-LD given") << 1025 << QStringLiteral("application/ld+json") << true;
    }
    void testJsonNestingNotice()
    {
        // Qt's parser refuses the document whole; probed, it falls through to the text processor
        QFETCH(int, levels);
        QFETCH(QString, mimeType);
        QFETCH(bool, noticed);
        const QString notice = QStringLiteral("JSON-LD nested deeper than 1,024 levels is not read");
        if (noticed) {
            // Has to be announced before the engine sees the data. Qt Test also fails the test if
            // an announced message never arrives, so the accepted row must not announce one.
            QTest::ignoreMessage(QtWarningMsg, qPrintable(notice));
        }
        ExtractorEngine engine;
        // Produces nested arrays with nothing inside: 3 levels would give [[[]]].
        engine.setData(QByteArray(levels, '[') + QByteArray(levels, ']'), {}, mimeType);
        QCOMPARE(engine.rootDocumentNode().mimeType(),
            noticed && mimeType.isEmpty() ? QStringLiteral("text/plain") : QStringLiteral("application/ld+json"));
        engine.extract();
        // The list must hold the notice exactly once, after both loading and extracting.
        QCOMPARE(engine.limitNotices(), noticed ? QStringList { notice } : QStringList());
    }

    void testContextDate()
    {
        const QDateTime dt(QDate(2024, 12, 20), QTime(10, 30), Qt::UTC);
        const QByteArray input(
            "[{\"@type\":\"Event\",\"name\":\"A\"},{\"@type\":\"Event\",\"modifiedTime\":\"2020-01-01T00:00:00Z\"}]");

        ExtractorEngine engine;
        engine.setContextDate(dt);
        engine.setData(input);
        auto result = engine.extract();
        // The context date fills in a missing modifiedTime, while the second event keeps the date
        // it brought along.
        QCOMPARE(result.at(0).toObject().value(QLatin1String("modifiedTime")).toString(),
            QLatin1String("2024-12-20T10:30:00Z"));
        QCOMPARE(result.at(1).toObject().value(QLatin1String("modifiedTime")).toString(),
            QLatin1String("2020-01-01T00:00:00Z"));

        // setContext replaces the context node and with it the date
        engine.setContextDate(dt);
        engine.setContext(QVariant(QStringLiteral("context")), u"text/plain");
        engine.setData(input);
        result = engine.extract();
        QVERIFY(!result.at(0).toObject().contains(QLatin1String("modifiedTime")));

        // the other order keeps it
        engine.setContext(QVariant(QStringLiteral("context")), u"text/plain");
        engine.setContextDate(dt);
        engine.setData(input);
        result = engine.extract();
        QCOMPARE(result.at(0).toObject().value(QLatin1String("modifiedTime")).toString(),
            QLatin1String("2024-12-20T10:30:00Z"));

        // clear() drops the context date as well, so a reused engine does not stamp the next
        // document with an old one.
        engine.clear();
        engine.setData(input);
        result = engine.extract();
        QVERIFY(!result.at(0).toObject().contains(QLatin1String("modifiedTime")));

        // only objects are stamped; other elements of a JSON-LD input pass through unchanged
        engine.setContextDate(dt);
        engine.setData(QByteArray("[1, \"text\", [], {\"@type\":\"Event\"}]"));
        result = engine.extract();
        QCOMPARE(result.size(), 4);
        QCOMPARE(result.at(0), QJsonValue(1));
        QCOMPARE(result.at(1), QJsonValue(QStringLiteral("text")));
        QCOMPARE(result.at(2), QJsonValue(QJsonArray()));
        QCOMPARE(result.at(3).toObject().value(QLatin1String("modifiedTime")).toString(),
            QLatin1String("2024-12-20T10:30:00Z"));
    }

    // A reused engine keeps the last stamp's text: dates that differ only in their offset, or only in how they
    // name it, still get their own.
    void testContextDateSequence()
    {
        const QDate day(2024, 12, 20);
        const QTime time(10, 30);
        // All entries show the same wall clock time. In December Berlin is at UTC+1, the offset of
        // the first entry (3600 s), and New York at UTC-5, that of the -18000 entry, so equal
        // offsets occur under different descriptions. Local time comes twice, to return to it
        // after other kinds.
        const QVector<QDateTime> dates { QDateTime(day, time, Qt::OffsetFromUTC, 3600),
            QDateTime(day, time, Qt::OffsetFromUTC, 7200), QDateTime(day, time), QDateTime(day, time, Qt::UTC),
            QDateTime(day, time, QTimeZone("Europe/Berlin")), QDateTime(day, time, QTimeZone("America/New_York")),
            QDateTime(day, time, Qt::OffsetFromUTC, -18000), QDateTime(day, time) };
        ExtractorEngine engine;
        for (const auto &dt : dates) {
            engine.clear();
            engine.setContextDate(dt);
            engine.setData(QByteArray("{\"@type\":\"Event\",\"name\":\"A\"}"));
            const auto result = engine.extract();
            // The expected text comes from Qt for the same date and differs in its suffix: +01:00
            // for the first entry, +02:00 for the second, none for local time and Z for UTC.
            QCOMPARE(result.at(0).toObject().value(QLatin1String("modifiedTime")).toString(), dt.toString(Qt::ISODate));
        }
    }

    // Value objects are stamped as their JSON-LD would be and read back as: the same array from extract(),
    // the same values from extractValues().
    void testContextDateOnValues_data()
    {
        QTest::addColumn<QDateTime>("contextDate");
        QTest::addColumn<QVector<QVariant>>("values");
        FlightReservation stamped;
        stamped.setModifiedTime(QDateTime({ 2020, 1, 1 }, { 0, 0 }, Qt::UTC));
        Flight flight;
        flight.setFlightNumber(QStringLiteral("1234"));
        // One reservation without a modification date, to be stamped, and one that has its own, to
        // be left alone.
        const QVector<QVariant> reservations { QVariant::fromValue(FlightReservation()), QVariant::fromValue(stamped) };
        const QDateTime zoned({ 2024, 12, 20 }, { 10, 30, 15, 250 }, QTimeZone("Europe/Berlin"));
        QTest::newRow("zoned, with milliseconds") << zoned << reservations;
        QTest::newRow("UTC") << QDateTime({ 2024, 12, 20 }, { 10, 30 }, Qt::UTC) << reservations;
        QTest::newRow("local time") << QDateTime({ 2024, 12, 20 }, { 10, 30 }) << reservations;
        // -12600 seconds are -03:30, an offset that is not a whole number of hours.
        QTest::newRow("offset") << QDateTime({ 2024, 12, 20 }, { 10, 30 }, Qt::OffsetFromUTC, -12600) << reservations;
        // Qt's ISO format covers the years 0 to 9999 and gives an empty string beyond them, so
        // this valid date has no text to stamp.
        QTest::newRow("year past 9999") << QDateTime({ 12024, 12, 20 }, { 10, 30 }, Qt::UTC) << reservations;
        QTest::newRow("no date") << QDateTime() << reservations;
        QTest::newRow("not a reservation")
            << zoned << QVector<QVariant> { QVariant::fromValue(FlightReservation()), QVariant::fromValue(flight) };
        // an object without any property writes as nothing
        QTest::newRow("not a reservation, no date")
            << QDateTime() << QVector<QVariant> { QVariant::fromValue(flight), QVariant::fromValue(Flight()) };
    }
    void testContextDateOnValues()
    {
        QFETCH(QDateTime, contextDate);
        QFETCH(QVector<QVariant>, values);
        ValueExtractor asValues(values);
        // The same objects, written as JSON-LD before any stamping. Both extractors are passed to
        // the engines as plain pointers and therefore stand here, outliving them.
        TestExtractor asJsonLd(QStringLiteral("json"), -1, JsonLdDocument::toJson(values));
        // Makes a new engine for each call, so that no result or context carries over from one
        // extractor to the other. The inner variable hides the name of the lambda.
        const auto engine = [&](const AbstractExtractor *extractor) {
            auto engine = std::make_unique<ExtractorEngine>();
            engine->setContextDate(contextDate);
            engine->setAdditionalExtractors({ extractor });
            // The text itself does not matter; it only provides a node on which the extractor is
            // run.
            engine->setData("some text");
            return engine;
        };
        // The JSON path sets the expectation and the value path is measured against it, so the
        // rows need no expected output of their own.
        const auto expected = engine(&asJsonLd)->extract();
        QCOMPARE(engine(&asValues)->extract(), expected);
        const auto extracted = engine(&asValues)->extractValues();
        const auto expectedValues = JsonLdDocument::fromJson(expected);
        // Compared separately because an object without any property writes as nothing: a surplus
        // empty object would not show in the JSON comparison below.
        QCOMPARE(extracted.size(), expectedValues.size());
        QCOMPARE(JsonLdDocument::toJson(extracted), JsonLdDocument::toJson(expectedValues));
    }

    void testExtractorsReplaceResults()
    {
        // root (level 2) -> 2 x level 1 -> 4 x level 0
        m_tree->fanOut = 2;
        TestExtractor leaf(QStringLiteral("leaf"), 0, { eventObject(QStringLiteral("leaf")) });
        ExtractorEngine engine;
        engine.setAdditionalExtractors({ &leaf });
        engine.setContent(QVariant(2), QStringView(TreeProcessor::mimeType));
        auto result = engine.extract();
        // Each of the 4 leaves gives one event; the extractor returns nothing on the levels above,
        // so the four arrive at the root unchanged.
        QCOMPARE(result.size(), 4);
        // 1 root, 2 nodes in the middle and 4 leaves make 7.
        QCOMPARE(leaf.calls, 7); // offered every node
        QCOMPARE(engine.usedCustomExtractor(), QLatin1String("leaf")); // carried up

        TestExtractor top(QStringLiteral("top"), 2, { eventObject(QStringLiteral("top")) });
        engine.setAdditionalExtractors({ &leaf, &top });
        engine.setContent(QVariant(2), QStringView(TreeProcessor::mimeType));
        result = engine.extract();
        // The root is handled after its children, so the one event from top takes the place of the
        // 4 leaf events, and its name that of leaf.
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.at(0).toObject().value(QLatin1String("name")).toString(), QLatin1String("top"));
        QCOMPARE(engine.usedCustomExtractor(), QLatin1String("top"));

        // A tree started at 1 has no node of level 5, so the extractor is asked but never
        // produces, and no name may be reported.
        TestExtractor none(QStringLiteral("none"), 5, { eventObject(QStringLiteral("none")) });
        engine.setAdditionalExtractors({ &none });
        engine.setContent(QVariant(1), QStringView(TreeProcessor::mimeType));
        QVERIFY(engine.extract().isEmpty());
        QVERIFY(engine.usedCustomExtractor().isEmpty());
    }

    void testCandidateOrderAndNames()
    {
        m_tree->fanOut = 1;
        TestExtractor first(QStringLiteral("first"), -1, QJsonArray { eventObject(QStringLiteral("1")) });
        TestExtractor second(QStringLiteral("second"), -1, QJsonArray { eventObject(QStringLiteral("2")) });
        QCOMPARE(first.loadPosition(), -1); // not the repository's
        ExtractorEngine engine;
        // the application's order, whatever the addresses; a repeat runs once
        engine.setAdditionalExtractors({ &second, &first, &second });
        // Content 0 gives a single node without children, so the call counts below are per
        // extractor and not per tree.
        engine.setContent(QVariant(0), QStringView(TreeProcessor::mimeType));
        auto result = engine.extract();
        // Results of several extractors on the same node are joined, not replaced: "2" comes first
        // because second was listed first.
        QCOMPARE(result.size(), 2);
        QCOMPARE(result.at(0).toObject().value(QLatin1String("name")).toString(), QLatin1String("2"));
        QCOMPARE(result.at(1).toObject().value(QLatin1String("name")).toString(), QLatin1String("1"));
        // When both produce, the one later in the list is named.
        QCOMPARE(engine.usedCustomExtractor(), QLatin1String("first"));
        QCOMPARE(first.calls, 1);
        QCOMPARE(second.calls, 1);

        // only the first in order produces: it is named
        std::vector<TestExtractor> pair;
        pair.reserve(2);
        pair.emplace_back(QStringLiteral("producing"), -1, QJsonArray { eventObject(QStringLiteral("p")) });
        // Level 7 does not match the content 0, so this one returns nothing. Coming later in the
        // list is not enough to take over the name.
        pair.emplace_back(QStringLiteral("silent"), 7, QJsonArray { eventObject(QStringLiteral("s")) });
        // The pointers are taken after both elements are in place, since growing a vector could
        // move them.
        engine.setAdditionalExtractors({ &pair[0], &pair[1] });
        engine.setContent(QVariant(0), QStringView(TreeProcessor::mimeType));
        result = engine.extract();
        QCOMPARE(result.size(), 1);
        QCOMPARE(engine.usedCustomExtractor(), QLatin1String("producing"));
    }

    void testDepthLimit()
    {
        m_tree->fanOut = 1;
        ExtractorEngine engine;
        TestExtractor counter(QStringLiteral("counter"), -2, {});
        engine.setAdditionalExtractors({ &counter });
        // Started below zero, the tree does not end by itself before the engine's depth limit is
        // reached.
        engine.setContent(QVariant(-1), QStringView(TreeProcessor::mimeType));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Document nesting too deep")));
        engine.extract();
        // With a fan-out of 1 there is one node per level, so the number of calls equals the depth
        // reached: 1 + 32 = 33.
        QCOMPARE(counter.calls, 33); // the root and 32 levels below it
    }

    void testMovedFromEngine()
    {
        ExtractorEngine a;
        a.setData("[{\"@type\":\"Event\"}]");
        ExtractorEngine b(std::move(a));
        // The document set on the first engine has to move along and still be extractable from the
        // new one.
        QCOMPARE(b.extract().size(), 1);
        ExtractorEngine c;
        c = std::move(b);
        b = std::move(a); // assigning a moved-from engine to a moved-from engine
        // c took over a document with one event; new data replaces it, so 2 events come out, not
        // 3. The moved-from engines are only destroyed after this, which has to work too.
        c.setData("[{\"@type\":\"Event\"},{\"@type\":\"Event\"}]");
        QCOMPARE(c.extract().size(), 2);
    }

    void testCapabilities()
    {
        const auto s = ExtractorCapabilities::capabilitiesString();
        const auto lines = s.split(QLatin1Char('\n'));
        // Eight lines, each ended by a line break, split into nine parts, the last of them empty.
        QCOMPARE(lines.size(), 9);
        QVERIFY(lines.last().isEmpty());
        // The labels are padded to a common width of 22 characters, colon and space included, and
        // are compared literally, so a change in the padding fails here.
        const char *labels[] = { "Engine version      : ", "Qt version          : ", "HTML support        : ",
            "PDF support         : ", "iCal support        : ", "Barcode decoder     : ", "Phone number decoder: ",
            "Extractors          : " };
        for (int i = 0; i < 8; ++i) {
            QVERIFY2(lines[i].startsWith(QLatin1String(labels[i])), qPrintable(lines[i]));
        }
        // This and the next check expect a particular set of build options: a build without
        // libxml2 or with a phone number decoder fails here.
        QCOMPARE(lines[2], QLatin1String("HTML support        : libxml2"));
        QCOMPARE(lines[6], QLatin1String("Phone number decoder: not available"));
        // The number is taken from a repository created on the spot, so adding an extractor does
        // not require a change here.
        QCOMPARE(lines[7],
            QLatin1String("Extractors          : ") + QString::number(ExtractorRepository().extractors().size()));
    }
};

QTEST_GUILESS_MAIN(EngineTest)
#include "enginetest.moc"
