// PDF ticket layouts read from the printed page: the trigger (a barcode of the vendor's shape, the document
// information, the full text or the mail's sender) and the page text laid out by position, as poppler reads
// it back: text at one baseline comes back as one line. Blanks between columns are counted in characters, not
// points: a column that poppler finds as a block of its own starts one character past the longest line of the
// block to its left, so a line gets a run of several blanks only when a longer line stands above or below it.

#include "scriptfixture.h"

#include "support/barcoderenderer.h"
#include "support/rawpdfwriter.h"
#include "support/ticketpdfbuilder.h"

#include <QRectF>

#include <functional>
#include <map>

using namespace Orvane::Test;

namespace {

/// A link over @p rect, in points from the page's top-left corner.
struct Link
{
    // Only the position ties a link to the words it belongs to: the annotation and the text are
    // written separately. A rectangle therefore has to lie over the baseline of its line, for
    // instance 104 to 116 for text at baseline 114.
    QRectF rect;
    // Handed to the annotation writer as raw bytes, so it must already be a complete URI, with its
    // scheme and any escaping in place.
    QByteArray uri;
};

// What one page of layoutPdf() is made of. It wraps a TicketPdfPage, so the helpers that build
// code pages serve both this writer and ticketPdf(), and adds what only the raw writer can
// produce: links, arrows and a page size of its own.
struct LayoutPage
{
    // Coordinates run down from the top-left corner. For a text, y is the baseline; for an image
    // it is the upper edge. layoutPdf() converts the two differently for that reason.
    TicketPdfPage page;
    // Written as annotations in this order. A page without links gets no annotation array at all.
    std::vector<Link> links;
    /// Right arrows (U+2192, outside Latin-1) at these baseline positions, drawn from the Symbol font.
    std::vector<QPointF> arrows;
    // Width and height in points, A4 upright unless a fixture changes it. The height is the
    // reference for turning all y positions over, so a fixture that needs another size has to set
    // it before anything that places text relative to the foot of the page.
    QSizeF size = QSizeF(595, 842);
};

// Formats a number for PDF syntax, which knows no exponent notation. The fixed 'f' format keeps
// very small or large values in plain decimals, where the default format of QByteArray::number()
// could write 1e-05. Two decimals are precise enough for positions such as 219.95.
QByteArray number(double v)
{
    return QByteArray::number(v, 'f', 2);
}

/// Like ticketPdf(), with document information entries (written as literal strings) and link annotations,
/// which QPdfWriter cannot write.
QByteArray layoutPdf(const std::vector<LayoutPage> &pages, const std::map<QByteArray, QByteArray> &info = {})
{
    // Objects go in bottom up: images, the arrow form and annotations are added first because the
    // page refers to them by the object numbers the writer returns. The page follows, then the
    // document information, and write() comes last.
    RawPdfWriter writer;
    for (const auto &p : pages) {
        RawPdfWriter::Page out;
        // The origin stays at 0,0, so that page height minus y is a valid conversion without a
        // further offset.
        out.mediaBox = QRectF(QPointF(0, 0), p.size);
        // PDF measures y upwards from the bottom edge while the fixtures measure it downwards from
        // the top, so each y below is subtracted from this height.
        const double PageHeight = p.size.height();
        // Collects the "name reference" pairs of the images and the arrow form. They share one
        // /XObject dictionary, which is why it can be written only after both have been added.
        QByteArray xobjects;
        // Starts again on each page. Resource names are local to a page, so /Im1 on two pages can
        // stand for two different images.
        int imageIndex = 0;
        for (const auto &img : p.page.images) {
            // One byte per pixel, which is what "/DeviceGray" with 8 bits per component declares
            // below. Changing the format here without those two arguments would garble the
            // samples.
            const auto grey = img.image.convertToFormat(QImage::Format_Grayscale8);
            // Rows are copied one at a time because QImage pads its scan lines to a multiple of
            // four bytes: a row of 29 pixels occupies 32. PDF expects 8-bit grey rows without
            // padding, so copying the buffer in one go would shift each row against the one above
            // and make the barcode unreadable.
            QByteArray samples;
            for (int row = 0; row < grey.height(); ++row) {
                samples.append(reinterpret_cast<const char *>(grey.constScanLine(row)), grey.width());
            }
            const int obj = writer.addImage(grey.width(), grey.height(), "/DeviceGray", 8, samples, true);
            // The increment comes first, so the first image of a page is /Im1.
            const auto name = "/Im" + QByteArray::number(++imageIndex);
            xobjects += name + ' ' + QByteArray::number(obj) + " 0 R ";
            // An image XObject fills the unit square, so the matrix both scales it to its size and
            // moves its lower-left corner into place. A code at y 40 and 120 high on an 842-point
            // page gets y 842 - 40 - 120 = 682. The q and Q pair keeps that scaling from reaching
            // whatever is drawn next.
            out.content += "q " + number(img.width) + " 0 0 " + number(img.height) + ' ' + number(img.x) + ' '
                + number(PageHeight - img.y - img.height) + " cm " + name + " Do Q\n";
        }
        for (const auto &t : p.page.texts) {
            // Each text has its own BT/ET pair, which resets the text matrix, so Td takes absolute
            // positions instead of offsets from the previous text. A baseline of 200 becomes 642
            // on an 842-point page. toLatin1() limits the characters: the middle dot or an umlaut
            // survives, a right arrow would not, hence the separate arrows list.
            out.content += "BT /F1 " + number(t.size) + " Tf " + number(t.x) + ' ' + number(PageHeight - t.y) + " Td "
                + RawPdfWriter::literal(t.text.toLatin1()) + " Tj ET\n";
        }
        // The arrow is a form XObject with resources of its own, so the Symbol font needs no entry
        // among the page's resources. Code AE is the right arrow in Symbol's built-in encoding.
        // The form is added once per page and drawn as often as needed; its box reaches below zero
        // because the baseline sits at y 0.
        if (!p.arrows.empty()) {
            const int form = writer.addStream("/Type /XObject /Subtype /Form /BBox [0 -5 12 12] /Resources << /Font << "
                                              "/F2 << /Type /Font /Subtype /Type1 /BaseFont /Symbol >> >> >>",
                "BT /F2 10 Tf 0 0 Td <AE> Tj ET");
            // A fixed name is enough, since a page gets at most one form.
            xobjects += "/Fm1 " + QByteArray::number(form) + " 0 R ";
            for (const auto &pos : p.arrows) {
                // A pure translation, unlike the image matrix: the glyph keeps its 10-point size
                // and its baseline lands on the given position. An arrow at 207.3, 220 is moved to
                // 207.30 622.00.
                out.content += "q 1 0 0 1 " + number(pos.x()) + ' ' + number(PageHeight - pos.y()) + " cm /Fm1 Do Q\n";
            }
        }
        // A page with neither images nor arrows leaves the resources as the writer has them,
        // instead of naming an empty dictionary.
        if (!xobjects.isEmpty()) {
            out.resources = "/XObject << " + xobjects + ">>";
        }
        QByteArray annots;
        for (const auto &link : p.links) {
            // The bottom of the rectangle, seen from the top, becomes its lower edge in PDF
            // coordinates. QRectF(100, 104, 150, 12) on an 842-point page ends at 116, so the
            // result starts at 842 - 116 = 726 and reaches up to 738. Using top() here would place
            // the link one height too high.
            const QRectF r(link.rect.left(), PageHeight - link.rect.bottom(), link.rect.width(), link.rect.height());
            // The annotation becomes an object of its own, and the page lists just the reference
            // to it.
            annots += QByteArray::number(writer.addObject(RawPdfWriter::uriLinkAnnotation(r, link.uri))) + " 0 R ";
        }
        if (!annots.isEmpty()) {
            out.extra = "/Annots [" + annots + ']';
        }
        // By now content, resources and annotations are complete; nothing above changes the page
        // after this call.
        writer.addPage(out);
    }
    // The values pass through as bytes, without a change of encoding, so a caller writes accented
    // letters as single bytes. Latin-1 and PDFDocEncoding agree on the common ones, such as \xe9
    // for an e with acute accent.
    for (const auto &entry : info) {
        writer.setInfo(entry.first, RawPdfWriter::literal(entry.second));
    }
    // Constants instead of the clock, so the document information is the same on each run. These
    // two values carry their own parentheses because they bypass literal().
    writer.setInfo("CreationDate", "(D:20260501120000Z)");
    writer.setInfo("ModDate", "(D:20260501120000Z)");
    return writer.write();
}

// The module size affects only how many pixels the image has. How large the code appears on the
// page is decided by the rectangle that image() receives.
QImage qr(const QString &text, int moduleSize = 4)
{
    return renderBarcode(text, BarcodeSymbology::QRCode, moduleSize);
}

/// A page with a QR code of @p code in its top-right corner.
TicketPdfPage codePage(const QString &code, int moduleSize = 4)
{
    // The code covers x 430 to 550 and y 40 to 160. Text that starts at y 200 is clear of it; text
    // placed higher has to end left of x 430.
    TicketPdfPage page;
    page.image(430, 40, 120, 120, qr(code, moduleSize));
    return page;
}

/// A page with a QR code of @p code at the bottom left, for layouts that print text in the top-right corner.
TicketPdfPage bottomCodePage(const QString &code)
{
    // The code covers x 50 to 170 and y 600 to 720, which leaves the upper part of the page free
    // for text as well as a footer at about y 760 or 800.
    TicketPdfPage page;
    page.image(50, 600, 120, 120, qr(code));
    return page;
}

/// A mail from @p from with @p pdf attached.
QByteArray mailWithPdf(const QByteArray &from, const QByteArray &pdf)
{
    // Builds a multipart message by hand, with CRLF line ends and an empty line between the
    // headers and body of each part. The short boundary cannot turn up inside the attachment,
    // since base64 uses no hyphen. The sender goes into the header as it stands, so it may hold a
    // display name and an address in angle brackets.
    return "From: " + from
        + "\r\nTo: traveller@example.org\r\nSubject: Your booking\r\n"
          "Date: Fri, 01 May 2026 10:00:00 +0000\r\nMIME-Version: 1.0\r\n"
          "Content-Type: multipart/mixed; boundary=\"b1\"\r\n\r\n"
          "--b1\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nPlease find your ticket attached.\r\n"
          "--b1\r\nContent-Type: application/pdf; name=\"ticket.pdf\"\r\n"
          "Content-Disposition: attachment; filename=\"ticket.pdf\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
        + pdf.toBase64() + "\r\n--b1--\r\n";
}

std::vector<ScriptFixture> fixtures()
{
    // Each entry holds a fixture name, a script, the function to run in it and a callable that
    // produces the document. Building the list thus renders no PDF. A trailing false marks a
    // document that the script must yield nothing for; entries that leave it out expect a result.
    std::vector<ScriptFixture> f;

    // Two columns share each baseline, so route and vessel come back as one line, and so do
    // departure and arrival. The code is an F followed by nine digits.
    f.push_back({ QStringLiteral("finnlines ferry ticket"), QStringLiteral("finnlines.js"),
        QStringLiteral("parsePdfTicket"), [] {
            auto page = codePage(QStringLiteral("F123456789"));
            page.text(50, 200, QStringLiteral("Route Helsinki - Travemunde"))
                .text(300, 200, QStringLiteral("Vessel Finnstar"))
                .text(50, 220, QStringLiteral("Departure Sat 06 Jun 2026 17:00"))
                .text(330, 220, QStringLiteral("Arrival Sun 07 Jun 2026 21:30"));
            return ticketPdf({ page });
        } });
    // The code has eight digits after the F instead of nine, while the route and vessel lines are
    // those of the real ticket. The shape of the code has to be what keeps the script away.
    f.push_back({ QStringLiteral("finnlines code of another shape"), QStringLiteral("finnlines.js"),
        QStringLiteral("parsePdfTicket"),
        [] {
            auto page = codePage(QStringLiteral("F12345678"));
            page.text(50, 200, QStringLiteral("Route Helsinki - Travemunde"))
                .text(300, 200, QStringLiteral("Vessel Finnstar"));
            return ticketPdf({ page });
        },
        false });

    // Two passengers: the booking and one reservation each, their EAN-13 tokens numbered from 10001.
    f.push_back({ QStringLiteral("grimaldi-lines ferry with two passengers"), QStringLiteral("grimaldi-lines.js"),
        QStringLiteral("parsePdfTicket"), [] {
            auto page = codePage(QStringLiteral("G123456789"));
            page.text(50, 200, QStringLiteral("Departure: Civitavecchia"))
                .text(300, 200, QStringLiteral("12/06/26 22:00"))
                .text(50, 220, QStringLiteral("Arrival: Barcelona"))
                .text(300, 220, QStringLiteral("13/06/26 18:45"));
            // Number, surname, given names, sex and birth date, in the order of the printed
            // columns. The second passenger has two given names, so a row cannot be split at
            // single blanks into five parts.
            const QStringList pax[] = { { QStringLiteral("1"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"),
                                            QStringLiteral("M"), QStringLiteral("01-02-1980") },
                { QStringLiteral("2"), QStringLiteral("ROSSI"), QStringLiteral("ANNA MARIA"), QStringLiteral("F"),
                    QStringLiteral("03-04-1982") } };
            // The first row lies 40 points below the arrival line and the next 20 further down, so
            // the baselines are 260 and 280.
            double y = 260;
            for (const auto &p : pax) {
                // The five cells share a baseline, which makes poppler return a passenger as one
                // line.
                page.text(50, y, p[0]).text(100, y, p[1]).text(200, y, p[2]).text(320, y, p[3]).text(360, y, p[4]);
                y += 20;
            }
            return ticketPdf({ page });
        } });

    f.push_back(
        { QStringLiteral("elron train ticket"), QStringLiteral("elron.js"), QStringLiteral("parsePdfTicket"), [] {
             // The code is two dollar signs and seven digits. The date stands on a line of its
             // own, and the line of times and stations below has none, so both times depend on
             // that one date.
             auto page = codePage(QStringLiteral("$$1234567"));
             page.text(50, 200, QStringLiteral("Kuupaev 12.06.2026"))
                 .text(50, 220, QStringLiteral("08:15 Tallinn - 10:22 Tartu"))
                 .text(50, 240, QStringLiteral("Rong: 012"));
             return ticketPdf({ page });
         } });

    f.push_back(
        { QStringLiteral("ltg-link train ticket"), QStringLiteral("ltg-link.js"), QStringLiteral("parsePdfTicket"), [] {
             // The code is twelve plain digits. The date is printed once, in front of the
             // departure time, and holds for the arrival time as well.
             auto page = codePage(QStringLiteral("123456789012"));
             page.lines(50, 200,
                 { QStringLiteral("FROM / TO"), QStringLiteral("Vilnius - Riga"),
                     QStringLiteral("2026-06-12 06:30 - 10:45"), QStringLiteral("TRAIN 111"), QStringLiteral("CLASS 2"),
                     QStringLiteral("SEAT 3 / 45") });
             return ticketPdf({ page });
         } });

    f.push_back(
        { QStringLiteral("tallink ferry ticket"), QStringLiteral("tallink.js"), QStringLiteral("parsePdfTicket"), [] {
             // Departure and arrival are rows of four cells at baselines 200 and 240, each with
             // its street address 14 points below the first cell. The address is therefore a
             // separate line and not part of the row.
             auto page = codePage(QStringLiteral(";12345678-0001?"));
             page.text(50, 200, QStringLiteral("Abfahrt Von Tallinn"))
                 .text(180, 200, QStringLiteral("12.06.2026"))
                 .text(270, 200, QStringLiteral("D-Terminal"))
                 .text(370, 200, QStringLiteral("10:30"))
                 .text(50, 214, QStringLiteral("Lootsi 13"))
                 .text(50, 240, QStringLiteral("Ankunft in Helsinki"))
                 .text(180, 240, QStringLiteral("12.06.2026"))
                 .text(270, 240, QStringLiteral("West Terminal 2"))
                 .text(370, 240, QStringLiteral("12:30"))
                 .text(50, 254, QStringLiteral("Tyynenmerenkatu 14"))
                 // beyond the left part of the page, which the script reads
                 .text(440, 240, QStringLiteral("Deck 7"));
             return ticketPdf({ page });
         } });

    // Both variants have the same eight-digit code and the same row of cells; only the operator's
    // name in the line above differs. A code of eight digits is too general to identify the
    // operator, so the variant without the name must yield nothing. Times are written with a dot,
    // as in 18.00.
    const auto fjordPage = [](bool named) {
        auto page = codePage(QStringLiteral("12345678"));
        page.text(50, 200, named ? QStringLiteral("Fjord Line AS") : QStringLiteral("Ferry AS"))
            .text(30, 230, QStringLiteral("12.06.2026"))
            .text(110, 230, QStringLiteral("Bergen"))
            .text(170, 230, QStringLiteral("18.00"))
            .text(230, 230, QStringLiteral("Stavanger"))
            .text(310, 230, QStringLiteral("23.45"))
            .text(370, 230, QStringLiteral("Bergensfjord"))
            .text(470, 230, QStringLiteral("OLA NORDMANN"));
        return ticketPdf({ page });
    };
    f.push_back({ QStringLiteral("fjordline ferry ticket"), QStringLiteral("fjordline.js"),
        QStringLiteral("parseTicket"), [fjordPage] { return fjordPage(true); } });
    f.push_back({ QStringLiteral("fjordline page of another operator"), QStringLiteral("fjordline.js"),
        QStringLiteral("parseTicket"), [fjordPage] { return fjordPage(false); }, false });

    f.push_back(
        { QStringLiteral("colorline booking"), QStringLiteral("colorline.js"), QStringLiteral("extractPdf"), [] {
             // There is no barcode and no mail around the PDF here, so the printed text has to
             // identify the vendor. Both ports lie on baseline 120 and come back as one line, each
             // with its date and time behind it.
             TicketPdfPage page;
             page.lines(50, 60,
                 { QStringLiteral("Color Line GmbH"), QStringLiteral("Booking reference: 87654321"),
                     QStringLiteral("Responsible: KARI NORDMANN") });
             page.text(50, 120, QStringLiteral("Kiel 12.06.2026 14:00"))
                 .text(300, 120, QStringLiteral("Oslo 13.06.2026 10:00"));
             return ticketPdf({ page });
         } });

    // Fields 0 (reservation id), 2 (bus), 3 and 4 (stops), 8 (seat), 10 (price), 14 to 16 (passenger).
    const auto blablacarCode = [](int fields) {
        QStringList parts = { QStringLiteral("BBC4711"), QStringLiteral("1"), QStringLiteral("N101"),
            QStringLiteral("ABD"), QStringLiteral("ZRC"), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"),
            QStringLiteral("12"), QStringLiteral("x"), QStringLiteral("39.99"), QStringLiteral("x"),
            QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("MUELLER"), QStringLiteral("HANS"),
            QStringLiteral("1990-01-01") };
        // Cutting at the end is what makes a code too short: 17 keeps the whole list, 16 drops the
        // last passenger field. The fields in front keep their positions either way.
        return parts.mid(0, fields).join(QLatin1Char('|'));
    };
    // Varies the two things the script depends on: the number of fields in the code and the number
    // of date-times on the page. There are three stamps to choose from, so times must not exceed
    // 3.
    const auto blablacarPdf = [blablacarCode](int fields, int times) {
        auto page = codePage(blablacarCode(fields));
        const QString stamps[] = { QStringLiteral("12.06.2026 08:00"), QStringLiteral("12.06.2026 19:30"),
            QStringLiteral("13.06.2026 07:00") };
        for (int i = 0; i < times; ++i) {
            page.text(50, 200 + 20 * i, stamps[i]);
        }
        return ticketPdf({ page });
    };
    // The case that works: a complete code and exactly two date-times, which can be read as
    // departure and arrival.
    f.push_back({ QStringLiteral("blablacar-bus ticket"), QStringLiteral("blablacar-bus.js"), QStringLiteral("main"),
        [blablacarPdf] { return blablacarPdf(17, 2); } });
    // With a third date-time it is no longer clear which two belong to the trip. The code is the
    // same as in the working case, so the count of date-times alone makes the difference.
    f.push_back({ QStringLiteral("blablacar-bus three date-times"), QStringLiteral("blablacar-bus.js"),
        QStringLiteral("main"), [blablacarPdf] { return blablacarPdf(17, 3); }, false });
    // Only the sender matches a code of 16 fields, and the script gives up on it.
    f.push_back(
        { QStringLiteral("blablacar-bus code of 16 fields"), QStringLiteral("blablacar-bus.js"), QStringLiteral("main"),
            [blablacarPdf] { return mailWithPdf("BlaBlaCar <noreply@blablacar.com>", blablacarPdf(16, 2)); }, false });
    // Both filters find a node (the mail and the barcode), so the script runs twice; post-processing merges the two.
    f.push_back({ QStringLiteral("blablacar-bus mail"), QStringLiteral("blablacar-bus.js"), QStringLiteral("main"),
        [blablacarPdf] { return mailWithPdf("BlaBlaCar <noreply@blablacar.com>", blablacarPdf(17, 2)); } });

    // Columns: times at x 20, stops from x 80 with their addresses indented, passengers on the right half.
    const auto flixPage = [](bool twoLegs) {
        // Draws either one bus leg with two passengers or a bus leg followed by an overnight train
        // leg. The date line, the first stop and its link are common to both; the variants part
        // after that.
        LayoutPage p;
        p.page = codePage(QStringLiteral("https://shop.flixbus.de/pdfqr/3012345678/ABCDEF"));
        p.page.text(20, 60, QStringLiteral("Fri, 12 Jun 2026"));
        // The coordinates of a stop are not printed on the page. They are found only in the query
        // of the map link that lies over its address, as latitude and longitude with a comma
        // between them.
        const auto maps = [](const char *coordinates) {
            return QByteArray("https://www.google.com/maps/search/?api=1&query=") + coordinates;
        };
        p.page.text(20, 100, QStringLiteral("08:00"))
            .text(80, 100, QStringLiteral("Berlin ZOB"))
            .text(100, 114, QStringLiteral("Masurenallee 4-6, 14057 Berlin"))
            .text(80, 134, QStringLiteral("Bus N123"))
            .text(80, 148, QStringLiteral("Direction Munich ZOB"));
        // The rectangle spans 104 to 116 from the top and so encloses the address at baseline 114,
        // not the stop's name at baseline 100.
        p.links.push_back({ QRectF(100, 104, 150, 12), maps("52.5070,13.2790") });
        // The variant with one leg is finished inside this block and returns from it, so the stops
        // below belong to the other variant only. The second seat has a number and a middle dot in
        // front of it, while the first is a bare seat; the dot is within Latin-1 and survives the
        // conversion in layoutPdf().
        if (!twoLegs) {
            p.page.text(20, 168, QStringLiteral("14:30"))
                .text(80, 168, QStringLiteral("Munich ZOB"))
                .text(100, 182, QStringLiteral("Arnulfstrasse 21, 80335 Munich"));
            p.links.push_back({ QRectF(100, 172, 150, 12), maps("48.1425,11.5496") });
            p.page.text(290, 226, QStringLiteral("Passengers of this booking"))
                .text(550, 226, QStringLiteral("Seat"))
                .text(290, 240, QStringLiteral("MUELLER HANS"))
                .text(550, 240, QStringLiteral("12A"))
                .text(290, 254, QStringLiteral("MUELLER ANNA"))
                .text(550, 254, QStringLiteral("3 \u00b7 12B"));
            return layoutPdf({ p });
        }
        // The second leg leaves at 22:00 and arrives at 06:10, so its two dates stand in the time
        // column between the stops, at 248 and 262, off the baselines of the text beside them. It
        // also prints German words for train and direction where the first leg has English ones.
        // The first arrival address runs over two lines, and the price row ends the passenger
        // list.
        p.page.text(20, 168, QStringLiteral("11:00"))
            .text(80, 168, QStringLiteral("Leipzig ZOB"))
            .text(100, 182, QStringLiteral("Hauptbahnhof Ostseite,"))
            .text(100, 196, QStringLiteral("04103 Leipzig"))
            .text(20, 220, QStringLiteral("22:00"))
            .text(80, 220, QStringLiteral("Leipzig Hbf (FlixTrain)"))
            .text(100, 234, QStringLiteral("Willy-Brandt-Platz 7, 04109 Leipzig"))
            .text(20, 248, QStringLiteral("12 Jun"))
            .text(80, 254, QStringLiteral("Zug FLX 1234"))
            .text(20, 262, QStringLiteral("13 Jun"))
            .text(80, 268, QStringLiteral("Richtung Munich Hbf"))
            .text(20, 288, QStringLiteral("06:10"))
            .text(80, 288, QStringLiteral("Munich Hbf (FlixTrain)"))
            .text(300, 286, QStringLiteral("Passengers"))
            .text(540, 286, QStringLiteral("Seat"))
            .text(300, 300, QStringLiteral("MUELLER HANS"))
            .text(540, 300, QStringLiteral("12A"))
            .text(300, 314, QStringLiteral("Price"))
            .text(540, 314, QStringLiteral("EUR 59.00"));
        // Covers the first line of the two-line address only. The last stop has neither address
        // nor link, so four stops have three links between them and cannot be paired by counting.
        p.links.push_back({ QRectF(100, 172, 150, 12), maps("51.3455,12.3835") });
        p.links.push_back({ QRectF(100, 224, 150, 12), maps("51.3448,12.3810") });
        return layoutPdf({ p });
    };
    f.push_back({ QStringLiteral("flixbus one leg with two passengers"), QStringLiteral("flixbus.js"),
        QStringLiteral("parsePdfTicket"), [flixPage] { return flixPage(false); } });
    f.push_back({ QStringLiteral("flixbus bus and train legs"), QStringLiteral("flixbus.js"),
        QStringLiteral("parsePdfTicket"), [flixPage] { return flixPage(true); } });

    f.push_back({ QStringLiteral("nationalexpress two legs"), QStringLiteral("nationalexpress.js"),
        QStringLiteral("parsePdf"), [] {
            // The text goes into the top-right corner, where codePage() would draw its code, so
            // this layout needs the code at the bottom.
            auto page = bottomCodePage(QStringLiteral("EUAB12CD:1:0001"));
            // Each leg opens with its date of travel. The second has a line about a change of
            // coach between the boarding stop and the arrival, which must not be taken for a stop.
            // The extra date at x 50 would look like the start of a third leg if the left half
            // were read too.
            page.lines(310, 50,
                { QStringLiteral("Date of travel: Fri 12 Jun 2026"), QStringLiteral("Service number: 420"),
                    QStringLiteral("Depart 08:15"), QStringLiteral("London Victoria Coach Station"),
                    QStringLiteral("Arrive 11:40"), QStringLiteral("Birmingham Coach Station"),
                    QStringLiteral("Date of travel: Sun 14 Jun 2026"), QStringLiteral("Service number: 421"),
                    QStringLiteral("Depart 17:05"), QStringLiteral("Birmingham Coach Station"),
                    QStringLiteral("Change at Coventry"), QStringLiteral("Arrive 20:30"),
                    QStringLiteral("London Victoria Coach Station") });
            // outside the top-right quarter
            page.text(50, 200, QStringLiteral("Date of travel: Mon 15 Jun 2026"));
            return ticketPdf({ page });
        } });

    f.push_back({ QStringLiteral("ktel-thesprotias english receipt"), QStringLiteral("ktel-thesprotias.js"),
        QStringLiteral("parsePdfTicket"), [] {
            // The code is a web address that ends in the receipt number. The route line and the
            // disembark line name the destination differently, the latter with the station added,
            // so it matters which of the two a result uses.
            auto page = codePage(QStringLiteral("https://www.ktelthesprotias.gr/receipt/771234"));
            page.lines(50, 200,
                { QStringLiteral("Route: Igoumenitsa - Athens"), QStringLiteral("Boarding time: 2026-06-12 08:00"),
                    QStringLiteral("Boarding: Igoumenitsa"), QStringLiteral("Disembark: Athens Kifisos"),
                    QStringLiteral("Passenger name: NIKOS PAPADOPOULOS"), QStringLiteral("Seat number: 12"),
                    QStringLiteral("Price: 45.50") });
            return ticketPdf({ page });
        } });

    f.push_back({ QStringLiteral("gepard-express two legs"), QStringLiteral("gepard-express.js"),
        QStringLiteral("parsePdf"), [] {
            // The code is in PHP's serialize format, where each string carries its length: s:6 for
            // the six characters of GX1234, s:9 for the full name, and a:7 for the seven entries.
            // If a value changes, its count has to change with it, or a strict reader rejects the
            // whole code.
            auto page = codePage(QStringLiteral(R"(a:7:{s:4:"code";s:6:"GX1234";s:8:"fullName";s:9:"Jan Novak";)"
                                                R"(s:1:"a";i:1;s:1:"b";i:2;s:1:"c";i:3;s:1:"d";i:4;s:1:"e";i:5;})"));
            // Two legs, each a route line followed by a line with a full date on both sides of the
            // hyphen. The first has a platform and a seat, the second only a seat, so the platform
            // has to be optional and must not carry over to the next leg.
            page.lines(50, 200,
                { QStringLiteral("Praha Florenc -> Brno Zvonarka"),
                    QStringLiteral("12.06.2026 08:00 - 12.06.2026 10:30"), QStringLiteral("Platform: 5"),
                    QStringLiteral("Seat: 12"), QStringLiteral("Brno Zvonarka -> Bratislava"),
                    QStringLiteral("12.06.2026 11:00 - 12.06.2026 12:40"), QStringLiteral("Seat: 3") });
            return ticketPdf({ page });
        } });

    f.push_back({ QStringLiteral("amtrack legs listed with depart and arrive lines"), QStringLiteral("amtrack.js"),
        QStringLiteral("parseTicket"), [] {
            // The code joins six characters and a date with a hyphen. Train, departure and arrival
            // each have a line, the latter two with a full date and 12-hour time, so 5:00 PM has
            // to come out as 17:00.
            auto page = codePage(QStringLiteral("ABC123-12JUN26"));
            page.lines(50, 200,
                { QStringLiteral("171 Northeast Regional"), QStringLiteral("Depart Boston Jun 12 2026 6:05 AM"),
                    QStringLiteral("Arrive New York Jun 12 2026 10:15 AM"), QStringLiteral("2151 Acela"),
                    QStringLiteral("Depart New York Jun 14 2026 5:00 PM"),
                    QStringLiteral("Arrive Washington Jun 14 2026 7:55 PM") });
            return ticketPdf({ page });
        } });
    f.push_back(
        { QStringLiteral("amtrack legs as a table"), QStringLiteral("amtrack.js"), QStringLiteral("parseTicket"), [] {
             // The code has the same shape as in the previous fixture, but the page has no depart
             // or arrive words. Date and route stand on lines of their own, and the train line
             // gives just the two times, so the script must take the leg together from three
             // lines.
             auto page = codePage(QStringLiteral("XYZ789-20JUN26"));
             page.lines(50, 200,
                 { QStringLiteral("Jun 20 2026"), QStringLiteral("Chicago - Milwaukee"),
                     QStringLiteral("Train 331 8:25 AM 9:54 AM") });
             return ticketPdf({ page });
         } });

    f.push_back(
        { QStringLiteral("pretix ticket"), QStringLiteral("pretix.js"), QStringLiteral("parsePdf"), [] {
             // The code is a run of 32 digits and lower-case letters, with nothing in it that
             // names a vendor. The time has no label either; the order code is the one line that
             // does.
             auto page = codePage(QStringLiteral("0123456789abcdefghijklmnopqrstuv"));
             page.lines(50, 60,
                 { QStringLiteral("Open Source Summit"), QStringLiteral("Community Day"), QStringLiteral("Day ticket"),
                     QStringLiteral("Hans Mueller"), QStringLiteral("2026-06-12 09:00"),
                     QStringLiteral("Kulturbrauerei"), QStringLiteral("Schoenhauser Allee 36, 10435 Berlin"),
                     QStringLiteral("Order code: KX9PQ") });
             return ticketPdf({ page });
         } });

    // Bands of the page: name 101-151, address 168-227, dates 227-253 points from the top.
    f.push_back({ QStringLiteral("eventbrite ticket"), QStringLiteral("eventbrite.js"), QStringLiteral("parsePdf"), [] {
                     // The code sits at the bottom because in the top-right corner it would cover
                     // y 40 to 160 and cut through the name band. The baselines 125, 190 and 242
                     // fall into the three bands in turn. The lines at 300 and 314 lie below them
                     // all and have two columns each.
                     auto page = bottomCodePage(QStringLiteral("12345678901234567890123"));
                     page.text(50, 125, QStringLiteral("Summer Jazz Night"))
                         .text(50, 190, QStringLiteral("Jazzclub Unterfahrt, Einsteinstrasse 42, 81675 Munich"))
                         .text(50, 242, QStringLiteral("Friday, June 12, 2026 20:00 - 23:30"))
                         .text(50, 300, QStringLiteral("Ticket: General Admission"))
                         .text(300, 300, QStringLiteral("Type GA"))
                         .text(50, 314, QStringLiteral("Order 1234567890"))
                         .text(300, 314, QStringLiteral("Name HANS MUELLER"));
                     return ticketPdf({ page });
                 } });

    f.push_back({ QStringLiteral("bateliers-arcachon two tickets"), QStringLiteral("bateliers-arcachon.js"),
        QStringLiteral("parsePdf"), [] {
            // Two tickets on one page with the same outward and return trips; only the ticket
            // number and the count in brackets tell them apart. The two trips of a ticket follow
            // its number line, so that line also marks where the next ticket begins.
            LayoutPage p;
            p.page.lines(50, 60,
                { QStringLiteral("Billet n\u00b0 700101 (1/2)"),
                    QStringLiteral("Aller : Arcachon - Cap Ferret 12/06/2026 10:00"),
                    QStringLiteral("Retour : Cap Ferret - Arcachon 12/06/2026 17:30"),
                    QStringLiteral("Billet n\u00b0 700102 (2/2)"),
                    QStringLiteral("Aller : Arcachon - Cap Ferret 12/06/2026 10:00"),
                    QStringLiteral("Retour : Cap Ferret - Arcachon 12/06/2026 17:30") });
            // With no barcode on the page, the title serves as the trigger, and it ends in a
            // number that the page does not repeat. The accented letter is a single byte; the hex
            // escape ends safely there because the s after it is not a hex digit.
            return layoutPdf({ p }, { { "Title", "Confirmation de votre r\xe9servation 4711" } });
        } });

    f.push_back(
        { QStringLiteral("cooltix two pages"), QStringLiteral("cooltix.js"), QStringLiteral("extractPdf"), [] {
             // Each page is a ticket of its own with another code and another event. The second
             // has no street line below the venue, so the address has to be optional and must not
             // be borrowed from the first page. The creator entry covers the whole document.
             std::vector<LayoutPage> pages(2);
             pages[0].page = codePage(QStringLiteral("CTX-0001"));
             pages[0].page.lines(30, 60,
                 { QStringLiteral("Sommerfest"), QStringLiteral("12.06.2026, 19:00"), QStringLiteral("Freiluftkino"),
                     QStringLiteral("Parkweg 1") });
             pages[1].page = codePage(QStringLiteral("CTX-0002"));
             pages[1].page.lines(30, 60,
                 { QStringLiteral("Lesung"), QStringLiteral("13.06.2026, 20:00"), QStringLiteral("Stadtbibliothek") });
             return layoutPdf(pages, { { "Creator", "Cooltix" } });
         } });

    f.push_back({ QStringLiteral("atlatos flights without the footer"), QStringLiteral("atlatos.js"),
        QStringLiteral("extractPdf"), [] {
            // The footer line has the same shape as the flight lines: airline, number, date, then
            // airport and time twice. If it were read with the rest, a third flight would appear
            // in the result.
            TicketPdfPage page;
            page.lines(50, 60,
                { QStringLiteral("Reiseplan"), QStringLiteral("Atlatos-Vorgang: ATL-99881"),
                    QStringLiteral("LH 1234 12.06.2026 FRA 08:00 MUC 09:05"),
                    QStringLiteral("LH 1235 14.06.2026 MUC 18:00 FRA 19:05") });
            // the footer, in the bottom tenth of the page
            page.text(50, 800, QStringLiteral("XX 9999 01.01.2026 AAA 00:00 BBB 01:00"));
            return ticketPdf({ page });
        } });

    f.push_back({ QStringLiteral("12go bus ticket"), QStringLiteral("12go.js"), QStringLiteral("extractPdf"), [] {
                     // The coordinates stand in front of the street address on the same line and
                     // have to be separated from it. One date serves both times, 08:00 and 17:30.
                     TicketPdfPage page;
                     page.lines(50, 60,
                         { QStringLiteral("ID # GO 12345678"), QStringLiteral("From: Bangkok Mo Chit"),
                             QStringLiteral("To: Chiang Mai Arcade"), QStringLiteral("12 Jun 2026, 08:00 - 17:30"),
                             QStringLiteral("13.8123, 100.5489 Kamphaeng Phet 2 Rd, Chatuchak"),
                             QStringLiteral("12Go Asia Pte. Ltd.") });
                     return ticketPdf({ page });
                 } });

    // The two variants differ in one line: a door time with a start time, or a start time alone.
    // The 22 digits of the code are also printed as the last line of text.
    const auto eventimPdf = [](bool twoTimes) {
        auto page = bottomCodePage(QStringLiteral("1234567890123456789012"));
        page.lines(50, 60,
            { QStringLiteral("TicketDirect (print@home Ticket)"), QStringLiteral("ROCK AM RING 2026"),
                QStringLiteral("Nuerburgring"), QStringLiteral("12.06.2026"),
                twoTimes ? QStringLiteral("Einlass 16:00 Beginn 18:00") : QStringLiteral("20:00 Uhr"),
                QStringLiteral("Block A Reihe 12 Platz 7"), QStringLiteral("1234567890123456789012") });
        return ticketPdf({ page });
    };
    f.push_back({ QStringLiteral("eventim door time and start"), QStringLiteral("eventim.js"),
        QStringLiteral("parseTicketDirect"), [eventimPdf] { return eventimPdf(true); } });
    f.push_back({ QStringLiteral("eventim start only"), QStringLiteral("eventim.js"),
        QStringLiteral("parseTicketDirect"), [eventimPdf] { return eventimPdf(false); } });

    f.push_back({ QStringLiteral("qatar-airways e-ticket"), QStringLiteral("qatar-airways.js"),
        QStringLiteral("parseETicket"), [] {
            // The airport names wrap, so the word "Airport" stands on a line of its own and
            // belongs to the line above. The second flight runs the other way with the same
            // breaks. The flight numbers show only the airline's two letters; its name appears in
            // the closing sentence near the foot.
            TicketPdfPage page;
            page.lines(30, 60,
                { QStringLiteral("QR 067"), QStringLiteral("Departure 12 Jun 2026 08:30"),
                    QStringLiteral("Doha (DOH), Hamad International"), QStringLiteral("Airport"),
                    QStringLiteral("Arrival 12 Jun 2026 13:05"), QStringLiteral("Munich (MUC), Franz Josef"),
                    QStringLiteral("Strauss Airport"), QStringLiteral("QR 058"),
                    QStringLiteral("Departure 20 Jun 2026 16:40"), QStringLiteral("Munich (MUC), Franz Josef"),
                    QStringLiteral("Strauss Airport"), QStringLiteral("Arrival 20 Jun 2026 23:55"),
                    QStringLiteral("Doha (DOH), Hamad International"), QStringLiteral("Airport") });
            page.text(300, 760, QStringLiteral("Thank you for choosing Qatar Airways."));
            return ticketPdf({ page });
        } });

    // Takes the code as a parameter, so that both forms of web address are tested on the same
    // page. The ticket block at x 310 and the times at x 50 both start at y 60, so text of the two
    // columns shares baselines and has to be told apart by position.
    const auto westbahnPdf = [](const QString &code) {
        auto page = bottomCodePage(code);
        page.lines(310, 60,
            { QStringLiteral("TICKET Standard Einzelfahrt"), QStringLiteral("TICKET NUMMER 400012345"),
                QStringLiteral("TICKET CODE ABC123"), QStringLiteral("VERBINDUNG Wien Westbahnhof - Salzburg Hbf"),
                QStringLiteral("G\u00dcLTIGKEIT 12.06.2026"), QStringLiteral("Wagen 3 Klasse 2 Sitz 45") });
        page.lines(50, 60, { QStringLiteral("08:10"), QStringLiteral("10:32"), QStringLiteral("WB 911") });
        return ticketPdf({ page });
    };
    f.push_back({ QStringLiteral("westbahn ticket"), QStringLiteral("westbahn.js"), QStringLiteral("parseTicket"),
        [westbahnPdf] { return westbahnPdf(QStringLiteral("https://westbahn.at/t/ABC123")); } });
    // the operator's codes as printed: plain http on the ticket shop's host
    f.push_back(
        { QStringLiteral("westbahn ticket shop link"), QStringLiteral("westbahn.js"), QStringLiteral("parseTicket"),
            [westbahnPdf] { return westbahnPdf(QStringLiteral("http://ticketshop.westbahn.at/t/ABC123")); } });

    f.push_back({ QStringLiteral("yorck-kino-berlin ticket"), QStringLiteral("yorck-kino-berlin.js"),
        QStringLiteral("parsePdfTicket"), [] {
            // Six lines of branding and greeting come before the cinema's name and address in the
            // left column. The film, its time and the seat are in a separate block further right
            // and lower down.
            auto page = codePage(QStringLiteral("YK12345"));
            page.lines(20, 60,
                { QStringLiteral("Yorck"), QStringLiteral("Kinogruppe"), QStringLiteral("Ihr"),
                    QStringLiteral("Ticket"), QStringLiteral("Viel"), QStringLiteral("Spass"),
                    QStringLiteral("Delphi Lux"), QStringLiteral("Kantstr. 10"), QStringLiteral("10623 Berlin") });
            page.lines(200, 200,
                { QStringLiteral("12.06.2026, 20:15 Uhr"), QStringLiteral("Der lange Weg"), QStringLiteral("Saal 3"),
                    QStringLiteral("Reihe 5 Platz 12") });
            return ticketPdf({ page });
        } });

    // Only the second line differs between the variants: a single date-time, or a start and an end
    // with the hyphen between two full dates. The address, with its commas, is one line in both.
    const auto bookingkitPdf = [](bool twoDates) {
        auto page = bottomCodePage(QStringLiteral("ABC-x1Y2z3-XYZ"));
        page.lines(50, 60,
            { QStringLiteral("Kayak Tour Spreewald"),
                twoDates ? QStringLiteral("12.06.2026 10:00 - 13.06.2026 14:00") : QStringLiteral("12.06.2026 10:00"),
                QStringLiteral("Bootsverleih Lehde, An der Dolzke 6, 03222 Luebbenau"), QStringLiteral("Erwachsener"),
                QStringLiteral("Hans Mueller"), QStringLiteral("## 4711 ##") });
        return ticketPdf({ page });
    };
    f.push_back({ QStringLiteral("bookingkit one date"), QStringLiteral("bookingkit.js"), QStringLiteral("parsePdf"),
        [bookingkitPdf] { return bookingkitPdf(false); } });
    f.push_back({ QStringLiteral("bookingkit two dates"), QStringLiteral("bookingkit.js"), QStringLiteral("parsePdf"),
        [bookingkitPdf] { return bookingkitPdf(true); } });

    // Issued in December for a flight in January: the flight falls in the next year.
    f.push_back({ QStringLiteral("sas receipt across the new year"), QStringLiteral("sas-receipt.js"),
        QStringLiteral("main"), [] {
            // The flight lines have a day and a month but no year, which has to come from the date
            // of issue. Issued on 15DEC25, the flight on 05JAN can only be in 2026, while the one
            // on 20DEC stays in 2025. The January flight is listed first, so carrying the year on
            // from one line to the next would go wrong.
            LayoutPage p;
            p.page.text(50, 60, QStringLiteral("SAS Scandinavian Airlines"))
                .text(90, 74, QStringLiteral("Electronic Ticket Itinerary and Receipt"))
                .text(50, 88, QStringLiteral("Date of Issue: 15DEC25"))
                .text(90, 110, QStringLiteral("Flight/Date Route Departure Arrival Latest Flight Baggage"))
                .text(50, 124, QStringLiteral("Check-in"))
                .text(50, 138, QStringLiteral("Widerøe"))
                .text(50, 152, QStringLiteral("SK 1234 / 05JAN Copenhagen - Oslo 08:00 09:10 07:20 OK 23K"))
                .text(50, 166, QStringLiteral("Economy"))
                .text(50, 180, QStringLiteral("SAS Scandinavian Airlines"))
                .text(50, 194, QStringLiteral("SK 1471 / 20DEC Oslo - Copenhagen 18:00 19:10 17:20 OK 23K"))
                .text(50, 208, QStringLiteral("Economy"))
                .text(50, 222, QStringLiteral("Ticket Number: 117-1234567890"));
            // The title says nothing about the airline; its name is found in the text only.
            return layoutPdf({ p }, { { "Title", "Report1" } });
        } });

    using MailPdf = std::function<QByteArray(const QByteArray &from)>;
    // The sender is a parameter so that one document can be sent from the right domain, a
    // subdomain and a lookalike. The start is printed before the admission time although it is
    // later, 20:00 against 18:30, so the two must be told apart by label and not by order.
    const MailPdf ticketmasterMail = [](const QByteArray &from) {
        auto page = bottomCodePage(QStringLiteral("TM12345678"));
        page.lines(80, 60,
            { QStringLiteral("Auftragsnummer: 12-34567/DE"), QStringLiteral("Kaeufer: Hans Mueller"),
                QStringLiteral("Veranstalter: Konzertbuero Sued GmbH"), QStringLiteral("Veranstaltung: Das Konzert"),
                QStringLiteral("Ort: Olympiahalle"), QStringLiteral("Beginn: 12. Juni 2026, 20:00"),
                QStringLiteral("Einlass: 12. Juni 2026, 18:30") });
        return mailWithPdf(from, ticketPdf({ page }));
    };
    // Two pages with the same booking code but a different barcode, name and time slot, so neither
    // page can be dropped as a repeat of the other. The second slot, 2:00 pm to 3:00 pm, means
    // 14:00 to 15:00 and would be wrong if the suffix were ignored.
    const MailPdf tierparkMail = [](const QByteArray &from) {
        auto one = codePage(QStringLiteral("TPB-A-0001"));
        one.lines(50, 200,
            { QStringLiteral("Name: Hans Mueller"), QStringLiteral("Booking code: TPB1234"),
                QStringLiteral("Valid on: 12 Jun 2026"), QStringLiteral("Time slot: 10:00 am - 11:00 am") });
        auto two = codePage(QStringLiteral("TPB-A-0002"));
        two.lines(50, 200,
            { QStringLiteral("Name: Anna Mueller"), QStringLiteral("Booking code: TPB1234"),
                QStringLiteral("Valid on: 12 Jun 2026"), QStringLiteral("Time slot: 2:00 pm - 3:00 pm") });
        return mailWithPdf(from, ticketPdf({ one, two }));
    };
    // Admission and end are both labelled and carry a full date, so neither has to be completed
    // from the other.
    const MailPdf bremerBaederMail = [](const QByteArray &from) {
        auto page = codePage(QStringLiteral("BB-778899"));
        page.lines(50, 200,
            { QStringLiteral("Stadionbad"), QStringLiteral("Bestellung: 2026-123456"),
                QStringLiteral("Name: Hans Mueller"), QStringLiteral("Einlass: 12.06.2026 10:00"),
                QStringLiteral("Auslass: 12.06.2026 13:00") });
        return mailWithPdf(from, ticketPdf({ page }));
    };
    // A PDF without any barcode. The date is written once with slashes and applies to both times,
    // and the passenger stands as surname, slash, given name.
    const MailPdf springAirlinesMail = [](const QByteArray &from) {
        TicketPdfPage page;
        page.lines(50, 60,
            { QStringLiteral("Flight Time 2026/06/12 08:30 - 11:45"), QStringLiteral("Flight 9C8515"),
                QStringLiteral("Shanghai Pudong - Tokyo Narita"), QStringLiteral("Passenger ZHANG/WEI Seat 12C") });
        return mailWithPdf(from, ticketPdf({ page }));
    };
    // Senders: the vendor's mail domain with any subdomain, and nothing after the domain.
    const struct
    {
        // The three names are plain Latin-1 literals; the loop below turns them into QString.
        const char *name;
        const char *script;
        const char *function;
        // A reference to one of the functions above, valid only while fixtures() runs. Whatever
        // outlives the table has to copy the function.
        const MailPdf &mail;
        // The complete value of the From header. The display name is there to be ignored: what
        // decides is the domain in the angle brackets.
        QByteArray from;
        // Becomes the last value of the fixture. Both rows with false use a domain that begins
        // with the vendor's own, ticketmaster.de or ch.com, and then continues, so a comparison
        // without an end would accept them. The PDF is the same as in the matching rows.
        bool matches;
    } senders[] = {
        { "ticketmaster mail", "ticketmaster.js", "parsePdfTicket", ticketmasterMail,
            "Ticketmaster <noreply@ticketmaster.de>", true },
        { "ticketmaster mail from a subdomain", "ticketmaster.js", "parsePdfTicket", ticketmasterMail,
            "Ticketmaster <noreply@mail.ticketmaster.de>", true },
        { "ticketmaster mail from a domain beyond", "ticketmaster.js", "parsePdfTicket", ticketmasterMail,
            "Tickets <noreply@ticketmaster.de.example.org>", false },
        { "tierparkberlin two tickets", "tierparkberlin.js", "main", tierparkMail,
            "Tierpark Berlin <tickets@tierpark-berlin.de>", true },
        { "tierparkberlin mail from a subdomain", "tierparkberlin.js", "main", tierparkMail,
            "Tierpark Berlin <tickets@shop.tierpark-berlin.de>", true },
        { "bremer-baeder ticket", "bremer-baeder.js", "parseTicket", bremerBaederMail,
            "Bremer Baeder <shop@bremer-baeder.de>", true },
        { "bremer-baeder mail from a subdomain", "bremer-baeder.js", "parseTicket", bremerBaederMail,
            "Bremer Baeder <shop@tickets.bremer-baeder.de>", true },
        { "springairlines confirmation", "springairlines.js", "parseConfirmation", springAirlinesMail,
            "Spring Airlines <service@ch.com>", true },
        { "springairlines mail from a longer domain", "springairlines.js", "parseConfirmation", springAirlinesMail,
            "Community <service@ch.community>", false },
    };
    // The lambda copies the mail function and the sender into itself. The table and the functions
    // it refers to are gone once fixtures() returns, while the fixtures live on, so capturing row
    // by reference would leave them dangling.
    for (const auto &row : senders) {
        f.push_back({ QString::fromLatin1(row.name), QString::fromLatin1(row.script), QString::fromLatin1(row.function),
            [mail = row.mail, from = row.from] { return mail(from); }, row.matches });
    }

    // found by its code, a page must name the railway (its initials or its web address) beside the labels
    const auto sncbFrenchPage = [] {
        // Returns the page instead of a finished PDF, so that a caller can add the railway's
        // footer or combine the page with others. The code is five letters and ten digits, a shape
        // that other vendors may use too.
        auto page = codePage(QStringLiteral("ABCDE1234567890"));
        page.lines(50, 200,
            { QStringLiteral("De : Bruxelles-Midi"), QStringLiteral("A : Liege-Guillemins"),
                QStringLiteral("Date du voyage : 12/06/2026"), QStringLiteral("Nom : Jean Dupont"),
                QStringLiteral("Classe : 2"), QStringLiteral("Type de billet : Standard Ticket") });
        return page;
    };
    const auto sncbEnglishPage = [](const QString &footer) {
        // The same code shape and fields as the French page, with English labels. The footer is
        // the only thing that varies, so it alone decides whether the page counts as the
        // railway's.
        auto page = codePage(QStringLiteral("ZYXWV0987654321"));
        page.lines(50, 200,
            { QStringLiteral("From : Brussels-South"), QStringLiteral("TO : Antwerp-Central"),
                QStringLiteral("Travel date : 13/06/2026"), QStringLiteral("Name : John Smith"),
                QStringLiteral("Class : 1"), QStringLiteral("Ticket type : Weekend Ticket") });
        if (!footer.isEmpty()) {
            page.text(50, 800, footer);
        }
        return page;
    };
    f.push_back({ QStringLiteral("sncb french ticket"), QStringLiteral("sncb.js"), QStringLiteral("parsePdf"),
        [sncbFrenchPage] {
            // Works on its own copy of the page; the footer added here does not reach the mail
            // fixture further down, which uses the page without it.
            auto page = sncbFrenchPage();
            page.text(50, 800, QStringLiteral("SNCB - NMBS"));
            return ticketPdf({ page });
        } });
    // Identified by the railway's web address, where the French ticket has its initials. Together
    // the two fixtures cover both ways to name the railway.
    f.push_back({ QStringLiteral("sncb english ticket"), QStringLiteral("sncb.js"), QStringLiteral("parsePdf"),
        [sncbEnglishPage] { return ticketPdf({ sncbEnglishPage(QStringLiteral("www.belgiantrain.be")) }); } });
    // generic labels and a code of the same shape on another vendor's ticket
    f.push_back({ QStringLiteral("sncb labels and code of another vendor"), QStringLiteral("sncb.js"),
        QStringLiteral("parsePdf"),
        [sncbEnglishPage] { return ticketPdf({ sncbEnglishPage(QStringLiteral("www.rail.example")) }); }, false });
    // from the railway's sender every page is read: a page of conditions without the labels yields nothing
    f.push_back({ QStringLiteral("sncb mail with a page without labels"), QStringLiteral("sncb.js"),
        QStringLiteral("parsePdf"), [sncbFrenchPage] {
            // Neither page names the railway in its text, so the sender alone accounts for the
            // match. The result has to come from the ticket page, and the page of conditions must
            // not turn it into a failure.
            TicketPdfPage conditions;
            conditions.lines(50, 60, { QStringLiteral("Conditions generales"), QStringLiteral("Bon voyage") });
            return mailWithPdf("SNCB <noreply@belgiantrain.be>", ticketPdf({ sncbFrenchPage(), conditions }));
        } });

    f.push_back({ QStringLiteral("gnv ferry ticket"), QStringLiteral("gnv.js"), QStringLiteral("parseTicket"), [] {
                     LayoutPage p;
                     // Each time stands in front of its date, which has an Italian month name, and
                     // follows the line of the port it belongs to. The passenger shares the first
                     // baseline but is a column of its own.
                     p.page = bottomCodePage(QStringLiteral("GN-1234567"));
                     p.page.lines(50, 60,
                         { QStringLiteral("TICKET ID 884422"), QStringLiteral("Port of departure Genova"),
                             QStringLiteral("20:00 12 giugno, 2026"), QStringLiteral("Port of arrival Palermo"),
                             QStringLiteral("16:00 13 giugno, 2026") });
                     p.page.text(320, 60, QStringLiteral("Passenger MARIO ROSSI"));
                     // The link reaches from 64 to 76, just below the first line, and so belongs
                     // to the port of departure. The port of arrival has no link and thus no
                     // coordinates.
                     p.links.push_back(
                         { QRectF(50, 64, 150, 12), "https://www.google.com/maps/search/?api=1&query=44.4056,8.9210" });
                     return layoutPdf({ p });
                 } });

    f.push_back({ QStringLiteral("onepagebooking confirmation"), QStringLiteral("onepagebooking.js"),
        QStringLiteral("parsePdf"), [] {
            // The booking number appears three times: in the code's address, in the text and in
            // the link for changes. The stay is in the left column and the hotel in the right, and
            // both start at y 60.
            LayoutPage p;
            p.page = bottomCodePage(QStringLiteral("https://onepagebooking.com/seeblick/booking/OPB-12345"));
            p.page.lines(50, 60,
                { QStringLiteral("Reservation number: OPB-12345"), QStringLiteral("Arrival: 12.06.2026 from 15:00"),
                    QStringLiteral("Departure: 14.06.2026 until 11:00") });
            p.page.lines(320, 60,
                { QStringLiteral("Hotel Seeblick"), QStringLiteral("Seestrasse 1"), QStringLiteral("82211 Herrsching"),
                    QStringLiteral("Phone"), QStringLiteral("Mail"), QStringLiteral("Map"),
                    QStringLiteral("Change booking") });
            // The words printed here, such as "Phone" and "Map", are only labels; number, mail
            // address and coordinates exist in the link targets alone. The rectangles follow each
            // other 14 points apart in the order of the four labels, and the schemes tell what
            // each target is.
            p.links = { { QRectF(320, 96, 100, 12), "tel:+4981521234" },
                { QRectF(320, 110, 100, 12), "mailto:info@seeblick.example" },
                { QRectF(320, 124, 100, 12), "https://www.google.com/maps/search/?api=1&query=47.9990,11.1720" },
                { QRectF(320, 138, 100, 12), "https://onepagebooking.com/seeblick/modify/OPB-12345" } };
            return layoutPdf({ p });
        } });

    // Each column holds a line in small print longer (in characters) than its cells, so that poppler sets every
    // cell apart from the next by a run of blanks.
    const auto greekFerryPdf = [](bool brokenRow) {
        LayoutPage p;
        // Draws a header row and, 14 points lower, its values. It holds a reference to p, so it
        // has to be used before the page is written. The lists are walked separately, which allows
        // fewer values than headers; neither may have more entries than the three column
        // positions.
        const auto table = [&p](double y, const QStringList &headers, const QStringList &values) {
            const double xs[] = { 50, 250, 420 };
            for (int i = 0; i < headers.size(); ++i) {
                p.page.text(xs[i], y, headers[i]);
            }
            for (int i = 0; i < values.size(); ++i) {
                p.page.text(xs[i], y + 14, values[i]);
            }
        };
        table(60,
            { QStringLiteral("Booking Reference Number"), QStringLiteral("Company"), QStringLiteral("Passengers") },
            { QStringLiteral("FG1234567"), QStringLiteral("Blue Star Ferries"), QStringLiteral("2") });
        table(100, { QStringLiteral("Departure"), QStringLiteral("Date / Time") },
            { QStringLiteral("Piraeus"), QStringLiteral("2026-06-12 / 07:25") });
        table(140, { QStringLiteral("Arrival"), QStringLiteral("Date / Time") },
            { QStringLiteral("Heraklion"), QStringLiteral("2026-06-12 / 16:30") });
        // Two headers over a single value: a row that cannot be paired up column by column. The
        // fixture built with it still expects a result, so the script has to pass over the row
        // without giving up.
        if (brokenRow) {
            table(180, { QStringLiteral("Vehicle"), QStringLiteral("Length") }, { QStringLiteral("none") });
        }
        // The line has 53 characters against 24 in the longest cell, "Booking Reference Number".
        // At size 3 it stays well within the 170 points that separate the closest columns, so it
        // widens the block in characters without running into the next one.
        for (const double x : { 50, 250, 420 }) {
            p.page.text(x, 220, QStringLiteral("printed by the booking service of the ferry operators"), 3);
        }
        return layoutPdf({ p }, { { "Title", "Ferry booking request" } });
    };
    f.push_back({ QStringLiteral("ferriesingreece booking request"), QStringLiteral("ferriesingreece.js"),
        QStringLiteral("parseTicket"), [greekFerryPdf] { return greekFerryPdf(false); } });
    f.push_back({ QStringLiteral("ferriesingreece row of other column count"), QStringLiteral("ferriesingreece.js"),
        QStringLiteral("parseTicket"), [greekFerryPdf] { return greekFerryPdf(true); } });

    // "Treno: 9915 08:00 Milano Centrale" is 154.52 points wide in Helvetica 10; the arrow (9.87 points) and
    // the rest follow a blank's width (2.78 points) apart, as one line of words.
    f.push_back(
        { QStringLiteral("italo two passengers"), QStringLiteral("italo.js"), QStringLiteral("parseTicket"), [] {
             LayoutPage p;
             p.page = codePage(QStringLiteral(
                 "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlqa2xtbm9wcXJzdHV2d3h5ejAxMjM0NTY3ODkrLzAxM"));
             p.page.text(50, 200, QStringLiteral("Data: 12/06/2026"))
                 .text(50, 220, QStringLiteral("Treno: 9915 08:00 Milano Centrale"))
                 .text(219.95, 220, QStringLiteral("11:10 Roma Termini"))
                 .text(50, 250, QStringLiteral("Mario Rossi Carrozza 5 Posto 12A"))
                 .text(50, 264, QStringLiteral("Anna Rossi Carrozza 5 Posto 12B"));
             // The position follows from the widths given above: 50 + 154.52 + 2.78 = 207.30 for
             // the arrow, and 207.30 + 9.87 + 2.78 = 219.95 for the text after it. If the wording
             // or the start of the train line changes, both numbers have to be worked out again,
             // or the line falls apart into blocks.
             p.arrows.push_back(QPointF(207.3, 220));
             return layoutPdf({ p });
         } });

    // A ticket drawn from @p x: the code between the two lines of the ticket name, then stations and times
    // in columns; a line in small print, longer in characters than every cell, makes poppler set the
    // columns apart by runs of blanks.
    const auto latvianTicket = [](LayoutPage &p, double x, const QString &code, const QString &to) {
        // Prints the ticket number as text between the two lines of the name; the same number is
        // drawn as a barcode at the end, so a code can be matched to the ticket it belongs to. All
        // x positions are relative, which lets two tickets share a page.
        p.page.lines(x, 60, { QStringLiteral("Biletes veids"), code, QStringLiteral("Pilna cena") });
        // Station and time alternate, with the narrowest gap, 40 points, between the departure
        // time and the destination. For a ticket at x 441 the columns start at 441, 521, 561 and
        // 621.
        const double columns[] = { x, x + 80, x + 120, x + 180 };
        const QString cells[] = { QStringLiteral("Riga"), QStringLiteral("08:15"), to, QStringLiteral("08:55") };
        for (int i = 0; i < 4; ++i) {
            p.page.text(columns[i], 140, cells[i]);
            // Repeated under each column. Its 32 characters exceed the longest cell, the 13 of the
            // train number, and at size 2 they are still only about 28 points wide, less than the
            // 40 to the next column.
            p.page.text(columns[i], 172, QStringLiteral("printed on board and at stations"), 2);
        }
        // Train number and date go under the first and third columns, so they line up with the two
        // stations and not with the times.
        p.page.text(x, 154, QStringLiteral("Vilciens 6123")).text(x + 120, 154, QStringLiteral("12.06.2026"));
        // The code lies under its own ticket: x 120 to 200 for a ticket at 20, and 541 to 621 for
        // one at 441. With two tickets on a page, this position shows which half a code belongs
        // to.
        p.page.image(x + 100, 250, 80, 80, qr(code));
    };
    // the railway's web address at the foot of the page tells its tickets from other six-digit codes
    const auto railwayFooter
        = [](LayoutPage &p) { p.page.text(20, p.size.height() - 30, QStringLiteral("www.pv.lv")); };
    f.push_back({ QStringLiteral("pasazieru-vilciens one ticket"), QStringLiteral("pasazieru-vilciens.js"),
        QStringLiteral("parsePdfTicket"), [latvianTicket, railwayFooter] {
            LayoutPage p;
            latvianTicket(p, 20, QStringLiteral("123456"), QStringLiteral("Jelgava"));
            railwayFooter(p);
            return layoutPdf({ p });
        } });
    f.push_back({ QStringLiteral("pasazieru-vilciens two tickets side by side"),
        QStringLiteral("pasazieru-vilciens.js"), QStringLiteral("parsePdfTicket"), [latvianTicket, railwayFooter] {
            LayoutPage p;
            // A4 on its side, to make room for two tickets. The size has to be set before
            // railwayFooter() is called, since that places the address 30 points above the bottom
            // edge: at 565 here, at 812 on an upright page.
            p.size = QSizeF(842, 595);
            latvianTicket(p, 20, QStringLiteral("123456"), QStringLiteral("Jelgava"));
            latvianTicket(p, 441, QStringLiteral("654321"), QStringLiteral("Tukums"));
            railwayFooter(p);
            return layoutPdf({ p });
        } });
    // a six-digit customer number beside the ticket is no ticket: it yields nothing, not an invalid result
    f.push_back({ QStringLiteral("pasazieru-vilciens ticket beside another six-digit code"),
        QStringLiteral("pasazieru-vilciens.js"), QStringLiteral("parsePdfTicket"), [latvianTicket, railwayFooter] {
            LayoutPage p;
            latvianTicket(p, 20, QStringLiteral("123456"), QStringLiteral("Jelgava"));
            // Has six digits like a ticket number but is not printed as text, and no ticket name,
            // stations or times lie around it. The ticket on the left must still be found.
            p.page.image(400, 600, 80, 80, qr(QStringLiteral("998877")));
            railwayFooter(p);
            return layoutPdf({ p });
        } });
    // another vendor's PDF with a six-digit booking number is not the railway's
    f.push_back({ QStringLiteral("pasazieru-vilciens six-digit code of another vendor"),
        QStringLiteral("pasazieru-vilciens.js"), QStringLiteral("parsePdfTicket"),
        [latvianTicket] {
            // The same page as for the single ticket, except that the footer is not drawn. The web
            // address is therefore the one thing that separates the railway's ticket from a
            // stranger's.
            LayoutPage p;
            latvianTicket(p, 20, QStringLiteral("123456"), QStringLiteral("Jelgava"));
            return layoutPdf({ p });
        },
        false });

    // A code that reads as JSON lies below the PDF as raw bytes, with the JSON document below them.
    f.push_back({ QStringLiteral("koleje-malopolskie international ticket"), QStringLiteral("koleje-malopolskie.js"),
        QStringLiteral("parsePdf"), [] {
            // 1781244000000 ms is 2026-06-12T06:00:00Z.
            auto page = codePage(QStringLiteral(
                R"({"docType":"INTERNATIONAL_ID","name":"Jan","surname":"Kowalski","idDocValue":"AB123456",)"
                R"("nrKursu":"30121","fromStop":"Krakow Glowny","toStop":"Wieliczka Rynek","goDate":1781244000000})"));
            // The only word on the page. Traveller, stops, train and date are in the code alone,
            // so nothing in the result can come from the text.
            page.text(50, 200, QStringLiteral("Bilet"));
            return ticketPdf({ page });
        } });

    return f;
}

// Hands over the function and not its result. Being at namespace scope, the object is constructed
// during static initialisation, and nothing else here refers to it.
const ScriptFixtureGroup group(&fixtures);
} // namespace
