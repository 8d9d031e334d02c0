// Writes the seed corpora of the fuzz targets into <directory>/<target>/, built by the test-support builders
// and from short hand-written texts. Seeds are kept small: mutations of a small input run fast.
//   fuzz-seedgenerator fuzz/corpus
// With --budgets it writes the hostile ZIP archives of the memory budgets instead, as regression inputs; the
// archive of a million entries is too large to commit and is written at test time (--million <file>).
//   fuzz-seedgenerator --budgets fuzz/regressions
#include "support/barcoderenderer.h"
#include "support/deflate.h"
#include "support/fcbbuilder.h"
#include "support/iatabcbpbuilder.h"
#include "support/pdffixtures.h"
#include "support/pkpassbuilder.h"
#include "support/plistbuilder.h"
#include "support/rawpdfwriter.h"
#include "support/ssbbuilder.h"
#include "support/uic9183builder.h"
#include "support/vdvbuilder.h"

#include "bundle/file.h"
#include "datamodel/jsonlddocument.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <utility>
#include <vector>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Both modes that go through write() set this in main before their first call. Were it still
// empty, the paths would begin at the root folder, for example "/pdf/gray-image". The --million
// mode opens its file itself and leaves this unset.
QString outputDirectory;

void write(const char *target, const char *name, const QByteArray &data)
{
    // mkpath makes missing parents and also succeeds when the folder is already there, so each
    // seed can call it. Its result is not looked at: when the folder could not be made, the open
    // below fails and reports it.
    QDir().mkpath(outputDirectory + QLatin1Char('/') + QLatin1String(target));
    QFile file(outputDirectory + QLatin1Char('/') + QLatin1String(target) + QLatin1Char('/') + QLatin1String(name));
    // WriteOnly truncates, so a second run replaces a seed of the same name. A short write counts
    // as a failure too, and the process ends there; callers therefore need no result to check, and
    // writeBudgets() can simply return 0.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s/%s\n", target, name);
        std::exit(1);
    }
}

// The engine target reads the input kind from the first byte; the values index its table.
enum EngineKind : char {
    // The values have to stay in step with the engine target's table. They fit one byte, because
    // keyed() puts them in front of the data as a single char.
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
    // Bit 5 adds 16.
    UicKind = 0x20,
    // With bit 5 set the low bits count on from 16: 0x21 selects entry 17 and 0x24 entry 20.
    VdvKind = 0x21,
    SsbKind = 0x22,
    ElbKind = 0x23,
    PkPassKind = 0x24,
};

QByteArray boardingPass()
{
    // The builder yields text, while the targets read bytes; Latin-1 gives one byte for each
    // character, so lengths and positions in the pass stay as built. pkPass() turns the same bytes
    // back with fromLatin1.
    return buildIataBcbp(BcbpPass()).toLatin1();
}

QByteArray twoLegPass()
{
    BcbpPass pass;
    // The conditional items come in two kinds: those set here belong to the pass as a whole, those
    // of bcbpRepeatedConditional below belong to one leg. The second leg is appended to the legs
    // the default pass already has.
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

// Header and body use different charsets on purpose of coverage: the subject is a Q-encoded word
// in UTF-8, where "ä" takes two bytes (=C3=A4), and the body is quoted-printable ISO-8859-1, where
// "ü" takes one (=FC). Lines end in a bare LF here, while mailWith() writes CRLF.
const QByteArray mimePlain = "From: Travel Agency <booking@example.com>\n"
                             "To: jane@example.org\n"
                             "Subject: =?UTF-8?Q?Buchungsbest=C3=A4tigung?=\n"
                             "Date: Sat, 13 Jun 2026 10:00:00 +0200\n"
                             "Content-Type: text/plain; charset=iso-8859-1\n"
                             "Content-Transfer-Encoding: quoted-printable\n"
                             "\n"
                             "Flug LH 123 M=FCnchen - Berlin am 14.06.2026 um 08:15\n";

// One multipart sits inside another, with the outer boundary quoted and the inner one not. The
// HTML part refers to the image by "cid:code@x", which has to match that part's Content-ID. The
// last part has two names: "ticket.pdf" in the content type and the percent-encoded "ticket A.pdf"
// in the disposition. A whole message stands between them as a part of its own.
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

// One page carries a reservation in each of two notations, a JSON-LD script and microdata
// attributes, and also an image inside a data: URL and a table cell with a character entity.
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

// The two events differ in their time forms: the first has local times whose TZID names the
// VTIMEZONE block above it, the second has only a date and no end. The doubled backslashes put the
// two characters "\n" and "\," into the file, which are iCalendar escapes and not line ends. The
// alarm is nested in its event, so its END must not close the event.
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

// The second entry leaves out the method and the status and has its body in Base64, while the
// first has plain text. Their timestamps differ as well, with and without milliseconds.
const QByteArray har = "{\"log\":{\"version\":\"1.2\",\"entries\":[{\"startedDateTime\":\"2026-06-13T10:00:00.000Z\","
                       "\"request\":{\"method\":\"GET\",\"url\":\"https://booking.example.com/trip?id=1\"},"
                       "\"response\":{\"status\":200,\"content\":{\"mimeType\":\"text/html\","
                       "\"text\":\"<p>Flight LH 123</p>\"}}},{\"startedDateTime\":\"2026-06-13T10:00:01Z\","
                       "\"request\":{\"url\":\"https://booking.example.com/api\"},\"response\":{\"content\":"
                       "{\"mimeType\":\"application/json\",\"encoding\":\"base64\",\"text\":\"eyJhIjoxfQ==\"}}}]}}";

// The top level has to stay an array: bundle() takes doc.array(), which is empty for an object,
// and its seed would then hold no reservation.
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
    // Both texts stand on the same height, 800, at x 50 and x 300, so they form one line with a
    // wide gap or two columns, depending on how the text is collected.
    page.content = "BT /F1 10 Tf 50 800 Td (Flight LH 123 MUC-TXL 14.06.2026) Tj ET\n"
                   "BT /F1 10 Tf 300 800 Td (Booking ABC123) Tj ET\n";
    // The annotation is added before the page because the page refers to it by object number,
    // which is known only once addObject has returned.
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
    // The image is white, 8 bits for each pixel, so 16 * 16 bytes. The loop blackens the diagonal:
    // pixel i of row i is at i * 17, and the last one, 255, is the final byte of the array.
    QByteArray samples(16 * 16, '\xff');
    for (int i = 0; i < 16; ++i) {
        samples[i * 16 + i] = 0;
    }
    const int image = writer.addImage(16, 16, "/DeviceGray", 8, samples, true);
    RawPdfWriter::Page page;
    // An image is drawn into the unit square; the matrix stretches it to 100 by 100 points with
    // its lower left corner at (50, 600). The name /Im1 has to match the key in the resources
    // below.
    page.content = "q 100 0 0 100 50 600 cm /Im1 Do Q\n";
    page.resources = "/XObject << /Im1 " + QByteArray::number(image) + " 0 R >>";
    writer.addPage(page);
    return writer.write();
}

QByteArray vectorPdf()
{
    RawPdfWriter writer;
    RawPdfWriter::Page page;
    // The barcode is drawn by page content alone. No image object is added, so a reader that looks
    // only at embedded images does not find it.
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
    // The count-and-char constructor is needed because the kind may be 0: QByteArray(1, 0) is one
    // zero byte, where a C string would be empty. The result is one byte longer than the data, for
    // example 0x20 and then the ticket for UicKind.
    return QByteArray(1, kind) + data;
}

QByteArray resource(const QString &name)
{
    // A missing file ends the program as in write(), so callers can use the result without a
    // check.
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(name));
        std::exit(1);
    }
    return file.readAll();
}

// UIC 918.3: a header, an RCT2 layout, flexible content with a reservation, and the vendor records.
QByteArray uicHead()
{
    return uic9183Record("U_HEAD", 1, uic9183HeadContent());
}

QByteArray uicLayoutContent()
{
    // The fields of row 6 lie side by side: the station at column 13 is 20 wide and ends before
    // the next one at 34. The date and time here agree with the reservation in fcbTicket().
    const QByteArray fields = uic9183LayoutField(0, 18, 1, 33, "FAHRKARTE") + uic9183LayoutField(6, 1, 1, 5, "01.06")
        + uic9183LayoutField(6, 7, 1, 5, "08:15") + uic9183LayoutField(6, 13, 1, 20, "Frankfurt(Main)Hbf")
        + uic9183LayoutField(6, 34, 1, 20, "Berlin Hbf") + uic9183LayoutField(6, 66, 1, 1, "2")
        + uic9183LayoutField(3, 52, 1, 19, "Doe/Jane");
    // The 7 is the number of fields joined above and has to follow when one is added or removed.
    return uic9183LayoutContent("RCT2", 7, fields);
}

QByteArray fcbTicket()
{
    // The result is the bare content without a record header. uicTicket() wraps it in a U_FLEX
    // record, while the seed for the "uper" target uses it as it is, because that target puts its
    // own "U_FLEX13" header in front of each input.
    FcbTicket ticket;
    ticket.issuerNum = 1080;
    ticket.issuerPNR = "ABC123";
    ticket.travelers = { { QStringLiteral("Jane"), QStringLiteral("Doe") } };
    FcbReservation reservation;
    reservation.trainNum = 123;
    reservation.departureDate = 2;
    reservation.fromStationNum = 8000105;
    reservation.toStationNum = 8011160;
    reservation.fromName = QStringLiteral("Frankfurt");
    reservation.toName = QStringLiteral("Berlin");
    // Minutes since midnight: 8 * 60 + 15 is 08:15.
    reservation.departureTime = 495;
    reservation.classCode = 1;
    reservation.places = true;
    reservation.coach = "12";
    reservation.placeNum = { 45 };
    reservation.tariffs = { { QStringLiteral("Adult"), QStringLiteral("BahnCard 50"), 7081, {} } };
    FcbOpenTicket open;
    open.returnIncluded = true;
    open.fromStationNum = 8000105;
    open.toStationNum = 8011160;
    // The way back is named by text and the way out by station numbers, so both forms occur in one
    // open ticket. It runs between the same two cities, in reverse.
    open.returnFromName = QStringLiteral("Berlin");
    open.returnToName = QStringLiteral("Frankfurt");
    open.validFromDay = 1;
    // Three different kinds of document follow one another in the content. Since PER is not
    // byte-aligned, the later ones generally start in the middle of a byte, wherever the one
    // before ended.
    ticket.documents = { fcbDocument(reservation), fcbDocument(open), fcbPassDocument() };
    return fcbContent(ticket);
}

QByteArray uicTicket()
{
    Uic9183Message message;
    // The 13 is the record version and agrees with the "U_FLEX13" header that the fuzz target
    // writes for the same content.
    message.payload
        = uicHead() + uic9183Record("U_TLAY", 1, uicLayoutContent()) + uic9183Record("U_FLEX", 13, fcbTicket());
    return buildUic9183(message);
}

QByteArray uicVendorTicket()
{
    // Each S-block is a four-character id, a four-digit length and that many bytes: "S001",
    // "0005", "first", and then "S009", "0006", "1-0-49". Text and length have to be changed
    // together, or the next block is looked for in the wrong place.
    const QByteArray bl = "xx2"
        + QByteArray("01052024"
                     "31052024"
                     "SER0000001")
        + "yy"
        + "S001"
          "0005first"
        + "S009"
          "00061-0-49";
    // Here the id has two characters and the length three digits: "KJ", "005", "Praha" and "OD",
    // "003", "Brn".
    const QByteArray ut = "KJ005Praha"
                          "OD003Brn";
    // The size is given explicitly because zero bytes would end a literal. The whole record
    // content is zero, so what is read from it as a count or a length is zero as well.
    QByteArray vu(80, '\0');
    Uic9183Message message;
    message.version = 2;
    message.payload
        = uicHead() + uic9183Record("0080BL", 3, bl) + uic9183Record("1154UT", 1, ut) + uic9183Record("0080VU", 1, vu);
    return buildUic9183(message);
}

// The text has no separators and its fields are found by position, so one character more or less
// shifts all that follows. The two segments have the same shape, 29 characters of route and 7
// after them, and the second goes back between the stations of the first.
const QByteArray elbTicket = "eH01ABCDEF1234567890"
                             "21"
                             "1SNCF123456AD01004060061065"
                             "FRPNOFRLYS0066011234061012045"
                             "2AB12A1"
                             "FRLYSFRPNO0066025678065011033"
                             "1CD34B2"
                             "0000";

QByteArray ssbVersion1()
{
    // The numbers are packed without a gap: the version takes 4 bits from 0, and the next field 14
    // bits from 4. 1088 fits, since 14 bits reach 16383. ssbVersion2() does the same with another
    // version and size.
    return SsbBuilder(107).number(0, 4, 1).number(4, 14, 1088).data();
}

QByteArray ssbVersion2()
{
    return SsbBuilder(80).number(0, 4, 2).number(4, 14, 1080).data();
}

QByteArray ssbVersion3()
{
    return SsbBuilder::version3(1).data();
}

// VDV and RSP-6 tickets are made with the committed test PKI.
QByteArray vdvTicket()
{
    return testPkiVdvBarcode();
}

QByteArray rsp6Ticket()
{
    // The ticket is the third word of the first line. The split keeps empty parts, so two spaces
    // in a row would move it, and at(2) requires that the line has at least three words. Trimming
    // drops a carriage return left by the split at the line feed.
    const auto line = resource(QStringLiteral(":/testpki/rsp6tickets.txt")).split('\n').first();
    return line.trimmed().split(' ').at(2);
}

// A protobuf message: varint, string, a nested message with a fixed 64-bit and a fixed 32-bit field.
const QByteArray protobuf = QByteArray::fromHex("08960112074f7276616e65"
                                                "1a0e"
                                                "09"
                                                "0102030405060708"
                                                "15"
                                                "01020304"
                                                "2001");

QByteArray pkPass()
{
    // The label "from_label" is a key for the strings file added at the end, where the German text
    // is "Von". The label "To" has no entry there, so one pass covers both a translated label and
    // one that stays as it is.
    auto json = pkPassJson(QStringLiteral("boardingPass"),
        QJsonObject { { QStringLiteral("transitType"), QStringLiteral("PKTransitTypeAir") },
            { QStringLiteral("primaryFields"),
                QJsonArray { pkPassField(QStringLiteral("from"), QStringLiteral("from_label"), QStringLiteral("MUC")),
                    pkPassField(QStringLiteral("to"), QStringLiteral("To"), QStringLiteral("TXL")) } },
            { QStringLiteral("auxiliaryFields"),
                QJsonArray { pkPassField(QStringLiteral("boarding"), QStringLiteral("Boarding"),
                    QStringLiteral("2026-06-14T07:45:00+02:00")) } } });
    json.insert(QStringLiteral("relevantDate"), QStringLiteral("2026-06-14T08:15:00+02:00"));
    json.insert(QStringLiteral("barcodes"),
        QJsonArray { pkPassBarcode(QStringLiteral("Aztec"), QString::fromLatin1(boardingPass())) });
    json.insert(QStringLiteral("locations"),
        QJsonArray { QJsonObject { { QStringLiteral("latitude"), 48.35 }, { QStringLiteral("longitude"), 11.78 } } });
    return buildPkPass(json, { { QStringLiteral("de.lproj/pass.strings"), "\"from_label\" = \"Von\";\n" } });
}

QByteArray eventPass()
{
    // This pass has no strings file and no barcode. bundle() stores the same pass as its embedded
    // one.
    return buildPkPass(pkPassJson(QStringLiteral("eventTicket"),
        QJsonObject { { QStringLiteral("primaryFields"),
            QJsonArray {
                pkPassField(QStringLiteral("event"), QStringLiteral("Event"), QStringLiteral("Concert")) } } }));
}

QByteArray bundle()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the File before the buffer is read, and the buffer is declared
        // first so that it outlives the File. Reading the data earlier could miss what is written
        // on closing.
        File file(&buffer);
        file.open(File::Write);
        const auto doc = QJsonDocument::fromJson(jsonLd);
        for (const auto &value : JsonLdDocument::fromJson(doc.array())) {
            // The id is the same for each turn, which works because jsonLd holds a single
            // reservation. A second one would need an id of its own.
            file.addReservation(QStringLiteral("res-1"), value);
        }
        file.addPass(QStringLiteral("pass.org.example/U0VSMQ"), eventPass());
        const auto info = JsonLdDocument::fromJsonSingular(
            QJsonObject { { QStringLiteral("@type"), QStringLiteral("DigitalDocument") },
                { QStringLiteral("name"), QStringLiteral("ticket.pdf") },
                { QStringLiteral("encodingFormat"), QStringLiteral("application/pdf") } });
        file.addDocument(QStringLiteral("doc-1"), info, "%PDF-1.4\n");
        file.addCustomData(QStringLiteral("org.example.app"), QStringLiteral("settings"), "{\"a\":1}");
        file.close();
    }
    return buffer.data();
}

// Post-processing and calendar mapping: a trip in two legs with a stand-alone station, a hotel, an event.
const QByteArray jsonLdTrip
    = "[{\"@type\":\"TrainReservation\",\"reservationNumber\":\"XYZ\",\"underName\":{\"@type\":\"Person\","
      "\"name\":\"Jane Doe\"},\"reservationFor\":{\"@type\":\"TrainTrip\",\"trainNumber\":\"ICE 123\","
      "\"departureStation\":{\"@type\":\"TrainStation\",\"name\":\"Frankfurt(Main)Hbf\"},"
      "\"departureTime\":\"2026-06-14T08:15:00\",\"arrivalStation\":{\"@type\":\"TrainStation\","
      "\"name\":\"Berlin Hbf\"},\"arrivalTime\":\"2026-06-14T12:20:00+02:00\"},\"reservedTicket\":{\"@type\":"
      "\"Ticket\",\"ticketedSeat\":{\"@type\":\"Seat\",\"seatNumber\":\"45\",\"seatSection\":\"12\"}}},"
      "{\"@type\":\"TrainReservation\",\"reservationNumber\":\"XYZ\",\"reservationFor\":{\"@type\":"
      "\"TrainTrip\",\"trainNumber\":\"ICE 123\",\"departureTime\":\"2026-06-14T08:15:00+02:00\"}},"
      "{\"@type\":\"LodgingReservation\",\"reservationNumber\":\"H1\",\"reservationFor\":{\"@type\":"
      "\"LodgingBusiness\",\"name\":\"Hotel\",\"address\":{\"@type\":\"PostalAddress\",\"addressLocality\":"
      "\"Berlin\",\"addressCountry\":\"Germany\"}},\"checkinTime\":\"2026-06-14T15:00:00+02:00\","
      "\"checkoutTime\":\"2026-06-16T11:00:00+02:00\"},{\"@type\":\"EventReservation\",\"reservationFor\":"
      "{\"@type\":\"Event\",\"name\":\"Concert\",\"startDate\":\"2026-06-15T20:00:00+02:00\",\"location\":"
      "{\"@type\":\"Place\",\"name\":\"Hall\",\"geo\":{\"@type\":\"GeoCoordinates\",\"latitude\":52.5,"
      "\"longitude\":13.4}}}},{\"@type\":\"BusReservation\",\"reservationFor\":{\"@type\":\"BusTrip\","
      "\"busNumber\":\"X9\",\"departureBusStop\":{\"@type\":\"BusStation\",\"name\":\"A\"},"
      "\"departureTime\":\"2026-06-16T12:00:00+02:00\"}},{\"@type\":\"RentalCarReservation\",\"reservationFor\":"
      "{\"@type\":\"RentalCar\",\"name\":\"Car\"},\"pickupTime\":\"2026-06-17T09:00:00+02:00\","
      "\"pickupLocation\":{\"@type\":\"Place\",\"name\":\"Airport\"},\"dropoffTime\":\"2026-06-18T09:00:00+02:00\"}]";

// ZIP archives written byte by byte, so that their headers can say what a ZIP writer never would.
struct ZipMember
{
    // The members are filled by position in the braced lists below (name, data, deflate, stated
    // size), so their order must not change.
    QByteArray name;
    QByteArray data;
    // When false the bytes are stored as they are, with compression method 0.
    bool deflate = true;
    // The uncompressed size the headers state; the real one when negative.
    qint64 statedSize = -1;
};

void put16(QByteArray &out, quint32 v)
{
    // ZIP is little-endian: the low byte goes first and higher bits are cut off, so 0x1234 becomes
    // 34 12. put32 and put64 are built on this, low half first, and 0x04034b50 comes out as "PK"
    // 03 04.
    out += char(v & 0xff);
    out += char((v >> 8) & 0xff);
}
void put32(QByteArray &out, quint32 v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}
void put64(QByteArray &out, quint64 v)
{
    put32(out, quint32(v));
    put32(out, quint32(v >> 32));
}

// @p statedCount overrides the entry count of the end records when not negative. More than 65534 entries
// (stated or real) get the ZIP64 end records.
QByteArray zipArchive(const std::vector<ZipMember> &members, qint64 statedCount = -1)
{
    QByteArray out;
    // The central directory grows beside the archive, one entry for each member, and is appended
    // when all members are written.
    QByteArray directory;
    for (const auto &m : members) {
        // The -15 asks for a raw deflate stream without the zlib header and checksum, which is the
        // form ZIP members have.
        const auto stored = m.deflate ? deflated(m.data, -15, 9) : m.data;
        const quint32 size = quint32(m.statedSize < 0 ? m.data.size() : m.statedSize);
        // This has to be taken before the local header is appended, since the directory entry
        // points to the start of that header.
        const quint32 offset = quint32(out.size());
        // Local and central header share most fields in the same order; the central one has more
        // at the front, before the name, and nothing else differs. Writing both here keeps them in
        // agreement, including a stated size that is not the real one.
        const auto header = [&](QByteArray &to, bool central) {
            put32(to, central ? 0x02014b50 : 0x04034b50);
            if (central) {
                put16(to, 0x031e); // made by: Unix, 3.0
            }
            put16(to, 20);
            put16(to, 0x0800); // UTF-8 names
            put16(to, m.deflate ? 8 : 0);
            put16(to, 0x6000); // 12:00
            // The DOS date counts years from 1980 in the upper 7 bits, then 4 bits of month and 5
            // of day, here 1 June 2026. Being fixed, it does not change the output from one run to
            // the next.
            put16(to, ((2026 - 1980) << 9) | (6 << 5) | 1);
            // Checksum and compressed size describe the real data even when the stated size does
            // not. A reader can still step to the next member, and only the uncompressed size
            // misleads it.
            put32(to, crc32(m.data));
            put32(to, quint32(stored.size()));
            put32(to, size);
            put16(to, quint32(m.name.size()));
            // The extra field is empty.
            put16(to, 0);
            if (central) {
                put16(to, 0);
                put16(to, 0);
                put16(to, 0);
                // Unix file mode in the upper half, a regular file with rw-r--r--. It has this
                // meaning because the "made by" field above says Unix.
                put32(to, 0100644u << 16);
                put32(to, offset);
            }
            to += m.name;
        };
        header(out, false);
        out += stored;
        header(directory, true);
    }
    const quint64 count = statedCount < 0 ? quint64(members.size()) : quint64(statedCount);
    // Taken before the directory is appended, so it is where the directory starts.
    const quint64 directoryOffset = quint64(out.size());
    out += directory;
    // 0xffff in the 16-bit count fields refers the reader to the ZIP64 record, so a count of 65535
    // cannot be written there as a number. That is why 65534 is the last one without ZIP64.
    if (count > 65534) {
        const quint64 recordOffset = quint64(out.size());
        put32(out, 0x06064b50);
        // The record's size without its first 12 bytes, which are the signature and this field: 2
        // + 2 + 4 + 4 and four times 8 are 44.
        put64(out, 44);
        put16(out, 45);
        put16(out, 45);
        put32(out, 0);
        put32(out, 0);
        put64(out, count);
        put64(out, count);
        put64(out, quint64(directory.size()));
        put64(out, directoryOffset);
        // The locator has 20 bytes and must stand directly before the end record, because readers
        // look for it at that distance. It gives the offset of the ZIP64 record just written.
        put32(out, 0x07064b50);
        put32(out, 0);
        put64(out, recordOffset);
        put32(out, 1);
    }
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, count > 65534 ? 0xffff : quint32(count));
    put16(out, count > 65534 ? 0xffff : quint32(count));
    // Size and offset of the directory keep their real values even with ZIP64 records; only the
    // counts are replaced by the marker.
    put32(out, quint32(directory.size()));
    put32(out, quint32(directoryOffset));
    put16(out, 0);
    return out;
}

// jsonInflatingPass() cuts the last character to add another key, so the text has to end with the
// closing brace of the object.
const QByteArray minimalPassJson = "{\"formatVersion\":1,\"passTypeIdentifier\":\"pass.org.example\",\"serialNumber\":"
                                   "\"1\",\"organizationName\":\"Example\",\"description\":\"Pass\",\"generic\":{}}";

// Members whose bytes inflate past what the headers say, or past the member cap of 64 MB.
QByteArray inflatingPass()
{
    // Four different mismatches: pass.json states only its JSON but goes on with 16 MB of spaces,
    // which are still valid JSON; the icon states its 65 MB truthfully, 1 MB above the cap; the
    // logo states 60 MB for 4 bytes, so memory reserved by the header would be wasted; the strings
    // file states 10 bytes and holds 8 MB of quotes.
    return zipArchive({
        { "pass.json", minimalPassJson + QByteArray(16 * 1024 * 1024, ' '), true, minimalPassJson.size() },
        { "icon.png", QByteArray(65 * 1024 * 1024, '\0'), true, -1 },
        { "logo.png", "tiny", true, 60 * 1024 * 1024 },
        { "en.lproj/pass.strings", QByteArray(8 * 1024 * 1024, '"'), true, 10 },
    });
}

QByteArray inflatingBundle()
{
    // The first member's JSON array has 19 bytes, so a reader that stops at the stated 21 still
    // gets it whole. The metadata is only 1 MB and honestly stated, but it opens a million arrays
    // without closing one, which strains the nesting depth of a parser and not its memory limit
    // for members.
    return zipArchive({
        { "reservations/a.json", "[{\"@type\":\"Event\"}]" + QByteArray(16 * 1024 * 1024, ' '), true, 21 },
        { "reservations/b.json", QByteArray(65 * 1024 * 1024, ' '), true, -1 },
        { "passes/pass.org.example/MQ.pkpass", "tiny", true, 60 * 1024 * 1024 },
        { "documents/d/meta.json", QByteArray(1024 * 1024, '['), true, -1 },
    });
}

// Names that leave the archive's folder, or name the same member in other spellings.
QByteArray escapingNames(bool bundle)
{
    // No member is named exactly like the target. A reader that finds it has therefore normalised
    // one of the names or cut one off.
    std::vector<ZipMember> members;
    const QByteArray target = bundle ? "reservations/x.json" : "pass.json";
    const QByteArray content = bundle ? "[{\"@type\":\"Event\",\"name\":\"escaped\"}]" : minimalPassJson;
    for (const QByteArray prefix :
        { "../", "../../../../tmp/", "/", "./", "a/../", "a/../../", "\\", "..\\", "reservations/../", "C:/", "a//" }) {
        members.push_back({ prefix + target, content, true, -1 });
    }
    // The zero byte is added as an array of size 1, since it would end a literal. The header's
    // name length counts it and the "x" after it, while code that treats the name as a C string
    // sees just the target.
    members.push_back({ target + QByteArray(1, '\0') + "x", content, false, -1 });
    members.push_back({ target + "/../" + target, content, false, -1 });
    members.push_back({ "..", content, false, -1 });
    return zipArchive(members);
}

// An archive in an archive in an archive, each level of zeros deflated: the innermost member inflates to
// 60 MB, just under the member cap, and stands where the pass or the bundle expects its files.
QByteArray nestedArchive(const QByteArray &outerName, const QByteArray &innerName)
{
    const auto inner = zipArchive({ { innerName, QByteArray(60 * 1024 * 1024, '\0'), true, -1 } });
    // The inner archive is in here twice: deflated under the name a reader expects, and stored as
    // "inner.zip".
    const auto middle = zipArchive({ { innerName, inner, true, -1 }, { "inner.zip", inner, false, -1 } });
    // When the outer name is "pass.json" too, the archive has two members of that name, the nested
    // archive first and the valid pass second. Which one counts is then up to the reader.
    return zipArchive({ { outerName, middle, true, -1 }, { "pass.json", minimalPassJson, true, -1 } });
}

// A million empty members and a pass.json.
QByteArray millionEntries()
{
    std::vector<ZipMember> members;
    members.reserve(1'000'000);
    for (int i = 0; i < 1'000'000; ++i) {
        // Numbers in base 36 give distinct names of at most four characters (999999 is "lflr"), so
        // an entry costs about 84 bytes in its two headers and the file comes to some 84 MB.
        members.push_back({ QByteArray::number(i, 36), QByteArray(), false, -1 });
    }
    // The pass comes last, so a reader that walks the directory in order meets the million other
    // entries first. None of them can have the same name, as base 36 has no dot.
    members.push_back({ "pass.json", minimalPassJson, false, -1 });
    return zipArchive(members);
}

// An end record with a ZIP64 locator in front of it, 42 bytes in all: the locator's record offset is
// 0x4141414141414141, far past the end.
const QByteArray zip64LocatorTail
    = QByteArray::fromHex("504b060700000000414141414141414101000000504b0506000000000000000000000000000000000000");

// JSON that inflates to 60 MB from some 60 kB, far above the input limit; Qt's parser takes some
// 30 bytes for each byte of "[0],".
QByteArray nestedZeros(int count)
{
    QByteArray out;
    // Reserving up front avoids growing, and copying, an array of tens of megabytes again and
    // again.
    out.reserve(count * 4 + 2);
    out += '[';
    for (int i = 0; i < count; ++i) {
        out += "[0],";
    }
    // The last zero follows the comma left by the loop, so the text is valid JSON: a count of 2
    // gives "[[0],[0],0]". The length is four times the count plus 3, or 60,000,003 bytes for 15
    // million.
    out += "0]";
    return out;
}

QByteArray jsonInflatingPass()
{
    auto json = minimalPassJson;
    // The closing brace is removed so that the key "x" can be added, and is put back after the
    // array. The pass stays valid JSON, with its required keys in front of the large one.
    json.chop(1);
    return zipArchive({ { "pass.json", json + ",\"x\":" + nestedZeros(15'000'000) + '}', true, -1 },
        { "icon.png", "tiny", true, -1 } });
}

QByteArray jsonInflatingBundle()
{
    const auto zeros = nestedZeros(15'000'000);
    // Two members carry the same 60 MB, each below the member cap, so reading both needs a limit
    // on the total and not only on each member.
    return zipArchive({ { "reservations/r.json", zeros, true, -1 },
        { "documents/d/meta.json", "{\"@type\":\"DigitalDocument\",\"name\":\"t.pdf\",\"x\":" + zeros + '}', true, -1 },
        { "documents/d/t.pdf", "%PDF", true, -1 } });
}

// A mail with each attachment in Base64 under its MIME type.
QByteArray mailWith(const std::vector<std::pair<QByteArray, QByteArray>> &attachments)
{
    QByteArray out = "From: booking@example.com\r\nDate: Sat, 13 Jun 2026 10:00:00 +0200\r\nSubject: passes\r\n"
                     "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
                     "--b\r\nContent-Type: text/plain\r\n\r\nYour passes.\r\n";
    int i = 0;
    for (const auto &[type, data] : attachments) {
        // The files are named p0, p1 and so on, so that attachments of the same type remain
        // distinct.
        out += "--b\r\nContent-Type: " + type + "\r\nContent-Transfer-Encoding: base64\r\n"
            + "Content-Disposition: attachment; filename=\"p" + QByteArray::number(i++) + "\"\r\n\r\n";
        const auto base64 = data.toBase64();
        // MIME limits an encoded line to 76 characters. 100 bytes of data are 136 characters and
        // make lines of 76 and 60; empty data make none. The one-letter boundary cannot occur in
        // these lines, because standard Base64 has no "-".
        for (int pos = 0; pos < base64.size(); pos += 76) {
            out += base64.mid(pos, 76) + "\r\n";
        }
    }
    return out + "--b--\r\n";
}

int writeBudgets()
{
    write("pkpass", "zip64-locator-in-42-bytes", zip64LocatorTail);
    write("bundle", "zip64-locator-in-42-bytes", zip64LocatorTail);
    // The same bytes are attached twice, once declared as a pass and once without a specific type,
    // so that both the declared type and the detection by content lead to them.
    write("engine", "mime-zip64-locator-in-42-bytes",
        keyed(MimeKind,
            mailWith({ { "application/vnd.apple.pkpass", zip64LocatorTail },
                { "application/octet-stream", zip64LocatorTail } })));
    // Building this takes a 60 MB text and its compression, so the result is kept for the two
    // seeds that use it.
    const auto jsonPass = jsonInflatingPass();
    write("pkpass", "pass-json-inflating-to-60-mb", jsonPass);
    write("bundle", "json-members-inflating-to-60-mb", jsonInflatingBundle());
    // Eight copies of one pass: each stays below the cap of a member, but together they inflate to
    // about 480 MB.
    write("engine", "mime-passes-inflating-to-60-mb",
        keyed(MimeKind,
            mailWith(std::vector<std::pair<QByteArray, QByteArray>>(8, { "application/vnd.apple.pkpass", jsonPass }))));
    write("pkpass", "zip-inflating-past-stated-size-and-cap", inflatingPass());
    write("pkpass", "zip-names-escaping", escapingNames(false));
    write("pkpass", "zip-in-zip-in-zip", nestedArchive("pass.json", "pass.json"));
    // The stated count goes into the end records only, and being above 65534 it brings in the
    // ZIP64 ones. The directory itself has two entries.
    write("pkpass", "zip-claims-million-entries",
        zipArchive({ { "pass.json", minimalPassJson, true, -1 }, { "a", "b", false, -1 } }, 1'000'000));
    write("bundle", "zip-inflating-past-stated-size-and-cap", inflatingBundle());
    write("bundle", "zip-names-escaping", escapingNames(true));
    // In a bundle the outer name is where a pass is expected, and the inner levels are named like
    // the main file of a pass, so the nesting is followed from bundle to pass.
    write("bundle", "zip-in-zip-in-zip", nestedArchive("passes/pass.org.example/MQ.pkpass", "pass.json"));
    write("engine", "pkpass-zip-in-zip-in-zip", keyed(PkPassKind, nestedArchive("pass.json", "pass.json")));
    write("engine", "pkpass-zip-inflating", keyed(PkPassKind, inflatingPass()));
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    // Qt takes the options it knows, such as -platform, out of argc and argv. The counts below are
    // tested afterwards and so see only the program's own arguments.
    QGuiApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--budgets") == 0) {
        outputDirectory = QString::fromLocal8Bit(argv[2]);
        return writeBudgets();
    }
    if (argc == 3 && qstrcmp(argv[1], "--million") == 0) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        // The archive is built in memory in full and written in one go; a failed open or a short
        // write gives exit code 1.
        const auto data = millionEntries();
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr,
            "usage: fuzz-seedgenerator <corpus directory> | --budgets <regression directory> | "
            "--million <file>\n");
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

    // The same pass is used for the four symbologies and for the engine seeds, so these differ
    // only in how the text is wrapped.
    const QByteArray pass = boardingPass();
    write("image", "qr", png(pass, BarcodeSymbology::QRCode));
    write("image", "aztec", png(pass, BarcodeSymbology::Aztec));
    write("image", "pdf417", png(pass, BarcodeSymbology::PDF417));
    write("image", "datamatrix", png(pass, BarcodeSymbology::DataMatrix));

    write("plist", "flight-archive", PListBuilder::flightArchive());
    // The objects refer to one another by their position in this list, counted from 0. The
    // dictionary is object 0; its keys are objects 1 and 2 ("key" and "list") and its values
    // objects 3 and 4, the array of both strings and a UID. Inserting an object shifts all later
    // references.
    write("plist", "dict-array",
        PListBuilder::bplist({ PListBuilder::dict({ 1, 2 }, { 3, 4 }), PListBuilder::str("key"),
            PListBuilder::str("list"), PListBuilder::array({ 1, 2 }), PListBuilder::uid(1) }));

    write("ical", "events-timezone-alarm", calendar);
    write("har", "two-entries", har);
    write("jsonld", "flight", jsonLd);
    write("jsonld", "foreign-graph", jsonLdForeign);

    // The same kind of content comes once without a stated type, so the engine has to recognise
    // it, and in the next seed with its type given.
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

    const auto uic = uicTicket();
    write("uic9183", "head-rct2-flex", uic);
    write("uic9183", "vendor-records", uicVendorTicket());
    write("uper", "flex-reservation-open-pass", fcbTicket());
    write("rct2", "layout", uicLayoutContent());
    write("era", "ssb-v1", ssbVersion1());
    write("era", "ssb-v2", ssbVersion2());
    write("era", "ssb-v3", ssbVersion3());
    write("era", "elb-two-segments", elbTicket);
    const auto vdv = vdvTicket();
    write("vdv", "signed-ticket", vdv);
    write("rsp6", "ticket", rsp6Ticket());
    write("rsp6", "protobuf", protobuf);
    const auto walletPass = pkPass();
    write("pkpass", "boarding-pass-localized", walletPass);
    write("pkpass", "event-ticket", eventPass());
    write("postprocess", "flight", keyed(0, jsonLd));
    // The two documents are separated by a newline, and neither contains one itself, so the input
    // can be split there into the two batches.
    write("postprocess", "trip-two-batches", keyed(1, jsonLdTrip.left(jsonLdTrip.size() - 1) + "]\n" + jsonLdForeign));
    write("calendar", "trip", keyed(0, jsonLdTrip));
    write("calendar", "flight-postprocessed", keyed(1, jsonLd));
    write("bundle", "reservation-pass-document-custom", bundle());

    // These reuse the inputs of the single-format targets above with a kind byte in front, so the
    // engine reaches the same readers through its own dispatch.
    write("engine", "uic9183", keyed(UicKind, uic));
    write("engine", "vdv", keyed(VdvKind, vdv));
    write("engine", "ssb", keyed(SsbKind, ssbVersion3()));
    write("engine", "elb", keyed(ElbKind, elbTicket));
    write("engine", "pkpass", keyed(PkPassKind, walletPass));
    return 0;
}
