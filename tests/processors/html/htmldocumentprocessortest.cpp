/*
 * Checks how HTML is recognised, turned into a document node and read. A document yields child
 * nodes for its embedded images and its text, structured data from JSON-LD scripts and microdata,
 * and an object that scripts can query. Some tests call these steps one at a time on a node made
 * by the factory, others run the whole engine. The rest feed in broken markup, deep nesting and
 * large images, where limits must hold and be reported.
 */
#include "processors/htmldocumentprocessor.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "engine/extractorresult.h"
#include "processors/html/htmldocument.h"

#include <QBuffer>
#include <QImage>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace Orvane;

// QBuffer writes straight into the byte array, so the data is complete as soon as save() returns.
static QByteArray pngBytes()
{
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return data;
}

// The MIME type is given explicitly, so a test does not depend on whether its markup would be
// recognised. The factory also assigns the processor, which nodes built straight from a processor
// get by hand in testAcceptance().
static ExtractorDocumentNode htmlNode(const ExtractorEngine &engine, const QByteArray &html)
{
    return engine.documentNodeFactory()->createNode(html, {}, u"text/html");
}

class HtmlDocumentProcessorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testAcceptsData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("accepted");
        // Leading blanks are skipped before looking for markup.
        QTest::newRow("doctype after blanks") << QByteArray("  <!DOCTYPE html>") << QString() << true;
        // A single bracket is too little to count as markup, with or without blanks before it.
        QTest::newRow("lone <") << QByteArray("<") << QString() << false;
        QTest::newRow("blanks and lone <") << QByteArray(" \n <") << QString() << false;
        // The extension is enough without any markup, and its case does not matter.
        QTest::newRow("file name") << QByteArray("no markup") << QStringLiteral("ticket.HTM") << true;
        QTest::newRow("text") << QByteArray("no markup") << QStringLiteral("ticket.txt") << false;
    }
    void testAcceptsData()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, fileName);
        QFETCH(bool, accepted);
        HtmlDocumentProcessor p;
        QCOMPARE(p.acceptsData(data, fileName), accepted);
    }

    void testAcceptance()
    {
        HtmlDocumentProcessor p;
        // The markup is valid, but there is nothing inside it, so no document is made.
        QVERIFY(p.nodeFromData("<html></html>").content().isNull());
        QVERIFY(p.nodeFromData(QByteArray()).content().isNull());
        auto node = p.nodeFromData("<p>x</p>");
        QVERIFY(!node.content().isNull());
        node.setProcessor(&p);
        auto fromText = p.nodeFromContent(QStringLiteral("<p>x</p>"));
        QVERIFY(!fromText.content().isNull());
        fromText.setProcessor(&p);

        // a document set by the application stays the application's
        std::unique_ptr<HtmlDocument> doc(HtmlDocument::fromData("<p>mine</p>"));
        {
            // The engine lives in its own block, so it is gone before the document is read again
            // below. If the engine had deleted the document, that read would touch freed memory.
            ExtractorEngine engine;
            // Passes a bare pointer, so ownership stays with the unique_ptr outside.
            engine.setContent(QVariant::fromValue(doc.get()), u"text/html");
            QVERIFY(engine.extract().isEmpty());
        }
        QCOMPARE(doc->root().recursiveContent(), QStringLiteral("mine"));
    }

    void testChildren()
    {
        // the second image is a PBM, which is text and needs no Base64
        const QByteArray html = "<html><body><img src=\"data:image/png;base64," + pngBytes().toBase64()
            + "\"><div><img src=\"data:image/jpeg;base64,AAAA\"><img src=\"data:image/png,P1 3 1 1 0 1\"></div>"
              "<img src=\"data:image/png;base64\"><img src=\"DATA:image/png;base64,AAAA\"><p>Text</p></body></html>";
        ExtractorEngine engine;
        auto node = htmlNode(engine, html);
        QVERIFY(!node.content().isNull());
        node.processor()->addChildNodes(node, &engine);
        const auto &children = node.childNodes();
        // Of the five img elements two become children. The others hold bytes that are no image
        // or, in one case, have no comma and so no data at all. The text makes the third child.
        QCOMPARE(children.size(), 3u);
        QCOMPARE(children[0].mimeType(), QStringLiteral("internal/qimage"));
        QCOMPARE(children[0].content().value<QImage>().size(), QSize(2, 2));
        QCOMPARE(children[1].mimeType(), QStringLiteral("internal/qimage"));
        // The PBM header reads P1, width 3, height 1, followed by three pixels. It is declared as
        // image/png, so the format is taken from the data and not from the label.
        QCOMPARE(children[1].content().value<QImage>().size(), QSize(3, 1));
        // The text comes after the images, although the tests build it from the same elements.
        QCOMPARE(children[2].mimeType(), QStringLiteral("text/plain"));
        QCOMPARE(children[2].content().toString(), QStringLiteral("Text"));
    }

    // Seven 4000 x 4000 pictures, 112 megapixels together: the pixel budget of the document takes six.
    void testDataUrlPixelBudget()
    {
        // An even grey area compresses very well, so the HTML stays small while the decoded pixels
        // count in full: 16 million for each picture.
        QImage big(4000, 4000, QImage::Format_Grayscale8);
        big.fill(255);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(big.save(&buffer, "PNG"));
        QByteArray html = "<html><body>";
        for (int i = 0; i < 7; ++i) {
            html += "<img src=\"data:image/png;base64," + png.toBase64() + "\">";
        }
        // Tiny, but placed after the seventh large picture, when the budget has already been
        // exceeded.
        html += "<img src=\"data:image/png;base64," + pngBytes().toBase64() + "\"><p>Text</p></body></html>";

        ExtractorEngine engine;
        auto node = htmlNode(engine, html);
        QVERIFY(!node.content().isNull());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("exceed the pixel budget")));
        node.processor()->addChildNodes(node, &engine);
        const auto &children = node.childNodes();
        // Six large images and the text. The seventh large image and the small one are missing.
        QCOMPARE(children.size(), 7u);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(children[i].content().value<QImage>().size(), QSize(4000, 4000));
        }
        // Once spent, the budget takes no small image either.
        QCOMPARE(children[6].mimeType(), QStringLiteral("text/plain"));
    }

    void testStructuredData_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("expected");

        // Two objects in a row are not valid JSON as a whole, so they have to be separated before
        // parsing.
        QTest::newRow("objects back to back")
            << QByteArray("<script type=\"application/ld+json\">{\"@type\":\"A\"}{\"@type\":\"B\"}</script>")
            << QByteArray("[{\"@type\":\"A\"},{\"@type\":\"B\"}]");
        // An outer array is unpacked, giving the same two results as the objects above.
        QTest::newRow("array") << QByteArray(
            "<script type=\"application/ld+json\">[{\"@type\":\"A\"},{\"@type\":\"B\"}]</script>")
                               << QByteArray("[{\"@type\":\"A\"},{\"@type\":\"B\"}]");
        // A comma directly before the line feed is repaired. The next row has a blank in between,
        // which is not repaired, so the whole script yields nothing.
        QTest::newRow("trailing comma") << QByteArray(
            "<script type=\"application/ld+json\">{\"@type\": \"A\",\n}</script>")
                                        << QByteArray("[{\"@type\":\"A\"}]");
        QTest::newRow("trailing comma, blank before line feed")
            << QByteArray("<script type=\"application/ld+json\">{\"@type\": \"A\", \n}</script>") << QByteArray("[]");
        // An HTML parser does not decode entities inside a script element, so they reach the JSON
        // step as written and must be replaced there.
        QTest::newRow("quot entities") << QByteArray(
            "<script type=\"application/ld+json\">{&quot;@type&quot;: &quot;A&quot;}</script>")
                                       << QByteArray("[{\"@type\":\"A\"}]");
        QTest::newRow("not JSON") << QByteArray("<script type=\"application/ld+json\">nope</script>")
                                  << QByteArray("[]");
        // The content would be valid JSON, so the script type alone keeps it out.
        QTest::newRow("other script type")
            << QByteArray("<script type=\"text/javascript\">{\"@type\":\"A\"}</script>") << QByteArray("[]");

        // Shows where each value comes from: trimmed text for " AB12 ", the content attribute for
        // meta, href for a link, and datetime instead of the visible "8:00" for time. An itemprop
        // with two names fills both properties. Nested items carry no @context of their own, and
        // the airline stays although it has no properties.
        QTest::newRow("microdata")
            << QByteArray("<div itemscope itemtype=\"http://schema.org/FlightReservation\">"
                          "<span itemprop=\"reservationNumber\"> AB12 </span>"
                          "<meta itemprop=\"reservationStatus\" content=\"http://schema.org/Confirmed\">"
                          "<div><a itemprop=\"url\" href=\"https://example.com/b\">manage</a></div>"
                          "<div itemprop=\"reservationFor\" itemscope itemtype=\"http://schema.org/Flight\">"
                          "<time itemprop=\"departureTime\" datetime=\"2026-11-05T08:00:00+01:00\">8:00</time>"
                          "<span itemprop=\"name alternateName\">LH 123</span>"
                          "<div itemprop=\"provider\" itemscope itemtype=\"http://schema.org/Airline\"></div>"
                          "</div></div>")
            << QByteArray("[{\"@context\":\"http://"
                          "schema.org\",\"@type\":\"FlightReservation\",\"reservationNumber\":\"AB12\","
                          "\"reservationStatus\":\"http://schema.org/Confirmed\",\"url\":\"https://example.com/b\","
                          "\"reservationFor\":{\"@type\":\"Flight\",\"departureTime\":\"2026-11-05T08:00:00+01:00\","
                          "\"name\":\"LH 123\",\"alternateName\":\"LH 123\",\"provider\":{\"@type\":\"Airline\"}}}]");
        // Unlike the nested airline above, an outermost item without properties is left out.
        QTest::newRow("empty item dropped")
            << QByteArray("<div itemscope itemtype=\"http://schema.org/Event\"><span>x</span></div>")
            << QByteArray("[]");
        // The type must start with http, as the same item with https yields nothing.
        QTest::newRow("https vocabulary is not schema.org microdata")
            << QByteArray("<div itemscope itemtype=\"https://schema.org/Event\"><span itemprop=\"name\">x</span></div>")
            << QByteArray("[]");
        // The place is a sibling of the event, not a child. Its itemprop still makes it the
        // location of the item before it, so one result comes out instead of two.
        QTest::newRow("item with itemprop attaches to the previous one")
            << QByteArray("<div itemscope itemtype=\"http://schema.org/Event\"><span itemprop=\"name\">E</span></div>"
                          "<div itemprop=\"location\" itemscope itemtype=\"http://schema.org/Place\">"
                          "<span itemprop=\"name\">P</span></div>")
            << QByteArray("[{\"@context\":\"http://schema.org\",\"@type\":\"Event\",\"name\":\"E\","
                          "\"location\":{\"@type\":\"Place\",\"name\":\"P\"}}]");
        // Results follow their position in the document and are not grouped by kind.
        QTest::newRow("JSON-LD and microdata in document order")
            << QByteArray("<div itemscope itemtype=\"http://schema.org/Event\"><span itemprop=\"name\">E</span></div>"
                          "<script type=\"application/ld+json\">{\"@type\":\"A\"}</script>")
            << QByteArray(
                   "[{\"@context\":\"http://schema.org\",\"@type\":\"Event\",\"name\":\"E\"},{\"@type\":\"A\"}]");
    }
    void testStructuredData()
    {
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, expected);
        ExtractorEngine engine;
        auto node = htmlNode(engine, "<html><body>" + html + "</body></html>");
        QVERIFY(!node.content().isNull());
        // Runs this one step instead of the whole extraction, so the result holds the structured
        // data just as it was read.
        node.processor()->beforeExtraction(node, &engine);
        QCOMPARE(node.result().jsonLdResult(), QJsonDocument::fromJson(expected).array());
    }

    void testContentToJs()
    {
        ExtractorEngine engine;
        auto node = htmlNode(engine, "<html><body><p class=\"x\">Hello</p></body></html>");
        QJSEngine js;
        auto value = node.processor()->contentToJs(node, &js);
        QVERIFY(value.isQObject());
        js.globalObject().setProperty(QStringLiteral("doc"), value);
        // The root is the html element, its first child the body, and the first child of that the
        // paragraph.
        QCOMPARE(
            js.evaluate(QStringLiteral("doc.root.firstChild.firstChild.content")).toString(), QStringLiteral("Hello"));
        QCOMPARE(js.evaluate(QStringLiteral("doc.eval('//p')[0].attribute('class')")).toString(), QStringLiteral("x"));
        js.globalObject().deleteProperty(QStringLiteral("doc"));
        // Both references have to go, the global property and this variable, or the collector
        // would have no reason to touch the object.
        value = QJSValue();
        js.collectGarbage();
        // still owned by the node after the collector ran
        QCOMPARE(
            node.processor()->contentToJs(node, &js).toQObject()->metaObject()->className(), "Orvane::HtmlDocument");
    }

    void testMalformed_data()
    {
        QTest::addColumn<QByteArray>("input");
        // Three kinds of unusable data URL: characters that are not Base64, an empty payload, and
        // no comma at all.
        QTest::newRow("data URLs without images")
            << QByteArray("<p><img src=\"data:image/png;base64,!!!!\"><img src=\"data:,\"><img src=\"data:\"></p>");
        // Holds a comma directly before a line feed, the pattern repaired in trailing commas, but
        // with no object around it.
        QTest::newRow("broken JSON-LD") << QByteArray("<script type=\"application/ld+json\">\",\n</script><p>x</p>");
        // The length is given because a plain C string would end at the first NUL. Seven covers
        // the six bytes written here and the terminating NUL.
        QTest::newRow("NUL and invalid UTF-8") << QByteArray("<p>\x00\xff\xfe", 7);
    }
    void testMalformed()
    {
        QFETCH(QByteArray, input);
        ExtractorEngine engine;
        engine.setData(input, {}, u"text/html");
        // Broken input leads to an empty result, not to a rejected document: the root keeps its
        // HTML type below.
        QCOMPARE(engine.extract(), QJsonArray());
        const auto root = engine.rootDocumentNode();
        QCOMPARE(root.mimeType(), QStringLiteral("text/html"));
        // nothing decodes as an image: the text is the only child
        QCOMPARE(root.childNodes().size(), 1);
        // This holds for the first row too, so a document without text still gets a text child.
        QCOMPARE(root.childNodes().at(0).mimeType(), QStringLiteral("text/plain"));
    }

    // Three kinds of depth are told apart: elements around a script, arrays inside JSON-LD, and
    // microdata items inside each other. The last two have limits and come with a notice.
    void testDepth_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<int>("results");
        QTest::addColumn<QString>("notice");
        // Elements are opened but not closed, which leaves closing them to the HTML parser.
        const auto nested = [](const QByteArray &open, const QByteArray &inner, int levels) {
            QByteArray out;
            for (int i = 0; i < levels; ++i) {
                out += open;
            }
            return out + inner;
        };
        const QByteArray script("<script type=\"application/ld+json\">{\"@type\":\"Event\"}</script>");
        QTest::newRow("JSON-LD 300 elements deep") << nested("<div>", script, 300) << 1 << QString();
        // Plain element depth has no limit here, so the script is found far below the 256 levels
        // that apply to microdata.
        QTest::newRow("JSON-LD 50,000 elements deep") << nested("<div>", script, 50000) << 1 << QString();
        const auto jsonLd = [](int levels) {
            return "<script type=\"application/ld+json\">" + QByteArray(levels, '[') + QByteArray(levels, ']')
                + "</script>";
        };
        // The outermost array is unpacked, and its single element, the next array, is the one
        // result. One level more and the whole script is skipped.
        QTest::newRow("JSON-LD nested 1,024 levels") << jsonLd(1024) << 1 << QString();
        QTest::newRow("JSON-LD nested 1,025 levels")
            << jsonLd(1025) << 0 << QStringLiteral("JSON-LD nested deeper than 1,024 levels is not read");
        // the nested items without properties are kept to the limit, the name below it is not
        QTest::newRow("items 5,000 deep")
            << nested("<div itemscope itemtype=\"http://schema.org/Thing\">", "<span itemprop=\"name\">x</span>", 5000)
            << 257 << QStringLiteral("microdata nested deeper than 256 elements in an item is not read");
    }
    void testDepth()
    {
        QFETCH(QByteArray, html);
        QFETCH(int, results);
        QFETCH(QString, notice);
        if (!notice.isEmpty()) {
            // Registered only when a notice is due, since QtTest would fail a test that waits in
            // vain for a message.
            QTest::ignoreMessage(QtWarningMsg, qPrintable(notice));
        }
        ExtractorEngine engine;
        engine.setData(html, {}, u"text/html");
        const auto result = engine.extract();
        QCOMPARE(result.size(), results);
        for (const auto &item : result) {
            // The name sits below all 5,000 items, beyond the limit, so finding it would mean that
            // the limit was passed. Results that are arrays turn into empty objects here and pass.
            QVERIFY(!item.toObject().contains(QLatin1String("name")));
        }
        // The text that was logged must also be available from the engine, once and without any
        // other notice.
        QCOMPARE(engine.limitNotices(), notice.isEmpty() ? QStringList() : QStringList { notice });
    }
};

// Decoding images into QImage needs no GUI application.
QTEST_GUILESS_MAIN(HtmlDocumentProcessorTest)
#include "htmldocumentprocessortest.moc"
