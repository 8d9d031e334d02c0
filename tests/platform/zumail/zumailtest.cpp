/*
 * Checks a mail parser on whole messages held in byte arrays, from single headers up to nested
 * multiparts. The helper parse() hands over the raw bytes and then parses them, and the tests read
 * the resulting tree through typed headers, decoded text, decoded bytes and child parts. Data
 * functions supply the small cases, while testStructure() follows one message with several levels.
 * Broken input has no expected text: it is walked completely, and apart from dates being invalid,
 * returning from each call is the whole check.
 */
#include "platform/zumail/content.h"
#include "platform/zumail/headers.h"

#include <QTest>

using namespace ZuMail;

// The content has to be set before parse() is called, as that is what gets parsed. The caller owns
// the message and must keep it as long as it uses header or part pointers taken from it.
static std::unique_ptr<Message> parse(const QByteArray &data)
{
    auto msg = std::make_unique<Message>();
    msg->setContent(data);
    msg->parse();
    return msg;
}

class ZuMailTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testHeaderDecoding_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("value");

        // In Q encoding =FC, =DF and =F6 are the ISO-8859-1 bytes of ü, ß and ö, and an underscore
        // is a space. The header is asked for as "subject" to show that lookup ignores case.
        QTest::newRow("RFC 2047 subject, Q in ISO-8859-1")
            << QByteArray("Subject: =?ISO-8859-1?Q?Gr=FC=DFe_aus_K=F6ln?=\n\nx") << QByteArray("subject")
            << QStringLiteral("Grüße aus Köln");
        // Only the encoded word is decoded; the address behind it is kept as written.
        QTest::newRow("RFC 2047 sender, B in UTF-8")
            << QByteArray("From: =?UTF-8?B?SsO2cmcgTcO8bGxlcg==?= <j@example.com>\n\nx") << QByteArray("From")
            << QStringLiteral("Jörg Müller <j@example.com>");
        // A line starting with a blank continues the header before it; the line break goes and the
        // blank stays, giving one space.
        QTest::newRow("folded header") << QByteArray("Subject: Your booking\n ABC123\n\nx") << QByteArray("Subject")
                                       << QStringLiteral("Your booking ABC123");
        // The value must not keep the CR of its line end, and the second header must be found as
        // well as the first.
        QTest::newRow("CR LF head") << QByteArray("Subject: hi\r\nFrom: a@b\r\n\r\nbody\r\n") << QByteArray("From")
                                    << QStringLiteral("a@b");
    }
    void testHeaderDecoding()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, header);
        QFETCH(QString, value);
        auto msg = parse(data);
        auto h = msg->headerByType(header.constData());
        QVERIFY(h);
        QCOMPARE(h->asUnicodeString(), value);
        QVERIFY(!msg->headerByType("X-Missing"));
    }

    void testBodyDecoding_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("text");

        // The "=" at the line end is a soft break and vanishes together with its CR LF, so
        // "Gr=FC=DFe,=" and " Ihr Team" join into one line. The final CR LF is a real line end and
        // comes out as a single LF.
        QTest::newRow("quoted-printable ISO-8859-1")
            << QByteArray("Content-Type: text/plain; charset=iso-8859-1\nContent-Transfer-Encoding: "
                          "quoted-printable\n\nGr=FC=DFe,=\r\n Ihr Team\r\n")
            << QStringLiteral("Grüße, Ihr Team\n");
        QTest::newRow("base64 UTF-8") << QByteArray(
            "Content-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: "
            "base64\n\nR3LDvMOfZQ==\n")
                                      << QStringLiteral("Grüße");
        // The literal is split before "e" because a hex escape takes every hex digit that follows:
        // "\xdfe" would be read as one escape.
        QTest::newRow("base64 ISO-8859-1")
            << QByteArray("Content-Type: text/plain; charset=ISO-8859-1\nContent-Transfer-Encoding: "
                          "base64\n\n")
                + QByteArray("Gr\xfc\xdf"
                             "e")
                      .toBase64()
            << QStringLiteral("Grüße");
        QTest::newRow("8bit with CR LF") << QByteArray("Content-Type: text/plain; charset=utf-8\r\n"
                                                       "Content-Transfer-Encoding: 8bit\r\n\r\nZeile 1\r\nZeile 2\r\n")
                                         << QStringLiteral("Zeile 1\nZeile 2\n");
        // Without a Content-Type the body still decodes as plain text.
        QTest::newRow("no content type") << QByteArray("Subject: x\n\nhello\n") << QStringLiteral("hello\n");
    }
    void testBodyDecoding()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        auto msg = parse(data);
        QCOMPARE(msg->decodedText(), text);
    }

    // The length 17 is one more than the 16 bytes written out, so the payload also ends in the
    // literal's closing zero byte, and that has to survive too.
    void testBinaryKeepsBytes()
    {
        // a binary body must come out byte for byte, CR LF included
        const QByteArray payload("\x89PNG\r\n\x1a\n\r\nrest\r\n", 17);
        auto msg
            = parse("Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: binary\r\n\r\n" + payload);
        QCOMPARE(msg->decodedContent(), payload);

        // With 7bit the line ends are normalised even though the type is octet-stream; the
        // transfer encoding decides this, not the content type.
        auto seven
            = parse("Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: 7bit\r\n\r\na\r\nb\r\n");
        QCOMPARE(seven->decodedContent(), QByteArray("a\nb\n"));
    }

    void testHeadAndBody_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("emptyHead");
        QTest::addColumn<bool>("emptyBody");
        QTest::newRow("header and body") << QByteArray("Subject: x\n\nbody") << false << false;
        // With no empty line to end it, the whole input counts as head.
        QTest::newRow("lone header line") << QByteArray("Subject: x") << false << true;
        QTest::newRow("header and empty line") << QByteArray("Subject: x\r\n\r\n") << false << true;
        // An empty first line ends the head at once, so the rest is body.
        QTest::newRow("starts with empty line") << QByteArray("\nbody") << true << false;
    }
    void testHeadAndBody()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, emptyHead);
        QFETCH(bool, emptyBody);
        // There is no parse() here: head() and body() must already be right after setContent()
        // alone.
        Message msg;
        msg.setContent(data);
        QCOMPARE(msg.head().isEmpty(), emptyHead);
        QCOMPARE(msg.body().isEmpty(), emptyBody);
    }

    // The tree is a mixed multipart with three children: a related multipart holding HTML and an
    // image, a PDF attachment, and a message that has its own head and body.
    void testStructure()
    {
        const QByteArray data(
            "From: a@example.com\n"
            "Date: Tue, 03 Nov 2026 10:20:30 +0530\n"
            "Content-Type: multipart/mixed; boundary=\"outer\"\n"
            "\n"
            "--outer\n"
            "Content-Type: multipart/related; type=\"text/html\"; boundary=inner\n"
            "\n"
            "--inner\n"
            "Content-Type: text/html; charset=utf-8\n"
            "\n"
            "<p>hi</p>\n"
            "--inner\n"
            "Content-Type: image/png\n"
            "Content-ID: <img1@example.com>\n"
            "Content-Transfer-Encoding: base64\n"
            "\n"
            "iVBORw0K\n"
            "--inner--\n"
            "--outer\n"
            "Content-Type: application/pdf; name*=UTF-8''Rechnung%20M%C3%A4rz.pdf\n"
            "Content-Disposition: attachment; filename*0*=UTF-8''Ticket%20M%C3%A4; filename*1=\"rz.pdf\"\n"
            "\n"
            "%PDF-1.4\n"
            "--outer\n"
            "Content-Type: message/rfc822\n"
            "\n"
            "Subject: inner\n"
            "Date: Mon, 02 Nov 2026 08:00:00 +0000\n"
            "\n"
            "inner body\n"
            "--outer--\n");
        auto msg = parse(data);
        QVERIFY(msg->isTopLevel());
        QVERIFY(msg->contentType(false));
        QVERIFY(msg->contentType(false)->isMultipart());
        QVERIFY(msg->contentType(false)->isSubtype("mixed"));
        // headerByType() returns the general header type, so the cast is what gives access to
        // dateTime(); it yields null if the header is missing or of another type.
        auto date = dynamic_cast<Headers::Date *>(msg->headerByType(Headers::Date::staticType()));
        QVERIFY(date);
        QCOMPARE(date->dateTime(), QDateTime({ 2026, 11, 3 }, { 10, 20, 30 }, Qt::OffsetFromUTC, 19800));
        // QDateTime compares points in time, so the same instant in UTC, 04:50:30, would pass the
        // check above. The offset needs its own check: 5.5 hours times 3600 is 19800 seconds.
        QCOMPARE(date->dateTime().offsetFromUtc(), 19800);

        const auto parts = msg->contents();
        QCOMPARE(parts.size(), 3);
        auto related = parts[0];
        QCOMPARE(related->parent(), msg.get());
        QVERIFY(!related->isTopLevel());
        QCOMPARE(related->contentType()->parameter(QStringLiteral("type")), QStringLiteral("text/html"));
        QCOMPARE(related->contents().size(), 2);
        QVERIFY(related->contents()[0]->contentType()->isHTMLText());
        QCOMPARE(related->contents()[0]->decodedText(), QStringLiteral("<p>hi</p>"));
        auto image = related->contents()[1];
        // The identifier comes without the angle brackets of the header.
        QCOMPARE(image->contentID(false)->identifier(), QByteArray("img1@example.com"));
        QCOMPARE(image->decodedContent(), QByteArray::fromBase64("iVBORw0K"));
        QVERIFY(!image->contentDisposition(false));

        auto pdf = parts[1];
        QCOMPARE(pdf->contentType()->name(), QStringLiteral("Rechnung März.pdf"));
        // The file name comes in two numbered pieces: the first is percent-encoded UTF-8 and gives
        // "Ticket Mä", the second is a plain quoted "rz.pdf". They are joined in order, and the
        // result is independent of the name in Content-Type.
        QCOMPARE(pdf->contentDisposition(false)->filename(), QStringLiteral("Ticket März.pdf"));
        QCOMPARE(pdf->decodedContent(), QByteArray("%PDF-1.4"));

        auto attached = parts[2];
        QVERIFY(attached->bodyIsMessage());
        auto inner = attached->bodyAsMessage();
        QVERIFY(inner);
        // An attached message is top level in its own right and still has the attaching part as
        // its parent, so isTopLevel() does not mean that parent() is null.
        QVERIFY(inner->isTopLevel());
        QCOMPARE(inner->parent(), attached);
        QCOMPARE(inner->headerByType("subject")->asUnicodeString(), QStringLiteral("inner"));
        QVERIFY(!inner->contentType(false));
        QCOMPARE(inner->decodedText(), QStringLiteral("inner body")); // the line end before a boundary belongs to it
        QVERIFY(!msg->bodyIsMessage());
    }

    void testMissingHeadersNotCreated()
    {
        auto msg = parse("Subject: x\n\nbody");
        QVERIFY(!msg->contentType(false));
        QVERIFY(!msg->contentDisposition(false));
        QVERIFY(!msg->contentID(false));
        // Without the false argument a missing header is answered with a default one, which is
        // plain text.
        QVERIFY(msg->contentType()->isPlainText());
        QVERIFY(!msg->contentType(false)); // asking with create did not add a header
        QVERIFY(!msg->headerByType("Content-Type"));
    }

    void testMalformed_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        // The explicit length keeps the zero bytes; built from the bare literal, the array would
        // end at its first byte and be empty.
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13\x37:\n\n\x00\x01\x02", 11);
        // The input stops in the middle of a part's header, and the boundary is never closed.
        QTest::newRow("truncated multipart")
            << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: text/pl");
        QTest::newRow("huge header") << QByteArray("Subject: " + QByteArray(200000, 'x') + "\n\nbody");
        QTest::newRow("broken encodings")
            << QByteArray("Subject: =?UTF-8?B?####?=\nDate: yesterday\nContent-Type: text/plain; charset=no-such-set\n"
                          "Content-Transfer-Encoding: base64\n\n!!!!");
        QByteArray nested;
        // Every level opens a multipart with its own boundary, b0 to b199, and none is closed, so
        // each new head lies in the body of the level before.
        for (int i = 0; i < 200; ++i) {
            nested += "Content-Type: multipart/mixed; boundary=b" + QByteArray::number(i) + "\n\n--b"
                + QByteArray::number(i) + "\n";
        }
        QTest::newRow("deep nesting") << nested;
    }
    void testMalformed()
    {
        QFETCH(QByteArray, data);
        auto msg = parse(data);
        // nothing to assert but that walking everything is safe
        std::function<void(Content *)> walk = [&](Content *c) {
            c->decodedText();
            c->decodedContent();
            c->head();
            c->body();
            if (auto d = dynamic_cast<Headers::Date *>(c->headerByType("Date"))) {
                // A failing QVERIFY returns from this call of the lambda only; the walk then goes
                // on with the next sibling.
                QVERIFY(!d->dateTime().isValid());
            }
            for (auto child : c->contents()) {
                walk(child);
            }
            if (c->bodyAsMessage()) {
                walk(c->bodyAsMessage());
            }
        };
        walk(msg.get());
    }
};

QTEST_GUILESS_MAIN(ZuMailTest)
#include "zumailtest.moc"
