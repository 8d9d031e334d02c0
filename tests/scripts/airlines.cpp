// Airline scripts: boarding passes completed from their PDF, airline wallet passes and booking mails.

#include "scriptfixture.h"

#include "support/barcoderenderer.h"
#include "support/iatabcbpbuilder.h"
#include "support/pkpassbuilder.h"
#include "support/ticketpdfbuilder.h"

#include <QJsonArray>

using namespace Orvane::Test;

// Only the carrier has to be given; the defaults make it flight 8231 from LGW to BER. Every
// barcode leg in these fixtures comes from here and so shares one day of flight.
static BcbpLeg leg(const QString &carrier, const QString &from = QStringLiteral("LGW"),
    const QString &to = QStringLiteral("BER"), const QString &flightNumber = QStringLiteral("8231"))
{
    BcbpLeg l;
    l.carrier = carrier;
    l.from = from;
    l.to = to;
    l.flightNumber = flightNumber;
    // Counted from 1 January in a year without a leap day: 151 days up to the end of May, plus 15.
    // The barcode has no year for the flight, so in a leap year the same number would mean 14
    // June.
    l.dayOfFlight = QStringLiteral("166"); // 15 June
    return l;
}

// Draws one boarding pass barcode for any number of legs. An empty conditional part leaves the
// pass without issuer data, which is what callers get unless they pass the result of
// bcbpIssuedBy().
static QImage bcbpBarcode(const QVector<BcbpLeg> &legs, const QString &uniqueConditional = {})
{
    BcbpPass pass;
    pass.legs = legs;
    pass.uniqueConditional = uniqueConditional;
    return renderBarcode(buildIataBcbp(pass), BarcodeSymbology::Aztec);
}

// Only the issuer varies; the other two values are fixed, so passes that use this differ in
// nothing else in that block.
static QString bcbpIssuedBy(const QString &issuer)
{
    return bcbpUniqueConditional(QLatin1Char('6'), QStringLiteral("120"), issuer);
}

// A message of one part; @p body is written as it is.
static QByteArray mail(const QByteArray &from, const QByteArray &contentType, const QByteArray &body,
    const QByteArray &subject = "Your booking")
{
    // The charset is appended to the content type here, so callers pass the bare type, such as
    // "text/html". The bodies hold raw UTF-8 umlauts and Japanese text, hence the 8bit encoding,
    // and the empty line before the body ends the headers. The date header matters for bodies that
    // write days without a year, such as "Mon 15 Jun 08:30": it lies six weeks before the first
    // flight.
    return "From: " + from + "\r\nTo: traveller@example.org\r\nSubject: " + subject
        + "\r\nDate: Fri, 01 May 2026 10:00:00 +0000\r\nMIME-Version: 1.0\r\nContent-Type: " + contentType
        + "; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n" + body;
}

// A message with @p text as its body and @p attachment as a PDF file.
static QByteArray mailWithPdf(const QByteArray &from, const QByteArray &text, const QByteArray &attachment)
{
    // Two parts between "--b1" lines, closed by "--b1--". Each part needs an empty line between
    // its headers and its content. Base64 has no hyphen in its alphabet, so the attachment can
    // never look like a boundary; the text must not contain such a line either.
    return "From: " + from
        + "\r\nTo: traveller@example.org\r\nSubject: Your boarding pass\r\nDate: Fri, 01 May 2026 10:00:00 +0000\r\n"
          "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"b1\"\r\n\r\n--b1\r\n"
          "Content-Type: text/plain; charset=utf-8\r\n\r\n"
        + text
        + "\r\n--b1\r\nContent-Type: application/pdf\r\nContent-Disposition: attachment; filename=\"pass.pdf\"\r\n"
          "Content-Transfer-Encoding: base64\r\n\r\n"
        + attachment.toBase64() + "\r\n--b1--\r\n";
}

// easyJet

// @p otherWording: the labels of the other layout, and an airport name over two lines.
static QByteArray easyjetPass(const QString &carrier, bool otherWording = false)
{
    TicketPdfPage page;
    if (otherWording) {
        // The name "(BER) Berlin Brandenburg" is broken after "Berlin", and the word "Flight"
        // stands between "departs" and its time. Taking just the line after a label would cut the
        // airport short and miss 08:30.
        page.lines(400, 40,
            { QStringLiteral("Flying"), QStringLiteral("(LGW) London Gatwick"), QStringLiteral("Going"),
                QStringLiteral("(BER) Berlin"), QStringLiteral("Brandenburg"), QStringLiteral("departs"),
                QStringLiteral("Flight"), QStringLiteral("08:30") });
        page.lines(40, 40, { QStringLiteral("Gate"), QStringLiteral("08:00") });
    } else {
        // Here each value is the single line right below its label. The closing time of the gate
        // is in a column of its own on the left, half an hour before departure.
        page.lines(400, 40,
            { QStringLiteral("from"), QStringLiteral("(LGW) London Gatwick"), QStringLiteral("to"),
                QStringLiteral("(BER) Berlin Brandenburg"), QStringLiteral("departs"), QStringLiteral("08:30") });
        page.lines(40, 40, { QStringLiteral("Gate closes"), QStringLiteral("08:00") });
    }
    // The page text has neither carrier nor flight number; both come from this barcode. That is
    // why the carrier is the parameter that sets the EZY, EJU, EZS and U2 fixtures apart.
    page.image(60, 400, 160, 160, bcbpBarcode({ leg(carrier) }));
    return ticketPdf({ page });
}

// Builds the two neighbouring tables of one flight: "ej-flight" with the airports, the flight and
// a nested table of times, then "ej-pax" with passenger and seat. The arguments go into the markup
// unescaped, so they must not contain characters special to HTML.
static QByteArray easyjetFlight(const QByteArray &airports, const QByteArray &flight, const QByteArray &departs,
    const QByteArray &arrives, const QByteArray &passenger, const QByteArray &seat)
{
    return "<table class=\"ej-flight\"><tr><td>" + airports + "</td></tr><tr><td>" + flight
        + "</td></tr><tr><td><table><tr><td>Dep</td><td>" + departs + "</td><td>Arr</td><td>" + arrives
        + "</td></tr></table></td></tr></table>\n<table class=\"ej-pax\"><tr><td>" + passenger
        + "</td><td>Seat</td><td>" + seat + "</td></tr></table>\n";
}

// The booking reference appears only in the title, in brackets. A caller that passes another title
// therefore removes it while the rest of the mail stays the same. The intro text sits in the
// wrapper table, ahead of the flight tables.
static QByteArray easyjetMail(
    const QByteArray &intro, const QByteArray &flights, const QByteArray &title = "Your booking (K9XQ2PL)")
{
    return mail("easyJet <donotreply@easyjet.com>", "text/html",
        "<html><head><title>" + title
            + "</title></head><body>\n"
              "<table class=\"email-wrapper\"><tr><td>easyJet</td></tr><tr><td>"
            + intro + "</td></tr></table>\n" + flights + "</body></html>\n");
}

// Lufthansa

static QString lufthansaBcbp()
{
    BcbpPass pass;
    pass.legs = { leg(QStringLiteral("LH"), QStringLiteral("BER"), QStringLiteral("MUC"), QStringLiteral("1234")) };
    return buildIataBcbp(pass);
}

// Both switches remove one thing from an otherwise equal pass: the back field with the
// cancellation link, or the barcode with the flight.
static QByteArray lufthansaPass(bool cancel, bool barcode = true)
{
    QJsonArray back { pkPassField(
        QStringLiteral("info"), QStringLiteral("Info"), QStringLiteral("Have a good flight")) };
    if (cancel) {
        // The link is in the middle of a sentence. It ends at the blank after "L=EN", so the words
        // "or call us." must not become part of the address.
        back.push_back(pkPassField(QStringLiteral("cancel"), QStringLiteral("Cancel check-in"),
            QStringLiteral("To cancel your check-in, go to https://mobile.lufthansa.com/mma/checkin?PNR=ABC123&L=EN "
                           "or call us.")));
    }
    auto pass = pkPassJson(QStringLiteral("boardingPass"),
        QJsonObject { { QStringLiteral("transitType"), QStringLiteral("PKTransitTypeAir") },
            { QStringLiteral("primaryFields"),
                QJsonArray { pkPassField(QStringLiteral("origin"), QStringLiteral("Berlin"), QStringLiteral("BER")),
                    pkPassField(QStringLiteral("destination"), QStringLiteral("Munich"), QStringLiteral("MUC")) } },
            { QStringLiteral("backFields"), back } });
    pass.insert(QStringLiteral("passTypeIdentifier"), QStringLiteral("pass.com.lufthansa.boardingpass"));
    pass.insert(QStringLiteral("organizationName"), QStringLiteral("Lufthansa"));
    // Without this entry the pass names Berlin and Munich in its fields, but nothing set here
    // gives the flight number or the day.
    if (barcode) {
        pass.insert(
            QStringLiteral("barcodes"), QJsonArray { pkPassBarcode(QStringLiteral("PDF417"), lufthansaBcbp()) });
    }
    return buildPkPass(pass);
}

static QByteArray lufthansaBoardingPass(const QByteArray &author)
{
    TicketPdfPage page;
    // The three headings are one piece of text, while the values below are two: time and group
    // together at x = 40, the seat apart at x = 300. The boarding time has to be separated from
    // "GROUP B".
    page.text(40, 60, QStringLiteral("BOARDING PASS")).text(40, 100, QStringLiteral("Boarding   Group   Seat"));
    page.text(40, 120, QStringLiteral("07:50 GROUP B")).text(300, 120, QStringLiteral("12A"));
    page.image(60, 400, 160, 160,
        bcbpBarcode(
            { leg(QStringLiteral("LH"), QStringLiteral("BER"), QStringLiteral("MUC"), QStringLiteral("1234")) }));
    // The author goes into the document's metadata and not onto the page. The two fixtures that
    // use this function differ in nothing but that value.
    return ticketPdf({ page }, "D:20260501120000Z", author);
}

static QByteArray lufthansaEvent()
{
    // The doubled backslash leaves a literal "\n" in the description, which is how iCalendar
    // writes a line break inside a value; a real one would end the property. The times are in UTC:
    // 06:30 is 08:30 in Berlin, which is on summer time in June.
    return QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//Flight booking//EN\r\nBEGIN:VEVENT\r\n"
                      "UID:X7K2QZ-LH1234-20260615@lufthansa.com\r\nDTSTAMP:20260501T100000Z\r\n"
                      "DTSTART:20260615T063000Z\r\nDTEND:20260615T073500Z\r\n"
                      "SUMMARY:LH 1234 to Munich (MUC) Terminal 2\r\n"
                      "LOCATION:Departure from Berlin Brandenburg (BER) Terminal 1\r\n"
                      "DESCRIPTION:Flight no: LH 1234\\noperated by: Lufthansa CityLine\\nReservation code: X7K2QZ\r\n"
                      "END:VEVENT\r\nEND:VCALENDAR\r\n");
}

// KLM

static QByteArray klmMail()
{
    // Each flight is two dated rows, departure then arrival, followed by its number and operator.
    // An airport runs over two lines, "Amsterdam" and a tabbed "(Schiphol)", and has no IATA code.
    // The years have two digits and the months are German, which shows in "Okt" for the return
    // flight.
    return mail("KLM <noreply@klm.com>", "text/plain",
        "Ihre Buchung\n\nFlug - Buchungscode   Q7RT2K\n\n"
        "Mo 15 Jun 26   07:10   Amsterdam\n\t(Schiphol)\n"
        "Mo 15 Jun 26   08:25   Berlin\n\t(Brandenburg)\n"
        "Flugnummer: KL 1775\nDurchgeführt von: KLM Cityhopper\n\n"
        "Mi 14 Okt 26   19:05   Berlin\n\t(Brandenburg)\n"
        "Mi 14 Okt 26   20:30   Amsterdam\n\t(Schiphol)\n"
        "Flugnummer: KL 1778\nDurchgeführt von: KLM Royal Dutch Airlines\n");
}

// Writes the text of one pass, shifted down the page by the given offset, so that two passes can
// share a page with the same layout. Departure, boarding and arrival are at 40, 60 and 80 below
// that offset.
static void klmHalf(
    TicketPdfPage &page, double top, const QString &departure, const QString &boarding, const QString &arrival)
{
    page.text(40, top + 40, departure + QStringLiteral(" / 15 JUN"));
    page.text(40, top + 60, QStringLiteral("Boarding   ") + boarding);
    page.text(40, top + 80, QStringLiteral("Arrival Amsterdam   ") + arrival);
}

static QByteArray klmPage(bool barcodePerPass)
{
    // The issuer is KLM in all the barcodes of this page, whichever way they are split up.
    const auto issuer = bcbpIssuedBy(QStringLiteral("KL"));
    const auto first = leg(QStringLiteral("KL"), QStringLiteral("BER"), QStringLiteral("AMS"), QStringLiteral("1776"));
    const auto second = leg(QStringLiteral("KL"), QStringLiteral("AMS"), QStringLiteral("LHR"), QStringLiteral("1001"));
    TicketPdfPage page;
    klmHalf(page, 0, QStringLiteral("09:05"), QStringLiteral("08:35"), QStringLiteral("10:30"));
    // The second pass starts 421 further down. Its own barcode is moved by the same amount, from
    // 60 to 481, so each image keeps its place within its half.
    klmHalf(page, 421, QStringLiteral("11:40"), QStringLiteral("11:10"), QStringLiteral("12:05"));
    if (barcodePerPass) {
        page.image(360, 60, 150, 150, bcbpBarcode({ first }, issuer));
        page.image(360, 481, 150, 150, bcbpBarcode({ second }, issuer));
    } else {
        // One barcode in the upper half holds both legs. The times in the lower half then belong
        // to the second leg, although no barcode stands beside them.
        page.image(360, 60, 150, 150, bcbpBarcode({ first, second }, issuer));
    }
    return ticketPdf({ page });
}

// SAS

// @p twoLegs: a pass with a connection, its table headed with the other column name.
static QByteArray sasPass(const QString &title, bool twoLegs = false)
{
    TicketPdfPage page;
    page.text(40, 40, title);
    // A table header in one piece of text, with uneven gaps. Only the column before the seat
    // changes its name, between ZONE and GROUP, so a pattern for this line has to allow for both.
    page.text(40, 100,
        QStringLiteral("FLIGHT   DATE     TIME    FROM   TO   CLASS  GATE  SEQ#  ")
            + (twoLegs ? QStringLiteral("GROUP") : QStringLiteral("ZONE")) + QStringLiteral("  SEAT  BOARDING"));
    page.text(40, 120, QStringLiteral("SK1467   15 JUN   08:30   CPH    OSL  Y      A12   045   2     12A   07:55"));
    QVector<BcbpLeg> legs { leg(
        QStringLiteral("SK"), QStringLiteral("CPH"), QStringLiteral("OSL"), QStringLiteral("1467")) };
    if (twoLegs) {
        // The second row differs in small ways from the first: a full stop after the month and a
        // flight number of three digits.
        page.text(
            40, 140, QStringLiteral("SK366   15 JUN.   11:10   OSL    TRD  Y      B4    012   1     3F    10:40"));
        // Barcode flight numbers are padded to four digits. The "0366" here is the "SK366" of the
        // table, so the two match only once the leading zero is ignored.
        legs.push_back(leg(QStringLiteral("SK"), QStringLiteral("OSL"), QStringLiteral("TRD"), QStringLiteral("0366")));
    }
    page.image(60, 400, 160, 160, bcbpBarcode(legs));
    return ticketPdf({ page });
}

// Aegean

static QByteArray aegeanPass(const QString &departure)
{
    // The departure text is the only thing that varies. With "delayed" it is not a time at all,
    // while the arrival time, the airports and the barcode remain usable.
    auto pass = pkPassJson(QStringLiteral("boardingPass"),
        QJsonObject { { QStringLiteral("transitType"), QStringLiteral("PKTransitTypeAir") },
            { QStringLiteral("primaryFields"),
                QJsonArray { pkPassField(QStringLiteral("origin"), QStringLiteral("Athens"), QStringLiteral("ATH")),
                    pkPassField(QStringLiteral("destination"), QStringLiteral("Munich"), QStringLiteral("MUC")) } },
            { QStringLiteral("auxiliaryFields"),
                QJsonArray { pkPassField(QStringLiteral("departuretime"), QStringLiteral("Departure"), departure),
                    pkPassField(QStringLiteral("arrivaltime"), QStringLiteral("Arrival"), QStringLiteral("12:15")) } },
            { QStringLiteral("backFields"),
                QJsonArray { pkPassField(QStringLiteral("modify_checkin"), QStringLiteral("Change check-in"),
                    QStringLiteral("https://en.aegeanair.com/checkin/modify")) } } });
    pass.insert(QStringLiteral("passTypeIdentifier"), QStringLiteral("pass.com.aegeanair.boardingpass"));
    pass.insert(QStringLiteral("organizationName"), QStringLiteral("Aegean Airlines"));
    BcbpPass bcbp;
    // The leg repeats the airports of the primary fields and adds what the fields set here do not
    // have: the carrier, the flight number and the day.
    bcbp.legs = { leg(QStringLiteral("A3"), QStringLiteral("ATH"), QStringLiteral("MUC"), QStringLiteral("0860")) };
    pass.insert(
        QStringLiteral("barcodes"), QJsonArray { pkPassBarcode(QStringLiteral("PDF417"), buildIataBcbp(bcbp)) });
    return buildPkPass(pass);
}

// Boarding passes read from a few fixed places of the page

static QImage singleLeg(
    const QString &carrier, const QString &from, const QString &to, const QString &number, const QString &issuer = {})
{
    // An empty issuer must stay an empty conditional part. Passing it on to bcbpIssuedBy() would
    // still write the fixed values of that block, with no airline in it.
    return bcbpBarcode({ leg(carrier, from, to, number) }, issuer.isEmpty() ? QString() : bcbpIssuedBy(issuer));
}

static QByteArray ryanairPass()
{
    TicketPdfPage page;
    page.image(40, 60, 160, 160,
        singleLeg(QStringLiteral("FR"), QStringLiteral("STN"), QStringLiteral("DUB"), QStringLiteral("0202")));
    // Four times in one column, each on a line with its label. The first one is for the bag drop,
    // so boarding and departure have to be found by their words and not by their order.
    page.lines(330, 480,
        { QStringLiteral("Bag drop closes 07:20"), QStringLiteral("Boarding 07:50"), QStringLiteral("Departure 08:20"),
            QStringLiteral("Arrival 09:35") });
    return ticketPdf({ page });
}

static QByteArray britishAirwaysPass()
{
    TicketPdfPage page;
    // The two headings are one piece of text, but the times below are placed separately at x = 40
    // and x = 200. Their order from left to right tells them apart: 07:45 for boarding, 08:30 for
    // departure.
    page.text(40, 60, QStringLiteral("Boarding   Departure"));
    page.text(40, 80, QStringLiteral("07:45")).text(200, 80, QStringLiteral("08:30"));
    page.image(60, 400, 160, 160,
        singleLeg(QStringLiteral("BA"), QStringLiteral("LHR"), QStringLiteral("EDI"), QStringLiteral("1436"),
            QStringLiteral("BA")));
    return ticketPdf({ page });
}

static QByteArray indigoPass()
{
    TicketPdfPage page;
    // Label and value are separate pieces that share a height, which is what makes them a row. The
    // departure row comes before the boarding row, so the first time on the page is the later one,
    // 08:30.
    page.text(40, 60, QStringLiteral("Date")).text(160, 60, QStringLiteral("15 Jun 26"));
    page.text(40, 80, QStringLiteral("Departure Time")).text(160, 80, QStringLiteral("08:30"));
    page.text(40, 100, QStringLiteral("Boarding Time")).text(160, 100, QStringLiteral("07:45"));
    page.image(60, 400, 160, 160,
        singleLeg(QStringLiteral("6E"), QStringLiteral("DEL"), QStringLiteral("BOM"), QStringLiteral("2134")));
    // The carrier code of this pass begins with a digit, which a pattern that expects two letters
    // would miss.
    return ticketPdf({ page });
}

static QByteArray vistaraPass(bool twoLegs)
{
    TicketPdfPage page;
    // Departure is the left column, arrival the right one, with times written without a colon. The
    // terminal line exists only on the left, so the airport name is the fourth line there and the
    // third on the right.
    page.lines(40, 200,
        { QStringLiteral("0830"), QStringLiteral("15JUN2026"), QStringLiteral("Terminal 3"),
            QStringLiteral("Delhi Indira Gandhi Intl"), QStringLiteral("Boarding 0745") });
    page.lines(330, 200,
        { QStringLiteral("1045"), QStringLiteral("15JUN2026"), QStringLiteral("Mumbai Chhatrapati Shivaji") });
    QVector<BcbpLeg> legs { leg(
        QStringLiteral("UK"), QStringLiteral("DEL"), QStringLiteral("BOM"), QStringLiteral("0943")) };
    if (twoLegs) {
        // Only the barcode gets the second leg. The page still has the times of a single flight,
        // so nothing on it belongs to the part from BOM to GOI.
        legs.push_back(leg(QStringLiteral("UK"), QStringLiteral("BOM"), QStringLiteral("GOI"), QStringLiteral("0543")));
    }
    page.image(60, 500, 160, 160, bcbpBarcode(legs));
    return ticketPdf({ page });
}

// Iberia

static QByteArray iberiaPass()
{
    TicketPdfPage page;
    // Departure and arrival are told apart only by their position, x = 40 against x = 200 at the
    // same height. Neither has a label or a year.
    page.text(40, 60, QStringLiteral("15 JUN 08:30")).text(200, 60, QStringLiteral("15 JUN 11:35"));
    page.text(40, 100, QStringLiteral("SEAT"));
    // Boarding time and group are one piece of text with the group in Spanish, so the time has to
    // be cut from the front.
    page.text(40, 114, QStringLiteral("07:50 GRUPO 2"));
    page.image(60, 400, 160, 160,
        singleLeg(QStringLiteral("IB"), QStringLiteral("MAD"), QStringLiteral("BER"), QStringLiteral("3170"),
            QStringLiteral("IB")));
    return ticketPdf({ page });
}

// Shared by the airline passes whose fields differ only in names and values. The codes in the
// primary fields and the leg in the barcode come from the same argument and therefore always
// agree. The airports list gives the labels of origin and destination and must have at least two
// entries, because at() does not allow an index past the end.
static QByteArray airWalletPass(const QString &passType, const QString &organization, const BcbpLeg &bcbpLeg,
    const QStringList &airports, const QJsonArray &auxiliary, const QJsonArray &secondary = {})
{
    auto pass = pkPassJson(QStringLiteral("boardingPass"),
        QJsonObject { { QStringLiteral("transitType"), QStringLiteral("PKTransitTypeAir") },
            { QStringLiteral("primaryFields"),
                QJsonArray { pkPassField(QStringLiteral("origin"), airports.at(0), bcbpLeg.from),
                    pkPassField(QStringLiteral("destination"), airports.at(1), bcbpLeg.to) } },
            { QStringLiteral("secondaryFields"), secondary }, { QStringLiteral("auxiliaryFields"), auxiliary } });
    pass.insert(QStringLiteral("passTypeIdentifier"), passType);
    pass.insert(QStringLiteral("organizationName"), organization);
    BcbpPass bcbp;
    bcbp.legs = { bcbpLeg };
    pass.insert(
        QStringLiteral("barcodes"), QJsonArray { pkPassBarcode(QStringLiteral("PDF417"), buildIataBcbp(bcbp)) });
    return buildPkPass(pass);
}

static QByteArray iberiaWalletPass()
{
    // The field keys are Spanish too, so departure and arrival are found under "horaSalida" and
    // "horaLlegada". The flight and its times are those of the Iberia boarding pass. The group is
    // an auxiliary field here, whereas the Eurowings pass has it among the secondary ones.
    return airWalletPass(QStringLiteral("pass.com.iberia.boardingpass"), QStringLiteral("Iberia"),
        leg(QStringLiteral("IB"), QStringLiteral("MAD"), QStringLiteral("BER"), QStringLiteral("3170")),
        { QStringLiteral("Origen"), QStringLiteral("Destino") },
        { pkPassField(QStringLiteral("horaSalida"), QStringLiteral("Salida"), QStringLiteral("08:30")),
            pkPassField(QStringLiteral("horaLlegada"), QStringLiteral("Llegada"), QStringLiteral("11:35")),
            pkPassField(QStringLiteral("group"), QStringLiteral("Grupo"), QStringLiteral("2")) });
}

static QByteArray iberiaMail()
{
    // The words "booking code" come twice, and the code follows only the second time. Each flight
    // has a departure and an arrival date without a year. The operator line is given for the first
    // flight only, so it has to be optional and must not be taken from one flight for the other.
    return mail("Iberia <confirmation@iberia.com>", "text/plain",
        "Booking code\nYour booking code is X7K2QZ\n\n"
        "From   IB3170   15-Jun   15-Jun   Economy\n Madrid (MAD) 08:30\n Berlin (BER) 11:35\nOperated by Iberia "
        "Express\n\n"
        "From   IB3171   20-Jun   20-Jun   Economy\n Berlin (BER) 12:30\n Madrid (MAD) 15:40\n");
}

// Eurowings

static QByteArray eurowingsWalletPass()
{
    // No times are given in these fields. What the pass adds to the barcode is the operating
    // airline and the boarding group.
    return airWalletPass(QStringLiteral("pass.com.eurowings.boardingpass"), QStringLiteral("Eurowings"),
        leg(QStringLiteral("EW"), QStringLiteral("DUS"), QStringLiteral("PMI"), QStringLiteral("9044")),
        { QStringLiteral("Düsseldorf"), QStringLiteral("Palma de Mallorca") },
        { pkPassField(
            QStringLiteral("operatingcarrier"), QStringLiteral("Operated by"), QStringLiteral("Eurowings Europe")) },
        { pkPassField(QStringLiteral("boardinggroup"), QStringLiteral("Group"), QStringLiteral("2")) });
}

static QByteArray eurowingsMail(bool english)
{
    // The English mail has one flight, the German one a return trip. Labels differ in every line,
    // but both share the order of number, optional operator, departure and arrival, and a date of
    // the form 15.06.2026.
    if (english) {
        return mail("Eurowings <booking@eurowings.com>", "text/plain",
            "Your booking\nBooking code: QW7E2R\n\nFlight: 15.06.2026 | EW 9044\noperated by: Eurowings Europe\n"
            "Departure: 08:30 Düsseldorf (DUS)\nArrival: 10:05 Palma de Mallorca (PMI)\n");
    }
    // The return flight has no operator line, so its departure follows the flight number directly.
    // The airports change places between the two flights.
    return mail("Eurowings <booking@eurowings.com>", "text/plain",
        "Ihre Buchung\nBuchungscode: QW7E2R\n\n"
        "Flug: 15.06.2026 | EW 9044\ndurchgeführt von: Eurowings Europe\nAbflug: 08:30 Düsseldorf (DUS)\n"
        "Ankunft: 10:05 Palma de Mallorca (PMI)\n\n"
        "Flug: 22.06.2026 | EW 9045\nAbflug: 11:00 Palma de Mallorca (PMI)\nAnkunft: 13:25 Düsseldorf (DUS)\n");
}

// Vueling

static QByteArray vuelingPass()
{
    TicketPdfPage page;
    // Two times with the suffix "H" and no labels at all: the left one is the departure. The
    // boarding group is far below them in a different column.
    page.text(320, 60, QStringLiteral("08:30 H")).text(450, 60, QStringLiteral("10:25 H"));
    page.text(40, 300, QStringLiteral("GROUP 2"));
    page.image(60, 500, 160, 160,
        singleLeg(QStringLiteral("VY"), QStringLiteral("BCN"), QStringLiteral("ORY"), QStringLiteral("8010")));
    return ticketPdf({ page });
}

static QByteArray vuelingMail()
{
    // The classes mark each value, so departure and arrival can be read cell by cell. Dates are
    // Spanish with the weekday in front, "lunes, 15 junio 2026", and keep the time in a cell of
    // its own. Flight, airports and times are the same as on the Vueling boarding pass.
    return mail("Vueling <confirmation@vueling.com>", "text/html",
        "<html><body><p>Código de reserva: <span class=\"booking-code\">V7Q2KX</span></p>\n"
        "<div class=\"confirmation-card\"><p class=\"flight-number\">VY 8010</p><table>"
        "<tr><td class=\"departure-station\">Barcelona (BCN)</td><td class=\"departure-date\">lunes, 15 junio 2026</td>"
        "<td class=\"departure-time\">08:30</td></tr>"
        "<tr><td class=\"arrival-station\">París Orly (ORY)</td><td class=\"arrival-date\">lunes, 15 junio 2026</td>"
        "<td class=\"arrival-time\">10:25</td></tr></table></div>\n"
        "<div class=\"footer\"><p class=\"legal-notice\"><a href=\"https://www.vueling.com/es\">Aviso "
        "legal</a></p></div>"
        "</body></html>\n");
}

// Aer Lingus

static QByteArray aerlingusPass()
{
    TicketPdfPage page;
    // The seat stands between the two times, and departure comes before boarding. Below the single
    // header text the values are three pieces, so the first is 08:30 for departure and the last
    // 07:50 for boarding.
    page.text(40, 60, QStringLiteral("Departs   Seat   Boarding"));
    page.text(40, 80, QStringLiteral("08:30"))
        .text(120, 80, QStringLiteral("12A"))
        .text(200, 80, QStringLiteral("07:50"));
    page.image(60, 400, 160, 160,
        singleLeg(QStringLiteral("EI"), QStringLiteral("DUB"), QStringLiteral("LHR"), QStringLiteral("0154")));
    return ticketPdf({ page });
}

static QByteArray aerlingusMail()
{
    // The flight rows are in a table nested inside the one with the class "flights". Its first row
    // has the headings in ordinary cells, so it has to be skipped by content or position. One
    // flight and two passengers make two tickets' worth of data under one booking reference.
    return mail("Aer Lingus <booking@aerlingus.com>", "text/html",
        "<html><body><p>Booking Reference: K7Q2XZ</p>\n<table class=\"flights\"><tr><td><table>"
        "<tr><td>Flight</td><td>From</td><td>Departs</td><td>To</td><td>Arrives</td></tr>"
        "<tr><td>EI 154</td><td>Dublin (DUB)</td><td>15 Jun 2026 08:30</td><td>London Heathrow (LHR)</td>"
        "<td>15 Jun 2026 09:45</td></tr></table></td></tr></table>\n"
        "<table class=\"passengers\"><tr><td>Mr John Murphy</td><td>Adult</td></tr>"
        "<tr><td>Ms Aoife Murphy</td><td>Adult</td></tr></table></body></html>\n");
}

// Air France

static QByteArray airfranceTicket()
{
    TicketPdfPage page;
    // This line has an airline's flight number but a railway as operator and Lyon's station as its
    // destination, so it is a train journey. The line below it has the same form and is a real
    // flight.
    page.text(40, 60,
        QStringLiteral("AF7712  PARIS CHARLES DE GAULLE (CDG)  08:30 15JUN  LYON PART DIEU (XYD)  10:32 15JUN  SEAT 14 "
                       " OPERATED BY SNCF"),
        7);
    page.text(40, 80,
        QStringLiteral("AF1502  LYON SAINT EXUPERY (LYS)  17:05 20JUN  PARIS CHARLES DE GAULLE (CDG)  18:10 20JUN  "
                       "SEAT 12A  OPERATED BY HOP"),
        7);
    // The text is written by hand and not by buildIataBcbp(). It has the name padded to 20
    // characters (12 letters and signs, 8 blanks), the booking reference and a number, but no leg,
    // so the journeys must come from the page text.
    page.image(60, 400, 160, 160,
        renderBarcode(QStringLiteral("M1DUPONT/MARIE        X7K2QZ 0572401234567"), BarcodeSymbology::QRCode));
    return ticketPdf({ page });
}

// Booking mails in plain text and HTML

static QByteArray travelportMail()
{
    // The airports of a flight are joined, "FRAMUC" for FRA to MUC, and the times have no colon.
    // Names are written surname first with the title at the end, each after its own number. The
    // operator line belongs to the flight above it, and the second flight has none.
    return mail("ViewTrip <viewtrip@travelport.com>", "text/plain",
        "RECORD LOCATOR Q7X2KZ\n"
        " 1.1DOE/JOHN MR  2.1DOE/JANE MRS\n"
        " 1. LH  123 Y  15JUN FRAMUC HK1  0830   0935  O*\n"
        "      OPERATED BY LUFTHANSA CITYLINE\n"
        " 2. LH  124 Y  20JUN MUCFRA HK1  1810   1915  O*\n");
}

static QByteArray airdoMail(bool seats)
{
    // The flights are numbered [1] and [2], and their dates have a weekday but no year. The
    // airports are names with the airport proper in brackets, without IATA codes.
    QByteArray body
        = "Thank you for your reservation.\n\n"
          "[1]\n15 June(Mon) HD 13\nTokyo(Haneda) - Sapporo(New Chitose)\nDeparture/Arrival 08:30-10:05\n\n"
          "[2]\n20 June(Sat) HD 18\nSapporo(New Chitose) - Tokyo(Haneda)\nDeparture/Arrival 17:00-18:40\n\n";
    if (seats) {
        // This block is the only place with passenger names. Each row lists one seat per flight in
        // the order of the numbers above: YAMADA TARO has 12A on the first flight and 14C on the
        // second. Without the block neither names nor seats are known.
        body += "[Seat Number]\nYAMADA TARO 12A 14C\nYAMADA HANAKO 12B 14D\n";
    }
    return mail("AIRDO <info@airdo.jp>", "text/plain", body);
}

static QByteArray skymarkMail()
{
    // The whole flight is on one line, with a bracketed number between flight and airports. Unlike
    // in the AIRDO mail, the given name comes first, and title and age group touch the name
    // without a blank: "Mr.TARO YAMADA(Adult)".
    return mail("Skymark <reserve@skymark.co.jp>", "text/plain",
        "Reservation completed\n\n15JUN2026 SKY 013 [482913] Haneda 08:30 - Fukuoka 10:25\n\n"
        "-Passengers\nMr.TARO YAMADA(Adult)\nMs.HANAKO YAMADA(Adult)\n");
}

static QByteArray peachMail()
{
    // Labels are in Japanese and English, and each value is on the indented line below. Airports
    // have Japanese names only, with the terminal between name and date on the departure line and
    // none on the arrival line. Dates begin with the year.
    return mail("Peach <booking@flypeach.com>", "text/plain",
        "ご予約ありがとうございます。\n"
        "■便名 Flight\n MM 101\n"
        "■出発 Departure\n 関西国際空港 ターミナル2 2026/06/15 08:30\n"
        "■到着 Arrival\n 新千歳空港 2026/06/15 10:25\n"
        "■搭乗者 Passenger\n YAMADA TARO\n"
        "■事前座席指定 Advance seat\n 12A\n");
}

static QByteArray fcmMail(bool swedish)
{
    // The Swedish mail has only the agency's own number, while the English one also has a
    // reference of the airline. A script must not take the first for the second. Month names and
    // labels are translated as well, such as "juni" and "Avgång".
    if (swedish) {
        return mail("FCM Travel <bokning@fcmtravel.se>", "text/plain",
            "FCM bokningsnummer: 4711234\nResenär: Anna Svensson\n\n"
            "Flyg SK 1417\nDatum: 15 juni 2026\nAvgång: 08:30 Stockholm Arlanda (ARN)\n"
            "Ankomst: 09:40 Köpenhamn Kastrup (CPH)\n");
    }
    return mail("FCM Travel <itinerary@fcmtravel.com>", "text/plain",
        "FCM booking reference: 4711234\nAirline booking reference: QX7K2Z\nTraveller: John Smith\n\n"
        "Flight BA 1436\nDate: 15 June 2026\nDeparture: 08:30 London Heathrow (LHR)\nArrival: 09:55 Edinburgh (EDI)\n");
}

static QByteArray airasiaMail()
{
    // Every value is a paragraph without a class, so only the order gives it a meaning. Times have
    // a blank after the colon, "08: 30". The terminal paragraph is there for the first flight only
    // and moves the flight number, which closes each block, one place further down.
    return mail("AirAsia <itinerary@airasia.com>", "text/html",
        "<html><body><p>Booking no.</p><p>K7Q2XZ</p>\n"
        "<p>Flight 1</p><p>Mon, 15 Jun 2026</p><p>08: 30</p><p>Kuala Lumpur (KUL)</p>"
        "<p>09: 35</p><p>Singapore Changi (SIN)</p><p>Terminal 4</p><p>AK 713</p>\n"
        "<p>Flight 2</p><p>Sat, 20 Jun 2026</p><p>18: 10</p><p>Singapore Changi (SIN)</p>"
        "<p>19: 15</p><p>Kuala Lumpur (KUL)</p><p>AK 720</p></body></html>\n");
}

// Norwegian

static TicketPdfPage norwegianPage(const QString &passenger, const QString &flight, const QString &departure,
    const QString &arrival, const QString &seat)
{
    // Returns the page and not a finished PDF, so that one caller can add a barcode and the other
    // can put two pages into one document. The booking reference and the boarding group are the
    // same on each page.
    TicketPdfPage page;
    page.lines(40, 60,
        { QStringLiteral("Booking reference: NX7Q2K"), QStringLiteral("Passenger: ") + passenger,
            QStringLiteral("Flight: ") + flight, departure, arrival, QStringLiteral("Seat: ") + seat,
            QStringLiteral("Boarding group: B") });
    return page;
}

static QByteArray norwegianPass()
{
    // The page is a copy that can still be changed, since the barcode is added below. The text
    // gives times without a date; the day of the flight comes from the barcode. Only the arrival
    // has a terminal here, in the form "North Terminal".
    auto page = norwegianPage(QStringLiteral("HANSEN/KARI"), QStringLiteral("DY 1302"),
        QStringLiteral("08:30 Oslo Gardermoen (OSL)"), QStringLiteral("10:05 London Gatwick (LGW) North Terminal"),
        QStringLiteral("12A"));
    page.image(60, 400, 160, 160,
        singleLeg(QStringLiteral("DY"), QStringLiteral("OSL"), QStringLiteral("LGW"), QStringLiteral("1302")));
    return ticketPdf({ page });
}

static QByteArray norwegianMail()
{
    // Two travellers on the same flight, one page each in a single attachment. The pages differ
    // only in name and seat, so they must remain two tickets under one reference. Without a
    // barcode, the flight number has to be read from "D8 2870", whose airline code contains a
    // digit.
    const auto pdf = ticketPdf({ norwegianPage(QStringLiteral("HANSEN/KARI"), QStringLiteral("D8 2870"),
                                     QStringLiteral("07:15 Oslo Gardermoen (OSL) Terminal 1"),
                                     QStringLiteral("08:20 Bergen Flesland (BGO)"), QStringLiteral("3C")),
        norwegianPage(QStringLiteral("HANSEN/OLA"), QStringLiteral("D8 2870"),
            QStringLiteral("07:15 Oslo Gardermoen (OSL) Terminal 1"), QStringLiteral("08:20 Bergen Flesland (BGO)"),
            QStringLiteral("3D")) });
    return mailWithPdf("Norwegian <noreply@norwegian.com>", "Your boarding passes are attached.", pdf);
}

// Brussels Airlines

static QByteArray brusselsReceipt()
{
    BcbpPass pass;
    pass.legs = { leg(QStringLiteral("SN"), QStringLiteral("BRU"), QStringLiteral("BER"), QStringLiteral("2587")) };
    // The image is drawn below at exactly its own width and height, so it is not scaled on the
    // page. The other barcodes here are put into fixed squares.
    const auto barcode
        = renderBarcode(buildIataBcbp(pass).toLatin1(), BarcodeSymbology::PDF417, BarcodeEncoding::Utf8, 1);
    TicketPdfPage page;
    // The text has the flight number without the airline; "SN" is only in the barcode.
    page.lines(40, 60,
        { QStringLiteral("FLIGHT 2587"), QStringLiteral("Departure 15 June 2026 08:30"),
            QStringLiteral("Arrival 15 June 2026 10:05") });
    page.image(40, 160, barcode.width(), barcode.height(), barcode);
    // The receipt begins at the same height as the flight column. Text read line by line across
    // the full width would join "FLIGHT 2587" and "RECEIPT", so the two columns have to be read
    // apart.
    page.lines(330, 60, { QStringLiteral("RECEIPT"), QStringLiteral("Total 129.00 EUR") });
    return ticketPdf({ page });
}

static QByteArray brusselsMail()
{
    // Only the cell with the reference has a class. Each flight is a table of its own between the
    // two headings, its five cells in a fixed order with the flight number last and no IATA codes.
    // The passenger table follows the second heading and has further cells after the name that are
    // not part of it.
    return mail("Brussels Airlines <booking@brusselsairlines.com>", "text/html",
        "<html><body><table><tr><td class=\"confirmation\">Booking reference SN7Q2K</td></tr></table>\n"
        "<h2>Flight details</h2>\n"
        "<table><tr><td>Brussels Airport (Zaventem)</td><td>15 Jun 2026, 08:30</td><td>Berlin Brandenburg</td>"
        "<td>15 Jun 2026, 10:05</td><td>SN 2587 Brussels Airlines</td></tr></table>\n"
        "<table><tr><td>Berlin Brandenburg</td><td>20 Jun 2026, 18:00</td><td>Brussels Airport (Zaventem)</td>"
        "<td>20 Jun 2026, 19:25</td><td>SN 2588 Brussels Airlines</td></tr></table>\n"
        "<h2>Passengers</h2>\n<table><tr><td>Mr</td><td>Jan Peeters</td><td>12</td><td>00</td><td>EUR</td></tr></table>"
        "</body></html>\n");
}

// Each row gives a title, the script file, the function in it and a lambda that builds the input,
// so the input is made only when the lambda is called. The rows that end in false have input the
// script is not meant for, such as another airline, another author or no barcode. Incomplete input
// alone is no reason for it: the Aegean pass with an unusable time has no such mark.
static std::vector<ScriptFixture> fixtures()
{
    const auto easyjet = QStringLiteral("easyjet.js");
    return {
        { QStringLiteral("easyjet boarding pass EZY"), easyjet, QStringLiteral("parsePdfBoardingPass"),
            [] { return easyjetPass(QStringLiteral("EZY")); } },
        { QStringLiteral("easyjet boarding pass EJU"), easyjet, QStringLiteral("parsePdfBoardingPass"),
            [] { return easyjetPass(QStringLiteral("EJU")); } },
        { QStringLiteral("easyjet boarding pass EZS in the other wording"), easyjet,
            QStringLiteral("parsePdfBoardingPass"), [] { return easyjetPass(QStringLiteral("EZS"), true); } },
        { QStringLiteral("easyjet boarding pass of another airline"), easyjet, QStringLiteral("parsePdfBoardingPass"),
            [] { return easyjetPass(QStringLiteral("U2")); }, false },
        { QStringLiteral("easyjet booking mail"), easyjet, QStringLiteral("parseHtmlBooking"),
            [] {
                // The plain English case: flight number with a blank, two dates without a year and
                // a real seat.
                return easyjetMail("Thank you for booking with easyJet",
                    easyjetFlight("London Gatwick to Berlin Brandenburg", "EZY 8231", "Mon 15 Jun 08:30",
                        "Mon 15 Jun 11:25", "Jane Doe", "12A"));
            } },
        { QStringLiteral("easyjet booking mail in German with an automatic seat"), easyjet,
            QStringLiteral("parseHtmlBooking"),
            [] {
                // Differs from the English mail in more than the language: "nach" separates the
                // airports, the flight number has no blank, and the seat cell holds a sentence
                // saying that a seat will be assigned, which must not be taken for a seat number.
                return easyjetMail("Danke für Ihre Buchung",
                    easyjetFlight("Berlin Brandenburg nach London Gatwick", "EZY8232", "Mi 14 Okt 12:05",
                        "Mi 14 Okt 13:10", "Jana Müller", "Sitzplatz wird automatisch zugewiesen (auto)"));
            } },
        { QStringLiteral("easyjet mail without a booking reference"), easyjet, QStringLiteral("parseHtmlBooking"),
            [] {
                // The same flight as in the English mail. The third argument replaces the title,
                // and with it the only place where the booking reference would be.
                return easyjetMail("Thank you for booking with easyJet",
                    easyjetFlight("London Gatwick to Berlin Brandenburg", "EZY 8231", "Mon 15 Jun 08:30",
                        "Mon 15 Jun 11:25", "Jane Doe", "12A"),
                    "Your booking");
            },
            false },
        { QStringLiteral("lufthansa wallet pass with cancellation"), QStringLiteral("lufthansa-pkpass.js"),
            QStringLiteral("main"), [] { return lufthansaPass(true); } },
        { QStringLiteral("lufthansa wallet pass without cancellation"), QStringLiteral("lufthansa-pkpass.js"),
            QStringLiteral("main"), [] { return lufthansaPass(false); } },
        { QStringLiteral("lufthansa wallet pass without barcode"), QStringLiteral("lufthansa-pkpass.js"),
            QStringLiteral("main"), [] { return lufthansaPass(true, false); }, false },
        { QStringLiteral("lufthansa calendar event"), QStringLiteral("lufthansa.js"), QStringLiteral("extractEvent"),
            [] { return lufthansaEvent(); } },
        { QStringLiteral("lufthansa boarding pass"), QStringLiteral("lufthansa.js"),
            QStringLiteral("extractBoardingPass"), [] { return lufthansaBoardingPass("Deutsche Lufthansa AG"); } },
        { QStringLiteral("lufthansa boarding pass of another author"), QStringLiteral("lufthansa.js"),
            QStringLiteral("extractBoardingPass"), [] { return lufthansaBoardingPass("Ticket printer"); }, false },
        { QStringLiteral("klm booking mail"), QStringLiteral("klm.js"), QStringLiteral("main"),
            [] { return klmMail(); } },
        { QStringLiteral("klm two passes with one barcode"), QStringLiteral("klm.js"),
            QStringLiteral("extractBoardingPass"), [] { return klmPage(false); } },
        { QStringLiteral("klm two passes with a barcode each"), QStringLiteral("klm.js"),
            QStringLiteral("extractBoardingPass"), [] { return klmPage(true); } },
        { QStringLiteral("sas boarding pass"), QStringLiteral("sas-boardingpass.js"), QStringLiteral("main"),
            [] { return sasPass(QStringLiteral("BOARDING PASS")); } },
        { QStringLiteral("sas boarding pass with two legs"), QStringLiteral("sas-boardingpass.js"),
            QStringLiteral("main"), [] { return sasPass(QStringLiteral("BOARDING PASS"), true); } },
        { QStringLiteral("sas page without a boarding pass"), QStringLiteral("sas-boardingpass.js"),
            QStringLiteral("main"), [] { return sasPass(QStringLiteral("RECEIPT")); }, false },
        { QStringLiteral("aegean wallet pass"), QStringLiteral("aegean.js"), QStringLiteral("main"),
            [] { return aegeanPass(QStringLiteral("10:05")); } },
        { QStringLiteral("aegean wallet pass without a valid time"), QStringLiteral("aegean.js"),
            QStringLiteral("main"), [] { return aegeanPass(QStringLiteral("delayed")); } },
        { QStringLiteral("ryanair boarding pass"), QStringLiteral("ryanair.js"), QStringLiteral("parseBoardingPass"),
            [] { return ryanairPass(); } },
        { QStringLiteral("british-airways boarding pass"), QStringLiteral("british-airways.js"),
            QStringLiteral("extractBoardingPass"), [] { return britishAirwaysPass(); } },
        { QStringLiteral("indigo boarding pass"), QStringLiteral("indigo.js"), QStringLiteral("main"),
            [] { return indigoPass(); } },
        { QStringLiteral("vistara boarding pass"), QStringLiteral("vistara.js"), QStringLiteral("parseBoardingPass"),
            [] { return vistaraPass(false); } },
        { QStringLiteral("vistara boarding pass with two legs"), QStringLiteral("vistara.js"),
            QStringLiteral("parseBoardingPass"), [] { return vistaraPass(true); }, false },
        { QStringLiteral("iberia boarding pass"), QStringLiteral("iberia.js"), QStringLiteral("extractBoardingPass"),
            [] { return iberiaPass(); } },
        { QStringLiteral("iberia wallet pass"), QStringLiteral("iberia.js"), QStringLiteral("extractPkPass"),
            [] { return iberiaWalletPass(); } },
        { QStringLiteral("iberia booking mail"), QStringLiteral("iberia.js"), QStringLiteral("main"),
            [] { return iberiaMail(); } },
        { QStringLiteral("eurowings wallet pass"), QStringLiteral("eurowings-pkpass.js"), QStringLiteral("main"),
            [] { return eurowingsWalletPass(); } },
        { QStringLiteral("eurowings booking mail in German"), QStringLiteral("eurowings.js"), QStringLiteral("main"),
            [] { return eurowingsMail(false); } },
        { QStringLiteral("eurowings booking mail in English"), QStringLiteral("eurowings.js"), QStringLiteral("main"),
            [] { return eurowingsMail(true); } },
        { QStringLiteral("vueling boarding pass"), QStringLiteral("vueling.js"), QStringLiteral("parsePdfBoardingPass"),
            [] { return vuelingPass(); } },
        { QStringLiteral("vueling booking mail in Spanish"), QStringLiteral("vueling.js"),
            QStringLiteral("parseHtmlBooking"), [] { return vuelingMail(); } },
        { QStringLiteral("aerlingus boarding pass"), QStringLiteral("aerlingus.js"),
            QStringLiteral("extractPdfBoardingPass"), [] { return aerlingusPass(); } },
        { QStringLiteral("aerlingus booking mail with two passengers"), QStringLiteral("aerlingus.js"),
            QStringLiteral("main"), [] { return aerlingusMail(); } },
        { QStringLiteral("airfrance ticket with a rail leg"), QStringLiteral("airfrance.js"),
            QStringLiteral("parseTicket"), [] { return airfranceTicket(); } },
        { QStringLiteral("travelport-galileo record with two passengers"), QStringLiteral("travelport-galileo.js"),
            QStringLiteral("parsePNR"), [] { return travelportMail(); } },
        { QStringLiteral("airdo confirmation"), QStringLiteral("airdo.js"), QStringLiteral("parseConfirmation"),
            [] { return airdoMail(false); } },
        { QStringLiteral("airdo confirmation with seats"), QStringLiteral("airdo.js"),
            QStringLiteral("parseConfirmation"), [] { return airdoMail(true); } },
        { QStringLiteral("skymark booking"), QStringLiteral("skymark.js"), QStringLiteral("parseBooking"),
            [] { return skymarkMail(); } },
        { QStringLiteral("peach-aviation reservation"), QStringLiteral("peach-aviation.js"),
            QStringLiteral("parseReservation"), [] { return peachMail(); } },
        { QStringLiteral("fcmtravel booking in English"), QStringLiteral("fcmtravel.js"), QStringLiteral("main"),
            [] { return fcmMail(false); } },
        { QStringLiteral("fcmtravel booking in Swedish"), QStringLiteral("fcmtravel.js"), QStringLiteral("main"),
            [] { return fcmMail(true); } },
        { QStringLiteral("airasia itinerary"), QStringLiteral("airasia.js"),
            QStringLiteral("extractBookingConfirmation"), [] { return airasiaMail(); } },
        { QStringLiteral("norwegian boarding pass"), QStringLiteral("norwegian.js"), QStringLiteral("extractPdf"),
            [] { return norwegianPass(); } },
        { QStringLiteral("norwegian mail with passes without barcode"), QStringLiteral("norwegian.js"),
            QStringLiteral("extractPdf"), [] { return norwegianMail(); } },
        { QStringLiteral("brusselsairlines boarding pass with a receipt column"),
            QStringLiteral("brusselsairlines-receipt.js"), QStringLiteral("main"), [] { return brusselsReceipt(); } },
        { QStringLiteral("brusselsairlines booking mail"), QStringLiteral("brusselsairlines.js"),
            QStringLiteral("main"), [] { return brusselsMail(); } },
    };
}

// The function is handed over by address and not called on this line. Nothing else here refers to
// the object, so whatever it does starts with its construction, before main() runs.
static const ScriptFixtureGroup group(&fixtures);
