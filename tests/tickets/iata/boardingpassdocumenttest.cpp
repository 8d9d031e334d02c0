// Boarding passes end to end: a PDF with the pass as a PDF417 code and its page text, alone and attached
// to an e-mail, through ExtractorEngine.
#include "support/pdffixtures.h"

#include "datamodel/flight.h"
#include "datamodel/jsonlddocument.h"
#include "datamodel/reservation.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractorengine.h"
#include "engine/extractorresult.h"
#include "processors/pdf/pdfdocument.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Opens the PDF a second time, apart from the engine, so that the expected modification time comes
// from the fixture itself and not from a fixed date. If fromData gives no document, the result is
// an invalid QDateTime.
QDateTime pdfCreationTime(const QByteArray &pdf)
{
    std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(pdf));
    return doc ? doc->creationTime() : QDateTime();
}

// On a failure the QCOMPARE macros return from this helper alone, not from the test that called
// it, so a caller should put nothing after the call that relies on it having passed.
void verifyReservation(const QJsonArray &result, const QDateTime &modifiedTime)
{
    QCOMPARE(result.size(), 1);
    // A result of another type converts to a default-constructed FlightReservation, whose empty
    // airport code then fails the first airport comparison.
    const auto res = JsonLdDocument::fromJsonSingular(result.at(0).toObject()).value<FlightReservation>();
    const auto flight = res.reservationFor().value<Flight>();
    QCOMPARE(flight.departureAirport().iataCode(), QStringLiteral("MUC"));
    QCOMPARE(flight.departureAirport().name(), QStringLiteral("Munich"));
    QCOMPARE(flight.departureTerminal(), QStringLiteral("2"));
    QCOMPARE(flight.arrivalAirport().iataCode(), QStringLiteral("HAM"));
    QCOMPARE(flight.arrivalAirport().name(), QStringLiteral("Hamburg"));
    QCOMPARE(flight.flightNumber(), QStringLiteral("2060"));
    QCOMPARE(flight.departureDay(), QDate(2024, 3, 15));
    // Clock times, airport names and the terminal have to come from the page text, because the
    // code holds the day of the flight but none of these.
    QCOMPARE(flight.boardingTime(), QDateTime(QDate(2024, 3, 15), QTime(7, 35)));
    QCOMPARE(flight.departureTime(), QDateTime(QDate(2024, 3, 15), QTime(8, 0)));
    QVERIFY(!flight.arrivalTime().isValid());
    // Taken from the JSON object and compared as points in time, so a different spelling of the
    // same instant still matches.
    QCOMPARE(
        QDateTime::fromString(result.at(0).toObject().value(QLatin1String("modifiedTime")).toString(), Qt::ISODate),
        modifiedTime);
}
} // namespace

class BoardingPassDocumentTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testPdf()
    {
        const auto pdf = boardingPassPdf();
        ExtractorEngine engine;
        engine.setData(pdf, u"boarding-pass.pdf");
        const auto result = engine.extract();
        QCOMPARE(engine.usedCustomExtractor(), QStringLiteral("<Generic PDF Boarding Pass>"));
        verifyReservation(result, pdfCreationTime(pdf));
    }

    void testMailWithPdf()
    {
        const auto pdf = boardingPassPdf();
        QByteArray mail = "From: Airline <checkin@airline.example>\r\n"
                          "To: erika@example.org\r\n"
                          "Subject: Your boarding pass\r\n"
                          "Date: Tue, 20 Feb 2024 10:00:00 +0100\r\n"
                          "MIME-Version: 1.0\r\n"
                          "Content-Type: multipart/mixed; boundary=\"BOUNDARY\"\r\n"
                          "\r\n"
                          "--BOUNDARY\r\n"
                          "Content-Type: text/plain; charset=utf-8\r\n"
                          "\r\n"
                          "Please find your boarding pass attached.\r\n"
                          "--BOUNDARY\r\n"
                          "Content-Type: application/pdf; name=\"boarding-pass.pdf\"\r\n"
                          "Content-Disposition: attachment; filename=\"boarding-pass.pdf\"\r\n"
                          "Content-Transfer-Encoding: base64\r\n"
                          "\r\n";
        const auto base64 = pdf.toBase64();
        // MIME allows at most 76 characters in a base64 line. For the last line mid() returns
        // whatever is left: 136 characters make lines of 76 and 60.
        for (int i = 0; i < base64.size(); i += 76) {
            mail += base64.mid(i, 76) + "\r\n";
        }
        mail += "--BOUNDARY--\r\n";

        ExtractorEngine engine;
        // Unlike in testPdf no file name is given, so the bytes alone have to identify the
        // message.
        engine.setData(mail);
        const auto result = engine.extract();
        QCOMPARE(engine.rootDocumentNode().mimeType(), QStringLiteral("message/rfc822"));
        // The PDF's own date wins over the message's.
        verifyReservation(result, pdfCreationTime(pdf));
    }
};

QTEST_MAIN(BoardingPassDocumentTest)
#include "boardingpassdocumenttest.moc"
