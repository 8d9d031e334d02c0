/*
 * Tests how HAR archives and network replies become HttpResponse values, and how the engine
 * extracts from the bodies of such responses. harArchive() is the shared input: one test passes it
 * straight to the parser, another sends the same bytes through ExtractorEngine, and both expect
 * its four entries in order. The other tests build a single response, from a JSON object or from a
 * reply for a local file.
 */
#include "processors/http/httpresponse.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractordocumentprocessor.h"
#include "engine/extractorengine.h"
#include "engine/extractorfilter.h"
#include "processors/http/harreader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using namespace Orvane;

// Serves as the body of the first entry and as the expected decoded content. Its reservation
// number E1 identifies the one result of the extraction.
static const char jsonLd[]
    = R"([{"@context":"http://schema.org","@type":"EventReservation","reservationNumber":"E1"}])";

// Each entry covers a different shape: a base64 body with a blank in the URL, a plain text body, a
// request without a response, and an unreadable date with neither request nor response. The tests
// address the entries by index, so new ones belong at the end.
static QByteArray harArchive()
{
    const QJsonArray entries {
        QJsonObject { { QStringLiteral("startedDateTime"), QStringLiteral("2026-11-03T10:20:30.250+01:00") },
            { QStringLiteral("request"),
                QJsonObject { { QStringLiteral("url"), QStringLiteral("https://example.com/a b") } } },
            { QStringLiteral("response"),
                QJsonObject { { QStringLiteral("content"),
                    QJsonObject { { QStringLiteral("text"), QString::fromLatin1(QByteArray(jsonLd).toBase64()) },
                        { QStringLiteral("encoding"), QStringLiteral("base64") } } } } } },
        QJsonObject { { QStringLiteral("startedDateTime"), QStringLiteral("2026-11-04T08:00:00.000Z") },
            { QStringLiteral("request"),
                QJsonObject { { QStringLiteral("url"), QStringLiteral("https://example.com/page") } } },
            { QStringLiteral("response"),
                QJsonObject { { QStringLiteral("content"),
                    QJsonObject {
                        { QStringLiteral("text"), QStringLiteral("<html><body><p>x</p></body></html>") } } } } } },
        QJsonObject { { QStringLiteral("startedDateTime"), QStringLiteral("2026-11-05T09:30:00.000+02:00") },
            { QStringLiteral("request"),
                QJsonObject { { QStringLiteral("url"), QStringLiteral("https://example.com/p") } } } },
        QJsonObject { { QStringLiteral("startedDateTime"), QStringLiteral("not a date") } },
    };
    return QJsonDocument(
        QJsonObject { { QStringLiteral("log"), QJsonObject { { QStringLiteral("entries"), entries } } } })
        .toJson();
}

class HttpResponseTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testParseHar()
    {
        const auto responses = Internal::parseHarArchive(harArchive());
        // Incomplete entries are not skipped, so the indexes of the list match those of the
        // archive.
        QCOMPARE(responses.size(), 4);
        // The raw blank in the archived URL is accepted and equals its percent-encoded form.
        QCOMPARE(responses[0].url(), QUrl(QStringLiteral("https://example.com/a%20b")));
        // The body is decoded because the entry names base64 as its encoding; the second entry has
        // no encoding and its text is taken as it stands.
        QCOMPARE(responses[0].content(), QByteArray(jsonLd));
        QCOMPARE(
            responses[0].requestDateTime(), QDateTime({ 2026, 11, 3 }, { 10, 20, 30, 250 }, Qt::OffsetFromUTC, 3600));
        // QDateTime compares points in time, so 09:20:30.250 UTC would pass the check above as
        // well. The offset needs its own check.
        QCOMPARE(responses[0].requestDateTime().offsetFromUtc(), 3600);
        QCOMPARE(responses[1].content(), QByteArray("<html><body><p>x</p></body></html>"));
        QCOMPARE(responses[2].requestDateTime(), QDateTime({ 2026, 11, 5 }, { 9, 30 }, Qt::OffsetFromUTC, 7200));
        QVERIFY(responses[3].url().isEmpty());
        QVERIFY(responses[3].content().isEmpty());
        QVERIFY(!responses[3].requestDateTime().isValid());

        // Truncated JSON and a top-level array both give an empty list.
        QVERIFY(Internal::parseHarArchive("{\"log\": [").isEmpty());
        QVERIFY(Internal::parseHarArchive("[1, 2]").isEmpty());
    }

    void testHarExtraction()
    {
        ExtractorEngine engine;
        engine.setData(harArchive(), u"capture.har");
        // This handle is taken before extract() and read afterwards: it refers to the engine's
        // tree and shows the child nodes.
        auto root = engine.rootDocumentNode();
        QCOMPARE(root.mimeType(), QStringLiteral("internal/har-archive"));
        const auto result = engine.extract();
        QCOMPARE(root.childNodes().size(), 4u);
        QCOMPARE(root.childNodes()[0].mimeType(), QStringLiteral("internal/http-response"));
        QCOMPARE(root.childNodes()[0].contextDateTime(),
            QDateTime({ 2026, 11, 3 }, { 10, 20, 30, 250 }, Qt::OffsetFromUTC, 3600));
        // the bodies are probed: JSON-LD below the first entry, HTML below the second
        QCOMPARE(root.childNodes()[0].childNodes().at(0).mimeType(), QStringLiteral("application/ld+json"));
        QCOMPARE(root.childNodes()[1].childNodes().at(0).mimeType(), QStringLiteral("text/html"));
        QCOMPARE(root.childNodes()[1].contextDateTime(), QDateTime({ 2026, 11, 4 }, { 8, 0 }, Qt::UTC));
        QCOMPARE(
            root.childNodes()[2].contextDateTime(), QDateTime({ 2026, 11, 5 }, { 9, 30 }, Qt::OffsetFromUTC, 7200));
        // Without a body there is nothing to probe, so the entry's node stays a leaf. The
        // unreadable date leaves its context time invalid.
        QVERIFY(root.childNodes()[3].childNodes().empty());
        QVERIFY(!root.childNodes()[3].contextDateTime().isValid());
        // The HTML page yields nothing, which leaves the reservation of the first entry.
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.at(0).toObject().value(QLatin1String("reservationNumber")).toString(), QStringLiteral("E1"));
        // The request time reaches the result as modifiedTime, with its offset kept and the 250
        // milliseconds cut off.
        QCOMPARE(result.at(0).toObject().value(QLatin1String("modifiedTime")).toString(),
            QStringLiteral("2026-11-03T10:20:30+01:00"));

        // the file name test is case-sensitive; an explicit MIME type still works
        engine.clear();
        engine.setData(harArchive(), u"capture.HAR");
        QVERIFY(engine.rootDocumentNode().mimeType() != QLatin1String("internal/har-archive"));
        engine.clear();
        // The name is the one that failed above, so the MIME type argument alone makes the
        // difference.
        engine.setData(harArchive(), u"capture.HAR", u"internal/har-archive");
        QCOMPARE(engine.extract().size(), 1);

        engine.clear();
        // The content cannot be parsed despite the matching name: the outcome is an empty result
        // and no child nodes, not an error.
        engine.setData("{ not json", u"broken.har");
        QVERIFY(engine.extract().isEmpty());
        QVERIFY(engine.rootDocumentNode().childNodes().empty());
    }

    void testResponseFilter()
    {
        // A request URL is enough to build a response; date and body may be absent.
        const auto response = Internal::parseHarEntry(QJsonObject { { QStringLiteral("request"),
            QJsonObject { { QStringLiteral("url"), QStringLiteral("https://booking.example.com/x") } } } });
        ExtractorEngine engine;
        // setContent() takes the decoded value directly, so the explicit MIME type is what selects
        // the processor.
        engine.setContent(QVariant(response), u"internal/http-response");
        auto node = engine.rootDocumentNode();
        ExtractorFilter filter;
        filter.setMimeType(QStringLiteral("internal/http-response"));
        filter.setFieldName(QStringLiteral("url"));
        // The pattern is a regular expression that may match anywhere in the field: here it hits
        // the middle of the URL.
        filter.setPattern(QStringLiteral("booking\\.example"));
        QVERIFY(node.processor()->matchesFilter(filter, node));
        filter.setPattern(QStringLiteral("other"));
        QVERIFY(!node.processor()->matchesFilter(filter, node));
    }

    void testFromNetworkReply()
    {
        QNetworkAccessManager nam;
        // A file URL lets QNetworkAccessManager deliver a real reply without a network or server.
        const auto url = QUrl::fromLocalFile(QStringLiteral(ORVANE_SOURCE_DIR) + QStringLiteral("/CMakeLists.txt"));
        std::unique_ptr<QNetworkReply> reply(nam.get(QNetworkRequest(url)));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // The body is read only after the reply has finished. wait() runs the event loop and
        // returns false on a timeout, which fails the test here.
        QVERIFY(finished.wait());
        const auto before = QDateTime::currentDateTime();
        const auto response = HttpResponse::fromNetworkReply(reply.get());
        QCOMPARE(response.url(), url);
        QVERIFY(response.content().startsWith("cmake_minimum_required"));
        // Accepts a time up to one second before the conversion began, so an old date taken from
        // the file itself would fail.
        QVERIFY(response.requestDateTime() >= before.addSecs(-1));
        // the data was consumed
        QVERIFY(HttpResponse::fromNetworkReply(reply.get()).content().isEmpty());
    }
};

// The QCoreApplication created here is needed by the network access manager and by the event loop
// inside QSignalSpy::wait().
QTEST_GUILESS_MAIN(HttpResponseTest)
#include "httpresponsetest.moc"
