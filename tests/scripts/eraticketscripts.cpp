// Scripts on ERA SSB and ELB barcodes: thalys, trenitalia, vr, eurostar.

#include "scriptfixture.h"
#include "uicfixtures.h"

#include "support/barcoderenderer.h"
#include "support/ssbbuilder.h"
#include "support/ticketpdfbuilder.h"

using namespace Orvane::Test;

// The ELB text is encoded as Latin-1 characters here, while the SSB codes on the PDF pages are
// encoded as binary, because their bytes are packed bits and not text.
static QByteArray pdf417Image(const QByteArray &text)
{
    return toPng(renderBarcode(text, BarcodeSymbology::PDF417, BarcodeEncoding::Latin1, 3));
}

// Thalys: a version 3 reservation from Paris Nord to Bruxelles Midi, issued on day 120 of 2026, travelling
// 10 days later.
static QByteArray thalysPayload(int ticketType = 1)
{
    // The last two arguments are the year digit and the day of issue. Day 120 of 2026 is 30 April,
    // the first date on the page that thalysPdf draws.
    auto ssb = SsbBuilder::version3(ticketType, 3018, 1, QStringLiteral("QWERTY12345678"), 6, 120);
    // Only a reservation gets the travel fields; with type 2 they stay as the builder left them,
    // which is the rail pass row. Characters take six bits each, so the fields join without gaps:
    // five letters from 148 end at 178, where the next station starts. A longer code would
    // overwrite its neighbour. The travel day is an offset from issue, 120 + 10 = 130, which is 10
    // May. The time is in minutes since midnight, 8 * 60 + 25 = 505 for 08:25.
    if (ticketType == 1) {
        ssb.number(147, 1, 1)
            .characters(148, QStringLiteral("FRPNO"))
            .characters(178, QStringLiteral("BEBMI"))
            .number(208, 9, 10)
            .number(217, 11, 8 * 60 + 25)
            .characters(228, QStringLiteral(" 9321"))
            .number(258, 10, 14)
            .characters(268, QStringLiteral("063"))
            .characters(301, QStringLiteral("MEMBER 30840000012345678"));
    }
    return ssb.data();
}

// Trenitalia: version 2 layout, read partly by the script's own bit positions.
static QByteArray trenitaliaPayload(int seat, int column, const QString &reference, int coach = 7)
{
    SsbBuilder ssb(100);
    // The positions are absolute bit offsets, each followed by a width, so a value must fit its
    // width: the seat has 7 bits (up to 127) and the column 4 (up to 15). Day 135 of 2026 is 15
    // May, as on the page and in the calendar event. A station comes out of its field by dropping
    // the leading digit: 18308409 modulo 10000000 is 8308409. The reference has to be six
    // characters to fill bits 270 to 305.
    ssb.number(0, 4, 2)
        .number(4, 14, 83)
        .number(29, 7, 1)
        .number(43, 9, 135)
        .number(52, 9, 135)
        .number(62, 47, 4012345)
        // the railway writes a leading digit above the seven of the station code
        .number(110, 30, 18308409)
        .number(141, 30, 18301700)
        .number(178, 16, 9543)
        .number(246, 4, coach)
        .number(250, 7, seat)
        .number(259, 4, column)
        .baseCharacters(270, reference)
        .number(468, 32, 2718281);
    return ssb.data();
}

// VR: a version 1 ticket from Helsinki to Tampere; @p version is written into the version nibble.
static QByteArray vrPayload(int version = 1, int issuer = 10)
{
    SsbBuilder ssb(107);
    // A station field has room for five six-bit characters, so a three-letter code is followed by
    // two values of 63: HKI covers bits 106 to 123 and the padding 124 to 135. The time counts
    // half hours from 1, so 16 means (16 - 1) * 30 = 450 minutes, or 07:30. Changing the version
    // argument alters only the first four bits and leaves the version 1 layout in place, which is
    // how a ticket claiming version 2 is made.
    ssb.number(0, 4, version)
        .number(4, 14, issuer)
        .number(25, 7, 1)
        .number(39, 9, 135)
        .baseCharacters(106, QStringLiteral("HKI"))
        .sixBitValues(124, { 63, 63 })
        .baseCharacters(137, QStringLiteral("TPE"))
        .sixBitValues(155, { 63, 63 })
        // 07:30
        .number(167, 6, 16)
        .number(173, 17, 173)
        .number(190, 40, 987654321)
        .number(230, 6, 2)
        .number(236, 10, 3)
        .number(246, 7, 42);
    return ssb.data();
}

// Builds a record of fixed-width text fields. @p futureUse must be exactly ten bytes, as it fills
// positions 23 to 32 and any other length would shift every field after it. It is also the only
// part that differs between the Eurostar ticket and the one of another carrier: both have the same
// stations, so the stations cannot be what tells them apart.
static QByteArray elbPayload(const QByteArray &futureUse)
{
    // Days are three-digit days of the year: 120 is 30 April and 121 is 1 May, with the year given
    // only by the digit 6 that ends the field before them.
    return "eH01ZX4K9Q" // pnr
           "512345678" // tcn
           "0211"
        + futureUse
        + "AD01006" // adults, children, year digit
          "120121121" // emission, validity
          "GBSPXFRPNO" // stations
          "009014" // train
          "1234"
          "121" // departure day
          "011045" // coach, seat
          "2"
          "AB12A1"
          "0000";
}

// A VR ticket page: the route, the day with both times, the train, the barcode beside them.
static QByteArray vrPdf(const QByteArray &payload)
{
    TicketPdfPage page;
    const auto code = renderBarcode(payload, BarcodeSymbology::Aztec, BarcodeEncoding::Binary, 3);
    // The height follows from the proportions of the rendered code, so that its modules are not
    // stretched on the page. The page text repeats the payload: day 135 is 15 May, and train 173,
    // car 3 and seat 42 are the same in both.
    page.image(420, 30, 140, 140.0 * code.height() / code.width(), code);
    page.lines(40, 80,
        { QStringLiteral("Helsinki - Tampere"), QStringLiteral("Fri 15.05.2026 07:30 09:21"), QStringLiteral("IC 173"),
            QStringLiteral("Car 3, seat 42") });
    return ticketPdf({ page });
}

// A Thalys ticket page: passenger and PNR at the top, departure and arrival side by side, the dates of issue
// and of travel on one line, the barcode at the bottom.
static QByteArray thalysPdf()
{
    // Page and barcode each hold something the other lacks. The arrival time 09:47 and the
    // passenger name are only on the page; train 9321, coach 14 and seat 063 are only in the code.
    // A complete reservation therefore needs both sources. The y coordinate grows downwards, so
    // 600 puts the code near the bottom.
    TicketPdfPage page;
    page.lines(30, 40, { QStringLiteral("PASSENGER"), QStringLiteral("ERIKA MUSTERMANN") });
    page.lines(500, 40, { QStringLiteral("PNR"), QStringLiteral("QWXY12") });
    page.lines(30, 150, { QStringLiteral("PARIS NORD"), QStringLiteral("DEPARTURE AT"), QStringLiteral("08:25") });
    page.lines(240, 150, { QStringLiteral("BRUXELLES MIDI"), QStringLiteral("ARRIVAL AT"), QStringLiteral("09:47") });
    // Both dates are one piece of text, issue first and travel second. Taking the first one would
    // give a departure on 30 April instead of 10 May.
    page.text(30, 300, QStringLiteral("30/04/2026   10/05/2026"));
    page.text(30, 320, QStringLiteral("MEMBERSHIP MY THALYS"));
    const auto code = renderBarcode(thalysPayload(), BarcodeSymbology::Aztec, BarcodeEncoding::Binary, 3);
    page.image(380, 600, 150, 150.0 * code.height() / code.width(), code);
    return ticketPdf({ page });
}

static QByteArray thalysMail()
{
    // There is no attached barcode image: the payload is only in the address of the image tag, as
    // base64 in the path. The table classes are the only marks that separate the parts of the
    // booking, and the travel date stands in the subtitle table, apart from the times.
    const QByteArray html
        = "<html><body>"
          "<table class=\"subtitle\"><tr><td>Your booking for 10/05/2026, reference QWXY12</td></tr></table>"
          "<table class=\"schedule\"><tr><th>From</th><th>To</th></tr>"
          "<tr><td>Paris Nord</td><td>Bruxelles Midi</td></tr>"
          "<tr><td>08:25</td><td>09:47</td></tr></table>"
          "<table class=\"detailtrain\"><tr><td>Train 9321</td><td>1</td><td>Coach 14</td>"
          "<td>Seat 63</td></tr></table>"
          "<table class=\"passengername\"><tr><td>Passenger<br/>\nErika Mustermann</td></tr></table>"
          "<table class=\"qrcode\"><tr><td><img src=\"https://www.thalys.example/barcode/tAZTEC/s4/nBinary/v"
        + thalysPayload().toBase64() + "/barcode.gif\"/></td></tr></table></body></html>";
    // The empty line ends the headers, and the body has to stay base64 to agree with the transfer
    // encoding declared above it.
    return "From: Thalys <ticketless@thalys.com>\r\n"
           "To: erika@example.org\r\n"
           "Subject: Your e-ticket\r\n"
           "Date: Thu, 30 Apr 2026 10:00:00 +0200\r\n"
           "MIME-Version: 1.0\r\n"
           "Content-Type: text/html; charset=utf-8\r\n"
           "Content-Transfer-Encoding: base64\r\n"
           "\r\n"
        + html.toBase64() + "\r\n";
}

// @p description is inserted as it is, so the caller must already write it in calendar syntax,
// with a line break as a backslash and the letter n.
static QByteArray trenitaliaEvent(const QByteArray &description)
{
    return "BEGIN:VCALENDAR\r\n"
           "VERSION:2.0\r\n"
           "PRODID:-//Trenitalia//IT\r\n"
           "BEGIN:VEVENT\r\n"
           "UID:X7K2PQ-1@trenitalia.example\r\n"
           "DTSTAMP:20260501T100000Z\r\n"
           "ORGANIZER:mailto:webmaster@trenitalia.it\r\n"
           "DTSTART;TZID=Europe/Rome:20260515T083000\r\n"
           "DTEND;TZID=Europe/Rome:20260515T113000\r\n"
           "SUMMARY:Roma Termini - Milano Centrale\r\n"
           "LOCATION:Roma Termini\r\n"
           "DESCRIPTION:"
        + description
        + "\r\n"
          "END:VEVENT\r\n"
          "END:VCALENDAR\r\n";
}

// Two passengers on one Trenitalia page; the second barcode has no seat, which the page's seat list gives.
static QByteArray trenitaliaPdf()
{
    // Each passenger is a block of name, coach and barcode at about the same height, the second
    // block 160 below the first. Position is what ties a code to its passenger, so text and image
    // of a block have to be moved together.
    TicketPdfPage page;
    page.text(40, 60, QStringLiteral("PNR: X7K2PQ"));
    page.lines(40, 140,
        { QStringLiteral("Stazione di Partenza/From"), QStringLiteral("Roma Termini"),
            QStringLiteral("08:30 - 15/05/2026") });
    page.lines(220, 140,
        { QStringLiteral("Stazione di Arrivo/To"), QStringLiteral("Milano Centrale"),
            QStringLiteral("11:30 - 15/05/2026") });
    page.lines(420, 140, { QStringLiteral("Treno/Train:"), QStringLiteral("FR 9520") });
    page.lines(40, 300, { QStringLiteral("Nome Passeggero"), QStringLiteral("Mario Rossi") });
    page.text(200, 300, QStringLiteral("Carrozza/Coach: 5"));
    // The second passenger has no name on the page, only the dashes.
    page.lines(40, 460, { QStringLiteral("Nome Passeggero"), QStringLiteral("--") });
    page.text(200, 460, QStringLiteral("Carrozza/Coach: 7"));
    // The seat list entry reads coach, seat, reference. Coach 7 and X7K2PQ are also in the second
    // barcode, which leads to seat 8B for the passenger whose code has the values 99 and 9 in
    // place of a seat.
    page.text(200, 600, QStringLiteral("7 8B X7K2PQ"));
    const auto first = renderBarcode(
        trenitaliaPayload(12, 10, QStringLiteral("X7K2PQ"), 5), BarcodeSymbology::Aztec, BarcodeEncoding::Binary, 3);
    const auto second = renderBarcode(
        trenitaliaPayload(99, 9, QStringLiteral("X7K2PQ"), 7), BarcodeSymbology::Aztec, BarcodeEncoding::Binary, 3);
    page.image(420, 280, 120, 120, first);
    page.image(420, 440, 120, 120, second);
    return ticketPdf({ page });
}

static std::vector<ScriptFixture> fixtures()
{
    const auto thalys = QStringLiteral("thalys.js");
    const auto trenitalia = QStringLiteral("trenitalia.js");
    const auto vr = QStringLiteral("vr.js");
    const auto eurostar = QStringLiteral("eurostar.js");
    const auto ssb = QStringLiteral("parseSsbBarcode");
    // A row gives a name, the script, its entry point and a function that builds the input. The
    // closing false marks the rows where the entry is not expected to supply the result, either
    // because it gives nothing or because the ticket belongs to another issuer; the other rows
    // leave the flag at its default. Because the input is built by a function, no barcode is
    // rendered while the list itself is put together.
    return {
        { QStringLiteral("thalys ssb reservation"), thalys, QStringLiteral("parseSsbTicket"),
            [] { return aztecPng(thalysPayload()); } },
        // not a reservation: the script's empty reservation replaces the processor's
        { QStringLiteral("thalys ssb rail pass"), thalys, QStringLiteral("parseSsbTicket"),
            [] { return aztecPng(thalysPayload(2)); } },

        { QStringLiteral("thalys ticket pdf"), thalys, QStringLiteral("parsePdfTicket"), [] { return thalysPdf(); } },
        { QStringLiteral("thalys booking mail"), thalys, QStringLiteral("parseReservation"),
            [] { return thalysMail(); } },
        { QStringLiteral("trenitalia ticket pdf two passengers"), trenitalia, QStringLiteral("parsePdf"),
            [] { return trenitaliaPdf(); } },
        { QStringLiteral("trenitalia calendar event"), trenitalia, QStringLiteral("parseEvent"),
            [] {
                // The doubled backslash reaches the calendar file as a single one followed by n, a
                // line break in calendar text. A real line break here would cut the property in
                // two.
                return trenitaliaEvent("Trip Roma Termini-Milano Centrale; Train: FR 9520, Coach 5, Position 7A\\n"
                                       "pnr code X7K2PQ; Have a nice trip");
            } },
        { QStringLiteral("trenitalia ssb seat with column"), trenitalia, QStringLiteral("parseSsb"),
            [] { return aztecPng(trenitaliaPayload(12, 10, QStringLiteral("XK7P2Q"))); } },
        { QStringLiteral("trenitalia ssb seat 99 column 9 and reference 000000"), trenitalia,
            QStringLiteral("parseSsb"), [] { return aztecPng(trenitaliaPayload(99, 9, QStringLiteral("000000"))); } },

        { QStringLiteral("vr ssb version 1"), vr, ssb, [] { return aztecPng(vrPayload()); } },
        { QStringLiteral("vr ssb claiming version 2"), vr, ssb, [] { return aztecPng(vrPayload(2)); } },
        // the entry runs but gives nothing: the processor's reservation stands
        { QStringLiteral("vr ssb version 3"), vr, ssb, [] { return aztecPng(SsbBuilder::version3(2, 10).data()); },
            false },
        // "10" must match the whole issuer code, not 1080
        { QStringLiteral("ssb issuer 1080 is not vr"), vr, ssb, [] { return aztecPng(vrPayload(1, 1080)); }, false },

        { QStringLiteral("vr ticket pdf"), vr, QStringLiteral("parseTicket"), [] { return vrPdf(vrPayload()); } },
        { QStringLiteral("eurostar elb"), eurostar, QStringLiteral("parseBarcode"),
            [] { return pdf417Image(elbPayload("1001912345")); } },
        { QStringLiteral("elb of another carrier is not eurostar"), eurostar, QStringLiteral("parseBarcode"),
            [] { return pdf417Image(elbPayload("SNCF123456")); }, false },
    };
}

// Nothing else in this file refers to this object: constructing it at program start is what hands
// over the list. Both names are static, so other fixture files can use the same ones without a
// clash at link time.
static const ScriptFixtureGroup group(&fixtures);
