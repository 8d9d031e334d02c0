// Scripts on binary barcode payloads: compressed records, protobuf messages, RSP-6 bit records.

#include "scriptfixture.h"

#include "support/barcoderenderer.h"
#include "support/deflate.h"
#include "support/ticketpdfbuilder.h"
#include "support/uic9183builder.h"
#include "support/vdvbuilder.h"

#include <QDate>

using namespace Orvane::Test;

// Builds sample tickets for the railway scripts byte by byte and lists them as fixtures. Small
// writers place numbers, text, protobuf fields and single bits in a buffer; one builder per ticket
// kind combines these into a payload. A payload then goes to a script as raw bytes, as a PNG of
// its barcode, or as a PDF page with the barcode and printed text. Each entry in fixtures() names
// a script, the function to run and a lambda that makes the input. Most samples share the travel
// date 15 June 2026, so barcode and page text have to stay in step.
static void putNumber(QByteArray &data, int offset, quint64 value, int bytes)
{
    // Fills from the last byte backwards, which gives big-endian order: 1155 in 2 bytes becomes 04
    // 83. Bits that do not fit in the given byte count are dropped without notice.
    for (int i = bytes - 1; i >= 0; --i, value >>= 8) {
        data[offset + i] = char(value & 0xff);
    }
}

static void putText(QByteArray &data, int offset, const QByteArray &text)
{
    // Replaces as many bytes as it inserts, so the buffer keeps its length and all later offsets
    // stay valid, provided the text ends inside the buffer.
    data.replace(offset, text.size(), text);
}

// Gives the bare image that barcodePage() places in a PDF; binaryImage() wraps the same image as
// PNG for scripts that get the barcode alone.
static QImage binaryBarcode(const QByteArray &payload, BarcodeSymbology symbology)
{
    return renderBarcode(payload, symbology, BarcodeEncoding::Binary, 3);
}

static QByteArray binaryImage(const QByteArray &payload, BarcodeSymbology symbology)
{
    return toPng(binaryBarcode(payload, symbology));
}

// A PDF page with the barcode at the top right, its size kept.
static TicketPdfPage barcodePage(const QImage &code)
{
    TicketPdfPage page;
    const double width = 180;
    // Evaluated left to right, so the product is already a double when it is divided. Putting
    // brackets around height / width would make it an integer division, giving 0 for a code wider
    // than it is tall.
    page.image(380, 40, width, width * code.height() / code.width(), code);
    return page;
}

// MÁV: the part common to both layouts. With @p named, byte 8 is 0x81: the passenger's name at 19 and the
// trip block at 87; otherwise the trip block at 23. Seat blocks of 57 bytes end the record, a surcharge
// block (no coach) before the seat block.
static QByteArray mavCommon(bool named, int departure, int arrival)
{
    const int t = named ? 87 : 23;
    // The trip block takes 102 bytes and the two 57-byte blocks follow it directly. The unnamed
    // record is thus 239 bytes long, with the surcharge block at 125 and the seat block at 182.
    QByteArray common(t + 102 + 2 * 57, '\0');
    common[8] = char(named ? 0x81 : 0x01);
    common[10] = 2;
    if (named) {
        putText(common, 19, "KOVACS ANNA");
    }
    // Station numbers are 3 bytes each, so 16777215 is the largest that fits.
    putNumber(common, t, departure, 3);
    putNumber(common, t + 3, arrival, 3);
    common[t + 96] = '2';
    // 15 June 2026, 08:30 local, in seconds since 1 January 2017
    putNumber(common, t + 98, quint64(QDate(2017, 1, 1).daysTo(QDate(2026, 6, 15))) * 86400 + 8 * 3600 + 1800, 4);
    // Both blocks are located from the end of the record, so the same code serves either trip
    // block position. The surcharge block gets only a train number; its coach and seat bytes stay
    // zero.
    const int seatBlock = common.size() - 57;
    putText(common, seatBlock + 16, "  712");
    putText(common, seatBlock + 22, "005");
    putNumber(common, seatBlock + 25, 45, 2);
    const int surcharge = common.size() - 2 * 57;
    putText(common, surcharge + 16, "99999");
    return common;
}

// The default arrival 4200 is the station number below 1000000 that the first fixture is about;
// departure keeps the usual seven digits.
static QByteArray mavPayload(bool named, int departure = 5510017, int arrival = 4200)
{
    QByteArray inner(20, '\0');
    putText(inner, 0, "12345678901234567");
    // Here 1155 is a 2-byte number after a 17-character text and a zero byte, whereas the second
    // layout writes it as four digits.
    putNumber(inner, 18, 1155, 2);
    // Only the two leading bytes stay uncompressed; the 20-byte head and the common part are
    // deflated together.
    return QByteArray("\x04\x03", 2) + deflated(inner + mavCommon(named, departure, arrival), 31);
}

static QByteArray mavAlternativePayload()
{
    // The 24-byte head stays readable and only the common part is compressed, the reverse of
    // mavPayload(). The one-byte zero needs its explicit length, because a QByteArray made from a
    // plain C string ends at the first NUL.
    return QByteArray("\x05\x01", 2) + "A2B3C4D5E6F7G8H9J" + QByteArray("\0", 1) + "1155"
        + zlibStream(mavCommon(false, 5517228, 5510017));
}

// ZSSK: lines of text; 34 lines carry the train name on line 30 and the seat on line 31.
static QByteArray zsskPayload(
    int lineCount, bool stations = true, const QByteArray &prefix = QByteArray("\x04\x20\x31", 3))
{
    // Needs at least 31 lines, as index 30 is written in both branches. Lines that are not set
    // stay empty but still count, so the others keep their index.
    QVector<QByteArray> lines(lineCount);
    lines[0] = "ZSSK";
    lines[1] = "ZS7B4K2Q";
    lines[6] = stations ? "Bratislava hl.st." : "";
    lines[7] = stations ? "Kosice" : "";
    lines[8] = "603[2.tr.]";
    // 6374 days after 1 January 2009 is 15 June 2026
    lines[9] = QByteArray::number(QDate(2009, 1, 1).daysTo(QDate(2026, 6, 15))) + "0830";
    lines[10] = QByteArray::number(QDate(2009, 1, 1).daysTo(QDate(2026, 6, 16))) + "2359";
    lines[11] = "Jana Novakova";
    lines[20] = "1234567890";
    lines[24] = "Obycajny cestovny listok";
    lines[25] = "Zlava Junior: 50";
    if (lineCount == 34) {
        // The train name pushes the seat line from index 30 to 31. The escapes are UTF-8 bytes; a
        // hex digit directly after one would be read as part of the escape.
        lines[30] = "Km: 445 \xc5\xbdTO-Tatran-2.tr.";
        lines[31] = "Vlak: 603 Voze\xc5\x88: 5 Miesto: 45";
    } else {
        lines[30] = "Vlak: 603 Voze\xc5\x88: 5 Miesto: 45";
    }
    QByteArray text;
    for (int i = 0; i < lines.size(); ++i) {
        // Line feeds go between lines only, so 34 lines contain 33 of them and no empty line is
        // added at the end.
        text += (i ? "\n" : "") + lines[i];
    }
    return prefix + zlibStream(text);
}

// SBB: the protobuf message of a ticket.
static QByteArray varint(quint64 value)
{
    QByteArray out;
    // Emits seven bits at a time, lowest group first, with the top bit set while more follow: 300
    // becomes AC 02. The do loop makes sure that 0 still yields one byte.
    do {
        char byte = char(value & 0x7f);
        value >>= 7;
        if (value) {
            byte |= char(0x80);
        }
        out.append(byte);
    } while (value);
    return out;
}

static QByteArray varintField(int field, quint64 value)
{
    // The key is the field number shifted by three, leaving wire type 0 in the low bits;
    // lenField() sets wire type 2 there.
    return varint(quint64(field) << 3) + varint(value);
}

static QByteArray lenField(int field, const QByteArray &value)
{
    // The length counts bytes, not characters: "Zürich HB" has 9 characters but 10 bytes in UTF-8.
    // Nested messages work because the inner one is complete before its size is taken.
    return varint((quint64(field) << 3) | 2) + varint(quint64(value.size())) + value;
}

static quint64 utcMs(const QDate &date, int hour, int minute)
{
    return quint64(QDateTime(date, QTime(hour, minute), Qt::UTC).toMSecsSinceEpoch());
}

static QByteArray sbbPayload(bool train, bool departureStation)
{
    QByteArray trip = lenField(1, lenField(2, "Sparbillett"));
    if (departureStation) {
        // Without a departure station the field is left out altogether, not written with an empty
        // value.
        trip += lenField(2, "Zürich HB");
    }
    // Times are stored in UTC, so 06:32 and 07:28 are 08:32 and 09:28 on a Swiss clock in June.
    trip += lenField(3, "Bern") + varintField(4, 2) + lenField(8, varintField(1, utcMs(QDate(2026, 6, 15), 6, 32)))
        + lenField(9, varintField(1, utcMs(QDate(2026, 6, 15), 7, 28)));
    const QByteArray traveller = lenField(3, "Anna") + lenField(4, "Muster") + lenField(7, "Halbtax");
    QByteArray ticket = varintField(1, 987654321) + lenField(2, trip) + lenField(3, traveller);
    if (train) {
        // Field 8 appears twice, once per train; a repeated protobuf message field is written as
        // separate entries with the same number.
        ticket += lenField(8, lenField(11, "IC 8 812")) + lenField(8, lenField(11, "S 3"));
    }
    // the issuing system's own field, which the metadata recognises the code by
    ticket += lenField(15, lenField(1, "3342") + lenField(2, "00001"));
    return lenField(1, ticket);
}

// SNCF Secutix: "2200", a binary header, the text record from byte 260.
static QByteArray secutixPayload()
{
    QByteArray header(256, '\0');
    for (int i = 0; i < header.size(); ++i) {
        // The product wraps at 256, and as 7 is odd every byte value occurs once, including those
        // above 0x7f. The only zero is at index 0, which is overwritten below.
        header[i] = char(i * 7);
    }
    header[0] = 0x01;
    // Fixed columns filled with spaces, so unused positions read as blanks. Offsets count from the
    // start of this text; the date at 83 is byte 343 of the whole payload.
    QByteArray text(154, ' ');
    putText(text, 0, "XXXX1187123456789FRPLYFRMSC");
    putText(text, 83, "15062026");
    putText(text, 91, "2");
    putText(text, 92, "CW11");
    putText(text, 116, "DURAND");
    putText(text, 135, "LUC");
    return "2200" + header + text;
}

static QByteArray secutixPdf(bool firstLayout)
{
    // Both layouts carry the same code and differ only in the printed text.
    auto page = barcodePage(binaryBarcode(secutixPayload(), BarcodeSymbology::Aztec));
    if (firstLayout) {
        page.text(50, 60, QStringLiteral("Dossier 123456789   Référence QWERTY"));
        page.lines(50, 120,
            { QStringLiteral("Départ le 15.06.2026 à 08:30 de Paris"),
                QStringLiteral("Arrivée le 15.06.2026 à 11:47 à Marseille") });
        page.text(60, 148, QStringLiteral("TGV 6101"));
    } else {
        page.text(400, 250, QStringLiteral("REF : QWERTY"));
        // Each leg takes eight lines, from departure time to arrival station. No date is printed
        // in this layout; it appears only in the barcode.
        page.lines(50, 120,
            { QStringLiteral("08h30"), QStringLiteral("Paris Gare de Lyon"), QStringLiteral("TGV INOUI 6607"),
                QStringLiteral("Voiture 12 - Place 45"), QStringLiteral("2nde classe"),
                QStringLiteral("Billet échangeable"), QStringLiteral("10h26"), QStringLiteral("Lyon Part Dieu"),
                QStringLiteral("11h02"), QStringLiteral("Lyon Part Dieu"), QStringLiteral("TER 17411"),
                QStringLiteral("Voiture 3 - Place 81"), QStringLiteral("2nde classe"),
                QStringLiteral("Billet échangeable"), QStringLiteral("12h45"),
                QStringLiteral("Marseille St Charles") });
    }
    return ticketPdf({ page });
}

static QByteArray normandiePdf()
{
    auto page = barcodePage(
        binaryBarcode(QByteArray("\x01UcP\x00\x02\x7f", 7) + QByteArray(60, '\x11'), BarcodeSymbology::Aztec));
    page.lines(320, 250,
        { QStringLiteral("MARTIN"), QStringLiteral("PAUL"), QStringLiteral("15/06/2026 REF : NRM1234"),
            QStringLiteral("Classe 2") });
    page.lines(50, 120,
        { QStringLiteral("15 juin 2026"), QStringLiteral("07h12"), QStringLiteral("Caen"), QStringLiteral("TER 3312"),
            QStringLiteral("08h58"), QStringLiteral("Paris St Lazare") });
    return ticketPdf({ page });
}

// RSP-6: a bit record behind the identity test key "ID", so the padded block is its own ciphertext.
static void putBits(QByteArray &data, int bit, int count, quint64 value)
{
    // Bit 0 is the top bit of byte 0. The loop starts at the lowest bit of the value and walks
    // back, and it clears bits as well as setting them, so earlier content in the range does not
    // show through.
    for (int i = count - 1; i >= 0; --i, value >>= 1) {
        const int b = bit + i;
        if (value & 1) {
            data[b / 8] = char(data[b / 8] | (0x80 >> (b % 8)));
        } else {
            data[b / 8] = char(data[b / 8] & ~(0x80 >> (b % 8)));
        }
    }
}

static void putString(QByteArray &data, int bit, const QByteArray &text)
{
    for (int i = 0; i < text.size(); ++i) {
        // Six bits hold only characters 32 to 95, so text must be upper case: "T" is stored as 52,
        // while "a" would give 65 and be cut to 1.
        putBits(data, bit + 6 * i, 6, quint64(text[i] - 32));
    }
}

static QByteArray rsp6Code(bool withTime, int validityDays, bool reservation)
{
    QByteArray record(80, '\0');
    putString(record, 8, "TTKT12345");
    putString(record, 109, "5268");
    putString(record, 133, "9328");
    const int days = int(QDate(1997, 1, 1).daysTo(QDate(2026, 6, 15)));
    // Day 10757 since 1 January 1997, below the 14-bit limit of 16383. The time follows directly
    // at bit 225, in minutes: 08:30 is 510.
    putBits(record, 211, 14, quint64(days));
    putBits(record, 225, 11, withTime ? 8 * 60 + 30 : 0);
    putBits(record, 236, 2, withTime ? 1 : 0);
    putString(record, 255, "MR J SMITH  ");
    putBits(record, 384, 1, 1);
    putBits(record, 497, 9, quint64(validityDays));
    putBits(record, 386, 4, reservation ? 1 : 0);
    if (reservation) {
        // Comes to bit 512, the start of byte 64. The fields follow without gaps and end at bit
        // 557, within the 640 bits of the record.
        const int block = 390 + 122;
        putString(record, block, "GR");
        putBits(record, block + 12, 14, 9012);
        putString(record, block + 26, "C");
        putString(record, block + 32, "A");
        putBits(record, block + 38, 7, 42);
    }
    // PKCS #1 type 1 padding: 00 01, then FF bytes, then a zero that marks where the data begins.
    // With an 80-byte record, 45 filler bytes bring the block to exactly 128.
    const QByteArray block
        = QByteArray("\x00\x01", 2) + QByteArray(128 - 3 - record.size(), '\xff') + QByteArray(1, '\0') + record;
    return rsp6Text(block, "ID", "AB3CD5EFG00");
}

static std::vector<ScriptFixture> fixtures()
{
    const auto pdf417 = BarcodeSymbology::PDF417;
    const auto aztec = BarcodeSymbology::Aztec;
    // The lambdas take the symbology by value because they run after this function has returned
    // and its locals are gone.
    return {
        { QStringLiteral("mav byte 8 0x81 station below 1000000"), QStringLiteral("mav.js"),
            QStringLiteral("parseBarcode"), [pdf417] { return binaryImage(mavPayload(true), pdf417); } },
        { QStringLiteral("mav second layout"), QStringLiteral("mav.js"), QStringLiteral("parseBarcodeAlternative"),
            [] { return mavAlternativePayload(); } },
        { QStringLiteral("mav ticket pdf"), QStringLiteral("mav.js"), QStringLiteral("parseTicket"),
            [pdf417] {
                auto page = barcodePage(binaryBarcode(mavPayload(true), pdf417));
                // The first leg repeats the barcode's train 712 and 08:30 departure; the second
                // leg exists only in the page text.
                page.lines(50, 200,
                    { QStringLiteral("2026.06.15. 08:30 Budapest-Keleti -> Szolnok 09:41 IC 712 2."),
                        QStringLiteral("2026.06.15. 09:55 Szolnok -> Szeged 11:20 IC 720 2.") });
                return ticketPdf({ page });
            } },
        { QStringLiteral("mav payload too short"), QStringLiteral("mav.js"), QStringLiteral("parseBarcode"),
            [] { return QByteArray("\x04\x03", 2) + deflated(QByteArray(12, '\x01'), 31); }, false },

        { QStringLiteral("zssk 32 lines"), QStringLiteral("zssk.js"), QStringLiteral("parseDomesticBarcode"),
            [aztec] { return binaryImage(zsskPayload(32), aztec); } },
        { QStringLiteral("zssk 33 lines with line feed in the first bytes"), QStringLiteral("zssk.js"),
            QStringLiteral("parseDomesticBarcode"),
            [] { return zsskPayload(33, true, QByteArray("\x04\x0a\x0a", 3)); } },
        { QStringLiteral("zssk 34 lines"), QStringLiteral("zssk.js"), QStringLiteral("parseDomesticBarcode"),
            [] { return zsskPayload(34); } },
        { QStringLiteral("zssk 35 lines"), QStringLiteral("zssk.js"), QStringLiteral("parseDomesticBarcode"),
            [] { return zsskPayload(35); }, false },
        { QStringLiteral("zssk network ticket"), QStringLiteral("zssk.js"), QStringLiteral("parseDomesticBarcode"),
            [] { return zsskPayload(32, false); } },
        { QStringLiteral("zssk ticket pdf"), QStringLiteral("zssk.js"), QStringLiteral("parseDomesticPdf"),
            [aztec] {
                auto page = barcodePage(binaryBarcode(zsskPayload(34), aztec));
                // poppler aligns the columns of neighbouring lines: the longer heading widens the gap before "->"
                page.text(50, 286, QStringLiteral("Odchod zo stanice a cas odchodu vlaku"))
                    .text(400, 286, QStringLiteral("Prichod"));
                // The arrival time 13:42 is printed only here; the barcode has no arrival time,
                // just the end of validity.
                page.text(50, 300, QStringLiteral("15.06.26 08:30 Bratislava"))
                    .text(400, 300, QStringLiteral("-> Kosice"))
                    .text(480, 300, QStringLiteral("15.06.26 13:42"));
                return ticketPdf({ page });
            } },

        { QStringLiteral("sbb ticket with trains"), QStringLiteral("sbb.js"), QStringLiteral("parseQrCode"),
            [] { return binaryImage(sbbPayload(true, true), BarcodeSymbology::QRCode); } },
        { QStringLiteral("sbb without train"), QStringLiteral("sbb.js"), QStringLiteral("parseQrCode"),
            [] { return sbbPayload(false, true); } },
        { QStringLiteral("sbb without departure station"), QStringLiteral("sbb.js"), QStringLiteral("parseQrCode"),
            [] { return sbbPayload(false, false); } },

        { QStringLiteral("sncf secutix code"), QStringLiteral("sncf.js"), QStringLiteral("parseSecutix"),
            [aztec] { return binaryImage(secutixPayload(), aztec); } },
        { QStringLiteral("sncf secutix first layout"), QStringLiteral("sncf.js"), QStringLiteral("parseSecutixPdf"),
            [] { return secutixPdf(true); } },
        { QStringLiteral("sncf secutix second layout two legs"), QStringLiteral("sncf.js"),
            QStringLiteral("parseSecutixPdf"), [] { return secutixPdf(false); } },
        { QStringLiteral("sncf regional ticket"), QStringLiteral("sncf.js"), QStringLiteral("parseSncfNormandie"),
            [] { return normandiePdf(); } },

        { QStringLiteral("rsp6 flag 0 with 0 days"), QStringLiteral("nationalrail.js"), QStringLiteral("parseRSP6"),
            [aztec] { return toPng(renderBarcode(QString::fromLatin1(rsp6Code(false, 0, false)), aztec)); } },
        { QStringLiteral("rsp6 ticket pdf with reservation"), QStringLiteral("nationalrail.js"),
            QStringLiteral("parseTicket"),
            [aztec] {
                // The code itself is text, so it is rendered from a string and not through
                // binaryBarcode().
                auto page = barcodePage(renderBarcode(QString::fromLatin1(rsp6Code(true, 3, true)), aztec));
                page.text(50, 300, QStringLiteral("  Valid")).text(200, 300, QStringLiteral("15-Jun-2026"));
                page.text(300, 300, QStringLiteral("Out: KGX-EDB"));
                page.text(50, 314, QStringLiteral("London Kings Cross")).text(300, 314, QStringLiteral("Edinburgh"));
                page.text(50, 340, QStringLiteral("Itinerary  Outward"));
                page.lines(60, 354,
                    { QStringLiteral("London Kings Cross"), QStringLiteral("09:00"), QStringLiteral("LNER"),
                        QStringLiteral("13:20"), QStringLiteral("Edinburgh") });
                return ticketPdf({ page });
            } },
        { QStringLiteral("rsp6 ticket pdf without itinerary"), QStringLiteral("nationalrail.js"),
            QStringLiteral("parseTicket"),
            [aztec] {
                auto page = barcodePage(renderBarcode(QString::fromLatin1(rsp6Code(false, 1, false)), aztec));
                // Differs from the previous ticket in the spaces within the date, the missing
                // "Out:" and the lack of an itinerary, so no train times are printed.
                page.text(50, 300, QStringLiteral("  Valid")).text(200, 300, QStringLiteral("15 Jun 2026"));
                page.text(300, 300, QStringLiteral("KGX-EDB"));
                page.text(50, 314, QStringLiteral("London Kings Cross")).text(300, 314, QStringLiteral("Edinburgh"));
                return ticketPdf({ page });
            } },
    };
}

// Hands over the address of fixtures(), not its result; as a static object it needs no call from
// elsewhere to be set up.
static const ScriptFixtureGroup group(&fixtures);
