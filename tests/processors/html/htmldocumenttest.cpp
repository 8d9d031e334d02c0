/*
 * Checks HTML parsing, text extraction and XPath evaluation through HtmlDocument and HtmlElement.
 * Each test holds its document in a unique_ptr, because the fromData() and fromString() factories
 * return a raw pointer that the caller must delete. Elements are then reached by walking from
 * root() or through eval(), which hands back node sets as a variant list of HtmlElement. The
 * table-driven tests take their rows from the slot of the same name with a _data suffix, which Qt
 * Test runs first.
 */
#include "processors/html/htmldocument.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

using namespace Orvane;

class HtmlDocumentTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testParse()
    {
        // Empty input gives a null pointer, not an empty document, so callers must check the
        // result before using it.
        QVERIFY(!HtmlDocument::fromData(QByteArray()));

        std::unique_ptr<HtmlDocument> doc(HtmlDocument::fromData("plain words"));
        QVERIFY(doc);
        QCOMPARE(doc->root().name(), QStringLiteral("html"));
        QVERIFY(doc->root().parent().isNull());
        QCOMPARE(doc->rawData(), QStringLiteral("plain words"));

        // The explicit length is needed because a plain literal would stop at the NUL. The 14
        // bytes are 8 of markup, the NUL, 4 of "tail" and the literal's own terminator; rawData()
        // keeps the first 8.
        doc.reset(HtmlDocument::fromData(QByteArray("<p>a</p>\0tail", 14)));
        QCOMPARE(doc->rawData(), QStringLiteral("<p>a</p>"));

        // The tag name comes back in lower case. The text inside p is reachable through content()
        // but is no child for firstChild(), which is why that call yields a null element.
        doc.reset(HtmlDocument::fromString(QStringLiteral("<P ID=x>Grüße</P>")));
        const auto p = doc->root().firstChild().firstChild();
        QCOMPARE(p.name(), QStringLiteral("p"));
        QCOMPARE(p.content(), QStringLiteral("Grüße"));
        QVERIFY(p.firstChild().isNull());
        QCOMPARE(p.parent().name(), QStringLiteral("body"));
        QVERIFY(p.nextSibling().isNull());
    }

    void testAttributes()
    {
        std::unique_ptr<HtmlDocument> doc(HtmlDocument::fromData("<a href=\"x.html\" title=\"\" data-id=7>l</a>"));
        // value(0) on an empty list gives an invalid variant and so a null element: a failed
        // lookup shows up as a failed comparison below, not as an out-of-range access.
        const auto a = doc->eval(QStringLiteral("//a")).toList().value(0).value<HtmlElement>();
        QCOMPARE(a.name(), QStringLiteral("a"));
        QCOMPARE(a.attribute(QStringLiteral("href")), QStringLiteral("x.html"));
        // The two lookups differ: attribute() is case-sensitive, hasAttribute() is not. A true
        // answer from hasAttribute() therefore does not promise a value from attribute() for the
        // same spelling.
        QVERIFY(a.attribute(QStringLiteral("HREF")).isNull());
        QVERIFY(a.hasAttribute(QStringLiteral("HREF")));
        // A null string means the attribute is absent, an empty one that it is present without
        // text. Code testing isEmpty() cannot tell these apart.
        QVERIFY(!a.attribute(QStringLiteral("title")).isNull());
        QVERIFY(a.attribute(QStringLiteral("title")).isEmpty());
        QVERIFY(a.attribute(QStringLiteral("missing")).isNull());
        QCOMPARE(a.attributes(),
            (QStringList { QStringLiteral("href"), QStringLiteral("title"), QStringLiteral("data-id") }));

        // A default-constructed element has no node behind it. Its accessors have to answer with
        // null values, and eval() with an invalid variant even for the constant "1", which needs
        // no node.
        const HtmlElement null;
        QVERIFY(null.isNull());
        QVERIFY(null.name().isNull());
        QVERIFY(null.attribute(QStringLiteral("x")).isNull());
        QVERIFY(null.parent().isNull());
        QVERIFY(!null.eval(QStringLiteral("1")).isValid());
    }

    // "content" is the text directly inside the element, "recursiveContent" also includes its
    // descendants. A null "content" means that the row does not check the direct text.
    void testContent_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("xpath");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("recursiveContent");

        // Without the b element the pieces "Hello " and " world" meet, and their two spaces become
        // one. The br turns into a line feed.
        QTest::newRow("br and child text")
            << QStringLiteral("<p>Hello <b>big</b> world<br>next</p>") << QStringLiteral("//p")
            << QStringLiteral("Hello world\nnext") << QStringLiteral("Hello big world\nnext");
        // Paragraph ends give line feeds, the style text is dropped, and cells of one table row
        // are joined by a space.
        QTest::newRow("paragraphs, style, table")
            << QStringLiteral(
                   "<div><p>a</p><p>b</p><style>x{}</style><table><tr><td>c</td><td>d</td></tr></table></div>")
            << QStringLiteral("//div") << QString() << QStringLiteral("a\nb\nc d");
        // Spaces inside one piece of text stay as they are, while the empty paragraph and the br
        // add no further line feed after the one that ends the first paragraph.
        QTest::newRow("inner spaces kept, no double line feed")
            << QStringLiteral("<div><p>x   y</p><p></p><br><p>z</p></div>") << QStringLiteral("//div") << QString()
            << QStringLiteral("x   y\nz");
        QTest::newRow("CR LF, lone CR, no-break space")
            << QStringLiteral("<p>a\r\nb\rc&nbsp;d\u00a0e</p>") << QStringLiteral("//p")
            << QStringLiteral("a\nb\nc d e") << QStringLiteral("a\nb\nc d e");
        // Line ends that are part of the text are not merged: two CRs give two line feeds, unlike
        // consecutive element breaks. The trailing one is trimmed.
        QTest::newRow("two lone CRs, trailing CR") << QStringLiteral("<p>a\r\rb\r</p>") << QStringLiteral("//p")
                                                   << QStringLiteral("a\n\nb") << QStringLiteral("a\n\nb");
        // Blanks between the inline elements act as a separator at most. "a" and "b" get a space
        // too, although the source has none between them.
        QTest::newRow("whitespace-only piece") << QStringLiteral("<p>a<b>b</b>   <i>c</i></p>") << QStringLiteral("//p")
                                               << QStringLiteral("a") << QStringLiteral("a b c");
        // Each change of text node inserts a space, hence "AB 12" and the blank before the colon.
        // Patterns applied to this text have to allow for it.
        QTest::newRow("nested inline") << QStringLiteral("<p><span>Ref <b>AB<i>12</i></b></span>: ok</p>")
                                       << QStringLiteral("//p") << QStringLiteral(": ok")
                                       << QStringLiteral("Ref AB 12 : ok");
        QTest::newRow("script text kept")
            << QStringLiteral("<div><script>var x;</script>t</div>") << QStringLiteral("//div") << QStringLiteral("t")
            << QStringLiteral("var x; t");
    }
    void testContent()
    {
        QFETCH(QString, html);
        QFETCH(QString, xpath);
        QFETCH(QString, content);
        QFETCH(QString, recursiveContent);
        std::unique_ptr<HtmlDocument> doc(HtmlDocument::fromString(html));
        QVERIFY(doc);
        const auto elem = doc->eval(xpath).toList().value(0).value<HtmlElement>();
        QVERIFY(!elem.isNull());
        // Tests for null, not for empty, so a row could still demand empty direct text by passing
        // an empty literal.
        if (!content.isNull()) {
            QCOMPARE(elem.content(), content);
        }
        QCOMPARE(elem.recursiveContent(), recursiveContent);
    }

    void testLongText()
    {
        // each line end used to copy all text before it: a large page took minutes
        QByteArray html = "<div>";
        constexpr int lines = 150000;
        for (int i = 0; i < lines; ++i) {
            html += "<p>line " + QByteArray::number(i) + " </p><br>";
        }
        std::unique_ptr<HtmlDocument> doc(HtmlDocument::fromData(html));
        QVERIFY(doc);
        // Timing starts after parsing, so the limit applies to the text extraction alone.
        QElapsedTimer timer;
        timer.start();
        const auto text = doc->root().recursiveContent();
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        // Each paragraph and its br yield one line feed together, and the final one is trimmed:
        // 150000 lines leave 149999. The blank after each number is dropped as well.
        QCOMPARE(text.count(QLatin1Char('\n')), lines - 1);
        QVERIFY(text.startsWith(QLatin1String("line 0\nline 1\n")));
        QVERIFY(text.endsWith(QLatin1String("\nline 149999")));
    }

    void testEval()
    {
        std::unique_ptr<HtmlDocument> doc(HtmlDocument::fromString(QStringLiteral(
            "<html xmlns:x=\"urn:x\"><head><title>T</title></head><body><p>1</p><p id=b>2</p></body></html>")));
        // The XPath result type decides the variant type: number to double, node set to list,
        // boolean to bool, string to QString.
        auto v = doc->eval(QStringLiteral("count(//p)"));
        QCOMPARE(v.userType(), (int)QMetaType::Double);
        QCOMPARE(v.toDouble(), 2.0);
        v = doc->eval(QStringLiteral("//p"));
        QCOMPARE(v.userType(), (int)QMetaType::QVariantList);
        QCOMPARE(v.toList().size(), 2);
        QCOMPARE(v.toList().at(1).value<HtmlElement>().attribute(QStringLiteral("id")), QStringLiteral("b"));
        v = doc->eval(QStringLiteral("boolean(//p)"));
        QCOMPARE(v.userType(), (int)QMetaType::Bool);
        QCOMPARE(v.toBool(), true);
        v = doc->eval(QStringLiteral("string(//title)"));
        QCOMPARE(v.userType(), (int)QMetaType::QString);
        QCOMPARE(v.toString(), QStringLiteral("T"));
        // A syntax error gives an invalid variant, whereas a valid expression without a match
        // gives an empty list.
        QVERIFY(!doc->eval(QStringLiteral("//[")).isValid());
        QCOMPARE(doc->eval(QStringLiteral("//table")).toList().size(), 0);

        // relative to an element; text and attribute nodes are wrapped too
        const auto body = doc->eval(QStringLiteral("//body")).toList().value(0).value<HtmlElement>();
        QCOMPARE(body.eval(QStringLiteral("count(p)")).toDouble(), 2.0);
        const auto attrs = body.eval(QStringLiteral("p/@id")).toList();
        QCOMPARE(attrs.size(), 1);
        QCOMPARE(attrs.at(0).value<HtmlElement>().name(), QStringLiteral("id"));

        // namespace nodes are copies owned by the result: they are not handed out
        const auto ns = doc->eval(QStringLiteral("//namespace::*")).toList();
        // An empty list passes too. The name() call is there to touch the node's memory; its
        // result is dropped.
        for (const auto &n : ns) {
            QVERIFY(!n.value<HtmlElement>().isNull());
            n.value<HtmlElement>().name();
        }
    }

    void testMalformed_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("rootName");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("elements");
        // the raw data ends at the first NUL: nothing is left to hold a root
        QTest::newRow("NUL first, then garbage")
            << QByteArray("\x00\xff<<<>>>&#xffffff;&bogus;", 24) << QString() << QString() << 0;
        QTest::newRow("crossed end tags")
            << QByteArray("<p><b><i></p></b>") << QStringLiteral("html") << QString() << 5; // html body p b i
        // html and body are supplied by the parser, but no tbody is inserted, so paths such as
        // table/tr match.
        QTest::newRow("unclosed table") << QByteArray("<table><tr><td>x") << QStringLiteral("html")
                                        << QStringLiteral("x") << 5; // html body table tr td
        // Both recursiveContent() and the destruction of the document have to cope with this
        // depth.
        QByteArray deep;
        for (int i = 0; i < 20000; ++i) {
            deep += "<div>";
        }
        // every level is kept: html, body and the divs
        QTest::newRow("20000 levels") << deep << QStringLiteral("html") << QString() << 20002;
    }
    void testMalformed()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, rootName);
        QFETCH(QString, content);
        QFETCH(int, elements);
        std::unique_ptr<HtmlDocument> doc(HtmlDocument::fromData(input));
        QVERIFY(doc);
        // An empty rootName stands for a document without a root. That document is still non-null,
        // and the checks below expect its null root to answer with empty strings. QCOMPARE treats
        // null and empty strings as equal.
        QCOMPARE(doc->root().isNull(), rootName.isEmpty());
        QCOMPARE(doc->root().name(), rootName);
        QCOMPARE(doc->root().recursiveContent(), content);
        QCOMPARE(doc->eval(QStringLiteral("count(//*)")).toInt(), elements);
    }
};

// A QCoreApplication is enough here. The .moc include has to follow because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_GUILESS_MAIN(HtmlDocumentTest)
#include "htmldocumenttest.moc"
