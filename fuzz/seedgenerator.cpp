// Writes the seed corpora of the fuzz targets into <directory>/<target>/, built by the test-support builders
// and from short hand-written texts. Seeds are kept small: mutations of a small input run fast.
//   fuzz-seedgenerator fuzz/corpus
#include "support/barcoderenderer.h"
#include "support/iatabcbpbuilder.h"
#include "support/pdffixtures.h"
#include "support/plistbuilder.h"
#include "support/rawpdfwriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
QString outputDirectory;

void write(const char *target, const char *name, const QByteArray &data)
{
    QDir().mkpath(outputDirectory + QLatin1Char('/') + QLatin1String(target));
    QFile file(outputDirectory + QLatin1Char('/') + QLatin1String(target) + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s/%s\n", target, name);
        std::exit(1);
    }
}

// The engine target reads the input kind from the first byte; the values index its table.
enum EngineKind : char {
    AnyKind = 0,
    PdfKind = 1,
    MimeKind = 2,
    HtmlKind = 3,
    PngKind = 4,
    CalendarKind = 5,
    PListKind = 6,
    HarKind = 7,
    JsonLdKind = 8,
    BcbpKind = 10,
};

QByteArray boardingPass()
{
    return buildIataBcbp(BcbpPass()).toLatin1();
}

QByteArray twoLegPass()
{
    BcbpPass pass;
    pass.uniqueConditional = bcbpUniqueConditional(QLatin1Char('6'), QStringLiteral("100"), QStringLiteral("LH"));
    BcbpLeg second;
    second.from = QStringLiteral("MUC");
    second.to = QStringLiteral("JFK");
    second.conditional = bcbpRepeatedConditional(QStringLiteral("220"), QStringLiteral("2201234567890"),
        QStringLiteral("LH"), QStringLiteral("LH"), QStringLiteral("992000123456789"));
    second.airlineUse = QStringLiteral("X1");
    pass.legs.push_back(second);
    pass.securityData = QStringLiteral(
        "GIWVC5EH7JNT684FVNJ91W2QA4DVN5J8K4F0L0GEQ3DF5TGBN8709HKT5D3DW3GBHFCVHMY7J5T6HFR41W2QA4DVN5J8K4F0L0GE");
    return buildIataBcbp(pass).toLatin1();
}

const QByteArray mimePlain = "From: Travel Agency <booking@example.com>\n"
                             "To: jane@example.org\n"
                             "Subject: =?UTF-8?Q?Buchungsbest=C3=A4tigung?=\n"
                             "Date: Sat, 13 Jun 2026 10:00:00 +0200\n"
                             "Content-Type: text/plain; charset=iso-8859-1\n"
                             "Content-Transfer-Encoding: quoted-printable\n"
                             "\n"
                             "Flug LH 123 M=FCnchen - Berlin am 14.06.2026 um 08:15\n";

const QByteArray mimeMultipart
    = "From: booking@example.com\n"
      "Date: Sat, 13 Jun 2026 10:00:00 +0200\n"
      "MIME-Version: 1.0\n"
      "Content-Type: multipart/mixed; boundary=\"outer\"\n"
      "\n"
      "--outer\n"
      "Content-Type: multipart/related; type=\"text/html\"; boundary=inner\n"
      "\n"
      "--inner\n"
      "Content-Type: text/html; charset=utf-8\n"
      "\n"
      "<p>Your <b>ticket</b></p><img src=\"cid:code@x\">\n"
      "--inner\n"
      "Content-Type: image/png\n"
      "Content-ID: <code@x>\n"
      "Content-Transfer-Encoding: base64\n"
      "\n"
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGNoAAAAggCBd81ytgAAAABJRU5ErkJggg==\n"
      "--inner--\n"
      "--outer\n"
      "Content-Type: message/rfc822\n"
      "\n"
      "Subject: forwarded\n"
      "\n"
      "inner body\n"
      "--outer\n"
      "Content-Type: application/octet-stream; name=\"ticket.pdf\"\n"
      "Content-Disposition: attachment; filename*=UTF-8''ticket%20A.pdf\n"
      "Content-Transfer-Encoding: base64\n"
      "\n"
      "JVBERi0xLjQK\n"
      "--outer--\n";

const QByteArray html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                        "<script type=\"application/ld+json\">{\"@context\":\"http://schema.org\","
                        "\"@type\":\"FlightReservation\",\"reservationNumber\":\"ABC123\",\"reservationFor\":"
                        "{\"@type\":\"Flight\",\"flightNumber\":\"123\",\"airline\":{\"@type\":\"Airline\","
                        "\"iataCode\":\"LH\"}}}</script></head><body>"
                        "<div itemscope itemtype=\"http://schema.org/EventReservation\">"
                        "<meta itemprop=\"reservationNumber\" content=\"E1\"></div>"
                        "<table><tr><td>Abfahrt</td><td>08:15 &amp; 09:00</td></tr></table>"
                        "<img src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGNoA"
                        "AAAggCBd81ytgAAAABJRU5ErkJggg==\"></body></html>";

const QByteArray calendar = "BEGIN:VCALENDAR\r\n"
                            "VERSION:2.0\r\n"
                            "PRODID:-//Example//Booking//EN\r\n"
                            "BEGIN:VTIMEZONE\r\n"
                            "TZID:Europe/Berlin\r\n"
                            "BEGIN:STANDARD\r\n"
                            "DTSTART:19701025T030000\r\n"
                            "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
                            "TZOFFSETFROM:+0200\r\n"
                            "TZOFFSETTO:+0100\r\n"
                            "END:STANDARD\r\n"
                            "END:VTIMEZONE\r\n"
                            "BEGIN:VEVENT\r\n"
                            "UID:1234@example.com\r\n"
                            "DTSTAMP:20260601T100000Z\r\n"
                            "DTSTART;TZID=Europe/Berlin:20260614T081500\r\n"
                            "DTEND;TZID=Europe/Berlin:20260614T093000\r\n"
                            "SUMMARY:Flight LH 123\r\n"
                            "LOCATION:Munich Airport\r\n"
                            "GEO:48.35;11.78\r\n"
                            "ORGANIZER;CN=Agency:mailto:booking@example.com\r\n"
                            "ATTENDEE;CN=Jane Doe:mailto:jane@example.org\r\n"
                            "X-APPLE-STRUCTURED-LOCATION;VALUE=URI;X-TITLE=Terminal 2:geo:48.35,11.78\r\n"
                            "BEGIN:VALARM\r\n"
                            "TRIGGER:-PT1H\r\n"
                            "ACTION:DISPLAY\r\n"
                            "END:VALARM\r\n"
                            "END:VEVENT\r\n"
                            "BEGIN:VEVENT\r\n"
                            "UID:5678@example.com\r\n"
                            "DTSTART;VALUE=DATE:20260615\r\n"
                            "SUMMARY:Hotel\r\n"
                            "DESCRIPTION:Line one\\nLine two\\, with comma\r\n"
                            "END:VEVENT\r\n"
                            "END:VCALENDAR\r\n";

const QByteArray har = "{\"log\":{\"version\":\"1.2\",\"entries\":[{\"startedDateTime\":\"2026-06-13T10:00:00.000Z\","
                       "\"request\":{\"method\":\"GET\",\"url\":\"https://booking.example.com/trip?id=1\"},"
                       "\"response\":{\"status\":200,\"content\":{\"mimeType\":\"text/html\","
                       "\"text\":\"<p>Flight LH 123</p>\"}}},{\"startedDateTime\":\"2026-06-13T10:00:01Z\","
                       "\"request\":{\"url\":\"https://booking.example.com/api\"},\"response\":{\"content\":"
                       "{\"mimeType\":\"application/json\",\"encoding\":\"base64\",\"text\":\"eyJhIjoxfQ==\"}}}]}}";

const QByteArray jsonLd
    = "[{\"@context\":\"http://schema.org\",\"@type\":\"FlightReservation\","
      "\"reservationNumber\":\"ABC123\",\"reservationStatus\":\"http://schema.org/ReservationConfirmed\","
      "\"underName\":{\"@type\":\"Person\",\"name\":\"Jane Doe\"},\"reservationFor\":{\"@type\":"
      "\"Flight\",\"flightNumber\":\"123\",\"departureTime\":\"2026-06-14T08:15:00+02:00\","
      "\"departureAirport\":{\"@type\":\"Airport\",\"iataCode\":\"MUC\",\"geo\":{\"@type\":"
      "\"GeoCoordinates\",\"latitude\":48.35,\"longitude\":11.78}},\"airline\":{\"@type\":"
      "\"Airline\",\"iataCode\":\"LH\"}},\"potentialAction\":[{\"@type\":\"CheckInAction\","
      "\"url\":\"https://example.com\"}]}]";

// Foreign shapes the import filter rewrites: https vocabulary, @graph, type arrays, "Reservation" with
// a nested event, a string for an object.
const QByteArray jsonLdForeign
    = "{\"@context\":\"https://schema.org\",\"@graph\":[{\"@type\":[\"LodgingReservation\"],"
      "\"reservationFor\":{\"@type\":\"Hotel\",\"name\":\"Hotel\",\"address\":\"Main St 1\"},"
      "\"checkinDate\":\"2026-06-14\",\"checkoutTime\":\"2026-06-16T11:00\"},{\"@type\":"
      "\"Reservation\",\"reservationFor\":{\"@type\":\"Event\",\"startDate\":\"2026-07-01\","
      "\"location\":{\"@type\":\"Place\",\"name\":\"Hall\"}}},{\"@type\":\"TrainReservation\","
      "\"reservationFor\":[{\"@type\":\"TrainTrip\",\"trainNumber\":\"ICE 1\"}]}]}";

QByteArray textPdf()
{
    RawPdfWriter writer;
    RawPdfWriter::Page page;
    page.content = "BT /F1 10 Tf 50 800 Td (Flight LH 123 MUC-TXL 14.06.2026) Tj ET\n"
                   "BT /F1 10 Tf 300 800 Td (Booking ABC123) Tj ET\n";
    const int link
        = writer.addObject(RawPdfWriter::uriLinkAnnotation(QRectF(50, 700, 100, 20), "https://example.com/checkin"));
    page.extra = "/Annots [" + QByteArray::number(link) + " 0 R]";
    writer.addPage(page);
    writer.setInfo("Title", "(Boarding pass)");
    writer.setInfo("CreationDate", "(D:20260613100000+02'00')");
    return writer.write();
}

QByteArray imagePdf()
{
    RawPdfWriter writer;
    QByteArray samples(16 * 16, '\xff');
    for (int i = 0; i < 16; ++i) {
        samples[i * 16 + i] = 0;
    }
    const int image = writer.addImage(16, 16, "/DeviceGray", 8, samples, true);
    RawPdfWriter::Page page;
    page.content = "q 100 0 0 100 50 600 cm /Im1 Do Q\n";
    page.resources = "/XObject << /Im1 " + QByteArray::number(image) + " 0 R >>";
    writer.addPage(page);
    return writer.write();
}

QByteArray vectorPdf()
{
    RawPdfWriter writer;
    RawPdfWriter::Page page;
    page.content = vectorBarcodeContent("M1DOE/JOHN", BarcodeSymbology::Aztec, 50, 700, 2);
    writer.addPage(page);
    return writer.write();
}

QByteArray png(const QByteArray &payload, BarcodeSymbology symbology)
{
    return toPng(renderBarcode(payload, symbology, BarcodeEncoding::Binary, 1));
}

QByteArray keyed(char kind, const QByteArray &data)
{
    return QByteArray(1, kind) + data;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-seedgenerator <corpus directory>\n");
        return 2;
    }
    outputDirectory = QString::fromLocal8Bit(argv[1]);

    write("iatabcbp", "one-leg", boardingPass());
    write("iatabcbp", "two-legs-conditional-security", twoLegPass());

    write("mime", "plain-quoted-printable", mimePlain);
    write("mime", "multipart-related-embedded", mimeMultipart);

    write("html", "jsonld-microdata-dataurl", html);

    write("pdf", "text-link-info", textPdf());
    write("pdf", "gray-image", imagePdf());
    write("pdf", "vector-aztec", vectorPdf());

    const QByteArray pass = boardingPass();
    write("image", "qr", png(pass, BarcodeSymbology::QRCode));
    write("image", "aztec", png(pass, BarcodeSymbology::Aztec));
    write("image", "pdf417", png(pass, BarcodeSymbology::PDF417));
    write("image", "datamatrix", png(pass, BarcodeSymbology::DataMatrix));

    write("plist", "flight-archive", PListBuilder::flightArchive());
    write("plist", "dict-array",
        PListBuilder::bplist({ PListBuilder::dict({ 1, 2 }, { 3, 4 }), PListBuilder::str("key"),
            PListBuilder::str("list"), PListBuilder::array({ 1, 2 }), PListBuilder::uid(1) }));

    write("ical", "events-timezone-alarm", calendar);
    write("har", "two-entries", har);
    write("jsonld", "flight", jsonLd);
    write("jsonld", "foreign-graph", jsonLdForeign);

    write("engine", "bcbp-text", keyed(AnyKind, pass));
    write("engine", "bcbp-typed", keyed(BcbpKind, twoLegPass()));
    write("engine", "mime", keyed(MimeKind, mimeMultipart));
    write("engine", "html", keyed(HtmlKind, html));
    write("engine", "pdf", keyed(PdfKind, textPdf()));
    write("engine", "aztec-png", keyed(PngKind, png(pass, BarcodeSymbology::Aztec)));
    write("engine", "calendar", keyed(CalendarKind, calendar));
    write("engine", "plist", keyed(PListKind, PListBuilder::flightArchive()));
    write("engine", "har", keyed(HarKind, har));
    write("engine", "jsonld", keyed(JsonLdKind, jsonLd));
    return 0;
}
