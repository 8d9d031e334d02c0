// Scripts on plain-text mails, calendar events, recorded web responses and repairs of structured data.

#include "scriptfixture.h"

#include "support/barcoderenderer.h"
#include "support/fcbbuilder.h"
#include "support/iatabcbpbuilder.h"
#include "support/ticketpdfbuilder.h"
#include "support/uic9183builder.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

using namespace Orvane::Test;

namespace {

// A single-part mail; the body's lines end in CRLF as on the wire.
QByteArray textMail(const QByteArray &from, const QString &body, const QByteArray &extraHeaders = {})
{
    // Plain line feeds are written in the source and become CRLF here in one pass. A body that
    // already held CRLF would come out as CR CR LF, so callers pass bare line feeds.
    auto text = body.toUtf8();
    text.replace("\n", "\r\n");
    // The extra headers go in as they stand, between Date and MIME-Version. A caller must
    // therefore end each one with its own CRLF, as the Message-ID fixture does; without it the
    // MIME-Version header would run into the same line. The body is sent as 8bit because several
    // mails hold umlauts or Czech letters in UTF-8.
    return "From: " + from + "\r\nTo: traveller@example.org\r\nSubject: Your booking\r\n"
        + "Date: Fri, 01 May 2026 10:00:00 +0000\r\n" + extraHeaders + "MIME-Version: 1.0\r\n"
        + "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n" + text;
}

// One part of a multipart mail. The fixtures fill it by position, as in { "text/html", html, {} },
// so the order of the fields must stay as it is.
struct MimePart
{
    // The bare media type, with no parameters and no closing semicolon: multipartMail() appends
    // either the name or the charset to it.
    QByteArray contentType;
    QByteArray body;
    // Empty for a part that is shown as mail text. A name turns the part into an attachment and
    // also switches its transfer encoding.
    QByteArray fileName;
};

// A multipart/mixed mail; binary parts go as Base64.
QByteArray multipartMail(const QByteArray &from, const std::vector<MimePart> &parts)
{
    // The boundary is fixed, so no part sent as plain text may hold a line starting with --PART.
    // Such a line would end the part early.
    QByteArray mail = "From: " + from + "\r\nTo: traveller@example.org\r\nSubject: Your booking\r\n"
        + "Date: Fri, 01 May 2026 10:00:00 +0000\r\nMIME-Version: 1.0\r\n"
        + "Content-Type: multipart/mixed; boundary=\"PART\"\r\n\r\n";
    for (const auto &part : parts) {
        mail += "--PART\r\nContent-Type: " + part.contentType;
        // The file name, not the media type, decides the form of a part. The text/calendar part of
        // noqMail() is named invite.ics and so goes out as Base64, although it is text. The Base64
        // is one unwrapped line.
        if (!part.fileName.isEmpty()) {
            mail += "; name=\"" + part.fileName + "\"\r\nContent-Disposition: attachment; filename=\"" + part.fileName
                + "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" + part.body.toBase64() + "\r\n";
        } else {
            // The body is copied as it is, with no change to its line ends, and is declared as
            // UTF-8.
            mail += "; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n" + part.body + "\r\n";
        }
    }
    // The closing delimiter has two more dashes than the ones between parts; it tells a mail
    // parser that no further part follows.
    return mail + "--PART--\r\n";
}

// An HTML page whose only content is one JSON-LD block.
QByteArray jsonLdHtml(const QJsonValue &jsonLd)
{
    // QJsonDocument has separate constructors for arrays and objects, hence the choice. A value
    // that is neither would turn into an empty object here, since toObject() falls back to one.
    const auto json = jsonLd.isArray() ? QJsonDocument(jsonLd.toArray()) : QJsonDocument(jsonLd.toObject());
    // The JSON is put into the script element without HTML escaping, so a string in it must not
    // contain a closing script tag. hotelportalPage() searches for the paragraph written here and
    // swaps it for its own, so the two texts have to change together.
    return "<html><head><script type=\"application/ld+json\">" + json.toJson(QJsonDocument::Compact)
        + "</script></head><body><p>Your booking</p></body></html>";
}

// A calendar of one event; @p properties are the event's lines, folded as they stand.
QByteArray calendar(const QString &properties, const QByteArray &productId = "-//Example//Booking//EN")
{
    // Properties are separated by plain line feeds, and the last one has none, because the line
    // end before END:VEVENT is added below. Values that went through icalText() hold a backslash
    // and an n instead of a line feed, so this replacement does not tear them apart.
    auto lines = properties.toUtf8();
    lines.replace("\n", "\r\n");
    // Europe/London and Europe/Paris are the zones defined here, and a TZID in a fixture's event
    // should name one of them. The rules switch on the last Sundays of March and October, so the
    // June events lie in summer time: 09:30 in London is 08:30 UTC, and 09:30 in Paris is 07:30
    // UTC. DTSTAMP is a constant, which keeps the input the same on each run.
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:" + productId + "\r\n"
        + "BEGIN:VTIMEZONE\r\nTZID:Europe/London\r\n"
          "BEGIN:STANDARD\r\nDTSTART:19701025T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
          "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0000\r\nTZNAME:GMT\r\nEND:STANDARD\r\n"
          "BEGIN:DAYLIGHT\r\nDTSTART:19700329T010000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
          "TZOFFSETFROM:+0000\r\nTZOFFSETTO:+0100\r\nTZNAME:BST\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n"
          "BEGIN:VTIMEZONE\r\nTZID:Europe/Paris\r\n"
          "BEGIN:STANDARD\r\nDTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
          "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nEND:STANDARD\r\n"
          "BEGIN:DAYLIGHT\r\nDTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
          "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n"
          "BEGIN:VEVENT\r\nDTSTAMP:20260501T100000Z\r\n"
        + lines + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// An iCalendar TEXT value: backslashes, commas, semicolons and line breaks escaped.
QString icalText(QString text)
{
    // Backslashes must be doubled first. The later steps add backslashes of their own, and
    // doubling afterwards would spoil them: "a,b" has to become "a\,b", not "a\\,b".
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char(','), QLatin1String("\\,"));
    text.replace(QLatin1Char(';'), QLatin1String("\\;"));
    // The line break becomes two ordinary characters, so a text of several lines stays within one
    // property line.
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

// A HAR archive of one response, the body Base64 encoded.
QByteArray harArchive(const QString &url, const QByteArray &body)
{
    // A single recorded exchange. The address is stored with the request and the body with the
    // response, so fixtures can offer the same body under another address, as the two SNCF trip
    // lists do.
    const QJsonObject entry {
        { QStringLiteral("startedDateTime"), QStringLiteral("2026-05-02T09:15:00.000+02:00") },
        { QStringLiteral("request"),
            QJsonObject { { QStringLiteral("method"), QStringLiteral("GET") }, { QStringLiteral("url"), url } } },
        { QStringLiteral("response"),
            QJsonObject { { QStringLiteral("status"), 200 },
                { QStringLiteral("content"),
                    QJsonObject { { QStringLiteral("text"), QString::fromLatin1(body.toBase64()) },
                        { QStringLiteral("encoding"), QStringLiteral("base64") } } } } },
    };
    // HAR keeps its exchanges in an array under log, so the one entry is still wrapped in a list.
    const QJsonObject log { { QStringLiteral("version"), QStringLiteral("1.2") },
        { QStringLiteral("entries"), QJsonArray { entry } } };
    return QJsonDocument(QJsonObject { { QStringLiteral("log"), log } }).toJson();
}

// A boarding pass that only the thorough scan of the whole image finds: the code sits in a strip too wide for
// the quick scan of a picture that is a barcode alone.
QByteArray wideImageWithBarcode()
{
    // The pass has default values, and the code carries the same content wherever BcbpPass() is
    // used unchanged, as in the PDF of trainlineMail().
    const auto code = renderBarcode(buildIataBcbp(BcbpPass()), BarcodeSymbology::QRCode);
    // The 80 extra pixels of height leave 40 above and 40 below the code, which is drawn at y =
    // 40. At x = 900 there is a wide white area to its left. The width of 2100 is what gives the
    // image the strip shape, so making it narrower could defeat the purpose of the fixtures that
    // use it.
    QImage image(2100, code.height() + 80, QImage::Format_RGB32);
    // A new QImage has undefined pixels. Without the fill the margins would hold random content,
    // and the code would lack a clean white surround.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(900, 40, code);
    // Painting is finished explicitly before the pixels are encoded as PNG.
    painter.end();
    return toPng(image);
}

// Builds a rental confirmation from blocks that can be left out. The heading "Return" is always
// written, so with withDropOff false it is followed directly by the blank line and then, if asked
// for, the vehicle. That gives a mail which looks complete except for the place and time of
// return.
QString hertzMail(bool withVehicle, bool withDropOff = true)
{
    // Pick-up and return use the same four labels, City, Location, Address and Date/Time, so just
    // the headings Renting and Return tell the blocks apart. The blank before the line end after
    // the reservation number belongs to the input, as does the one after the vehicle; an editor
    // that trims them inside the literal would change the test.
    auto text = QStringLiteral("Thank you for your reservation.\n"
                               "Your reservation number is K1234567890-DE \n"
                               "Customer Name: Erika Mustermann\n"
                               "\n"
                               "Renting\n"
                               "City: Berlin\n"
                               "Location: Berlin Hauptbahnhof\n"
                               "Address: Europaplatz 1\n"
                               "Date/Time: Mon 15 Jun 2026 09:30 AM\n"
                               "\n"
                               "Return\n");
    // The return differs from the pick-up in city and day, and its time is in the afternoon: 05:45
    // PM is 17:45, while the pick-up's 09:30 AM stays 09:30. Mixing up the blocks or dropping the
    // PM would therefore show.
    if (withDropOff) {
        text += QStringLiteral("City: Hamburg\n"
                               "Location: Hamburg Airport\n"
                               "Address: Flughafenstrasse 1-3\n"
                               "Date/Time: Fri 19 Jun 2026 05:45 PM\n");
    }
    text += QLatin1Char('\n');
    if (withVehicle) {
        text += QStringLiteral("Vehicle: Volkswagen Golf or similar \n\nWe look forward to serving you.\n");
    }
    return text;
}

// An itinerary of two connecting flights on one day, used once with an Amadeus sender and once
// with a neutral one, so that the body is the same in both cases.
QString amadeusMail()
{
    // The year stands on the flight line alone; departure and arrival lines give just day, month
    // and time. The first flight lands in Munich at 08:10 and the second leaves there at 09:40.
    // The number LH 0123 has a leading zero, which the calendar event for the same flight writes
    // as LH 123 in its description.
    return QStringLiteral("ELECTRONIC TICKET ITINERARY\n"
                          "BOOKING REF: X7QPLM\n"
                          "\n"
                          "FLIGHT LH 0123 - LUFTHANSA                 MON 15 JUNE 2026\n"
                          "DEPARTURE: BERLIN BRANDENBURG - 15 JUN 07:05\n"
                          "ARRIVAL:   MUNICH - 15 JUN 08:10\n"
                          "\n"
                          "FLIGHT LH 2472 - LUFTHANSA                 MON 15 JUNE 2026\n"
                          "DEPARTURE: MUNICH - 15 JUN 09:40\n"
                          "ARRIVAL:   LONDON HEATHROW - 15 JUN 10:55\n");
}

// Takes start and end as whole property lines, not as times, so that a fixture can choose between
// a zone, UTC and a floating time. The description is passed unescaped and is escaped here.
QByteArray gwrEvent(const QString &start, const QString &end, const QString &description)
{
    // Start and end come without a line feed of their own; the ones around them are added here.
    // The description is last because calendar() ends that line itself.
    return calendar(QStringLiteral("UID:20260615-7Q2K@tickets.gwr.com\nSUMMARY:Train to Penzance\n") + start
        + QLatin1Char('\n') + end + QStringLiteral("\nDESCRIPTION:") + icalText(description));
}

// An event whose place is the one thing that varies. The location comes in as plain text, so "Tech
// Hub (1 Example Street, London, GB)" is written with a backslash before each of its two commas.
QByteArray meetupEvent(const QString &location)
{
    // Just the location runs through icalText(). The semicolon in GEO separates latitude and
    // longitude and must stay bare, and escaping the whole block would also destroy the line feeds
    // between the properties.
    return calendar(QStringLiteral("UID:event_312345678@meetup.com\nSUMMARY:Qt and C++ evening\n"
                                   "DTSTART;TZID=Europe/London:20260618T183000\n"
                                   "DTEND;TZID=Europe/London:20260618T210000\n"
                                   "GEO:51.507;-0.128\n"
                                   "URL:https://www.meetup.com/qt-london/events/312345678/\n"
                                   "DESCRIPTION:Talks and pizza.\nLOCATION:")
        + icalText(location));
}

// The name is taken over unchanged, including a suffix such as "(FlixTrain)", which is how the
// fixtures mark a stop as a railway station.
QJsonObject busStop(const QString &name)
{
    return { { QStringLiteral("@type"), QStringLiteral("BusStop") }, { QStringLiteral("name"), name } };
}

// Builds a mail whose data always claims a bus trip, whatever the stops are called. The stops and
// the ticket token are the caller's, while number, operator and times are fixed, so a difference
// between two results comes from those three arguments.
QByteArray flixbusMail(const QString &from, const QString &to, const QString &token)
{
    // Both times carry the offset +02:00, so the trip from 08:30 to 12:05 lasts 3 hours 35 minutes
    // without any zone having to be looked up.
    const QJsonObject res {
        { QStringLiteral("@context"), QStringLiteral("http://schema.org") },
        { QStringLiteral("@type"), QStringLiteral("BusReservation") },
        { QStringLiteral("reservationNumber"), QStringLiteral("3012345678") },
        { QStringLiteral("reservedTicket"),
            QJsonObject {
                { QStringLiteral("@type"), QStringLiteral("Ticket") }, { QStringLiteral("ticketToken"), token } } },
        { QStringLiteral("reservationFor"),
            QJsonObject { { QStringLiteral("@type"), QStringLiteral("BusTrip") },
                { QStringLiteral("busNumber"), QStringLiteral("FLX 1244") },
                { QStringLiteral("busCompany"),
                    QJsonObject { { QStringLiteral("@type"), QStringLiteral("Organization") },
                        { QStringLiteral("name"), QStringLiteral("Flix SE") } } },
                { QStringLiteral("departureBusStop"), busStop(from) },
                { QStringLiteral("departureTime"), QStringLiteral("2026-06-15T08:30:00+02:00") },
                { QStringLiteral("arrivalBusStop"), busStop(to) },
                { QStringLiteral("arrivalTime"), QStringLiteral("2026-06-15T12:05:00+02:00") } } },
    };
    // The empty file name makes the page an inline HTML part, not an attachment.
    return multipartMail("FlixBus <noreply@booking.example.net>", { { "text/html", jsonLdHtml(res), {} } });
}

// One train reservation, with or without a PDF next to it. The structured data is identical in
// both mails, so the attachment is what makes the difference between them.
QByteArray trainlineMail(bool withPdf)
{
    // The ticket token here is a fixed text that does not match the content of the barcode in the
    // PDF, which is built from a default boarding pass.
    const QJsonObject res {
        { QStringLiteral("@context"), QStringLiteral("http://schema.org") },
        { QStringLiteral("@type"), QStringLiteral("TrainReservation") },
        { QStringLiteral("reservationNumber"), QStringLiteral("TL9Q2X") },
        { QStringLiteral("reservedTicket"),
            QJsonObject { { QStringLiteral("@type"), QStringLiteral("Ticket") },
                { QStringLiteral("ticketToken"), QStringLiteral("AZTECCODE:i0CVQWE123") } } },
        { QStringLiteral("reservationFor"),
            QJsonObject { { QStringLiteral("@type"), QStringLiteral("TrainTrip") },
                { QStringLiteral("trainNumber"), QStringLiteral("6607") },
                { QStringLiteral("departureStation"),
                    QJsonObject { { QStringLiteral("@type"), QStringLiteral("TrainStation") },
                        { QStringLiteral("name"), QStringLiteral("Paris Gare de Lyon") } } },
                { QStringLiteral("departureTime"), QStringLiteral("2026-06-15T08:30:00+02:00") },
                { QStringLiteral("arrivalStation"),
                    QJsonObject { { QStringLiteral("@type"), QStringLiteral("TrainStation") },
                        { QStringLiteral("name"), QStringLiteral("Lyon Part-Dieu") } } },
                { QStringLiteral("arrivalTime"), QStringLiteral("2026-06-15T10:26:00+02:00") } } },
    };
    std::vector<MimePart> parts { { "text/html", jsonLdHtml(res), {} } };
    // The PDF follows the HTML part and is named, so it goes out as a Base64 attachment. Its page
    // holds a line of text and an Aztec code 150 units wide and high.
    if (withPdf) {
        TicketPdfPage page;
        page.text(50, 60, QStringLiteral("Boarding pass"));
        page.image(50, 100, 150, 150, renderBarcode(buildIataBcbp(BcbpPass()), BarcodeSymbology::Aztec));
        parts.push_back({ "application/pdf", ticketPdf({ page }), "ticket.pdf" });
    }
    return multipartMail("Trainline <auto-confirm@info.thetrainline.com>", parts);
}

// Returns the raw bytes of a signed-container style ticket code for the same ICE journey that
// dbTicketXml() describes in XML. The two have to agree on train 1234, stations 8000261 and
// 8000105, and the times, so a change to one needs the same change in the other.
QByteArray uicBarcode()
{
    FcbReservation r;
    r.trainNum = 1234;
    r.serviceBrandAbr = QStringLiteral("ICE");
    r.fromStationNum = 8000261;
    r.toStationNum = 8000105;
    r.fromName = QStringLiteral("München Hbf");
    r.toName = QStringLiteral("Frankfurt(Main)Hbf");
    // The departure date is counted in days from the day of issue, so 0 means the same day. Times
    // are minutes since midnight: 600 is 10:00 and 800 is 13 x 60 + 20, that is 13:20, as in the
    // XML.
    r.departureDate = 0;
    r.departureTime = 600;
    r.arrivalTime = 800;
    r.classCode = 2;
    FcbTicket t;
    t.issuingTime = 600;
    t.issuingYear = 2026;
    // The day of issue is the day of the year. January to May 2026 have 31 + 28 + 31 + 30 + 31 =
    // 151 days, so day 166 is 15 June, the travel date of the XML.
    t.issuingDay = 166;
    t.issuerNum = 1184;
    t.issuerPNR = "Q7PNR";
    t.travelers = { { QStringLiteral("Erika"), QStringLiteral("Mustermann") } };
    // The reservation is encoded at this point, so its values must be set before; the same goes
    // for the ticket, which is encoded when the payload is built below.
    t.documents.push_back(fcbDocument(r));
    Uic9183Message m;
    // The same company number as the ticket's issuer, here as text and there as a number.
    m.signerCompanyCode = "1184";
    m.payload = uic9183Record("U_FLEX", 13, fcbContent(t));
    return buildUic9183(m);
}

// Builds the order document for a rail ticket. The count sets how many ticket numbers are listed,
// and the flag chooses between two ways of storing the barcode; the journey itself does not
// change.
QByteArray dbTicketXml(int ticketCount, bool namedBarcode)
{
    QByteArray tickets;
    // Numbers count up from 765432100, so an order of two holds 765432100 and 765432101. The first
    // one is also the order number in the address of the HAR fixtures.
    for (int i = 0; i < ticketCount; ++i) {
        tickets += "<tck><mtk><ot_nr_hin>" + QByteArray::number(765432100 + i) + "</ot_nr_hin></mtk></tck>";
    }
    // In the named form the Base64 text is not alone: 22 filler characters and a blank stand
    // before it, so it starts at index 23, and another blank follows it.
    const auto code = QByteArray(22, 'X') + " " + uicBarcode().toBase64() + " ";
    // The named form puts an unrelated footer entry before the barcode, so taking the first entry
    // would give the wrong one. The other form has a single entry called img, which holds the bare
    // Base64 text with no filler.
    const QByteArray ht = namedBarcode ? "<ht name=\"footer\">-</ht><ht name=\"barcode\">" + code + "</ht>"
                                       : "<ht name=\"img\">" + uicBarcode().toBase64() + "</ht>";
    // The dt attribute gives the day with a time of midnight, and the real time stands in t, so
    // the two must be combined: 2026-06-15 and 10:00. The second leg is a bus with no number in
    // its name and with empty platform elements. Reservations refer to a leg by repeating its tn
    // value; the ICE has named coach and seat values, while the bus has just the text "Pl. 7".
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rqorderdetails><order>"
           "<schedulelist><out><trainlist>"
           "<train tn=\"ICE 1234\"><gat>ICE</gat>"
           "<dep dt=\"2026-06-15T00:00:00\" t=\"10:00\"><n>München Hbf</n><nr>8000261</nr><plz>80335</plz>"
           "<x>11558339</x><y>48140229</y><ptf>21</ptf></dep>"
           "<arr dt=\"2026-06-15T00:00:00\" t=\"13:20\"><n>Frankfurt(Main)Hbf</n><nr>8000105</nr><plz>60329</plz>"
           "<x>8663785</x><y>50107149</y><ptf>7</ptf></arr></train>"
           "<train tn=\"Bus SEV\"><gat>Bus</gat>"
           "<dep dt=\"2026-06-15T00:00:00\" t=\"13:40\"><n>Frankfurt(Main)Hbf</n><nr>8000105</nr><plz>60329</plz>"
           "<x>8663785</x><y>50107149</y><ptf></ptf></dep>"
           "<arr dt=\"2026-06-15T00:00:00\" t=\"14:25\"><n>Mainz Hbf</n><nr>8000240</nr><plz>55116</plz>"
           "<x>8258723</x><y>50001112</y><ptf></ptf></arr></train>"
           "</trainlist></out></schedulelist>"
           "<reslist><res tn=\"ICE 1234\"><nvplist><nvp name=\"wagennummer\">12</nvp>"
           "<nvp name=\"plaetze2\">45</nvp></nvplist><txt>Wg. 12, Pl. 45</txt></res>"
           "<res tn=\"Bus SEV\"><txt>Pl. 7</txt></res></reslist>"
           "<tcklist>"
        + tickets + "</tcklist><htdata>" + ht + "</htdata></order></rqorderdetails>\n";
}

// Builds one ride of a journey. Times are clock labels with no date, such as "08:30", so the day
// has to come from the departureDate of the journey around it. The train is passed as one string
// whose last word must be the number.
QJsonObject sncfStep(const QString &from, const QString &fromCode, const QString &dep, const QString &to,
    const QString &toCode, const QString &arr, const QString &train, const QJsonObject &composition = {})
{
    // the transporter's number may carry a suffix; its first digits are the train number
    const auto parts = train.split(QLatin1Char(' '));
    // The string is split at its last blank. "TGV INOUI 6607" gives the description "TGV INOUI"
    // and the number "6607A"; "TER 17523" gives "TER" and "17523A".
    QJsonObject trainObject {
        { QStringLiteral("transporter"),
            QJsonObject { { QStringLiteral("description"), parts.mid(0, parts.size() - 1).join(QLatin1Char(' ')) },
                { QStringLiteral("number"), parts.last() + QStringLiteral("A") } } },
        { QStringLiteral("comfortClass"), QStringLiteral("SECOND") },
    };
    // Without a composition the key is left out entirely, not written as an empty object. In the
    // trip list the TGV to Lyon has one, with its platform, and the TER to Grenoble has none.
    if (!composition.isEmpty()) {
        trainObject.insert(QStringLiteral("composition"), composition);
    }
    // Stations carry both a label and a code, and where one ride continues another the two steps
    // must use the same pair, as Lyon Part-Dieu and FRLPD do.
    return {
        { QStringLiteral("departureStation"),
            QJsonObject { { QStringLiteral("label"), from }, { QStringLiteral("code"), fromCode } } },
        { QStringLiteral("arrivalStation"),
            QJsonObject { { QStringLiteral("label"), to }, { QStringLiteral("code"), toCode } } },
        { QStringLiteral("departureTimeLabel"), dep },
        { QStringLiteral("arrivalTimeLabel"), arr },
        { QStringLiteral("train"), trainObject },
    };
}

// One passenger with one fare. The fare refers to train 6607 by a fixed number, so even in a
// journey with two trains there is no fare entry for the TER.
QJsonObject sncfTraveller(const QString &first, const QString &last, const QString &fare)
{
    return {
        { QStringLiteral("firstName"), first },
        { QStringLiteral("lastName"), last },
        { QStringLiteral("segmentFares"),
            QJsonArray { QJsonObject { { QStringLiteral("transporterDescription"), QStringLiteral("6607") },
                { QStringLiteral("fareName"), fare } } } },
    };
}

// Builds the list of a user's trips with three different shapes in it: a full outward journey with
// two trains and two travellers, a past return journey without travellers, and a cancelled trip
// with a date but no steps.
QByteArray sncfTripList()
{
    // The middle step is a change of trains with neither stations nor a train. Its length of 36
    // minutes fits the rides around it, from the arrival at 10:26 to the departure at 11:02. The
    // travellers have different fares, so swapping or merging them would be visible.
    const QJsonObject outward {
        { QStringLiteral("departureDate"), QStringLiteral("2026-06-15T08:30:00+02:00") },
        { QStringLiteral("timeline"),
            QJsonObject { { QStringLiteral("steps"),
                QJsonArray {
                    sncfStep(QStringLiteral("Paris Gare de Lyon"), QStringLiteral("FRPLY"), QStringLiteral("08:30"),
                        QStringLiteral("Lyon Part-Dieu"), QStringLiteral("FRLPD"), QStringLiteral("10:26"),
                        QStringLiteral("TGV INOUI 6607"),
                        QJsonObject { { QStringLiteral("positionInformation"),
                            QJsonObject { { QStringLiteral("platform"), QStringLiteral("K") } } } }),
                    QJsonObject { { QStringLiteral("connection"), QStringLiteral("PT36M") } },
                    sncfStep(QStringLiteral("Lyon Part-Dieu"), QStringLiteral("FRLPD"), QStringLiteral("11:02"),
                        QStringLiteral("Grenoble"), QStringLiteral("FRGNB"), QStringLiteral("12:30"),
                        QStringLiteral("TER 17523")),
                } } } },
        { QStringLiteral("travelers"),
            QJsonArray {
                sncfTraveller(QStringLiteral("Marie"), QStringLiteral("Dupont"), QStringLiteral("Tarif Avantage")),
                sncfTraveller(QStringLiteral("Paul"), QStringLiteral("Dupont"), QStringLiteral("Tarif Normal")) } },
    };
    // an earlier return trip in the list of passed trips, with no travellers named, and a cancelled trip whose
    // details have no timeline
    const QJsonObject inward {
        { QStringLiteral("departureDate"), QStringLiteral("2026-04-20T18:04:00+02:00") },
        { QStringLiteral("timeline"),
            QJsonObject { { QStringLiteral("steps"),
                QJsonArray { sncfStep(QStringLiteral("Lyon Part-Dieu"), QStringLiteral("FRLPD"),
                    QStringLiteral("18:04"), QStringLiteral("Paris Gare de Lyon"), QStringLiteral("FRPLY"),
                    QStringLiteral("20:00"), QStringLiteral("TGV INOUI 6624")) } } } },
    };
    // The journeys sit under different keys in each list: tripDetails, inwardJourney and
    // outwardJourney. The cancelled and the past trip come before the current one, so whatever
    // reads the list has to get past the incomplete entry.
    const QJsonObject response {
        { QStringLiteral("cancelledTrips"),
            QJsonArray { QJsonObject { { QStringLiteral("tripDetails"),
                QJsonObject {
                    { QStringLiteral("departureDate"), QStringLiteral("2026-03-01T08:00:00+01:00") } } } } } },
        { QStringLiteral("passedTrips"), QJsonArray { QJsonObject { { QStringLiteral("inwardJourney"), inward } } } },
        { QStringLiteral("trips"), QJsonArray { QJsonObject { { QStringLiteral("outwardJourney"), outward } } } },
    };
    return QJsonDocument(QJsonObject { { QStringLiteral("response"), response } }).toJson();
}

// A table booking with its own product identifier in place of the default one. The times are in
// UTC: 17:00 on 20 June is 19:00 in Copenhagen, which is on summer time.
QByteArray dinnerEvent()
{
    // The address occurs twice, once on a single line in LOCATION and once spread over lines of
    // the description, where the country is added. The description ends in a line break, which
    // icalText() turns into two characters, so no empty line appears in the calendar.
    return calendar(QStringLiteral("UID:3344556@dinnerbooking.com\nSUMMARY:Table for 2\n"
                                   "ORGANIZER;CN=Restaurant Nordlys:mailto:booking@nordlys.example.dk\n"
                                   "ATTENDEE;CN=Erika Mustermann:mailto:erika@example.org\n"
                                   "DTSTART:20260620T170000Z\nDTEND:20260620T190000Z\nLOCATION:")
            + icalText(QStringLiteral("Restaurant Nordlys, Nyhavn 17, Copenhagen")) + QStringLiteral("\nDESCRIPTION:")
            + icalText(QStringLiteral("Your table is booked.\nNyhavn 17\nCopenhagen\nDenmark\n"
                                      "Cancel: https://www.dinnerbooking.com/booking/3344556/cancel\n"
                                      "Restaurant: https://www.nordlys.example.dk\n")),
        "-//DinnerBooking//Calendar 1.0//EN");
}

// Shared frame for the flight, rental car and hotel events. The description is escaped here but
// the summary is not, so a summary must not contain commas, semicolons, backslashes or line
// breaks.
QByteArray np4Event(const QString &summary, const QString &description)
{
    // The times are the same for each kind of event, 07:05 to 08:10 on 15 June in the London zone;
    // what kind it is can be read from summary and description alone.
    return calendar(QStringLiteral("UID:np4-20260615-1@pcsoffice\nSUMMARY:") + summary
            + QStringLiteral("\nDTSTART;TZID=Europe/London:20260615T070500\nDTEND;TZID=Europe/London:20260615T081000\n"
                             "DESCRIPTION:")
            + icalText(description),
        "-//NP4GmbH//PCSOffice 8.1//DE");
}

// Shared frame for the flight and the hotel event. The summary is written unescaped and must
// therefore be free of commas and semicolons.
QByteArray atpiEvent(const QString &summary, const QString &description)
{
    // The event runs from 15 to 17 June in both uses. That matches the "2 nights" in the hotel
    // summary, so a new hotel text with another length would need other dates.
    return calendar(QStringLiteral("UID:ATPI-7788-1@itinerary.example.net\nSUMMARY:") + summary
        + QStringLiteral("\nDTSTART;TZID=Europe/London:20260615T070500\nDTEND;TZID=Europe/London:20260617T100000\n"
                         "DESCRIPTION:")
        + icalText(description));
}

// One page with a QR code for each string, side by side in the order given.
QByteArray qrPdf(const QStringList &codes)
{
    TicketPdfPage page;
    page.text(50, 60, QStringLiteral("Your ticket"));
    double x = 50;
    for (const auto &code : codes) {
        page.image(x, 100, 150, 150, renderBarcode(code, BarcodeSymbology::QRCode));
        // Each code is 150 wide and the step is 200, which leaves a gap of 50: two codes start at
        // 50 and 250 and end at 200 and 400. More codes continue to the right on the same row, as
        // there is no wrapping.
        x += 200;
    }
    return ticketPdf({ page });
}

// The location is a QJsonValue because the fixtures pass both a plain string and a Place object;
// it is put into the event as given.
QByteArray eventbriteMail(const QJsonValue &location, const QStringList &codes)
{
    const QJsonObject res {
        { QStringLiteral("@context"), QStringLiteral("http://schema.org") },
        { QStringLiteral("@type"), QStringLiteral("EventReservation") },
        { QStringLiteral("reservationNumber"), QStringLiteral("1234567890") },
        { QStringLiteral("reservationFor"),
            QJsonObject { { QStringLiteral("@type"), QStringLiteral("Event") },
                { QStringLiteral("name"), QStringLiteral("Open source night") },
                { QStringLiteral("startDate"), QStringLiteral("2026-06-20T19:00:00+02:00") },
                { QStringLiteral("location"), location } } },
    };
    std::vector<MimePart> parts { { "text/html", jsonLdHtml(res), {} } };
    // An empty list leaves the PDF out altogether, so the address fixtures consist of the HTML
    // part alone.
    if (!codes.isEmpty()) {
        parts.push_back({ "application/pdf", qrPdf(codes), "tickets.pdf" });
    }
    return multipartMail("Eventbrite <orders@order.eventbrite.com>", parts);
}

// A confirmation page whose address is set by the caller and appears just in the structured data.
// This is the single difference between the page of the portal and the one of another site.
QByteArray hotelportalPage(const QString &url)
{
    // Arrival and departure are plain dates here, and the hours are found elsewhere on the page.
    const QJsonObject res {
        { QStringLiteral("@context"), QStringLiteral("http://schema.org") },
        { QStringLiteral("@type"), QStringLiteral("LodgingReservation") },
        { QStringLiteral("reservationNumber"), QStringLiteral("HP-556677") },
        { QStringLiteral("url"), url },
        { QStringLiteral("checkinTime"), QStringLiteral("2026-06-15") },
        { QStringLiteral("checkoutDate"), QStringLiteral("2026-06-17") },
        { QStringLiteral("reservationFor"),
            QJsonObject { { QStringLiteral("@type"), QStringLiteral("LodgingBusiness") },
                { QStringLiteral("name"), QStringLiteral("Hotel am Markt") } } },
    };
    auto page = jsonLdHtml(res);
    // The replacement looks for the exact paragraph that jsonLdHtml() writes. If that text
    // changed, nothing would be replaced and no error raised; the page would just lack its hours.
    // The two hours differ in form on purpose of variety in the input: "from 15:00" has a colon
    // and "until 11.00" a dot.
    page.replace("<p>Your booking</p>",
        "<p>Check-in <span id=\"booking-summary-check-in-time\">from 15:00</span></p>"
        "<p>Check-out <span id=\"booking-summary-check-out-time\">until 11.00</span></p>");
    return page;
}

// A mail that spreads one appointment over three parts: a plain text, a calendar and a picture of
// the code. It serves two fixtures, one for no-q.js and one for generic.js, so a change here
// affects both.
QByteArray noqMail()
{
    // The place is one line made of street, city, postal code and country, in that order. The
    // description holds the ticket's name behind a label and a second line that is just advice.
    const auto ics = calendar(QStringLiteral("UID:slot-99@no-q.info\nSUMMARY:Zeitfenster Museum\n"
                                             "DTSTART;TZID=Europe/London:20260620T100000\n"
                                             "DTEND;TZID=Europe/London:20260620T110000\n"
                                             "URL:https://www.no-q.info/cancel/abcdef0123456789\nLOCATION:")
        + icalText(QStringLiteral("Museumstrasse 1, Hamburg, 20095, DE")) + QStringLiteral("\nDESCRIPTION:")
        + icalText(QStringLiteral("Ticket: Familienkarte Museum\nBitte pünktlich.")));
    // The calendar and the picture are named and so become Base64 attachments. The code's content
    // appears nowhere in the text or the calendar, so it can be had from the picture alone.
    return multipartMail("no-q <noreply@no-q.info>",
        { { "text/plain", "Ihre Buchung ist bestaetigt.", {} }, { "text/calendar", ics, "invite.ics" },
            { "image/png", toPng(renderBarcode(QStringLiteral("5e1f0c2a-77b3-4c1d-9a0e"), BarcodeSymbology::QRCode)),
                "code.png" } });
}

// The operator's ticket table: every column starts where its title starts in the header line.
QString regiojetTable(const QStringList &titles, const QVector<QStringList> &rows)
{
    // With these widths the seven columns start at 0, 12, 38, 48, 59, 71 and 93. Rows are expected
    // to have seven cells, and the last width is then not read.
    static const int widths[] = { 12, 26, 10, 11, 12, 22, 12 };
    auto line = [](const QStringList &cells) {
        QString text;
        for (int i = 0; i < cells.size(); ++i) {
            // Padding never shortens a cell, so one that is longer than its width would push the
            // rest of its row out of line with the titles. "RegioJet (RJ 1003)" has 18 characters
            // and fits into 22. The last cell is not padded. Padding counts characters, not UTF-8
            // bytes, so Czech letters do not shift the columns.
            text += i + 1 < cells.size() ? cells.at(i).leftJustified(widths[i], QLatin1Char(' ')) : cells.at(i);
        }
        return text;
    };
    // Titles pass through the same function as the rows, which is what keeps both on the same
    // column starts.
    QString text = line(titles) + QLatin1Char('\n');
    for (const auto &row : rows) {
        text += line(row) + QLatin1Char('\n');
    }
    return text;
}

// Declared ahead because fixtures() calls it before its definition further down.
std::vector<ScriptFixture> moreFixtures();

// Builds the whole list for this group, the entries below followed by those of moreFixtures(). The
// inputs are not created here: an entry holds a lambda that makes its mail, calendar or archive
// when it is called.
std::vector<ScriptFixture> fixtures()
{
    // Complete property lines for gwrEvent(). They are locals, and the lambdas that use them
    // outlive this function inside the returned list, so those lambdas capture by value; a
    // reference would dangle.
    const QString londonStart = QStringLiteral("DTSTART;TZID=Europe/London:20260615T093000");
    const QString londonEnd = QStringLiteral("DTEND;TZID=Europe/London:20260615T143500");
    // The first departure at 09:30 and the last arrival at 14:35 equal the start and end of the
    // event, so the legs can be checked against it.
    const QString twoLegs
        = QStringLiteral("Your tickets are ready.\n"
                         "Journey Details: London Paddington (PAD) to Reading (RDG), dep 09:30, arr 09:55\n"
                         "Journey Details: Reading (RDG) to Penzance (PNZ), dep 10:10, arr 14:35\n");
    // The first leg leaves at 23:30 on 14 June and arrives at 01:50 on the 15th; the second runs
    // wholly on the 15th. The text has no dates, so they follow from the event's start and from
    // the times moving backwards between departure and arrival or between legs.
    const QString overnight
        = QStringLiteral("Journey Details: London Paddington (PAD) to Exeter St Davids (EXD), dep 23:30, arr 01:50\n"
                         "Journey Details: Exeter St Davids (EXD) to Penzance (PNZ), dep 05:10, arr 07:45\n");

    // An entry names the case, the script and the function in it, then gives the maker of the
    // input. A false after that stands on inputs such as the Hertz mail with no return block,
    // which gives no reservation. The online tickets add a file name ending in .har, and must
    // spell out the true before it because the values go by position.
    std::vector<ScriptFixture> list {
        { QStringLiteral("hertz rental mail"), QStringLiteral("hertz.js"), QStringLiteral("main"),
            [] { return textMail("Hertz <reservations@emails.hertz.com>", hertzMail(true)); } },
        { QStringLiteral("hertz rental mail without vehicle"), QStringLiteral("hertz.js"), QStringLiteral("main"),
            [] { return textMail("Hertz <reservations@emails.hertz.com>", hertzMail(false)); }, false },
        // the return heading without its block: no drop-off, so no reservation
        { QStringLiteral("hertz rental mail without drop-off"), QStringLiteral("hertz.js"), QStringLiteral("main"),
            [] { return textMail("Hertz <reservations@emails.hertz.com>", hertzMail(true, false)); }, false },

        { QStringLiteral("amadeus itinerary by sender"), QStringLiteral("amadeus.js"), QStringLiteral("main"),
            [] { return textMail("Itinerary <noreply@checkmytrip.amadeus.com>", amadeusMail()); } },
        { QStringLiteral("amadeus itinerary by message id"), QStringLiteral("amadeus.js"), QStringLiteral("main"),
            [] {
                // The sender has no link to Amadeus here, so the domain in the Message-ID is the
                // one hint in the headers. The header ends in its own CRLF, as textMail()
                // requires.
                return textMail("Travel Agency <office@travel.example.org>", amadeusMail(),
                    "Message-ID: <20260501100000.42@mail.amadeus.net>\r\n");
            } },
        { QStringLiteral("amadeus flight event"), QStringLiteral("amadeus.js"), QStringLiteral("parseEvent"),
            [] {
                // The same first flight as in amadeusMail(), but in UTC: 05:05 and 06:10 are 07:05
                // and 08:10 in Germany in June.
                return calendar(QStringLiteral("UID:X7QPLM-1-LH0123@amadeus.net\nSUMMARY:Flight to Munich\n"
                                               "DTSTART:20260615T050500Z\nDTEND:20260615T061000Z\nDESCRIPTION:")
                    + icalText(QStringLiteral("Flight: Lufthansa - LH 123\nFrom: Berlin Brandenburg\nTo: Munich\n")));
            } },

        { QStringLiteral("gwr event two legs in the london zone"), QStringLiteral("gwr.js"),
            QStringLiteral("parseEvent"), [=] { return gwrEvent(londonStart, londonEnd, twoLegs); } },
        // 22:30 UTC on 14 June is 23:30 in London: the legs are on the 14th, the second crosses midnight.
        { QStringLiteral("gwr event utc start overnight legs"), QStringLiteral("gwr.js"), QStringLiteral("parseEvent"),
            [=] {
                // The end at 06:45 UTC is 07:45 in London, the arrival of the second leg.
                return gwrEvent(
                    QStringLiteral("DTSTART:20260614T223000Z"), QStringLiteral("DTEND:20260615T064500Z"), overnight);
            } },
        // 00:15 in Paris is 23:15 the evening before in London
        { QStringLiteral("gwr event start in another zone"), QStringLiteral("gwr.js"), QStringLiteral("parseEvent"),
            [=] {
                // The date written in the event is 15 June, yet the first leg leaves on the 14th
                // by London time. Taking the date from the start without converting it would put
                // the journey one day late. The end at 08:45 in Paris is again 07:45 in London.
                return gwrEvent(QStringLiteral("DTSTART;TZID=Europe/Paris:20260615T001500"),
                    QStringLiteral("DTEND;TZID=Europe/Paris:20260615T084500"), overnight);
            } },
        { QStringLiteral("gwr event floating start"), QStringLiteral("gwr.js"), QStringLiteral("parseEvent"),
            [=] {
                // The times have neither a Z nor a TZID, so they are plain clock times and already
                // equal those in the description.
                return gwrEvent(
                    QStringLiteral("DTSTART:20260615T093000"), QStringLiteral("DTEND:20260615T143500"), twoLegs);
            } },

        { QStringLiteral("meetup event with region"), QStringLiteral("meetup.js"), QStringLiteral("parseEvent"),
            [] { return meetupEvent(QStringLiteral("Tech Hub (1 Example Street, London, Greater London, GB)")); } },
        { QStringLiteral("meetup event without region"), QStringLiteral("meetup.js"), QStringLiteral("parseEvent"),
            [] { return meetupEvent(QStringLiteral("Tech Hub (1 Example Street, London, GB)")); } },
        { QStringLiteral("meetup event place name only"), QStringLiteral("meetup.js"), QStringLiteral("parseEvent"),
            [] { return meetupEvent(QStringLiteral("Online event")); } },

        { QStringLiteral("flixbus flixtrain legs and qr link"), QStringLiteral("flixbus.js"), QStringLiteral("main"),
            [] {
                // Both stops have the suffix, which makes this a train journey despite the
                // BusReservation in the data.
                return flixbusMail(QStringLiteral("Berlin Hbf (FlixTrain)"), QStringLiteral("Köln Hbf (FlixTrain)"),
                    QStringLiteral("https://api.flixbus.de/mobile/v1/orders/3012345678/qrcode/Xy/"));
            } },
        { QStringLiteral("flixbus bus leg keeps its stops"), QStringLiteral("flixbus.js"), QStringLiteral("main"),
            [] {
                // Just the arrival has the suffix, so the journey is not a train ride from end to
                // end. The link also has another host than in the case before.
                return flixbusMail(QStringLiteral("Berlin ZOB"), QStringLiteral("Köln Hbf (FlixTrain)"),
                    QStringLiteral("https://api.meinfernbus.com/mobile/v1/orders/3012345678/qrcode/Ab/"));
            } },

        { QStringLiteral("trainline mail with pdf ticket"), QStringLiteral("trainline.js"),
            QStringLiteral("fixBrokenSncfTicketTokens"), [] { return trainlineMail(true); } },
        { QStringLiteral("trainline mail without pdf"), QStringLiteral("trainline.js"),
            QStringLiteral("fixBrokenSncfTicketTokens"), [] { return trainlineMail(false); }, false },
        { QStringLiteral("trainline event"), QStringLiteral("trainline.js"), QStringLiteral("parseEvent"),
            [] {
                // The journey and the booking reference are those of trainlineMail(). The start at
                // 07:30 in London is 08:30 in Paris, the departure time given in the mail.
                return calendar(QStringLiteral("UID:booking-99887766@thetrainline.com\n"
                                               "SUMMARY:Paris Gare de Lyon → Lyon Part-Dieu [TL9Q2X]\n"
                                               "DTSTART;TZID=Europe/London:20260615T073000\n"
                                               "DTEND;TZID=Europe/London:20260615T092600\n"
                                               "LOCATION:Paris Gare de Lyon"));
            } },

        { QStringLiteral("whyline appointment event"), QStringLiteral("whyline.js"), QStringLiteral("parseEvent"),
            [] {
                // The summary names a place that begins with the organizer's name: "City Hall" is
                // followed by "Register Office", and the purpose comes after "for".
                return calendar(QStringLiteral("UID:AB12CD34@whyline.com\n"
                                               "SUMMARY:Appointment at City Hall Register Office for Passport renewal\n"
                                               "ORGANIZER;CN=City Hall:mailto:appointments@cityhall.example.org\n"
                                               "DTSTART;TZID=Europe/London:20260616T101500\n"
                                               "DTEND;TZID=Europe/London:20260616T103000\n"
                                               "GEO:51.5033;-0.1196"));
            } },
        { QStringLiteral("whyline appointment of another organizer"), QStringLiteral("whyline.js"),
            QStringLiteral("parseEvent"),
            [] {
                // Here the organizer's name does not occur in the summary, so it cannot be used to
                // divide the text. The start at 09:15 UTC is 10:15 in London, the same moment as
                // in the case before, and there is no GEO line.
                return calendar(QStringLiteral("UID:EF56GH78@whyline.com\n"
                                               "SUMMARY:Appointment at Passport Office for Passport renewal\n"
                                               "ORGANIZER;CN=City Hall:mailto:appointments@cityhall.example.org\n"
                                               "DTSTART:20260616T091500Z\nDTEND:20260616T093000Z"));
            } },
        { QStringLiteral("whyline barcode"), QStringLiteral("whyline.js"), QStringLiteral("parseBarcode"),
            [] {
                return toPng(
                    renderBarcode(QStringLiteral("https://app.whyline.com/ticket/5f2b9c1e"), BarcodeSymbology::QRCode));
            } },

        { QStringLiteral("czechrailways attached image"), QStringLiteral("generic.js"),
            QStringLiteral("extractFullImage"),
            [] {
                return multipartMail("Ceske drahy <eshop@cd.cz>",
                    { { "text/plain", "Your ticket is attached.", {} },
                        { "image/png", wideImageWithBarcode(), "ticket.png" } });
            } },
        { QStringLiteral("sncb attached image"), QStringLiteral("generic.js"), QStringLiteral("extractFullImage"),
            [] {
                return multipartMail("SNCB <noreply@belgiantrain.be>",
                    { { "text/plain", "Your ticket is attached.", {} },
                        { "image/png", wideImageWithBarcode(), "ticket.png" } });
            } },
        { QStringLiteral("attached image of another sender"), QStringLiteral("generic.js"),
            QStringLiteral("extractFullImage"),
            [] {
                // The parts are the same as in the two mails above, and just the sender differs.
                // The false therefore depends on the sender's address and not on the picture.
                return multipartMail("Shop <orders@shop.example.org>",
                    { { "text/plain", "Your ticket is attached.", {} },
                        { "image/png", wideImageWithBarcode(), "ticket.png" } });
            },
            false },

        { QStringLiteral("deutschebahn online ticket"), QStringLiteral("deutschebahn-online-ticket.js"),
            QStringLiteral("parseOnlineTicket"),
            [] {
                return harArchive(QStringLiteral("https://fahrkarten.bahn.de/mobile/dbc/xs.go?order=765432100"),
                    dbTicketXml(1, true));
            },
            true, QStringLiteral("ticket.har") },
        { QStringLiteral("deutschebahn online ticket unnamed barcode"), QStringLiteral("deutschebahn-online-ticket.js"),
            QStringLiteral("parseOnlineTicket"),
            [] {
                // Same address and order as before, but with the single entry called img in place
                // of the named barcode.
                return harArchive(QStringLiteral("https://fahrkarten.bahn.de/mobile/dbc/xs.go?order=765432100"),
                    dbTicketXml(1, false));
            },
            true, QStringLiteral("ticket.har") },
        { QStringLiteral("deutschebahn online ticket two tickets"), QStringLiteral("deutschebahn-online-ticket.js"),
            QStringLiteral("parseOnlineTicket"),
            [] {
                // The address still names 765432100, the first of the two tickets, and the
                // document holds one barcode for both.
                return harArchive(QStringLiteral("https://fahrkarten.bahn.de/mobile/dbc/xs.go?order=765432100"),
                    dbTicketXml(2, true));
            },
            true, QStringLiteral("ticket.har") },

        { QStringLiteral("sncf online trip list"), QStringLiteral("sncf-online-ticket.js"),
            QStringLiteral("parseOnlineTicket"),
            [] {
                return harArchive(
                    QStringLiteral("https://www.sncf-connect.com/bff/api/v1/trips/trips-by-user"), sncfTripList());
            },
            true, QStringLiteral("trips.har") },
        { QStringLiteral("sncf trip list of another address"), QStringLiteral("sncf-online-ticket.js"),
            QStringLiteral("parseOnlineTicket"),
            [] { return harArchive(QStringLiteral("https://www.example.org/api/v1/trips"), sncfTripList()); }, false,
            QStringLiteral("trips.har") },
    };
    // The entries are moved to the end of the list, which keeps their order. Afterwards the source
    // holds moved-from entries and must not be read.
    auto more = moreFixtures();
    std::move(more.begin(), more.end(), std::back_inserter(list));
    return list;
}

// The second part of the list, built in one expression. Its lambdas capture nothing, since each
// contains the text it needs or calls a builder above.
std::vector<ScriptFixture> moreFixtures()
{
    return {
        { QStringLiteral("swiss booking mail"), QStringLiteral("swiss.js"), QStringLiteral("main"),
            [] {
                // Two directions with the same layout: heading, route with airport codes, date
                // with both times, flight number. The number comes after the times it belongs to,
                // so it has to be matched with the block above it.
                return textMail("SWISS <noreply@booking.swiss.com>",
                    QStringLiteral("Buchungsreferenz: Q8ZK2L\n\nHinflug\nZürich (ZRH) - Berlin (BER)\n"
                                   "15.06.2026 07:00 - 08:25\nLX 962\n\nRückflug\nBerlin (BER) - Zürich (ZRH)\n"
                                   "19.06.2026 18:10 - 19:35\nLX 967\n"));
            } },
        { QStringLiteral("swiss flight event"), QStringLiteral("swiss.js"), QStringLiteral("parseEvent"),
            [] {
                // The outward flight of the mail above, in UTC: 05:00 is 07:00 in Zurich. LOCATION
                // names the departure and the "At:" line in the description the arrival.
                return calendar(QStringLiteral("UID:Q8ZK2L-LX962@swiss.com\nSUMMARY:Flight LX 962\n"
                                               "DTSTART:20260615T050000Z\nDTEND:20260615T062500Z\n"
                                               "LOCATION:Zurich\nDESCRIPTION:")
                    + icalText(QStringLiteral("Booking reference: Q8ZK2L\nAirline: Swiss\nFlight number: LX 962\n"
                                              "At: Berlin Brandenburg\n")));
            } },

        { QStringLiteral("atpi flight event for two travellers"), QStringLiteral("atpi.js"),
            QStringLiteral("parseFlightEvent"),
            [] {
                // One event for two people, listed surname first behind a running number. They
                // share the airline reference.
                return atpiEvent(QStringLiteral("Flight LH 123 BER/MUC"),
                    QStringLiteral("Airline: Lufthansa\nDepart: Berlin Brandenburg, Terminal 1\n"
                                   "Arrival: Munich, Terminal 2\nAirline reference: X7QPLM\n\nTravellers\n"
                                   "1. MUSTERMANN / ERIKA\n2. MUSTERMANN / MAX\n"));
            } },
        { QStringLiteral("atpi hotel event country before postal code"), QStringLiteral("atpi.js"),
            QStringLiteral("parseHotelEvent"),
            [] {
                // The country code stands on its own line between city and postal code, so the
                // address cannot be read by a fixed order with the country last.
                return atpiEvent(QStringLiteral("Hotel MUC - Staying at Hotel Isar - 2 nights"),
                    QStringLiteral("Hotel information\nIsarstrasse 4\nMunich\nDE\n80331\nPhone: 49 89 123456\n\n"
                                   "1. MUSTERMANN / ERIKA\n"));
            } },
        { QStringLiteral("atpi attached image"), QStringLiteral("generic.js"), QStringLiteral("extractFullImage"),
            [] {
                return multipartMail("ATPI <travel@atpi.com>",
                    { { "text/plain", "Your documents.", {} }, { "image/png", wideImageWithBarcode(), "pass.png" } });
            } },

        { QStringLiteral("cinemaxx show event"), QStringLiteral("cinemaxx.js"), QStringLiteral("extractEvent"),
            [] {
                // The cinema is called differently in LOCATION and in the description, where the
                // street and city follow. A blank line separates the address from the closing
                // words.
                return calendar(QStringLiteral("UID:show-445566@cinemaxx.de\nSUMMARY:Kinoabend\n"
                                               "DTSTART;TZID=Europe/London:20260620T200000\n"
                                               "DTEND;TZID=Europe/London:20260620T221500\n"
                                               "URL:https://www.cinemaxx.de/booking/445566\n"
                                               "LOCATION:CinemaxX Hamburg\nDESCRIPTION:")
                    + icalText(QStringLiteral("Saal 5\nBuchungscode: 987654321\nCinemaxX Dammtor\n"
                                              "Dammtordamm 1\n20354 Hamburg\n\nViel Spass!")));
            } },

        { QStringLiteral("dinnerbooking table event"), QStringLiteral("dinnerbooking.js"), QStringLiteral("parseEvent"),
            [] { return dinnerEvent(); } },

        { QStringLiteral("np4 flight event"), QStringLiteral("np4.js"), QStringLiteral("parseEvent"),
            [] {
                // The flight text uses the label Buchungscode, while the rental car text below
                // uses Buchungsnummer; the airport names are given without codes.
                return np4Event(QStringLiteral("Flug LH 123"),
                    QStringLiteral("Flugnr.: LH 123\nVon: Berlin Brandenburg\nNach: Muenchen\nBuchungscode: K2M9QX\n"));
            } },
        { QStringLiteral("np4 rental car event"), QStringLiteral("np4.js"), QStringLiteral("parseEvent"),
            [] {
                return np4Event(QStringLiteral("Mietwagen Muenchen"),
                    QStringLiteral("Abgabeort: Flughafen Muenchen\nAnnahmeort: Muenchen Hbf\nMietwagenfirma: Sixt\n"
                                   "Wagenkl./Typ: CDMR / VW Golf\nBuchungsnummer: 9988776655\n"));
            } },
        { QStringLiteral("np4 other event"), QStringLiteral("np4.js"), QStringLiteral("parseEvent"),
            [] { return np4Event(QStringLiteral("Hotel Muenchen"), QStringLiteral("Buchungsnummer: 1\n")); }, false },

        { QStringLiteral("octorate stay event"), QStringLiteral("octorate.js"), QStringLiteral("parseEvent"),
            [] {
                // The dates have no time, and the end of such an event is exclusive in iCalendar:
                // 15 to 18 June covers three nights. The street itself contains a comma, so
                // splitting the address at commas gives four pieces, not three. The booking number
                // AB12345 stands in both the summary and the link.
                return calendar(QStringLiteral("UID:oct-1122@octorate.com\nSUMMARY:Casa Azul Reservation AB12345\n"
                                               "ORGANIZER;CN=Casa Azul:mailto:info@casaazul.example.pt\n"
                                               "ATTENDEE;CN=Erika Mustermann:mailto:erika@example.org\n"
                                               "DTSTART;VALUE=DATE:20260615\nDTEND;VALUE=DATE:20260618\n"
                                               "URL:https://book.octorate.com/octobook/site/reservation/AB12345\n"
                                               "GEO:38.7139;-9.1394\nLOCATION:")
                    + icalText(QStringLiteral("Rua Augusta 10, 2 Esq, Lisboa, Portugal")));
            } },

        { QStringLiteral("sncf trip event"), QStringLiteral("sncf.js"), QStringLiteral("parseEvent"),
            [] {
                // The description's route and train lines are indented by two blanks, which are
                // part of the input. The start at 07:30 in London is 08:30 in Paris. The reference
                // QWE123 is found in the UID and the link, not in the description.
                return calendar(QStringLiteral("UID:QWE123-20260615@sncf-connect.com\nSUMMARY:Train Paris - Lyon\n"
                                               "DTSTART;TZID=Europe/London:20260615T073000\n"
                                               "DTEND;TZID=Europe/London:20260615T092600\n"
                                               "URL:https://www.sncf-connect.com/app/trips/import?ref=QWE123\n"
                                               "DESCRIPTION:")
                    + icalText(QStringLiteral("Votre voyage\n  Paris Gare de Lyon -> Lyon Part Dieu\n"
                                              "  TGV INOUI 6607\nVoiture 12 - Place 45\n")));
            } },

        { QStringLiteral("aircoach booking mail"), QStringLiteral("aircoach.js"), QStringLiteral("main"),
            [] {
                // The date stands on the Outward heading in day/month/year order, and the two
                // lines below give a time followed by a stop, so both lines depend on that
                // heading.
                return textMail("Aircoach <bookings@aircoach.ie>",
                    QStringLiteral("Thank you for booking.\nReference number   AC77889\n\nOutward - 15/06/2026\n"
                                   "Departing: 07:15 Dublin Airport\nArriving: 09:45 Cork City\n"));
            } },

        { QStringLiteral("impfzentrum appointment mail"), QStringLiteral("impfzentrum_bayern.js"),
            QStringLiteral("main"),
            [] {
                // Two extra blank lines lie between the name of the place and its address. They
                // are part of the layout being tested and should not be tidied away.
                return textMail("Impfzentrum <noreply@impfzentren.bayern>",
                    QStringLiteral("Erika Mustermann,\n\nIhr Termin wurde gebucht.\n\n"
                                   "Erste Impfung: 15.06.2026 09:30 Uhr\n\nOrt:\nImpfzentrum Messe\n\n\n"
                                   "Am Messesee 2\n81829 München\n"));
            } },

        { QStringLiteral("kintetsu reservation mail"), QStringLiteral("kintetsu.js"), QStringLiteral("main"),
            [] {
                // The date has commas after the weekday and after the month, and each station name
                // is followed directly by a code in brackets, as in "Osaka-Namba(A01)".
                return textMail("Kintetsu <info@ticket.kintetsu.co.jp>",
                    QStringLiteral("To Erika Mustermann\nReservation number: 4455-6677\n"
                                   "Date of boarding: Mon, 15 Jun, 2026\nDeparture: Osaka-Namba(A01)\n"
                                   "Departure time: 10:00\nArrival: Kintetsu-Nara(A28)\nArrival time: 10:40\n"
                                   "Car No.: 3\nSeat No.: 12A\n"));
            } },

        { QStringLiteral("vitolus appointment mail"), QStringLiteral("vitolus.js"), QStringLiteral("main"),
            [] {
                // The time is written with a dot, 09.30, and the address is one line in which the
                // name, the street and the postal code with the city are separated by commas.
                return textMail("Vitolus <termin@vitolus.de>",
                    QStringLiteral(
                        "Name: Erika Mustermann\nTermin Datum: 15.06.2026\nTermin Uhrzeit: 09.30 Uhr\n"
                        "Adresse der Teststation: Teststation Mitte, Hauptstrasse 5, 10115 Berlin\n"
                        "Für Absagen verwenden Sie bitte folgenden Link: https://www.vitolus.de/cancel/abc123\n"));
            } },

        { QStringLiteral("aohostels booking mail"), QStringLiteral("aohostels.js"), QStringLiteral("main"),
            [] {
                // Name, street and city of the house share one line and are separated by three
                // blanks; single blanks occur inside each of them. The position is given just in
                // the map link, latitude first.
                return textMail("a&o <booking@aohostels.com>",
                    QStringLiteral("Buchungs-Nr.: AO-123456\nAnreise: 15.06.2026\nAbreise: 17.06.2026\n"
                                   "Karte <https://maps.google.com/maps?q=52.5098,13.4343>\n"
                                   "Vorname: Erika\nNachname: Mustermann\n\nIhr gebuchtes Haus:\n"
                                   "a&o Berlin Friedrichshain   Boxhagener Str. 73   10245 Berlin\n"));
            } },
        { QStringLiteral("aohostels mail without house"), QStringLiteral("aohostels.js"), QStringLiteral("main"),
            [] {
                // The labels are English this time, and there is neither a guest nor a house. With
                // no house there is nothing to say where the stay is.
                return textMail("a&o <booking@aohostels.com>",
                    QStringLiteral("Booking no.: AO-123456\nArrival: 15.06.2026\nDeparture: 17.06.2026\n"));
            },
            false },

        { QStringLiteral("regiojet english mail two-digit years"), QStringLiteral("regiojet.js"),
            QStringLiteral("main"),
            [] {
                const QStringList titles { QStringLiteral("Date"), QStringLiteral("Station"), QStringLiteral("Arrival"),
                    QStringLiteral("Departure"), QStringLiteral("Platform"), QStringLiteral("Connection"),
                    QStringLiteral("Coach/Seats") };
                // Empty cells become blanks, so a value is recognised by its column. Brno has both
                // an arrival at 09:00 and a departure at 09:20, a change with 20 minutes. The
                // connection for that departure stands on a row of its own, with the first five
                // cells empty, so it has to be joined to the row above it.
                const auto table = regiojetTable(titles,
                    { { QStringLiteral("15.06.26"), QStringLiteral("Praha hl.n."), {}, QStringLiteral("06:32"),
                          QStringLiteral("3"), QStringLiteral("RegioJet (RJ 1003)"), QStringLiteral("5/12") },
                        { QStringLiteral("15.06.26"), QStringLiteral("Brno hl.n."), QStringLiteral("09:00"),
                            QStringLiteral("09:20"), {}, {}, {} },
                        { {}, {}, {}, {}, {}, QStringLiteral("Coach (Bus 4411)"), QStringLiteral("14") },
                        { QStringLiteral("15.06.26"), QStringLiteral("Wien Hbf"), QStringLiteral("11:30"), {}, {}, {},
                            {} } });
                return textMail("RegioJet <tickets@regiojet.cz>",
                    QStringLiteral("Ticket number: 3344556677\n\nThere\n") + table
                        + QStringLiteral("\nHave a nice trip.\n"));
            } },
        { QStringLiteral("regiojet czech mail four- and three-digit years"), QStringLiteral("regiojet.js"),
            QStringLiteral("main"),
            [] {
                // The same seven columns as in the English table, in the same order, so
                // regiojetTable() can use the same widths.
                const QStringList titles { QStringLiteral("Datum"), QStringLiteral("Stanice"),
                    QStringLiteral("Příjezd"), QStringLiteral("Odjezd"), QStringLiteral("Nástupiště"),
                    QStringLiteral("Spoj"), QStringLiteral("Vůz/Místa") };
                const auto there = regiojetTable(titles,
                    { { QStringLiteral("15.06.2026"), QStringLiteral("Praha hl.n."), {}, QStringLiteral("06:32"),
                          QStringLiteral("3"), QStringLiteral("RegioJet (RJ 1003)"), QStringLiteral("5/12") },
                        { QStringLiteral("15.06.2026"), QStringLiteral("Brno hl.n."), QStringLiteral("09:00"), {}, {},
                            {}, {} } });
                // The year is written with three digits, "026", for 2026, while the outward table
                // has four. Both tables repeat the title line.
                const auto back = regiojetTable(titles,
                    { { QStringLiteral("19.06.026"), QStringLiteral("Brno hl.n."), {}, QStringLiteral("17:00"),
                          QStringLiteral("1"), QStringLiteral("RegioJet (RJ 1020)"), QStringLiteral("7/33") },
                        { QStringLiteral("19.06.026"), QStringLiteral("Praha hl.n."), QStringLiteral("19:28"), {}, {},
                            {}, {} } });
                // The headings Tam and Zpět stand before the tables and divide the two directions;
                // the link after the tables repeats the ticket number.
                return textMail("RegioJet <tickets@regiojet.cz>",
                    QStringLiteral("Číslo jízdenky: 3344556678\n\nTam\n") + there + QStringLiteral("\nZpět\n") + back
                        + QStringLiteral("\nJízdenka online: https://regiojet.cz/tickets/3344556678\n"));
            } },
        { QStringLiteral("regiojet trip event"), QStringLiteral("regiojet.js"), QStringLiteral("parseEvent"),
            [] {
                // The summary and the location do not pass through icalText(), so their commas are
                // escaped by hand. LOCATION holds coordinates, not the name of a place; the
                // stations are found in the summary.
                return calendar(QStringLiteral("UID:ticket-3344@regiojet.cz\n"
                                               "SUMMARY:#3344556677: From Praha hl.n.\\, to Brno hl.n.\\, seat: 12\n"
                                               "ATTENDEE;CN=Erika Mustermann:mailto:erika@example.org\n"
                                               "DTSTART:20260615T063000Z\nDTEND:20260615T090000Z\n"
                                               "LOCATION:50.0831\\, 14.4353\nDESCRIPTION:Train (RJ 1003)"));
            } },

        { QStringLiteral("eventbrite location as text"), QStringLiteral("eventbrite.js"), QStringLiteral("fixAddress"),
            [] { return eventbriteMail(QStringLiteral("Community Hall"), {}); } },
        { QStringLiteral("eventbrite street with locality and postal code"), QStringLiteral("eventbrite.js"),
            QStringLiteral("fixAddress"),
            [] {
                // The street already ends in "10115 Berlin", and the same postal code and city are
                // given again in their own fields. Using the fields side by side would repeat
                // them.
                const QJsonObject place { { QStringLiteral("@type"), QStringLiteral("Place") },
                    { QStringLiteral("name"), QStringLiteral("Community Hall") },
                    { QStringLiteral("address"),
                        QJsonObject { { QStringLiteral("@type"), QStringLiteral("PostalAddress") },
                            { QStringLiteral("streetAddress"), QStringLiteral("Hauptstrasse 5, 10115 Berlin") },
                            { QStringLiteral("addressLocality"), QStringLiteral("Berlin") },
                            { QStringLiteral("postalCode"), QStringLiteral("10115") } } } };
                return eventbriteMail(place, {});
            } },
        { QStringLiteral("eventbrite pdf with one code"), QStringLiteral("eventbrite.js"),
            QStringLiteral("findBarcode"),
            [] { return eventbriteMail(QStringLiteral("Community Hall"), { QStringLiteral("EB-1234567890-1") }); } },
        { QStringLiteral("eventbrite pdf with differing codes"), QStringLiteral("eventbrite.js"),
            QStringLiteral("findBarcode"),
            [] {
                // The codes differ in their last digit alone, so neither can be taken as the one
                // code of the reservation.
                return eventbriteMail(QStringLiteral("Community Hall"),
                    { QStringLiteral("EB-1234567890-1"), QStringLiteral("EB-1234567890-2") });
            },
            false },

        { QStringLiteral("no-q appointment mail"), QStringLiteral("no-q.js"), QStringLiteral("extractMail"),
            [] { return noqMail(); } },
        { QStringLiteral("no-q appointment event"), QStringLiteral("generic.js"), QStringLiteral("promoteIcalEvent"),
            [] { return noqMail(); } },

        { QStringLiteral("hotelportal confirmation page"), QStringLiteral("hotelportal.js"),
            QStringLiteral("parseBookingConfirmation"),
            [] { return hotelportalPage(QStringLiteral("https://www.hotelportal.de/booking/556677")); } },
        { QStringLiteral("hotelportal json-ld of another site"), QStringLiteral("hotelportal.js"),
            QStringLiteral("parseBookingConfirmation"),
            [] { return hotelportalPage(QStringLiteral("https://www.example.org/booking/556677")); }, false },
    };
}

} // namespace

// The constructor runs during static initialisation and is handed the function, not a finished
// list. The functions above are local to their namespace, so this object is what makes them
// reachable from outside.
static const ScriptFixtureGroup group(&fixtures);
