/*
 * Exercises ExtractorFilter from both ends: how it is filled from JSON, script values and setters,
 * and what it then matches in plain text, document trees and attached results. Tree tests build
 * their nodes through one helper, which gives them a common processor that hands the node's string
 * content to the filter's text match. Tests with a _data partner run once per row of that partner,
 * and Qt Test calls the partner first. Node variables are handles on shared state, so a result set
 * after a node was appended is still seen through the tree.
 */
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentprocessor.h"
#include "engine/extractorfilter.h"
#include "engine/extractorresult.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <vector>

using namespace Orvane;

// JSON written with single quotes, to keep the fixtures readable
static QByteArray json(const char *text)
{
    // Replaces each single quote, so a fixture value cannot contain an apostrophe. {'match':'x'}
    // becomes {"match":"x"}.
    return QByteArray(text).replace('\'', '"');
}

// Malformed text gives an empty object and no error, so a typo in a fixture shows up only in a
// later comparison.
static QJsonObject parseObject(const char *text)
{
    return QJsonDocument::fromJson(json(text)).object();
}

// Smallest result in which the path reservationFor.provider.iataCode leads somewhere. The code is
// a QJsonValue so that a row can also supply a number.
static QJsonObject iataObject(const QJsonValue &code)
{
    return QJsonObject { { QStringLiteral("@type"), QStringLiteral("FlightReservation") },
        { QStringLiteral("reservationFor"),
            QJsonObject { { QStringLiteral("provider"), QJsonObject { { QStringLiteral("iataCode"), code } } } } } };
}

// Nodes of any MIME type whose content is a string, matched like text.
class AnyProcessor : public ExtractorDocumentProcessor
{
public:
    // Goes straight to the text overload, so the filter's field name plays no part: a filter on
    // "From" is tested against the node's whole content.
    bool matchesFilter(const ExtractorFilter &filter, const ExtractorDocumentNode &node) const override
    {
        return filter.matches(node.content().toString());
    }
};

class FilterTest : public QObject
{
    Q_OBJECT
private:
    // Nodes are given the address of this object, so it has to outlive them; as a member it lasts
    // as long as the test object.
    AnyProcessor m_processor;

    // The default content is for nodes whose text does not matter to the test.
    ExtractorDocumentNode node(const char *mimeType, const QString &content = QStringLiteral("x"))
    {
        ExtractorDocumentNode n;
        n.setMimeType(QString::fromLatin1(mimeType));
        n.setContent(content);
        n.setProcessor(&m_processor);
        return n;
    }

    // Starts from an empty vector on each call, so the size is the number of matches of that call
    // alone.
    static std::vector<ExtractorDocumentNode> allMatches(const ExtractorFilter &f, const ExtractorDocumentNode &n)
    {
        std::vector<ExtractorDocumentNode> l;
        f.allMatches(n, l);
        return l;
    }

private Q_SLOTS:
    // The scope column is compared for rejected filters too: "no mime type" fails to load but must
    // still report Ancestors.
    void testLoad_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<ExtractorFilter::Scope>("scope");
        QTest::newRow("text without field")
            << json("{'mimeType':'text/plain','match':'x','scope':'Parent'}") << true << ExtractorFilter::Parent;
        QTest::newRow("binary without field") << json("{'mimeType':'application/octet-stream','scope':'Descendants'}")
                                              << true << ExtractorFilter::Descendants;
        // A pattern on a PDF needs a field to apply to, unlike the text/plain row above, which is
        // valid without one.
        QTest::newRow("pdf without field")
            << json("{'mimeType':'application/pdf','match':'x'}") << false << ExtractorFilter::Current;
        QTest::newRow("no mime type") << json("{'field':'From','match':'x','scope':'Ancestors'}") << false
                                      << ExtractorFilter::Ancestors;
        // compiled when first matched, and then it matches nothing
        QTest::newRow("invalid pattern") << json("{'mimeType':'text/plain','match':'('}") << true
                                         << ExtractorFilter::Current;
        // Scope names are case-sensitive. An unknown name does not reject the filter, it falls
        // back to Current.
        QTest::newRow("lower-case scope")
            << json("{'mimeType':'text/plain','scope':'descendants'}") << true << ExtractorFilter::Current;
        // A number is not taken as an enum value, it falls back in the same way.
        QTest::newRow("numeric scope") << json("{'mimeType':'text/plain','scope':4}") << true
                                       << ExtractorFilter::Current;
        QTest::newRow("combined scope") << json("{'mimeType':'text/plain','scope':'Parent|Children'}") << true
                                        << ExtractorFilter::Current;
    }
    void testLoad()
    {
        // Declares a local variable that hides the json() helper for the rest of this function.
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        QFETCH(ExtractorFilter::Scope, scope);
        ExtractorFilter f;
        QCOMPARE(f.load(QJsonDocument::fromJson(json).object()), valid);
        QCOMPARE(f.scope(), scope);
        // Only the "invalid pattern" row gets in here. Its pattern "(" doubles as the text, which
        // a literal comparison would have matched.
        if (!QRegularExpression(f.pattern()).isValid()) {
            QVERIFY(!f.matches(f.pattern()));
        }
    }

    void testToJson()
    {
        ExtractorFilter f;
        // For text/plain the field is dropped: four keys go in and three come out.
        QVERIFY(f.load(parseObject("{'mimeType':'text/plain','field':'ignored','match':'^X','scope':'Descendants'}")));
        QCOMPARE(f.toJson(), parseObject("{'mimeType':'text/plain','match':'^X','scope':'Descendants'}"));
        // Loading into a used filter starts over: the scope goes from Descendants back to Current
        // because the key is absent. The rejected filter still keeps its values, and toJson()
        // writes the empty field for this type.
        QVERIFY(f.load(parseObject("{'mimeType':'internal/uic9183','match':'80'}")) == false);
        QCOMPARE(f.toJson(), parseObject("{'mimeType':'internal/uic9183','field':'','match':'80','scope':'Current'}"));

        // copies are independent
        auto g = f;
        g.setMimeType(QStringLiteral("text/html"));
        QCOMPARE(f.mimeType(), QLatin1String("internal/uic9183"));
    }

    void testFromJSValue()
    {
        QJSEngine js;
        // The parentheses make the script engine read an object literal instead of a block. The
        // field is a number, not a string, and so ends up empty.
        auto f = ExtractorFilter::fromJSValue(
            js.evaluate(QStringLiteral("({mimeType: 'text/plain', match: 'DL', scope: 'Children', field: 3})")));
        QCOMPARE(f.mimeType(), QLatin1String("text/plain"));
        QCOMPARE(f.pattern(), QLatin1String("DL"));
        QCOMPARE(f.scope(), ExtractorFilter::Children);
        QVERIFY(f.fieldName().isEmpty());
        // A missing mimeType goes through the string conversion of undefined and becomes the text
        // "undefined", while a missing scope falls back to Current.
        f = ExtractorFilter::fromJSValue(js.evaluate(QStringLiteral("({})")));
        QCOMPARE(f.mimeType(), QLatin1String("undefined"));
        QCOMPARE(f.scope(), ExtractorFilter::Current);
    }

    void testTextMatch()
    {
        ExtractorFilter f;
        f.setPattern(QStringLiteral("LH"));
        QVERIFY(f.matches(QStringLiteral("DLH123")));
        // The filter has already matched with the old pattern, so an expression kept from then
        // must be replaced; "LH" would still be found in "DLH123".
        f.setPattern(QStringLiteral("^LH$"));
        QVERIFY(!f.matches(QStringLiteral("DLH123")));
        f.setPattern(QStringLiteral("("));
        QVERIFY(!f.matches(QStringLiteral("(")));
    }

    void testTextMatchUtf16_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matched");
        // Puts the faulty code unit at index 40 in several rows, so that a check of only the first
        // few characters would miss it.
        const QString filler(40, QLatin1Char('a'));
        QTest::newRow("plain") << filler + QStringLiteral("xyz") << true;
        // One character outside the basic plane, stored in UTF-16 as D83D DE86; the rows below use
        // the halves singly or swapped. The last hex escape ends before "xyz" because x is not a
        // hex digit.
        QTest::newRow("pair") << filler + QString::fromUtf8("\xF0\x9F\x9A\x86xyz") << true;
        QTest::newRow("lone high") << filler + QChar(0xD83D) + QStringLiteral("xyz") << false;
        QTest::newRow("lone low") << QChar(0xDE86) + filler + QStringLiteral("xyz") << false;
        // The pattern occurs at index 0, ahead of the fault, and still must not match: the text is
        // judged as a whole.
        QTest::newRow("high at the end") << QStringLiteral("xyz") + filler + QChar(0xD83D) << false;
        QTest::newRow("swapped pair") << filler + QChar(0xDE86) + QChar(0xD83D) + QStringLiteral("xyz") << false;
    }
    void testTextMatchUtf16()
    {
        // Text that is not valid UTF-16 never matches (the expression library refuses it) and must not be handed
        // to it unchecked.
        QFETCH(QString, text);
        QFETCH(bool, matched);
        ExtractorFilter f;
        f.setPattern(QStringLiteral("xyz"));
        QCOMPARE(f.matches(text), matched);
        // The second call sees the same buffer again and must give the same answer as the first.
        QCOMPARE(f.matches(text), matched);
    }

    void testTextMatchChangedText()
    {
        // The same buffer seen again is not checked again: a text changed in place or raw data reused must be.
        ExtractorFilter f;
        f.setPattern(QStringLiteral("xyz"));
        QString text = QString(100, QLatin1Char('a')) + QStringLiteral("xyz");
        QVERIFY(f.matches(text));
        // Leaves a high surrogate followed by 'a'. The length stays 103, and the buffer may stay
        // where it is, so neither shows that the content has changed.
        text[3] = QChar(0xD800);
        QVERIFY(!f.matches(text));

        std::vector<ushort> buffer(100, 'a');
        buffer[50] = 'x';
        buffer[51] = 'y';
        buffer[52] = 'z';
        // fromRawData() does not copy, so this string and the one below point at the same memory
        // with the same length of 100. Only the content differs between the two calls.
        QVERIFY(f.matches(QString::fromRawData(reinterpret_cast<const QChar *>(buffer.data()), 100)));
        buffer[3] = 0xD800;
        QVERIFY(!f.matches(QString::fromRawData(reinterpret_cast<const QChar *>(buffer.data()), 100)));
    }

    void testScopes()
    {
        // mail -> pdf -> {bcbp "A", bcbp "B"}, mail -> text "hello"
        auto mail = node("message/rfc822", QStringLiteral("From: a@example.com"));
        auto pdf = node("application/pdf");
        auto a = node("internal/iata-bcbp", QStringLiteral("A"));
        auto b = node("internal/iata-bcbp", QStringLiteral("B"));
        auto text = node("text/plain", QStringLiteral("hello"));
        // The order of appending is the order in which allMatches() is expected to return a and b.
        pdf.appendChild(a);
        pdf.appendChild(b);
        mail.appendChild(pdf);
        mail.appendChild(text);

        ExtractorFilter f;
        f.setMimeType(QStringLiteral("internal/iata-bcbp"));
        f.setScope(ExtractorFilter::Descendants);
        QVERIFY(f.matches(mail));
        auto l = allMatches(f, mail);
        QCOMPARE(l.size(), 2u);
        QVERIFY(l[0] == a && l[1] == b);
        QVERIFY(!f.matches(a)); // the starting node itself is not tested
        f.setScope(ExtractorFilter::Children);
        QVERIFY(f.matches(pdf));
        // The boarding passes are grandchildren of the mail, and Children goes down one level
        // only.
        QVERIFY(!f.matches(mail));
        // Without a pattern both children would match; now the content "A" is ruled out.
        f.setPattern(QStringLiteral("B"));
        l = allMatches(f, pdf);
        QCOMPARE(l.size(), 1u);
        QVERIFY(l[0] == b);

        // Starts afresh so that the type, pattern and scope set above do not carry over.
        f = ExtractorFilter();
        f.setMimeType(QStringLiteral("message/rfc822"));
        f.setFieldName(QStringLiteral("From"));
        f.setPattern(QStringLiteral("example\\.com"));
        f.setScope(ExtractorFilter::Ancestors);
        // The walk from a goes over pdf to mail, where the pattern is found. Started at mail it
        // has nowhere to go.
        QVERIFY(f.matches(a));
        QVERIFY(!f.matches(mail));
        l = allMatches(f, a);
        QCOMPARE(l.size(), 1u);
        QVERIFY(l[0] == mail);
        // One step up only: this works from pdf, but from a it ends at the PDF node, which has the
        // wrong type.
        f.setScope(ExtractorFilter::Parent);
        QVERIFY(f.matches(pdf));
        QVERIFY(!f.matches(a));
        QVERIFY(!f.matches(mail)); // the top node has no parent
        f.setScope(ExtractorFilter::Current);
        QVERIFY(f.matches(mail));
        f.setPattern(QStringLiteral("other"));
        QVERIFY(!f.matches(mail));
    }

    void testJsonLdResults_data()
    {
        QTest::addColumn<QJsonValue>("code");
        QTest::addColumn<bool>("matches");
        QTest::newRow("string") << QJsonValue(QStringLiteral("LH")) << true;
        QTest::newRow("other string") << QJsonValue(QStringLiteral("BA")) << false;
        QTest::newRow("number") << QJsonValue(4) << false;
    }
    void testJsonLdResults()
    {
        QFETCH(QJsonValue, code);
        QFETCH(bool, matches);
        auto html = node("text/html");
        html.setResult(ExtractorResult(QJsonArray { iataObject(code) }));
        ExtractorFilter f;
        // The node itself is text/html. A filter for this type is decided on the result attached
        // to the node, not on the node's own type or content.
        f.setMimeType(QStringLiteral("application/ld+json"));
        f.setFieldName(QStringLiteral("reservationFor.provider.iataCode"));
        f.setPattern(QStringLiteral("^LH$"));
        QCOMPARE(f.matches(html), matches);
        // a path running through a string gives empty text
        f.setFieldName(QStringLiteral("@type.name"));
        // Matches empty text only, so a hit shows that the path gave empty text and was not
        // skipped.
        f.setPattern(QStringLiteral("^$"));
        QVERIFY(f.matches(html));
    }

    void testJsonLdCollect()
    {
        // root -> {parent -> child, sibling}; child and parent hold the same match, sibling one too
        auto root = node("message/rfc822");
        auto parent = node("application/pdf");
        auto child = node("text/html");
        auto sibling = node("text/html");
        parent.appendChild(child);
        root.appendChild(parent);
        root.appendChild(sibling);
        const QJsonArray match { iataObject(QStringLiteral("LH")) };
        child.setResult(ExtractorResult(match));
        parent.setResult(ExtractorResult(match));
        sibling.setResult(ExtractorResult(QJsonArray { match.at(0), match.at(0) }));
        // The starting node is left out of a Descendants search, so these three must not add to
        // the count below.
        root.setResult(ExtractorResult(QJsonArray { match.at(0), match.at(0), match.at(0) }));

        ExtractorFilter f;
        f.setMimeType(QStringLiteral("application/ld+json"));
        f.setFieldName(QStringLiteral("reservationFor.provider.iataCode"));
        f.setPattern(QStringLiteral("LH"));
        f.setScope(ExtractorFilter::Descendants);
        auto l = allMatches(f, root);
        // One from child and two from sibling. The parent holds the same match but is passed over
        // because a node below it has it already.
        QCOMPARE(l.size(), 3u);
        QVERIFY(l[0] == child); // the deepest holder only
        QVERIFY(l[1] == sibling && l[2] == sibling); // once per matching object
        // the ancestor walk never looks at results
        f.setScope(ExtractorFilter::Ancestors);
        // Both parent and root hold a matching result, so a walk that looked at results would
        // succeed here.
        QVERIFY(!f.matches(child));
        f.setScope(ExtractorFilter::Parent);
        // Unlike Ancestors, Parent does look at results, and the parent holds one matching object.
        QCOMPARE(allMatches(f, child).size(), 1u);
    }
};

QTEST_GUILESS_MAIN(FilterTest)
#include "filtertest.moc"
