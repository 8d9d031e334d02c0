/*
 * Feeds handwritten mails to the MIME processor, first in single steps and then through whole
 * extractions. Raw bytes are first judged by acceptsData, then parsed by nodeFromData, and
 * addChildNodes turns the parts of the message into child nodes. The tests pin down what that tree
 * looks like, how dates and header filters fall back to enclosing messages, and who owns a message
 * object. The last tests cover the limit on parts and malformed input, which must end in an empty
 * result.
 */
#include "processors/mimedocumentprocessor.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractordocumentprocessor.h"
#include "engine/extractorengine.h"
#include "engine/extractorfilter.h"
#include "platform/zumail/content.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Orvane;

// Used as a base64 attachment in testTree and as an embedded script in testExtract. It has no
// modifiedTime, so a time in the extracted result has to come from the mail.
static const char reservationJson[]
    = R"({"@context":"http://schema.org","@type":"FlightReservation","reservationNumber":"XYZ123"})";

class MimeDocumentProcessorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rows describe a cheap guess from the first bytes and the file name. Acceptance does not
    // promise that the data can be parsed.
    void testAcceptsData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("header run") << QByteArray("Return-Path: <a@b>\n") << QString() << true;
        // A colon with nothing before it still passes as a header.
        QTest::newRow("empty name") << QByteArray(":x") << QString() << true;
        // The first colon here is the one in the time, after several blanks, so the header rule
        // alone would refuse this line. It passes as an mbox separator.
        QTest::newRow("mbox separator") << QByteArray("From a@b Mon Jan  1 00:00:00 2026\n") << QString() << true;
        QTest::newRow("blank before colon") << QByteArray("Hello world: x") << QString() << false;
        // The same bytes as in the row above; only the file name changes the answer. The upper
        // case suffix requires a comparison that ignores case.
        QTest::newRow("blank before colon, .eml") << QByteArray("Hello world: x") << QStringLiteral("mail.EML") << true;
        // There is no colon at all, so the suffix alone decides.
        QTest::newRow("digits, .mbox") << QByteArray("1234") << QStringLiteral("box.mbox") << true;
        QTest::newRow("PDF") << QByteArray("%PDF-1.4") << QStringLiteral("mail.pdf") << false;
        // Accepted here, yet testNodeFromData expects the same bytes to give a null node.
        QTest::newRow("lone header line") << QByteArray("Subject: x") << QString() << true;
    }
    void testAcceptsData()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, fileName);
        QFETCH(bool, accepted);
        MimeDocumentProcessor p;
        QCOMPARE(p.acceptsData(data, fileName), accepted);
    }

    // A message needs both a head and a body. With either one missing, the node content stays
    // null.
    void testNodeFromData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("isNull");
        QTest::newRow("header and body") << QByteArray("Subject: x\n\nbody") << false;
        QTest::newRow("lone header line") << QByteArray("Subject: x") << true;
        // The blank line that ends the head is there, but nothing follows it.
        QTest::newRow("lone header line, CR LF") << QByteArray("Subject: x\r\n\r\n") << true;
        // The data starts with the blank line, so the head is empty.
        QTest::newRow("no head") << QByteArray("\nbody") << true;
        // Neither half is valid mail, but there are bytes on both sides of the blank line, and
        // that is enough to get a message. The length is 3 + 2 + 2 = 7.
        QTest::newRow("garbage") << QByteArray("\x01\x02\x03\n\n\xff\xfe", 7) << false;
    }
    void testNodeFromData()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, isNull);
        // Declared before the node and therefore destroyed after it; the node still needs its
        // processor when it frees the message.
        MimeDocumentProcessor p;
        auto node = p.nodeFromData(data);
        QCOMPARE(node.content().isNull(), isNull);
        node.setProcessor(&p); // so that the message is freed with the node
    }

    void testTree()
    {
        // The outer container holds six parts: Latin-1 text, a related group, an alternative
        // group, a base64 attachment, a named text file and a forwarded message. The containers
        // give no nodes of their own. The related group becomes one HTML node with two children
        // and the alternative group two nodes, so the root ends up with seven children.
        const QByteArray data("From: =?UTF-8?Q?Reiseb=C3=BCro?= <booking@example.com>\r\n"
                              "Subject: Booking\r\n"
                              "Date: Tue, 03 Nov 2026 10:20:30 +0100\r\n"
                              "Content-Type: multipart/mixed; boundary=\"outer\"\r\n"
                              "\r\n"
                              "--outer\r\n"
                              "Content-Type: text/plain; charset=iso-8859-1\r\n"
                              "Content-Transfer-Encoding: quoted-printable\r\n"
                              "\r\n"
                              "Gr=FC=DFe\r\n"
                              "--outer\r\n"
                              "Content-Type: multipart/related; type=\"text/html\"; boundary=rel\r\n"
                              "\r\n"
                              "--rel\r\n"
                              "Content-Type: text/html; charset=utf-8\r\n"
                              "\r\n"
                              "<p>see <img src=\"cid:one@x\"></p>\r\n"
                              "--rel\r\n"
                              "Content-Type: text/plain\r\n"
                              "Content-ID: <one@x>\r\n"
                              "\r\n"
                              "first related\r\n"
                              "--rel\r\n"
                              "Content-Type: application/json\r\n"
                              "Content-ID: <two@x>\r\n"
                              "Content-Disposition: inline; filename=\"b.json\"\r\n"
                              "\r\n"
                              "[{\"x\": 1}]\r\n"
                              "--rel--\r\n"
                              "--outer\r\n"
                              "Content-Type: multipart/alternative; boundary=alt\r\n"
                              "\r\n"
                              "--alt\r\n"
                              "Content-Type: text/plain\r\n"
                              "\r\n"
                              "alt text\r\n"
                              "--alt\r\n"
                              "Content-Type: text/html\r\n"
                              "\r\n"
                              "<p>alt html</p>\r\n"
                              "--alt--\r\n"
                              "--outer\r\n"
                              "Content-Type: application/octet-stream; name*=UTF-8''Buchung%20M%C3%A4rz.json\r\n"
                              "Content-Transfer-Encoding: base64\r\n"
                              "\r\n"
            + QByteArray(reservationJson).toBase64()
            + "\r\n"
              "--outer\r\n"
              "Content-Type: text/plain; name=\"notes.txt\"\r\n"
              "\r\n"
              "{\"attached\": \"text file\"}\r\n"
              "--outer\r\n"
              "Content-Type: message/rfc822\r\n"
              "\r\n"
              "Subject: forwarded\r\n"
              "Date: Mon, 02 Nov 2026 08:00:00 +0000\r\n"
              "\r\n"
              "inner body\r\n"
              "--outer--\r\n");

        ExtractorEngine engine;
        // Neither name nor type is given, so the message must be recognised by its first header
        // line.
        engine.setData(data);
        auto root = engine.rootDocumentNode();
        QCOMPARE(root.mimeType(), QStringLiteral("message/rfc822"));
        // QDateTime compares points in time, so 09:20:30 UTC would pass as well; the offset itself
        // is not checked here.
        QCOMPARE(root.contextDateTime(), QDateTime({ 2026, 11, 3 }, { 10, 20, 30 }, Qt::OffsetFromUTC, 3600));
        // Called directly, without extract(), to look at the tree alone.
        root.processor()->addChildNodes(root, &engine);

        const auto &children = root.childNodes();
        QStringList types;
        for (const auto &c : children) {
            types.push_back(c.mimeType());
        }
        // Parts five and six are declared as octet-stream and text/plain but must come out as
        // JSON. For notes.txt the name gives no hint, so its content has to decide. The inline
        // texts without a name keep their declared type.
        QCOMPARE(types,
            (QStringList { QStringLiteral("text/plain"), QStringLiteral("text/html"), QStringLiteral("text/plain"),
                QStringLiteral("text/html"), QStringLiteral("application/ld+json"),
                QStringLiteral("application/ld+json"), QStringLiteral("message/rfc822") }));
        // Two decodings in a row: quoted-printable turns =FC and =DF into bytes, then the Latin-1
        // charset turns these into ü and ß.
        QCOMPARE(children[0].content().toString(), QStringLiteral("Grüße"));

        // related parts sit below the HTML node, located by their Content-ID
        const auto &related = children[1].childNodes();
        // Two of the three parts in the group; the HTML part is the parent itself.
        QCOMPARE(related.size(), 2u);
        QCOMPARE(related[0].content().toString(), QStringLiteral("first related"));
        // The angle brackets of the header are dropped, which leaves the form a cid: URL uses, so
        // the value can be matched against image sources in the HTML.
        QCOMPARE(related[0].location().toByteArray(), QByteArray("one@x"));
        // The HTML does not refer to this part, but it is kept all the same.
        QCOMPARE(related[1].location().toByteArray(), QByteArray("two@x"));

        // Both alternatives become nodes, in the order of the mail; neither replaces the other.
        QCOMPARE(children[2].content().toString(), QStringLiteral("alt text"));

        // the embedded message has its own date; its parts fall back to it
        auto inner = children[6];
        QCOMPARE(inner.contextDateTime(), QDateTime({ 2026, 11, 2 }, { 8, 0 }, Qt::OffsetFromUTC, 0));
        // The forwarded message is a message node with its own processor, so its parts are added
        // by a call of its own.
        inner.processor()->addChildNodes(inner, &engine);
        QCOMPARE(inner.childNodes().size(), 1u);
        QCOMPARE(inner.childNodes()[0].content().toString(), QStringLiteral("inner body"));

        // header filters walk up the MIME parents; a child of another type decides itself
        ExtractorFilter filter;
        // One filter object is reused for the checks below, and each setter replaces just its own
        // value. A check therefore depends on the settings left by the ones before it.
        filter.setMimeType(QStringLiteral("message/rfc822"));
        filter.setFieldName(QStringLiteral("From"));
        filter.setPattern(QStringLiteral("Reisebüro"));
        // The header spells the name as an encoded word, so the pattern can only match the decoded
        // text.
        QVERIFY(root.processor()->matchesFilter(filter, root));
        // The inner message has no From header, so the match has to come from the outer one.
        QVERIFY(root.processor()->matchesFilter(filter, inner));
        filter.setFieldName(QStringLiteral("Subject"));
        filter.setPattern(QStringLiteral("^forwarded$"));
        // The outer subject is "Booking". A message is not matched by the headers of what it
        // contains.
        QVERIFY(!root.processor()->matchesFilter(filter, root));
        QVERIFY(root.processor()->matchesFilter(filter, inner));
        filter.setFieldName(QStringLiteral("X-Missing"));
        // The pattern is still the one for the subject; a missing header counts as no match.
        QVERIFY(!root.processor()->matchesFilter(filter, root));

        // a part handed in as content: not owned, dated and filtered through its MIME parents
        const auto message = root.content().value<ZuMail::Content *>();
        QVERIFY(message);
        // Points into the message that the root node owns, so root has to stay alive while the
        // part is in use.
        const auto textPart = message->contents().at(0);
        auto partNode = engine.documentNodeFactory()->createNode(QVariant::fromValue(textPart), u"message/rfc822");
        // The same pointer, so the part was not copied.
        QCOMPARE(partNode.content().value<ZuMail::Content *>(), textPart);
        // The part has no Date header and takes the date of the message around it.
        QCOMPARE(partNode.contextDateTime(), root.contextDateTime());
        filter.setFieldName(QStringLiteral("From"));
        filter.setPattern(QStringLiteral("booking@example\\.com"));
        QVERIFY(partNode.processor()->matchesFilter(filter, partNode));
        filter.setFieldName(QStringLiteral("Content-Transfer-Encoding"));
        filter.setPattern(QStringLiteral("quoted-printable"));
        // This header is in the part itself, so no parent is needed. The root lacks it and must
        // not match, because the search goes up and not down.
        QVERIFY(partNode.processor()->matchesFilter(filter, partNode));
        QVERIFY(!root.processor()->matchesFilter(filter, root));

        // an existing part object can be handed in as content: not owned, dated through its parents
        auto msg = engine.documentNodeFactory()->createNode(
            QVariant::fromValue(static_cast<ZuMail::Content *>(nullptr)), u"message/rfc822");
        QVERIFY(msg.content().isNull());
        // A QVariant of the wrong type gives a null node, just like the null pointer before it.
        auto none = root.processor()->nodeFromContent(QStringLiteral("not a message"));
        QVERIFY(none.content().isNull());
    }

    void testExtract()
    {
        const QByteArray data = "From: Airline <noreply@example.com>\n"
                                "Date: Tue, 03 Nov 2026 10:20:30 +0100\n"
                                "Content-Type: text/html; charset=utf-8\n"
                                "\n"
                                "<html><body><script type=\"application/ld+json\">"
            + QByteArray(reservationJson) + "</script><p>Thanks</p></body></html>\n";
        ExtractorEngine engine;
        engine.setData(data, u"mail.eml");
        const auto result = engine.extract();
        QCOMPARE(result.size(), 1);
        const auto obj = result.at(0).toObject();
        QCOMPARE(obj.value(QLatin1String("@type")).toString(), QStringLiteral("FlightReservation"));
        QCOMPARE(obj.value(QLatin1String("reservationNumber")).toString(), QStringLiteral("XYZ123"));
        // Parsed back and compared as a point in time, so it does not matter how the offset is
        // written.
        QCOMPARE(QDateTime::fromString(obj.value(QLatin1String("modifiedTime")).toString(), Qt::ISODate),
            QDateTime({ 2026, 11, 3 }, { 10, 20, 30 }, Qt::OffsetFromUTC, 3600));
    }

    void testMicrodataMail()
    {
        // No JSON here: the type and number come from HTML attributes, and the time once more from
        // the Date header.
        const QByteArray data = "Date: Wed, 04 Nov 2026 09:00:00 +0000\n"
                                "Content-Type: text/html\n"
                                "\n"
                                "<div itemscope itemtype=\"http://schema.org/LodgingReservation\">"
                                "<span itemprop=\"reservationNumber\">H42</span></div>\n";
        ExtractorEngine engine;
        engine.setData(data);
        const auto result = engine.extract();
        QCOMPARE(result.size(), 1);
        const auto obj = result.at(0).toObject();
        QCOMPARE(obj.value(QLatin1String("@type")).toString(), QStringLiteral("LodgingReservation"));
        QCOMPARE(obj.value(QLatin1String("reservationNumber")).toString(), QStringLiteral("H42"));
        // With a zero offset the text form ends in Z, so the strings can be compared directly.
        QCOMPARE(obj.value(QLatin1String("modifiedTime")).toString(), QStringLiteral("2026-11-04T09:00:00Z"));
    }

    // 50,000 tiny parts in 1.9 MB took about 70 MB per 50,000 parts before, without any bound; the first
    // thousand parts are read, with a warning.
    void testPartLimit()
    {
        // The boundary is kept short so that the size of the mail comes from the number of parts.
        QByteArray mail = "Content-Type: multipart/mixed; boundary=b\n\n";
        for (int i = 0; i < 50000; ++i) {
            mail += "--b\nContent-Type: text/plain\n\nx\n";
        }
        mail += "--b--\n";
        ExtractorEngine engine;
        // Registered once for 50,000 parts, so the warning must come once per message and not per
        // skipped part.
        QTest::ignoreMessage(QtWarningMsg, "MIME message with more than 1000 parts, ignoring the rest");
        auto node = engine.documentNodeFactory()->createNode(mail, {}, u"message/rfc822");
        QVERIFY(!node.content().isNull());
        node.processor()->addChildNodes(node, &engine);
        QCOMPARE(node.childNodes().size(), 1000u);
        // The last part inside the limit must be complete, not cut off.
        QCOMPARE(node.childNodes().back().content().toString(), QStringLiteral("x"));
    }

    void testMalformed_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("truncated") << QByteArray(
            "Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: mess");
        // The explicit length 9 is needed because of the zero byte, where a plain literal would
        // end after 4 bytes.
        QTest::newRow("binary") << QByteArray("X:\n\n\x00\x01\x02\x03\xff", 9);
        // A single header value of 1,048,576 characters.
        QTest::newRow("huge header") << QByteArray("Subject: " + QByteArray(1 << 20, 'a') + "\n\nx");
        // The inner message has neither headers nor body, so there is nothing to build a node
        // from.
        QTest::newRow("attached message without body")
            << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: message/rfc822\n\n--b--\n");
    }
    void testMalformed()
    {
        QFETCH(QByteArray, data);
        ExtractorEngine engine;
        engine.setData(data);
        const auto result = engine.extract();
        // Getting here without a crash is half of the test; the other half is that no reservation
        // is made up from such data.
        QVERIFY(result.isEmpty());
    }
};

// Nothing here draws or needs fonts, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(MimeDocumentProcessorTest)
#include "mimedocumentprocessortest.moc"
