// Ticket PDFs with UIC 918.3 barcodes, read by the railways' scripts together with the printed itinerary.

#include "uicfixtures.h"

#include "scriptfixture.h"

#include "support/barcoderenderer.h"
#include "support/rawpdfwriter.h"
#include "support/ticketpdfbuilder.h"
#include "support/vdvbuilder.h"

#include "tickets/vdv/cvcertificate.h"

using namespace Orvane;
using namespace Orvane::Test;

// A page with the Aztec code of @p uic at the top right.
static TicketPdfPage uicPage(const QByteArray &uic)
{
    TicketPdfPage page;
    const auto code = renderBarcode(uic, BarcodeSymbology::Aztec, BarcodeEncoding::Binary, 3);
    // The height follows the image's proportions, so the modules stay square. The factor 140.0
    // also keeps the division from being done in integers.
    page.image(420, 30, 140, 140.0 * code.height() / code.width(), code);
    return page;
}

// Columns of one printed line, each at its own position.
struct Column
{
    double x;
    QString text;
};

// All cells share one baseline and font size, so they form one printed line. The gaps come only
// from the x positions; where the extracted text needs wider gaps, spacedRow() is used instead.
static void row(TicketPdfPage &page, double y, const std::vector<Column> &columns)
{
    for (const auto &c : columns) {
        page.text(c.x, y, c.text, 9);
    }
}

static QByteArray dbTicket()
{
    // The validity runs from 15 to 17 May, which covers both journey dates that dbItinerary()
    // prints. The stations are those of the outward journey as a whole; the change in Erfurt
    // appears only on the page.
    return uicMessage("1080",
        { bl0080({ { "001", "Flexpreis" }, { "009", "1-1-19" }, { "014", "S2" }, { "015", "Frankfurt(Main)Hbf" },
                     { "016", "Berlin Hbf" }, { "023", "Erika Mustermann" }, { "031", "15.05.2026" }, { "035", "5102" },
                     { "036", "11006" } },
            "15052026", "17052026") },
        "Q7XK2M");
}

// Outward journey in two legs, the second a bus, and a return journey in one leg.
static QByteArray dbItinerary()
{
    auto page = uicPage(dbTicket());
    page.text(40, 60, QStringLiteral("Online-Ticket"), 14);
    // The printed order number differs from the key in the barcode, "Q7XK2M", so the output shows
    // which of the two a reference was taken from.
    page.text(40, 200, QStringLiteral("Auftragsnummer: ZX81QP"), 9);
    row(page, 230, { { 40, QStringLiteral("Ihre Reiseverbindung und Reservierung Hinfahrt am 15.05.2026") } });
    row(page, 245,
        { { 40, QStringLiteral("Halt") }, { 160, QStringLiteral("Datum") }, { 200, QStringLiteral("Zeit") },
            { 242, QStringLiteral("Gleis") }, { 290, QStringLiteral("Produkte") },
            { 420, QStringLiteral("Reservierung") } });
    // The reservation starts at 380, left of its heading at 420, so this cell does not line up
    // with its column title. It names two seats in one coach.
    row(page, 260,
        { { 40, QStringLiteral("Frankfurt(Main)Hbf") }, { 160, QStringLiteral("15.05.") },
            { 200, QStringLiteral("ab 10:02") }, { 242, QStringLiteral("7") }, { 290, QStringLiteral("ICE 597") },
            { 380, QStringLiteral("Wg. 11, Pl. 45 47") } });
    row(page, 272,
        { { 40, QStringLiteral("Erfurt Hbf") }, { 160, QStringLiteral("15.05.") }, { 200, QStringLiteral("an 12:20") },
            { 242, QStringLiteral("3") } });
    // The second leg starts where the first one ended, 20 minutes later. It has a stop label with
    // a letter instead of a platform number, and no reservation.
    row(page, 290,
        { { 40, QStringLiteral("Erfurt Hbf") }, { 160, QStringLiteral("15.05.") }, { 200, QStringLiteral("ab 12:40") },
            { 242, QStringLiteral("B1") }, { 290, QStringLiteral("Bus 231") } });
    // This arrival has no platform, unlike the one in Erfurt, so the field is missing in the
    // middle of a journey.
    row(page, 302,
        { { 40, QStringLiteral("Berlin Hbf") }, { 160, QStringLiteral("15.05.") },
            { 200, QStringLiteral("an 15:10") } });
    // The rest of a station name that wrapped. It stands 12 below its row, the same distance as
    // between a departure and its arrival, so only the missing date and time mark it as a
    // continuation. The return journey prints the same name on one line.
    row(page, 302 + 12, { { 40, QStringLiteral("(tief)") } });

    row(page, 340, { { 40, QStringLiteral("Ihre Reiseverbindung und Reservierung R\u00fcckfahrt am 17.05.2026") } });
    row(page, 355,
        { { 40, QStringLiteral("Halt") }, { 160, QStringLiteral("Datum") }, { 200, QStringLiteral("Zeit") },
            { 242, QStringLiteral("Gleis") }, { 290, QStringLiteral("Produkte") },
            { 420, QStringLiteral("Reservierung") } });
    // The return leg is a plain departure and arrival pair without a reservation, dated two days
    // after the outward journey.
    row(page, 370,
        { { 40, QStringLiteral("Berlin Hbf (tief)") }, { 160, QStringLiteral("17.05.") },
            { 200, QStringLiteral("ab 18:30") }, { 242, QStringLiteral("2") }, { 290, QStringLiteral("ICE 1006") } });
    row(page, 382,
        { { 40, QStringLiteral("Frankfurt(Main)Hbf") }, { 160, QStringLiteral("17.05.") },
            { 200, QStringLiteral("an 22:40") }, { 242, QStringLiteral("9") } });
    // Text that follows the table, so the last arrival is not the end of the page.
    row(page, 420, { { 40, QStringLiteral("Wichtige Nutzungshinweise") } });
    return ticketPdf({ page });
}

// A row whose cells the page text separates by at least two blanks: the page text aligns columns across the
// lines of a block, so a line of dots above the row, each run longer than the cell below it but narrower on
// the page, pushes the next cell to the right.
static void spacedRow(TicketPdfPage &page, double y, const std::vector<Column> &columns)
{
    // The last column has nothing to its right and gets no dots. Writing the test as i + 1 <
    // size() also keeps an empty list from wrapping around, which size() - 1 would do.
    for (size_t i = 0; i + 1 < columns.size(); ++i) {
        // Two dots more than the cell has characters: a coach cell "12" gets 4 dots. They are set
        // 9 above the row, one font size, and so form a line of their own.
        page.text(columns[i].x, y - 9, QString(columns[i].text.size() + 2, QLatin1Char('.')), 9);
    }
    row(page, y, columns);
}

static QByteArray pdfOf(const TicketPdfPage &page)
{
    return ticketPdf({ page });
}

static QByteArray sncbPdf()
{
    // The barcode knows only the whole journey from Brussels to Amsterdam. The change in Antwerp,
    // the times and the trains stand on the page alone.
    auto page = uicPage(uicMessage("1088",
        { flexRecord(
            openTicket(8814001, 8400058, QStringLiteral("Bruxelles-Midi"), QStringLiteral("Amsterdam Centraal"))) },
        "SN8K2Q"));
    page.text(40, 60, QStringLiteral("Internationaal ticket"), 14);
    // The first cell holds a whole leg in 59 characters, so spacedRow() puts 61 dots above it.
    // Without that gap the train number would follow the station name after too few blanks to
    // count as a cell of its own.
    spacedRow(page, 220,
        { { 40, QStringLiteral("15/05/2026 08:13 Bruxelles-Midi -> 09:02 Antwerpen-Centraal") },
            { 330, QStringLiteral("EC 9215") }, { 400, QStringLiteral("12") }, { 440, QStringLiteral("45") } });
    spacedRow(page, 250,
        { { 40, QStringLiteral("15/05/2026 09:12 Antwerpen-Centraal -> 11:05 Amsterdam Centraal") },
            { 330, QStringLiteral("IC 9227") }, { 400, QStringLiteral("3") }, { 440, QStringLiteral("61") } });
    return pdfOf(page);
}

// The railway's own text code beside the UIC one: ticket number, provider, train, departure, the two
// stations, coach and seat, and from 143 the booking reference.
static QByteArray renfeInternationalPdf()
{
    // The barcode describes an open ticket to Marseille, while the text code below names one train
    // and a different arrival station, so the two sources can be told apart in the output.
    auto page = uicPage(uicMessage("1071",
        { flexRecord(openTicket(
            7160000, 8774100, QStringLiteral("Madrid-Puerta de Atocha"), QStringLiteral("Marseille-St-Charles"))) },
        "RF7Q2K"));
    // There are no separators, so each field must keep its width, with leading zeros where needed:
    // train 9731 is written as "09731". The widths are 13, 5, 5, 15, 7, 7, 3 and 3, together 58
    // characters.
    auto code = QStringLiteral("7100012345678") + QStringLiteral("01071") + QStringLiteral("09731")
        + QStringLiteral("15/05/202608:30") + QStringLiteral("7160000") + QStringLiteral("7171801")
        + QStringLiteral("005") + QStringLiteral("012");
    // Fills up with 143 - 58 = 85 ones, so that the reference starts at offset 143 counted from
    // zero. A change to a field above alters the padding, not this offset, as long as the fields
    // stay within 143 characters.
    code += QString(143 - code.size(), QLatin1Char('1')) + QStringLiteral("R4X9QZ");
    // Placed at the bottom left, away from the Aztec code at the top right, so the page carries
    // two separate barcodes.
    page.image(40, 600, 120, 120, renderBarcode(code, BarcodeSymbology::QRCode, 4));
    page.text(40, 60, QStringLiteral("Billete internacional"), 14);
    return pdfOf(page);
}

static QByteArray dsbPdf()
{
    // The first page holds the barcode and a title but no itinerary. The legs follow on the second
    // page, which has no barcode.
    auto first = uicPage(uicMessage("1186",
        { flexRecord(openTicket(8600626, 8600053, QStringLiteral("K\u00f8benhavn H"), QStringLiteral("Aarhus H"))) },
        "DSB123"));
    first.text(40, 60, QStringLiteral("DSB Billet"), 14);
    TicketPdfPage second;
    // The train stands on the arrival line, followed by the place it runs to. For IC 823 that is
    // Aarhus H although the leg ends in Odense, so the name after "til" is not the arrival
    // station.
    second.lines(40, 80,
        { QStringLiteral("Rejseplan"), QStringLiteral("Detaljer"), QStringLiteral("K\u00f8benhavn H Afg: 08:02"),
            QStringLiteral("Odense St. Ank: 09:17 IC 823 til Aarhus H"), QStringLiteral("Odense St. Afg: 09:25"),
            QStringLiteral("Aarhus H Ank: 10:55 IC 827 til Aarhus H") });
    return ticketPdf({ first, second });
}

// @p from and @p to: the end stations' names as the barcode holds them.
static QByteArray oebbPdf(
    const QString &from = QStringLiteral("Wien Hbf"), const QString &to = QStringLiteral("Innsbruck Hbf"))
{
    // Only the names in the barcode vary with the parameters. The station numbers and the printed
    // table stay the same, so the fixture with "INNSBRK HBF" pairs a shortened name with the full
    // "Innsbruck Hbf" on the page.
    auto page = uicPage(uicMessage("1181", { flexRecord(openTicket(8100002, 8101590, from, to)) }, "OE4K7P"));
    page.text(40, 60, QStringLiteral("Ticket"), 14);
    // one line of dots above the table opens the gap after the longest station name
    page.text(40, 321, QString(15, QLatin1Char('.')), 9);
    // The 15 dots above are two more than the 13 characters of "Innsbruck Hbf", the same margin
    // that spacedRow() uses. Departure rows end with the train, arrival rows with the time, which
    // is what tells them apart.
    row(page, 330, { { 40, QStringLiteral("Wien Hbf") }, { 140, QStringLiteral("15.05.2026 08:30 RJX 662") } });
    row(page, 345, { { 40, QStringLiteral("Salzburg Hbf") }, { 140, QStringLiteral("15.05.2026 10:52") } });
    row(page, 370, { { 40, QStringLiteral("Salzburg Hbf") }, { 140, QStringLiteral("15.05.2026 11:08 RJ 564") } });
    row(page, 385, { { 40, QStringLiteral("Innsbruck Hbf") }, { 140, QStringLiteral("15.05.2026 12:55") } });
    return pdfOf(page);
}

// No leg table: the page prints the barcode's abbreviated stations in full under "VON -> NACH".
static QByteArray oebbPdfWithoutLegs()
{
    auto page = uicPage(uicMessage("1181",
        { flexRecord(openTicket(8100002, 8101590, QStringLiteral("Wien Hbf"), QStringLiteral("Innsbruck Hbf"))) },
        "OE4K7P"));
    page.text(40, 60, QStringLiteral("Ticket"), 14);
    // The line must be longer than the longest row below it, whose first cell has 45 characters;
    // 50 dots leave a clear gap before the second column.
    page.text(40, 321, QString(50, QLatin1Char('.')), 9);
    row(page, 330, { { 40, QStringLiteral("VON -> NACH") }, { 330, QStringLiteral("KL") } });
    row(page, 345,
        { { 40, QStringLiteral("1 WIEN HAUPTBAHNHOF -> INNSBRUCK HAUPTBAHNHOF") }, { 330, QStringLiteral("2") } });
    // The page lists the opposite direction as well, while the barcode holds only the way from
    // Wien to Innsbruck. The line that fits has to be found by its stations.
    row(page, 360,
        { { 40, QStringLiteral("2 INNSBRUCK HAUPTBAHNHOF -> WIEN HAUPTBAHNHOF") }, { 330, QStringLiteral("2") } });
    return pdfOf(page);
}

static QByteArray europeanSleeperPdf(bool dutch)
{
    // A reservation rather than an open ticket: it ties the journey to one train and one departure
    // time. No arrival is set, so that stands only on the page.
    FcbReservation r;
    r.trainNum = 453;
    r.fromStationNum = 8814001;
    r.toStationNum = 5457076;
    r.fromName = QStringLiteral("Bruxelles-Midi");
    r.toName = QStringLiteral("Praha hl.n.");
    // Counted in days from the issuing date that flexRecord() sets: 1 May plus 14 is 15 May, the
    // printed departure day.
    r.departureDate = 14;
    // Minutes since midnight: 19 * 60 + 22 = 1162, printed as 19:22.
    r.departureTime = 19 * 60 + 22;
    r.referenceIA5 = "ES987654";
    // The message key repeats the reference of the reservation, while the page prints another
    // booking code, so the golden output shows which one was used.
    auto page = uicPage(uicMessage("5188", { flexRecord({ fcbDocument(r) }) }, "ES987654"));
    // Both versions state the same facts in the same order. Labels, month and station names change
    // with the language, and neither uses the barcode's spelling "Bruxelles-Midi". The arrival is
    // on the following day.
    page.lines(40, 200,
        dutch
            ? QStringList { QStringLiteral("Nachttrein"), QStringLiteral("Treinnummer ES 453"),
                QStringLiteral("Boekingscode AB12-CD34"), QStringLiteral("Vertrek 15 mei 2026 19:22 Brussel-Zuid"),
                QStringLiteral("Aankomst 16 mei 2026 10:04 Praag"), QStringLiteral("Rijtuig 5 Plaats 33") }
            : QStringList { QStringLiteral("Night train"), QStringLiteral("Train number ES 453"),
                QStringLiteral("Booking code AB12-CD34"), QStringLiteral("Departure 15 May 2026 19:22 Brussels-South"),
                QStringLiteral("Arrival 16 May 2026 10:04 Prague"), QStringLiteral("Carriage 5 Place 33") });
    return pdfOf(page);
}

static QByteArray congressPdf()
{
    // The layout carries a title, a date and a further text at fixed rows and columns, and no
    // journey. The date exists only here, not in the printed text.
    auto page = uicPage(uicMessage("9997",
        { layoutRecord(
            "RCT2", { { 0, 52, "39C3 Ticket" }, { 3, 1, "27.12.2026" }, { 6, 1, "Leipzig Verkehrsverbund" } }) },
        "CCC001"));
    // A second barcode with a token of 40 hexadecimal digits, drawn below the first so that both
    // can be found on the same page.
    const auto qr = renderBarcode(
        QByteArray("0123456789abcdef0123456789abcdef01234567"), BarcodeSymbology::QRCode, BarcodeEncoding::Binary, 4);
    page.image(40, 300, 150, 150, qr);
    page.text(40, 60, QStringLiteral("Chaos Communication Congress"), 14);
    return pdfOf(page);
}

// The test PKI's ticket key and certificate; the test root is registered as the library's root.
static QByteArray vdvCode(const VdvTicketFields &fields)
{
    // The reference is set through a static call and so applies to the whole process. A fixture's
    // data() runs before the engine gets the document, which means the root is known by the time
    // the code is read.
    CvCertificate::setRootCaReference(testPkiRootCar);
    return testPkiVdvBarcode(fields);
}

static QByteArray bvgPdf()
{
    VdvTicketFields fields;
    fields.kvpOrgId = 6385;
    fields.productId = 1;
    // The two hours from 9:00 to 11:00 agree with the printed "Gültig 2 Stunden". A change to one
    // needs the same change in the other.
    fields.validityBegin = QDateTime({ 2026, 5, 15 }, { 9, 0 });
    fields.validityEnd = QDateTime({ 2026, 5, 15 }, { 11, 0 });
    // uicPage() only draws the bytes it is given, so it serves for a VDV code as well.
    auto page = uicPage(vdvCode(fields));
    page.text(40, 50, QStringLiteral("Einzelfahrschein Berlin AB"), 14);
    page.text(40, 80, QStringLiteral("G\u00fcltig 2 Stunden"), 9);
    return pdfOf(page);
}

static QByteArray dbVdvPdf()
{
    VdvTicketFields fields;
    fields.kvpOrgId = 6260;
    fields.productId = 1;
    fields.serviceClass = 1;
    fields.validityBegin = QDateTime({ 2026, 5, 20 }, { 0, 0 });
    // The validity reaches into the next day, until 3:00 on 21 May, although the journey is on 20
    // May. The end of validity is therefore not a travel date.
    fields.validityEnd = QDateTime({ 2026, 5, 21 }, { 3, 0 });
    auto page = uicPage(vdvCode(fields));
    page.text(40, 60, QStringLiteral("Online-Ticket"), 14);
    // A single journey has its own heading, "Einfache Fahrt" instead of "Hinfahrt". The fields set
    // above name no stations, so the leg is known from this table alone.
    row(page, 230, { { 40, QStringLiteral("Ihre Reiseverbindung und Reservierung Einfache Fahrt am 20.05.2026") } });
    row(page, 245,
        { { 40, QStringLiteral("Halt") }, { 160, QStringLiteral("Datum") }, { 200, QStringLiteral("Zeit") },
            { 242, QStringLiteral("Gleis") }, { 290, QStringLiteral("Produkte") },
            { 420, QStringLiteral("Reservierung") } });
    row(page, 260,
        { { 40, QStringLiteral("N\u00fcrnberg Hbf") }, { 160, QStringLiteral("20.05.") },
            { 200, QStringLiteral("ab 09:00") }, { 242, QStringLiteral("8") }, { 290, QStringLiteral("RE 4010") },
            { 380, QStringLiteral("Wg. 2, Pl. 14") } });
    // Arrival of the only leg, on the same day and with its own platform. The row leaves out train
    // and seat, which belong to the departure row.
    row(page, 272,
        { { 40, QStringLiteral("Bamberg") }, { 160, QStringLiteral("20.05.") }, { 200, QStringLiteral("an 09:40") },
            { 242, QStringLiteral("4") } });
    row(page, 300, { { 40, QStringLiteral("Wichtige Nutzungshinweise") } });
    return pdfOf(page);
}

static QByteArray czechPdf(bool reservation, const QString &from = QStringLiteral("Praha hl.n."),
    const QString &to = QStringLiteral("Brno hl.n."))
{
    // This record is present in both variants, with a code and the passenger's name. Its code
    // differs from the message key "CD4711", so the output tells them apart.
    QList<QByteArray> records
        = { uic9183Record("1154UT", 1, uic9183UTSubBlock("KK", "K7Q2ZP") + uic9183UTSubBlock("KJ", "Jan Novak")) };
    // Without a reservation the message has no U_FLEX record, and from and to have no effect. The
    // printed legs are the same in both cases.
    if (reservation) {
        records.push_back(flexRecord(openTicket(5457076, 5400014, from, to)));
    }
    auto page = uicPage(uicMessage("1154", records, "CD4711"));
    page.text(40, 60, QStringLiteral("Jizdni doklad"), 14);
    // Two legs with a change in Pardubice. The train follows the arrival time of its leg, not the
    // departure, and the dates have no year.
    page.lines(40, 200,
        { QStringLiteral("Praha hl.n. 15.05. 08:12"), QStringLiteral("Pardubice hl.n. 15.05. 09:05 R 871"),
            QStringLiteral("Pardubice hl.n. 15.05. 09:20"), QStringLiteral("Brno hl.n. 15.05. 11:02 Os 5123") });
    return pdfOf(page);
}

// MÁV prints its legs with an arrow, which WinAnsi Helvetica lacks: a dash drawn with the arrow as its
// actual text. The line of dots opens the gap before the train.
static QByteArray mavPdf(
    const QString &from = QStringLiteral("Budapest-Keleti"), const QString &to = QStringLiteral("Wien Hbf"))
{
    // Writes the page content by hand, because the arrow needs marked content with a replacement
    // text.
    RawPdfWriter writer;
    RawPdfWriter::Page page;
    // The layout text names one train as "42 RJX", while the page prints it as "RJX 42" and adds a
    // second leg with RJX 142. The message keeps the default key, since none is passed.
    const auto code = renderBarcode(uicMessage("1155",
                                        { flexRecord(openTicket(5510017, 8101003, from, to)),
                                            layoutRecord("RCT2", { { 14, 1, "ZUGBINDUNG: 42 RJX" } }) }),
        BarcodeSymbology::Aztec, BarcodeEncoding::Binary, 3)
                          .convertToFormat(QImage::Format_Grayscale8);
    QByteArray samples;
    // Copied line by line because QImage pads each scan line to a multiple of four bytes: at a
    // width of 93 a line takes 96. The PDF image expects rows of exactly width bytes at 8 bits per
    // sample, so the padding would shear the picture.
    for (int y = 0; y < code.height(); ++y) {
        samples.append(reinterpret_cast<const char *>(code.constScanLine(y)), code.width());
    }
    const int image = writer.addImage(code.width(), code.height(), "/DeviceGray", 8, samples, true);
    // Ties the name /Im1 used in the content stream to the object number of the image. The two
    // names must agree or the barcode is not drawn.
    page.resources = "/XObject << /Im1 " + QByteArray::number(image) + " 0 R >>";
    // PDF coordinates start at the bottom left and grow upwards, unlike the y values passed to the
    // page helpers elsewhere. The matrix scales the image to 140 by 140 at (420, 670), and the
    // dots at 611 lie just above the first leg at 600.
    page.content = "q 140 0 0 140 420 670 cm /Im1 Do Q\n"
                   "BT /F1 14 Tf 40 780 Td (Menetjegy) Tj ET\n"
                   "BT /F1 9 Tf 40 611 Td (..................................................) Tj ET\n";
    // For each leg the text before the arrow, the text after it, and the train. These go unescaped
    // into PDF strings, so they must not contain backslashes or unbalanced parentheses.
    const char *legs[][3] = { { "15.05. 06:40 Budapest-Keleti ", " 09:10 Hegyeshalom", "RJX 42" },
        { "15.05. 09:20 Hegyeshalom ", " 10:22 Wien Hbf", "RJX 142" } };
    int y = 600;
    for (const auto &leg : legs) {
        // A dash is drawn, but text extraction yields the replacement <FEFF2192>: a UTF-16 byte
        // order mark followed by U+2192, the right arrow. The train is a separate text object at x
        // 330.
        page.content += "BT /F1 9 Tf 40 " + QByteArray::number(y) + " Td (" + leg[0]
            + ") Tj /Span << /ActualText <FEFF2192> >> BDC (-) Tj EMC (" + leg[1] + ") Tj ET\n" + "BT /F1 9 Tf 330 "
            + QByteArray::number(y) + " Td (" + leg[2] + ") Tj ET\n";
        // Moves down, as y grows upwards here: the legs stand at 600 and 586.
        y -= 14;
    }
    writer.addPage(page);
    // Fixed dates keep the document the same on each run. Noon UTC on 1 May 2026 is also the
    // context date the tests give the engine.
    writer.setInfo("CreationDate", "(D:20260501120000Z)");
    writer.setInfo("ModDate", "(D:20260501120000Z)");
    return writer.write();
}

static QByteArray mail(const QByteArray &from, const QByteArray &contentType, const QByteArray &body)
{
    // The body is base64 encoded, so UTF-8 text and line breaks of either kind arrive unchanged.
    // The blank line after the headers is required, as it marks where the body begins.
    return "From: DB Vertrieb <" + from
        + ">\r\n"
          "To: erika@example.org\r\n"
          "Subject: Ihre Fahrkarte\r\n"
          "Date: Fri, 01 May 2026 10:00:00 +0200\r\n"
          "MIME-Version: 1.0\r\n"
          "Content-Type: "
        + contentType
        + "\r\n"
          "Content-Transfer-Encoding: base64\r\n"
          "\r\n"
        + body.toBase64() + "\r\n";
}

static QByteArray mailWithAttachment(const QByteArray &from, const QByteArray &pdf)
{
    // The boundary "B" opens each part as "--B" and closes the mail as "--B--". It cannot turn up
    // inside the PDF part, since the base64 alphabet has no dash.
    return "From: DB Vertrieb <" + from
        + ">\r\n"
          "To: erika@example.org\r\n"
          "Subject: Buchungsbest\xc3\xa4tigung\r\n"
          "Date: Fri, 01 May 2026 10:00:00 +0200\r\n"
          "MIME-Version: 1.0\r\n"
          "Content-Type: multipart/mixed; boundary=\"B\"\r\n"
          "\r\n"
          "--B\r\n"
          "Content-Type: text/plain; charset=utf-8\r\n"
          "\r\n"
          "Ihre Reservierung finden Sie im Anhang.\r\n"
          "--B\r\n"
          "Content-Type: application/pdf; name=\"reservierung.pdf\"\r\n"
          "Content-Disposition: attachment; filename=\"reservierung.pdf\"\r\n"
          "Content-Transfer-Encoding: base64\r\n"
          "\r\n"
        + pdf.toBase64() + "\r\n--B--\r\n";
}

// A reservation without ticket: each leg a departure and an arrival line behind a left label column. The page
// text aligns columns across lines, so the headings, each longer than the column below, open the gaps.
static QByteArray dbReservationPdf()
{
    TicketPdfPage page;
    page.text(40, 60, QStringLiteral("Reservierung"), 14);
    row(page, 100,
        { { 40, QStringLiteral("Fahrtrichtung") }, { 120, QStringLiteral("Bahnhof") }, { 210, QStringLiteral("Datum") },
            { 262, QStringLiteral("Abfahrt/Ankunft") }, { 345, QStringLiteral("Gleis/Steig") },
            { 400, QStringLiteral("Zug/Zugnummer") }, { 470, QStringLiteral("Platz") } });
    // Dates have a two-digit year here, "20.05.26", unlike in the ticket itineraries. Class,
    // coach, seat and seat position share one cell, separated by commas.
    row(page, 120,
        { { 40, QStringLiteral("Hinfahrt") }, { 120, QStringLiteral("K\u00f6ln Hbf") },
            { 210, QStringLiteral("20.05.26") }, { 262, QStringLiteral("ab 07:10") }, { 345, QStringLiteral("4") },
            { 400, QStringLiteral("ICE 10") }, { 470, QStringLiteral("2. Klasse, Wg. 7, Pl. 35, Tisch") } });
    // The arrival row repeats no date, so the day comes from the departure row above. Its last
    // cell continues the seat description of that row.
    row(page, 134,
        { { 40, QStringLiteral("Ankunft") }, { 120, QStringLiteral("Berlin Hbf") }, { 262, QStringLiteral("an 11:32") },
            { 345, QStringLiteral("8") }, { 470, QStringLiteral("Gro\u00dfraum") } });
    // The return differs from the outward journey in class, coach, train and seat, so values mixed
    // up between the two legs would show in the output.
    row(page, 160,
        { { 40, QStringLiteral("R\u00fcckfahrt") }, { 120, QStringLiteral("Berlin Hbf") },
            { 210, QStringLiteral("22.05.26") }, { 262, QStringLiteral("ab 17:29") }, { 345, QStringLiteral("13") },
            { 400, QStringLiteral("ICE 949") }, { 470, QStringLiteral("1. Klasse, Wg. 12, Pl. 71, Gang") } });
    row(page, 174,
        { { 40, QStringLiteral("Ankunft") }, { 120, QStringLiteral("K\u00f6ln Hbf") },
            { 262, QStringLiteral("an 21:55") }, { 345, QStringLiteral("5") }, { 470, QStringLiteral("Abteil") } });
    return ticketPdf({ page });
}

// The text of a prepared sample mail: the international table layout, train and seat after one comma.
static const char SampleItinerary[] = "Auftragsnummer: XY12AB\n"
                                      "\n"
                                      "Ihre Reiseverbindung und Reservierung Einfache Fahrt am 20.05.2026\n"
                                      "Halt                 Datum    Zeit     Gleis  Fahrt/Reservierung\n"
                                      "Hamburg Hbf          20.05.   ab 08:01 13     ICE 703, Wg. 4, Pl. 61\n"
                                      "Berlin Hbf           20.05.   an 09:45 7\n"
                                      "Wichtige Nutzungshinweise\n";

// The values for start and end bring their own separator, because parameters may come before the
// colon: ":20260520T080100" or ";TZID=Europe/Berlin:20260515T223000". Line breaks in the
// description must be passed as a backslash and an n, the iCalendar escape, since a real one would
// end the property.
static QByteArray calendar(
    const QByteArray &uid, const QByteArray &start, const QByteArray &end, const QByteArray &description)
{
    // An empty description leaves out the whole DESCRIPTION line rather than writing an empty one.
    // In the summary, \xbc may be followed directly by "n", which is no hexadecimal digit; a
    // letter from a to f would be taken into the escape.
    return "BEGIN:VCALENDAR\r\n"
           "VERSION:2.0\r\n"
           "PRODID:-//Fahrplan//DE\r\n"
           "BEGIN:VEVENT\r\n"
           "UID:"
        + uid + "\r\nDTSTAMP:20260501T100000Z\r\nDTSTART" + start + "\r\nDTEND" + end
        + "\r\n"
          "SUMMARY:M\xc3\xbcnchen Hbf -> Wien Hbf\r\n"
        + (description.isEmpty() ? QByteArray() : "DESCRIPTION:" + description + "\r\n")
        + "END:VEVENT\r\n"
          "END:VCALENDAR\r\n";
}

// Each entry gives the name, script file, function, document builder and, where it is not true,
// the expected match. The builders are lambdas, so listing the fixtures draws no barcodes; a
// document is made only when data() is called. They also supply the default arguments, which
// std::function could not. Renaming a fixture means renaming its golden file.
static std::vector<ScriptFixture> fixtures()
{
    return {
        { QStringLiteral("db ticket pdf outward and return"), QStringLiteral("deutschebahn.js"),
            QStringLiteral("parsePdf"), [] { return dbItinerary(); } },
        { QStringLiteral("db ticket pdf with vdv barcode"), QStringLiteral("deutschebahn.js"),
            QStringLiteral("parsePdf"), [] { return dbVdvPdf(); } },
        { QStringLiteral("czechrailways ticket pdf with reservation"), QStringLiteral("czechrailways.js"),
            QStringLiteral("parsePdfTicket"), [] { return czechPdf(true); } },
        { QStringLiteral("czechrailways ticket pdf without reservation"), QStringLiteral("czechrailways.js"),
            QStringLiteral("parsePdfTicket"), [] { return czechPdf(false); } },
        // the barcode abbreviates the end stations: they keep its identifiers all the same
        { QStringLiteral("czechrailways ticket pdf abbreviated barcode stations"), QStringLiteral("czechrailways.js"),
            QStringLiteral("parsePdfTicket"),
            [] { return czechPdf(true, QStringLiteral("PRAHA HL.N"), QStringLiteral("BRNO HL.N")); } },
        { QStringLiteral("mav international ticket pdf"), QStringLiteral("mav.js"),
            QStringLiteral("parseInternationalTicket"), [] { return mavPdf(); } },
        { QStringLiteral("mav international ticket pdf abbreviated barcode stations"), QStringLiteral("mav.js"),
            QStringLiteral("parseInternationalTicket"),
            [] { return mavPdf(QStringLiteral("BUDAPEST-KEL"), QStringLiteral("WIEN HBF")); } },
        { QStringLiteral("sncb international ticket pdf"), QStringLiteral("sncb.js"),
            QStringLiteral("parseInternationalPdf"), [] { return sncbPdf(); } },
        { QStringLiteral("renfe international ticket pdf"), QStringLiteral("renfe.js"),
            QStringLiteral("parseInternationalPdf"), [] { return renfeInternationalPdf(); } },
        { QStringLiteral("dsb itinerary on the next page"), QStringLiteral("dsb.js"), QStringLiteral("extractPdf"),
            [] { return dsbPdf(); } },
        { QStringLiteral("oebb ticket pdf legs"), QStringLiteral("oebb.js"), QStringLiteral("parsePage"),
            [] { return oebbPdf(); } },
        { QStringLiteral("oebb ticket pdf legs abbreviated barcode stations"), QStringLiteral("oebb.js"),
            QStringLiteral("parsePage"),
            [] { return oebbPdf(QStringLiteral("WIEN HBF"), QStringLiteral("INNSBRK HBF")); } },
        { QStringLiteral("oebb ticket pdf station names in full"), QStringLiteral("oebb.js"),
            QStringLiteral("parsePage"), [] { return oebbPdfWithoutLegs(); } },
        { QStringLiteral("european-sleeper ticket pdf english"), QStringLiteral("european-sleeper.js"),
            QStringLiteral("parseTicket"), [] { return europeanSleeperPdf(false); } },
        { QStringLiteral("european-sleeper ticket pdf dutch"), QStringLiteral("european-sleeper.js"),
            QStringLiteral("parseTicket"), [] { return europeanSleeperPdf(true); } },
        { QStringLiteral("congress ticket pdf"), QStringLiteral("chaos-communication-congress.js"),
            QStringLiteral("parsePdf"), [] { return congressPdf(); } },
        { QStringLiteral("bvg ticket pdf"), QStringLiteral("bvg.js"), QStringLiteral("parsePdfTicket"),
            [] { return bvgPdf(); } },
        { QStringLiteral("db reservation pdf in a booking mail"), QStringLiteral("deutschebahn.js"),
            QStringLiteral("parseReservation"),
            [] { return mailWithAttachment("buchungsbestaetigung@bahn.de", dbReservationPdf()); } },
        // the same PDF from anyone else is not read
        { QStringLiteral("db reservation pdf from another sender"), QStringLiteral("deutschebahn.js"),
            QStringLiteral("parseReservation"),
            [] { return mailWithAttachment("tickets@rail.example", dbReservationPdf()); }, false },
        { QStringLiteral("db sample mail text"), QStringLiteral("deutschebahn.js"), QStringLiteral("parseText"),
            [] { return mail("sample.buchungsbestaetigung@bahn.de", "text/plain; charset=utf-8", SampleItinerary); } },
        { QStringLiteral("db cancellation"), QStringLiteral("deutschebahn.js"), QStringLiteral("parseCancellation"),
            [] {
                // The order number appears only in the HTML title, not in the body. The mail is a
                // single HTML part, so there is no plain text to fall back on.
                return mail("noreply@bahn.de", "text/html; charset=utf-8",
                    "<html><head><title>Stornierungsbest\xc3\xa4tigung (Auftrag 731562918)</title></head>"
                    "<body><p>Ihre Fahrkarte wurde storniert.</p></body></html>");
            } },
        // a zoned start; the night train's arrival and the next departure fall on the next day
        { QStringLiteral("db calendar event overnight legs"), QStringLiteral("deutschebahn.js"),
            QStringLiteral("parseEvent"),
            [] {
                // The lines give times without dates. Starting from 22:30 on 15 May, the arrival
                // at 06:10 is earlier in the day and so belongs to 16 May, and the legs after it
                // stay on that date until 10:45, the end of the event.
                return calendar("bahn20260515223000", ";TZID=Europe/Berlin:20260515T223000",
                    ";TZID=Europe/Berlin:20260516T104500",
                    "22:30 M\xc3\xbcnchen Hbf - Gleis 11 (NJ 40490)\\n"
                    "an 06:10 Salzburg Hbf - Gleis 2\\n"
                    "06:40 Salzburg Hbf (Bus 7312)\\n"
                    "an 10:45 Wien Hbf\\n");
            } },
        // 23:30 UTC on 15 January is already 16 January in Germany
        { QStringLiteral("db calendar event starting in utc"), QStringLiteral("deutschebahn.js"),
            QStringLiteral("parseEvent"),
            [] {
                // Germany is one hour ahead of UTC in January: the start at 23:30 UTC is the 00:30
                // of the first line, and the end at 03:45 UTC is the final 04:45. The date of the
                // legs must therefore come from local time; the UTC date would put them a day
                // early.
                return calendar("20260115233000@hafas", ":20260115T233000Z", ":20260116T034500Z",
                    "00:30 M\xc3\xbcnchen Hbf (RJ 60)\\n"
                    "an 02:10 Salzburg Hbf\\n"
                    "02:20 Salzburg Hbf (RJ 62)\\n"
                    "an 04:45 Wien Hbf\\n");
            } },
        { QStringLiteral("db calendar event without legs"), QStringLiteral("deutschebahn.js"),
            QStringLiteral("parseEvent"),
            [] { return calendar("bahn20260520080100", ":20260520T080100", ":20260520T120000", {}); } },
    };
}

// Its constructor registers the function before main() runs, so no other source has to name these
// fixtures. Being static, the name group can be used again in other fixture files.
static const ScriptFixtureGroup group(&fixtures);
