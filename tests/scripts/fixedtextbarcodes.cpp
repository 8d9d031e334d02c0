// Scripts on barcodes whose text is a record of fixed-width fields.

#include "scriptfixture.h"

#include "support/barcoderenderer.h"
#include "support/pkpassbuilder.h"
#include "support/ticketpdfbuilder.h"

#include <QJsonArray>

using namespace Orvane::Test;

static QImage barcode(const QString &text, BarcodeSymbology symbology = BarcodeSymbology::QRCode)
{
    return renderBarcode(text, symbology);
}

// Gives the code as a PNG file for rows where the barcode is the whole document; the PDF rows
// place the QImage from barcode() on a page instead.
static QByteArray barcodeImage(const QString &text, BarcodeSymbology symbology = BarcodeSymbology::QRCode)
{
    return toPng(barcode(text, symbology));
}

// Brings a text to exactly @p width characters. Short text gets blanks on the right, so "12A" at
// width 6 becomes "12A" and three blanks. The last argument makes longer text be cut, so an
// overlong name cannot push the following fields out of place.
static QString padded(const QString &text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

// The Taiwanese layout: ticket number, reservation code, train, two stations with times, seat, price.
static QString taiwanText(const QString &seat)
{
    // @p seat must have nine characters, three each for car, row and position: 003012004 is car 3,
    // row 12, position 4. It starts at offset 75, and the price follows at 84. Each station number
    // stands before its own time, 002 with 08:30 and 012 with 10:15.
    const QString text = QStringLiteral("1234567890123") + QStringLiteral("RES4567A") + QStringLiteral("000")
        + QStringLiteral("0661") + QStringLiteral("002") + QStringLiteral("202606150830") + QStringLiteral("00")
        + QStringLiteral("012") + QStringLiteral("202606151015") + QString(15, QLatin1Char('0')) + seat
        + QStringLiteral("0000001490");
    // The fields above take 94 characters, so 30 filler characters bring the record to its full
    // length of 124. The fields must not grow beyond that, or the filler length would turn
    // negative.
    return text + QString(124 - text.size(), QLatin1Char('X'));
}

// The French e-ticket code: reservation, ticket number, first leg at 33, passenger at 72, class and tariff
// at 110, the second leg's class, stations and train from 115.
static QString sncfCode(const QString &tariff, const QString &secondLeg = QStringLiteral("0"))
{
    // The zero runs are there to hold the offsets: 4 + 6 + 9 + 14 = 33 is the start of the first
    // leg, and 33 + 5 + 5 + 5 + 5 + 19 = 72 is the start of the passenger name. @p tariff has to
    // be four characters and @p secondLeg one, since the tariff covers 111 to 114 and the second
    // leg's class is the single character at 115.
    return QStringLiteral("i0CV") + QStringLiteral("QWE123") + QStringLiteral("987654321")
        + QString(14, QLatin1Char('0')) + QStringLiteral("FRPLY") + QStringLiteral("FRLYD") + QStringLiteral("06607")
        + QStringLiteral("15/06") + QString(19, QLatin1Char('0')) + padded(QStringLiteral("DUPONT"), 19)
        + padded(QStringLiteral("MARIE"), 19) + QStringLiteral("2") + tariff + secondLeg + QString(15, QLatin1Char('0'))
        + QString(20, QLatin1Char('X'));
}

static QString sncfTwoLegCode()
{
    // The class at 115 becomes 1 in place of the default 0, so the code has a class as well as
    // stations for its second leg.
    auto code = sncfCode(QStringLiteral("CJ11"), QStringLiteral("1"));
    // Overwrites the fifteen zeros from 116 with two five-letter stations and a five-digit train.
    // The new text is as long as the old one, so the rest of the code stays where it was. The
    // second leg leaves from FRLYD, where the first one ends.
    return code.replace(116, 15, QStringLiteral("FRLYDFRMSC06123"));
}

static QString sncfCarte(const QString &tariff)
{
    // The railcard has its own prefix, h0FV instead of i0CV. Its tariff begins at 4 + 49 + 17 + 41
    // = 111, the same offset as in the e-ticket code, and must be four characters too.
    return QStringLiteral("h0FV") + QString(49, QLatin1Char('0')) + QStringLiteral("29090123456789012")
        + QString(41, QLatin1Char('0')) + tariff + QString(20, QLatin1Char('0'));
}

// One leg in the table layout: the header and the station lines indented below the page's left edge, the
// times in a column of their own.
static void sncfTable(TicketPdfPage &page, double y, const QString &train, const QString &dep, const QString &depTime,
    const QString &arr, const QString &arrTime, const QString &seat)
{
    page.text(60, y, QStringLiteral("Departure / Arrival")).text(300, y, QStringLiteral("Class"));
    page.text(60, y + 14, dep).text(300, y + 14, QStringLiteral("15/06 at ") + depTime);
    page.text(50, y + 28, QStringLiteral("TRAIN NUMBER ") + train + QStringLiteral("   COACH ") + seat);
    page.text(60, y + 42, arr).text(300, y + 42, QStringLiteral("15/06 at ") + arrTime);
}

// With an empty tail the code has 13 + 5 + 5 + 6 + 5 + 6 + 3 + 6 = 49 characters. A tail of seven
// makes 56, and one of eight makes 57, which is the length the barcode entry is expected to leave
// alone. @p coachAndSeat must be six characters, coach first: 00512A is coach 005, seat 12A.
static QString renfeCode(const QString &tail = {}, const QString &coachAndSeat = QStringLiteral("00512A"))
{
    return QStringLiteral("1234567890123") + QStringLiteral("60000") + QStringLiteral("71801")
        + QStringLiteral("150626") + QStringLiteral("03123") + coachAndSeat + QStringLiteral("000")
        + QStringLiteral("X7K2Q9") + tail;
}

static QString ouigoCode(const QString &provider)
{
    // @p provider must be five characters, as everything after it is found by position. Date and
    // time follow each other without a separator, and both station codes have seven digits.
    const auto code = QStringLiteral("1234567890123") + provider + QStringLiteral("06281")
        + QStringLiteral("15/06/202608:30") + QStringLiteral("7117000") + QStringLiteral("7171801")
        + QStringLiteral("005") + QStringLiteral("012");
    // The fields end at 58, so 85 filler digits are added to put the booking reference at offset
    // 143. The reference is appended after the filler and makes the code 149 characters long.
    return code + QString(143 - code.size(), QLatin1Char('1')) + QStringLiteral("OUI789");
}

static QString viaCode()
{
    // Text fields are filled with blanks on the right, but the numbers " 3" and "  61" are filled
    // on the left, so a reader has to trim both sides. Surname and given name are far apart: the
    // first is at 13 with width 29, the second at 77 with width 20. The departure, 15 June 2026 at
    // 09:30, is the one printed on the boarding pass page.
    return QStringLiteral("7000123456789") + padded(QStringLiteral("TREMBLAY"), 29) + QStringLiteral(" 3")
        + padded(QStringLiteral("12A"), 6) + QStringLiteral("MTRLTRTO") + QStringLiteral("VIA") + QStringLiteral("  61")
        + QStringLiteral("20260615") + QStringLiteral("0930") + padded(QStringLiteral("JEAN"), 20)
        + QStringLiteral("00") + QStringLiteral("00000") + QStringLiteral("B4X9ZQ") + QStringLiteral("202605011030")
        + QStringLiteral("000000");
}

static QByteArray sncfMail()
{
    // The two legs differ on purpose-relevant points that a pattern must cover: the first writes
    // its times as 08h30 and has coach and seat, the second writes 11:02 and has neither. The
    // travel dates are day and month only; the sole year in the message is in its Date header.
    return QByteArray("From: SNCF Connect <sample.eticket@sncf-connect.com>\r\n"
                      "To: traveller@example.org\r\n"
                      "Subject: Your e-ticket\r\n"
                      "Date: Fri, 01 May 2026 10:00:00 +0000\r\n"
                      "MIME-Version: 1.0\r\n"
                      "Content-Type: text/plain; charset=utf-8\r\n"
                      "\r\n"
                      "BOOKING FILE REFERENCE : QWE123\r\n"
                      "\r\n"
                      " Departure / Arrival      Class\r\n"
                      "   PARIS GARE DE LYON    15/06 at 08h30\r\n"
                      "TRAIN NUMBER 6607   COACH 12 - SEAT 45\r\n"
                      "   LYON PART DIEU    15/06 at 10h26\r\n"
                      "\r\n"
                      " Departure / Arrival      Class\r\n"
                      "   LYON PART DIEU    15/06 at 11:02\r\n"
                      "TRAIN NUMBER 6123\r\n"
                      "   MARSEILLE ST CHARLES    15/06 at 12:45\r\n");
}

// The railway's own passes: a hyphen after the domain in the type identifier, the passenger under
// "pasajero", and coach and seat "000" on a ticket without a seat.
struct RenfePassForm
{
    // Callers set these members by position, so their order matters. Members left out at the end
    // keep the values given here: the look-alike row passes only an identifier and still has an
    // ordinary passenger key, coach and seat.
    QString typeIdentifier = QStringLiteral("pass.com.renfe.ticket");
    QString passengerKey = QStringLiteral("nombrepasajero");
    // This text goes into the middle of the barcode, so it has to be six characters long; a ticket
    // without a seat uses 000000 and not an empty text.
    QString coachAndSeat = QStringLiteral("00512A");
};

static QByteArray renfePass(const RenfePassForm &form = {})
{
    // The stations are the labels of the primary fields and the times are their values. Those
    // times have no date; it stands by itself in the secondary field destinofecha and belongs to
    // departure and arrival alike. The passenger is found by the key of the field, which is why
    // the key can be varied while label and value stay the same.
    auto pass = pkPassJson(QStringLiteral("boardingPass"),
        QJsonObject { { QStringLiteral("transitType"), QStringLiteral("PKTransitTypeTrain") },
            { QStringLiteral("primaryFields"),
                QJsonArray { pkPassField(QStringLiteral("boardingTime"), QStringLiteral("MADRID-PUERTA DE ATOCHA"),
                                 QStringLiteral("08:30")),
                    pkPassField(
                        QStringLiteral("destino"), QStringLiteral("BARCELONA-SANTS"), QStringLiteral("11:10")) } },
            { QStringLiteral("secondaryFields"),
                QJsonArray {
                    pkPassField(QStringLiteral("destinofecha"), QStringLiteral("Fecha"), QStringLiteral("15/06/2026")),
                    pkPassField(form.passengerKey, QStringLiteral("Pasajero"), QStringLiteral("ANA GARCIA")) } },
            { QStringLiteral("backFields"),
                QJsonArray { pkPassField(QStringLiteral("documentos"), QStringLiteral("Documentos"),
                    QStringLiteral("Tarjeta Dorada : 7123456")) } } });
    pass.insert(QStringLiteral("passTypeIdentifier"), form.typeIdentifier);
    pass.insert(QStringLiteral("organizationName"), QStringLiteral("Renfe"));
    // The empty first argument means no tail, so the pass carries the 49-character form of the
    // code, with the coach and seat of the chosen form.
    pass.insert(QStringLiteral("barcodes"),
        QJsonArray { pkPassBarcode(QStringLiteral("QR"), renfeCode({}, form.coachAndSeat)) });
    return buildPkPass(pass);
}

static QByteArray renfePdf(bool twoLegs)
{
    TicketPdfPage page;
    // There is one barcode even for two legs, and it holds only train 03123. The second leg, train
    // 03171, can be read from the page alone.
    page.image(400, 60, 120, 120, barcode(renfeCode()));
    auto leg = [&page](double y, const QString &from, const QString &to, const QString &dep, const QString &arr,
                   const QString &train) {
        page.text(50, y, QStringLiteral("Salida")).text(110, y, from).text(330, y, QStringLiteral("15/06/2026"));
        page.text(430, y, dep);
        page.text(50, y + 14, QStringLiteral("Llegada"))
            .text(110, y + 14, to)
            .text(330, y + 14, QStringLiteral("15/06/2026"));
        page.text(430, y + 14, arr);
        page.text(50, y + 28, QStringLiteral("Tren: AVE ") + train);
        // Coach and seat are made from the end of the train number, which gives each leg its own
        // values: 03123 becomes coach 003 and seat 023, 03171 becomes coach 001 and seat 071. They
        // differ from the 005 and 12A in the barcode, so a result shows which of the two it was
        // read from.
        page.text(50, y + 42,
            QStringLiteral("Coche:  00") + train.right(1) + QStringLiteral("  Plaza:  0") + train.right(2)
                + QStringLiteral("  AVE  ") + train);
    };
    // A single leg has no heading. With two, a numbered TRAYECTO line stands 30 above each leg and
    // is what divides the page into journeys.
    if (!twoLegs) {
        leg(200, QStringLiteral("MADRID-ATOCHA"), QStringLiteral("BARCELONA-SANTS"), QStringLiteral("08:30"),
            QStringLiteral("11:10"), QStringLiteral("03123"));
    } else {
        page.text(50, 190, QStringLiteral("TRAYECTO 1"));
        leg(220, QStringLiteral("MADRID-ATOCHA"), QStringLiteral("ZARAGOZA"), QStringLiteral("08:30"),
            QStringLiteral("09:45"), QStringLiteral("03123"));
        page.text(50, 480, QStringLiteral("TRAYECTO 2"));
        leg(510, QStringLiteral("ZARAGOZA"), QStringLiteral("BARCELONA-SANTS"), QStringLiteral("10:05"),
            QStringLiteral("11:20"), QStringLiteral("03171"));
    }
    return ticketPdf({ page });
}

static std::vector<ScriptFixture> fixtures()
{
    // The functions below are called after this one has returned, so they capture the symbology by
    // value; a reference to this local would dangle.
    const auto aztec = BarcodeSymbology::Aztec;
    // Several rows come in pairs that differ in one detail, so a changed result points at that
    // detail: ten against nine digits in a PNR, a known against an unknown tariff, 56 against 57
    // characters. An unknown tariff is treated differently by the two SNCF entries: the ticket is
    // still expected to give a result, while the railcard row ends in false.
    return {
        { QStringLiteral("djh membership card"), QStringLiteral("djh.js"), QStringLiteral("parseMembershipCard"),
            [] {
                // The card is one record split by semicolons, with a percent sign before it and a
                // question mark after it. It has three dates in two notations, 12/2027 being only
                // month and year, so they are told apart by their place.
                return barcodeImage(QStringLiteral("%123-12345678 001;M;Hans;Muster;Weg 1;12345;Ort;DE;01.02.2000;E;"
                                                   "Familie;12/2027;01.03.2026?"),
                    BarcodeSymbology::DataMatrix);
            } },
        { QStringLiteral("irctc ticket"), QStringLiteral("irctc.js"), QStringLiteral("main"),
            [] {
                // Here the fields have names or fixed places between commas, and a comma also ends
                // the text. The PNR has ten digits; the row after this one drops the last digit
                // and passes plain text instead of an image.
                return barcodeImage(QStringLiteral("PNR:4512345678,TRAIN:12951,DOJ:15-06-2026,TIME:17:00,3A,MUMBAI "
                                                   "CENTRAL TO NEW DELHI,RAVI KUMAR+1,B2 45,FARE:2450,"));
            } },
        { QStringLiteral("irctc without ten-digit pnr"), QStringLiteral("irctc.js"), QStringLiteral("main"),
            [] { return QByteArray("PNR:451234567,TRAIN:12951,DOJ:15-06-2026,TIME:17:00,3A,A TO B,R K,B2 45,"); },
            false },
        { QStringLiteral("taiwan car 3 row 12 position 4"), QStringLiteral("taiwan-high-speed-rail.js"),
            QStringLiteral("main"), [] { return barcodeImage(taiwanText(QStringLiteral("003012004"))); } },

        { QStringLiteral("sncf one leg"), QStringLiteral("sncf.js"), QStringLiteral("parseSncfBarcode"),
            [aztec] { return barcodeImage(sncfCode(QStringLiteral("CJ11")), aztec); } },
        { QStringLiteral("sncf two legs"), QStringLiteral("sncf.js"), QStringLiteral("parseSncfBarcode"),
            [aztec] { return barcodeImage(sncfTwoLegCode(), aztec); } },
        { QStringLiteral("sncf unknown tariff"), QStringLiteral("sncf.js"), QStringLiteral("parseSncfBarcode"),
            [aztec] { return barcodeImage(sncfCode(QStringLiteral("ZZ99")), aztec); } },
        { QStringLiteral("sncf railcard"), QStringLiteral("sncf.js"), QStringLiteral("parseSncfCarte"),
            [aztec] { return barcodeImage(sncfCarte(QStringLiteral("SE11")), aztec); } },
        { QStringLiteral("sncf railcard unknown tariff"), QStringLiteral("sncf.js"), QStringLiteral("parseSncfCarte"),
            [aztec] { return barcodeImage(sncfCarte(QStringLiteral("ZZ99")), aztec); }, false },
        { QStringLiteral("sncf railcard pdf"), QStringLiteral("sncf.js"), QStringLiteral("parseSncfCartePdf"),
            [aztec] {
                TicketPdfPage page;
                // Apart from its number and tariff the code is zeros and filler, so the holder's
                // name and the period of validity can only come from the lines below it. The
                // accented label also checks that non-ASCII text survives the way through the PDF.
                page.image(50, 60, 150, 150, barcode(sncfCarte(QStringLiteral("CJ11")), aztec));
                page.lines(50, 250,
                    { QStringLiteral("Nom : DUPONT"), QStringLiteral("Prénom : MARIE"),
                        QStringLiteral("Du 01/05/2026 au 30/04/2027") });
                return ticketPdf({ page });
            } },
        { QStringLiteral("sncf e-ticket code repeated on page 2"), QStringLiteral("sncf.js"),
            QStringLiteral("parsePdf"),
            [aztec] {
                // The same image goes on both pages. It describes trains 6607 and 6123, the two
                // legs printed on the first page, while the second page shows train 5301, which
                // the code does not contain. Taking the legs from the code on each page would
                // repeat the first two and lose the third.
                const auto code = barcode(sncfTwoLegCode(), aztec);
                TicketPdfPage first;
                first.image(400, 60, 140, 140, code).text(50, 60, QStringLiteral("BOOKING FILE REFERENCE :  QWE123"));
                sncfTable(first, 240, QStringLiteral("6607"), QStringLiteral("PARIS GARE DE LYON"),
                    QStringLiteral("08h30"), QStringLiteral("LYON PART DIEU"), QStringLiteral("10h26"),
                    QStringLiteral("12 - SEAT 45"));
                // Starts 80 below the first table, whose last line is at 282, which leaves a clear
                // gap between the legs.
                sncfTable(first, 320, QStringLiteral("6123"), QStringLiteral("LYON PART DIEU"), QStringLiteral("11h02"),
                    QStringLiteral("MARSEILLE ST CHARLES"), QStringLiteral("12h45"), QStringLiteral("3 - SEAT 81"));
                TicketPdfPage second;
                second.image(400, 60, 140, 140, code).text(50, 60, QStringLiteral("BOOKING FILE REFERENCE :  QWE123"));
                sncfTable(second, 240, QStringLiteral("5301"), QStringLiteral("MARSEILLE ST CHARLES"),
                    QStringLiteral("18h10"), QStringLiteral("NICE VILLE"), QStringLiteral("20h45"),
                    QStringLiteral("7 - SEAT 12"));
                return ticketPdf({ first, second });
            } },
        { QStringLiteral("sncf e-ticket inoui layout"), QStringLiteral("sncf.js"), QStringLiteral("parsePdf"),
            [aztec] {
                TicketPdfPage page;
                page.image(400, 60, 140, 140, barcode(sncfCode(QStringLiteral("SR50")), aztec));
                // This layout has no table header to start from. The date is written out once,
                // with a French month name, and applies to both times, which here come before the
                // station names.
                page.lines(50, 100,
                    { QStringLiteral("15 juin 2026"), QStringLiteral("08h30 Paris Gare de Lyon"),
                        QStringLiteral("TGV INOUI 6607 - Voiture 12 Place 45"),
                        QStringLiteral("10h26 Lyon Part Dieu") });
                return ticketPdf({ page });
            } },
        { QStringLiteral("sncf confirmation text"), QStringLiteral("sncf.js"), QStringLiteral("parseSncfPdfText"),
            [] { return sncfMail(); } },

        { QStringLiteral("renfe 49 characters"), QStringLiteral("renfe.js"), QStringLiteral("parseBarcode"),
            [] { return barcodeImage(renfeCode()); } },
        { QStringLiteral("renfe 56 characters with empty field"), QStringLiteral("renfe.js"),
            QStringLiteral("parseBarcode"), [] { return barcodeImage(renfeCode(QStringLiteral("..00000"))); } },
        { QStringLiteral("renfe 56 characters"), QStringLiteral("renfe.js"), QStringLiteral("parseBarcode"),
            [] { return barcodeImage(renfeCode(QStringLiteral("..AB123"))); } },
        { QStringLiteral("renfe 57 characters"), QStringLiteral("renfe.js"), QStringLiteral("parseBarcode"),
            [] { return barcodeImage(renfeCode(QStringLiteral("..AB1234"))); }, false },
        { QStringLiteral("renfe ticket pdf"), QStringLiteral("renfe.js"), QStringLiteral("parsePdf"),
            [] { return renfePdf(false); } },
        { QStringLiteral("renfe ticket pdf two legs"), QStringLiteral("renfe.js"), QStringLiteral("parsePdf"),
            [] { return renfePdf(true); } },
        { QStringLiteral("renfe wallet pass"), QStringLiteral("renfe.js"), QStringLiteral("parsePkPass"),
            [] { return renfePass(); } },
        { QStringLiteral("renfe wallet pass as the railway issues it"), QStringLiteral("renfe.js"),
            QStringLiteral("parsePkPass"),
            [] {
                // The values are given in member order: identifier, passenger key, coach and seat.
                // All three deviate from the defaults at once.
                return renfePass({ QStringLiteral("pass.com.renfe-RenfeTicket"), QStringLiteral("pasajero"),
                    QStringLiteral("000000") });
            } },
        // another issuer whose identifier only begins like the railway's
        { QStringLiteral("renfe wallet pass of a look-alike identifier"), QStringLiteral("renfe.js"),
            QStringLiteral("parsePkPass"), [] { return renfePass({ QStringLiteral("pass.com.renfeticket.other") }); },
            false },

        { QStringLiteral("ouigo-es provider 01071"), QStringLiteral("ouigo-es.js"), QStringLiteral("parseBarcode"),
            [aztec] { return barcodeImage(ouigoCode(QStringLiteral("01071")), aztec); } },
        { QStringLiteral("ouigo-es other provider"), QStringLiteral("ouigo-es.js"), QStringLiteral("parseBarcode"),
            [aztec] { return barcodeImage(ouigoCode(QStringLiteral("03171")), aztec); } },
        { QStringLiteral("ouigo-es ticket pdf"), QStringLiteral("ouigo-es.js"), QStringLiteral("parsePdf"),
            [aztec] {
                TicketPdfPage page;
                page.image(400, 500, 140, 140, barcode(ouigoCode(QStringLiteral("03171")), aztec));
                // In this layout a station comes first and its time follows, so 08:30 belongs to
                // the line above it.
                page.lines(50, 60,
                    { QStringLiteral("Viaje de ida"), QStringLiteral("Madrid Chamartin"), QStringLiteral("08:30"),
                        QStringLiteral("Barcelona Sants"), QStringLiteral("11:15") });
                page.text(320, 60, QStringLiteral("ANA GARCIA"));
                // Label and value are separate texts at the same height. The reference is the one
                // that the barcode holds at offset 143.
                page.text(320, 74, QStringLiteral("Reserva")).text(450, 74, QStringLiteral("OUI789"));
                return ticketPdf({ page });
            } },

        { QStringLiteral("ouigo-es ticket pdf second layout"), QStringLiteral("ouigo-es.js"),
            QStringLiteral("parsePdf"),
            [aztec] {
                TicketPdfPage page;
                page.image(400, 500, 140, 140, barcode(ouigoCode(QStringLiteral("01071")), aztec));
                // The order is reversed against the other layout: the time comes first and its
                // station follows. Pairing them the other way round would give Madrid the arrival
                // time 11:15. This page does not print the booking reference either, so it is
                // available only from the code.
                page.lines(50, 60,
                    { QStringLiteral("Viaje de ida"), QStringLiteral("08:30"), QStringLiteral("Madrid Chamartin"),
                        QStringLiteral("11:15"), QStringLiteral("Barcelona Sants") });
                page.text(320, 60, QStringLiteral("ANA GARCIA"));
                return ticketPdf({ page });
            } },
        { QStringLiteral("viarail boarding pass code"), QStringLiteral("viarail.js"), QStringLiteral("parseBarcode"),
            [aztec] { return barcodeImage(viaCode(), aztec); } },
        { QStringLiteral("viarail boarding pass pdf"), QStringLiteral("viarail.js"),
            QStringLiteral("parseBoardingPass"),
            [aztec] {
                TicketPdfPage page;
                page.image(400, 60, 140, 140, barcode(viaCode(), aztec));
                page.text(50, 100, QStringLiteral("FTR : 123456"));
                // Departure is the column at 50 and arrival the column at 300. Texts at the same
                // height would run together if the page were read line by line, so the columns
                // have to be kept apart.
                page.text(50, 114, QStringLiteral("Montreal")).text(300, 114, QStringLiteral("Toronto"));
                page.text(50, 128, QStringLiteral("Date : Mon. Jun 15, 2026"));
                page.text(300, 128, QStringLiteral("Date : Mon. Jun 15, 2026"));
                // The page uses the twelve-hour clock: 02:51 PM is 14:51. The arrival time is not
                // in the barcode, whereas the departure is there as 0930.
                page.text(50, 142, QStringLiteral("Departure : 09:30 AM"))
                    .text(300, 142, QStringLiteral("Arrival : 02:51 PM"));
                return ticketPdf({ page });
            } },
    };
}

// Passes on the list above when the program starts. The object must stay even though no other code
// here uses it, as it is the only thing that refers to fixtures().
static const ScriptFixtureGroup group(&fixtures);
