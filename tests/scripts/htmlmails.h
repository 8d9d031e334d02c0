/*
 * Builds MIME mails as byte arrays for the script tests. mailHead() writes the common headers;
 * textMail(), htmlMail() and relatedMail() add the content type, the blank line and the body. The
 * page builders return only an HTML body, which the fixture tables wrap with htmlMail(), while
 * ekiNetMail(), sroMail() and caesarDataMail() return whole mails. The text is declared as UTF-8
 * and sent as 8bit, so the literals have to be UTF-8 too.
 */
#pragma once

// Hand-written mails with HTML bodies, shared by the collection's fixtures and the tests on single scripts.

#include "support/barcoderenderer.h"

#include <QByteArray>
#include <QString>

namespace Orvane::Test {

// Leaves the header open: the caller has to add its content headers and then the empty line before
// the body. Values go in without header encoding, so a Cyrillic subject is sent as plain UTF-8
// bytes.
inline QByteArray mailHead(const QByteArray &from, const QByteArray &subject)
{
    // The fixed date is the only year in a mail whose page has none, such as aegeanHtml() with
    // "15.May".
    return "From: " + from + "\nTo: traveller@example.org\nSubject: " + subject
        + "\nDate: Fri, 01 May 2026 10:00:00 +0200\nMIME-Version: 1.0\n";
}

inline QByteArray textMail(const QByteArray &from, const QByteArray &subject, const QByteArray &text)
{
    return mailHead(from, subject) + "Content-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: 8bit\n\n"
        + text;
}

inline QByteArray htmlMail(const QByteArray &from, const QByteArray &subject, const QByteArray &html)
{
    return mailHead(from, subject) + "Content-Type: text/html; charset=utf-8\nContent-Transfer-Encoding: 8bit\n\n"
        + html;
}

/// An HTML body with an inline QR code image, as multipart/related; @p contentId empty: no Content-ID.
inline QByteArray relatedMail(const QByteArray &from, const QByteArray &subject, const QByteArray &html,
    const QString &qrText, const QByteArray &contentId)
{
    const auto png = toPng(renderBarcode(qrText, BarcodeSymbology::QRCode)).toBase64();
    QByteArray image = "Content-Type: image/png; name=\"qr.png\"\nContent-Transfer-Encoding: base64\n";
    // The id is passed bare and gets its angle brackets here; a page reaches "qrcode" as
    // cid:qrcode.
    if (!contentId.isEmpty()) {
        image += "Content-ID: <" + contentId + ">\n";
    }
    // This empty line ends the headers of the part, so it has to follow the optional Content-ID.
    image += "\n";
    // MIME limits base64 lines to 76 characters. mid() cuts the last piece short: 200 characters
    // give lines of 76, 76 and 48.
    for (int i = 0; i < png.size(); i += 76) {
        image += png.mid(i, 76) + "\n";
    }
    // The line break before a delimiter belongs to the delimiter, so html may come without a final
    // one. Base64 has no hyphen and can't be taken for the boundary, but html must not have a line
    // starting with --rel.
    return mailHead(from, subject)
        + "Content-Type: multipart/related; type=\"text/html\"; boundary=\"rel\"\n\n"
          "--rel\nContent-Type: text/html; charset=utf-8\nContent-Transfer-Encoding: 8bit\n\n"
        + html + "\n--rel\n" + image + "--rel--\n";
}

// One flag switches the marker comment, the language of the labels and the date format together;
// the hotel table is the same for both.
inline QByteArray accorHtml(bool cancelled)
{
    // The visible text of the cancelled page never says so; only this HTML comment does.
    const QByteArray marker = cancelled ? "<!-- TARS - AH - Client - Cancellation - Email -->\n"
                                        : "<!-- TARS - AH - Client - Confirmation - Email -->\n";
    const QByteArray number = cancelled ? "Buchungsnummer" : "Reservation number";
    const QByteArray stay = cancelled ? "<td align=\"right\">Aufenthaltsdatum</td><td>14.05.2026 - 16.05.2026</td>"
                                      : "<td align=\"right\">Date of stay</td><td>May. 14, 2026 - May. 16, 2026</td>";
    return "<html><body>" + marker + "<table><tr><td><table>\n<tr><td align=\"right\">" + number
        + "</td><td>ABC1234</td></tr>\n<tr>" + stay
        + "</tr>\n</table></td></tr></table>\n"
          "<table class=\"table-full\">\n<tr><td>Novotel Paris Centre</td></tr>\n"
          "<tr><td>8 Place Marguerite de Navarre<br>75001 Paris - France</td></tr>\n"
          "<tr><td><a href=\"tel:+33155000000\">+33 1 55 00 00 00</a></td></tr>\n"
          "<tr><td><a href=\"mailto:h0785@accor.com\">h0785@accor.com</a></td></tr>\n</table>\n</body></html>\n";
}

// Without ids the text and the order of the cells stay the same, so values can be found only by
// wording or position.
inline QByteArray availproHtml(bool withIds)
{
    // The attribute starts with a space because the literal before it stops inside the opening td
    // tag; an empty result leaves a plain td.
    const auto id = [withIds](const char *name) { return withIds ? QByteArray(" id=\"") + name + "\"" : QByteArray(); };
    return "<html><body><table><tr><td>\n"
           "<table><tr><td"
        + id("t-w--courtesy-message")
        + ">Thank you for your booking. Your reservation number: AP-77812.</td></tr></table>\n"
          "<table><tr><td"
        + id("t-w--hotel-info")
        + ">Hotel Bellevue<br>12 Seestrasse<br>6006 Luzern<br>Switzerland</td></tr></table>\n"
          "<table>\n<tr><td>Guest</td><td"
        + id("t-summary--guest-name") + ">Anna Keller</td></tr>\n<tr><td>Arrival</td><td" + id("t-summary--check-in")
        + ">(from 03:00 PM) Friday, May 15, 2026</td></tr>\n<tr><td>Departure</td><td" + id("t-summary--check-out")
        + ">(until 11:00 AM) Sunday, May 17, 2026</td></tr>\n</table>\n"
          "</td></tr></table>\n"
          "<p><a href=\"https://maps.google.com/maps?q=47.0502,8.3093\">Map</a> "
          "<a href=\"tel:+41410000000\">Call</a> <a href=\"mailto:info@bellevue.example.ch\">Mail</a> "
          "<a href=\"https://www.bellevue.example.ch/\">Website</a></p>\n</body></html>\n";
}

/// The three layouts of the chain's mails: 0 Spanish, 1 English with the address below the name, 2 German.
inline QByteArray nhHotelsHtml(int layout)
{
    // The row is the layout, the columns are booking number, arrival and departure. There is no
    // range check, so layout has to be 0, 1 or 2.
    static const char *const labels[3][3] = { { "Localizador", "Entrada", "Salida" },
        { "Reservation number", "Check-in", "Check-out" }, { "Buchungsnummer", "Anreise", "Abreise" } };
    // Layout 1 has no class on the address, which can be told only by its place below the name.
    const QByteArray hotel = layout == 1
        ? "<tr><td class=\"hotel-title\">NH Madrid Atocha</td></tr>\n"
          "<tr><td>Paseo Infanta Isabel 9<br>28014 Madrid<br>Spain</td></tr>\n"
        : "<tr><td class=\"title-hotel\">NH Madrid Atocha</td></tr>\n"
          "<tr><td class=\"hotel-address\">Paseo Infanta Isabel 9<br>28014 Madrid<br>Spain</td></tr>\n";
    const auto l = labels[layout];
    return "<html><body><table>\n" + hotel + "</table>\n<p>" + l[0] + ": 9876543</p>\n<p>" + l[1]
        + ": 15/05/2026 14:00</p>\n<p>" + l[2] + ": 17/05/2026 12:00</p>\n</body></html>\n";
}

// Day and time stand in separate spans, and the time has a Russian word before it. The position is
// given only in the query of the map link, latitude first.
inline QByteArray agodaHtml()
{
    return "<html><body>\n<p>Номер бронирования: <span id=\"lblBookingIdData\">812345678</span></p>\n"
           "<p>Отель: <span id=\"lblHotelNameData\">Гостиница Москва</span></p>\n"
           "<p>Адрес: <span id=\"lblHotelAddressData\">Охотный Ряд 2, Москва</span></p>\n"
           "<p>Заезд: <span id=\"lblCheckInData\">15 мая 2026</span> <span "
           "id=\"lblHotelCheckInData\">с 14:00</span></p>\n"
           "<p>Выезд: <span id=\"lblCheckOutData\">17 мая 2026</span> <span "
           "id=\"lblHotelCheckOutData\">до 12:00</span></p>\n"
           "<p><a href=\"https://maps.google.com/?q=55.7577,37.6156\">Карта</a></p>\n</body></html>\n";
}

// Each of the two guests is followed by a price in the same paragraph. The parts of the last
// address line are split by hyphens with spaces, while the hyphen in "Berlin-Mitte" has none.
inline QByteArray bbHotelHtml()
{
    return "<html><body>\n<p>Buchungsnummer: 1234ABCD</p>\n"
           "<p>Hotel<br>B&amp;B Hotel Berlin-Mitte<br>Chausseestr. 10<br>10115 - Berlin - Deutschland</p>\n"
           "<p>Anreise: 15/05/2026 ab 15 Uhr<br>Abreise: 17/05/2026 bis 12 Uhr</p>\n"
           "<p>Gäste</p>\n<p>Max Mustermann<br>89,00 €</p>\n<p>Erika Mustermann<br>89,00 €</p>\n"
           "<p><a href=\"tel:+4930000000\">Anrufen</a> <a href=\"mailto:berlin@hotelbb.com\">Schreiben</a> "
           "<a href=\"https://www.hotel-bb.com/de/my-booking?id=1234ABCD\">Meine Buchung</a></p>\n</body></html>\n";
}

// Both days share one line after a joint label. The cancel link has an ampersand written as an
// entity, so the HTML has to be decoded to get the real link.
inline QByteArray bestWesternHtml()
{
    return "<html><body>\n<p>Buchungsnummer: BW-556677<br></p>\n"
           "<p>Hoteladresse:<br>Best Western Hotel am Schloss<br>Schlossallee 4<br>01067 Dresden<br></p>\n"
           "<p>Anreise/Abreise: 15.05.2026 - 17.05.2026</p>\n"
           "<p><a href=\"https://www.bestwestern.de/booking?action=showBookingCancelPage&amp;id=556677\">"
           "Stornieren</a></p>\n</body></html>\n";
}

// Number, hotel and guest have no labels, so they are known only by element and order. The postal
// code comes last, after the country, and "12pm" is noon.
inline QByteArray premierInnHtml()
{
    return "<html><body>"
           "<div><span>PI-1234567</span></div>"
           "<div><h2>London Waterloo</h2><p>85 York Road, London, Greater London, United Kingdom, SE1 7NJ</p></div>"
           "<div><p>From 3pm - Fri 15 May 2026</p><p>Before 12pm - Sun 17 May 2026</p></div>"
           "<div><p>Mr John Smith</p></div>"
           "</body></html>\n";
}

// The lodging is one paragraph of lines: name and address come first without labels, then phone,
// mail, web and coordinates with them.
inline QByteArray simpleBookingHtml()
{
    return "<html><body>\n<p>Booking #: SB12345</p>\n<p>Arrival: 15 May 2026</p>\n<p>Departure: 17 May 2026</p>\n"
           "<p>Lodging information<br>Villa Rosa<br>Via Roma 1<br>00184 Roma<br>Phone: +39 06 000000<br>"
           "E-mail: info@villarosa.example.it<br>Web: https://www.villarosa.example.it<br>"
           "Latitude: 41.8986<br>Longitude: 12.4969</p>\n<p>Guest data<br>Giulia Bianchi</p>\n</body></html>\n";
}

// HtmlMailScriptTest compares the number 20260042 and the days 15 and 17 May, so change them there
// too. The page gives no times.
inline QByteArray caesarDataMail()
{
    return htmlMail("Hotel Zur Post <reservierung@caesar-data.com>", "Ihre Buchung",
        "<html><body>\n<h1>Hotel Zur Post</h1>\n<p>Buchungs-Nr.: 20260042</p>\n"
        "<p>Ankunft: 15. Mai 2026 - Abreise: 17. Mai 2026<br></p>\n</body></html>\n");
}

// The trip rows have month and day only; the year stands once, in the issue date of the first
// table, so "5월 15일" with 2026 gives 15 May 2026. Two columns share the heading for the time and
// can be told apart only by position.
inline QByteArray korailHtml()
{
    return "<html><body><table><tr><td>\n"
           "<table><tr><td>승차권 발권 안내</td></tr><tr><td>예약번호 8123-4567</td></tr>"
           "<tr><td>발권일 2026년 05월 01일</td></tr></table>\n"
           "</td></tr></table>\n"
           "<table>\n<tr><th>날짜</th><th>열차번호</th><th>열차</th><th>출발</th><th>시각</th><th>도착</th><th>시각</"
           "th>"
           "</tr>\n"
           "<tr><td>5월 15일</td><td>101</td><td>KTX</td><td>서울</td><td>08:00</td><td>부산</td><td>10:40</td></tr>\n"
           "<tr><td>5월 17일</td><td>132</td><td>KTX</td><td>부산</td><td>18:30</td><td>서울</td><td>21:10</td></tr>\n"
           "</table>\n</body></html>\n";
}

// Both trains share one travel date and give only hours and minutes.
inline QByteArray ekiNetMail(bool withQrCode)
{
    const QByteArray html = "<html><body><p>予約番号：E4711<br>乗車日：2026年05月15日<br>==列車情報==<br>"
                            "(1列車目)<br>列車名：はやぶさ5号<br>区　間：東京(08時00分)→仙台(09時30分)<br>"
                            "座　席：5号車12A<br>(2列車目)<br>列車名：こまち7号<br>"
                            "区　間：仙台(09時45分)→秋田(11時50分)<br>座　席：11号車3D<br>==<br></p>"
                            "<p><img src=\"cid:qrcode\"></p></body></html>";
    // The page still points to cid:qrcode here, but the mail has no image part.
    if (!withQrCode) {
        return htmlMail("えきねっと <info@eki-net.com>", "Reservation", html);
    }
    return relatedMail("えきねっと <info@eki-net.com>", "Reservation", html, QStringLiteral("EKINET4711QR"), "qrcode");
}

// The seat blocks come in the opposite order of the trips, so a seat belongs to a trip by its
// route: London to Paris is coach 5, seat 42, Paris to Milan coach 12, seat 64. The Terms block
// repeats the second route with coach 99 but is not headed as seating.
inline QByteArray acpRailHtml()
{
    return "<html><body>\n"
           "<table><tr><td>Booking reference: ACP98765</td></tr><tr><td>Passenger: Jane Doe</td></tr></table>\n"
           "<table>\n<tr><th>From</th><th>To</th><th>Departs</th><th>Arrives</th><th>Train</th></tr>\n"
           "<tr><td>London St Pancras</td><td>Paris Nord</td><td>2026-05-15 08:01</td><td>2026-05-15 11:17</td>"
           "<td>9010</td></tr>\n"
           "<tr><td>Paris Gare de Lyon</td><td>Milano Centrale</td><td>2026-05-16 06:25</td>"
           "<td>2026-05-16 13:35</td><td>9241</td></tr>\n</table>\n"
           "<table><tr><td>Seating<br>Paris Gare de Lyon - Milano Centrale</td></tr>"
           "<tr><td>Coach: 12</td><td>Seat: 64</td></tr></table>\n"
           "<table><tr><td>Seating<br>London St Pancras - Paris Nord</td></tr>"
           "<tr><td>Coach: 5</td><td>Seat: 42</td></tr></table>\n"
           "<table><tr><td>Terms<br>Paris Gare de Lyon - Milano Centrale</td></tr>"
           "<tr><td>Coach: 99</td><td>Seat: 99</td></tr></table>\n"
           "</body></html>\n";
}

// Shared by both registration entries, so a change here touches both results. Start and end stand
// in one sentence.
inline QByteArray indicoHtml()
{
    return "<html><body>\n<h1>Workshop on Rails</h1>\n<h3>Second edition</h3>\n"
           "<p>Registration #1042</p>\n<p><a href=\"https://events.example.org/event/7/registrations/"
           "1042/\">Manage registration</a></p>\n"
           "<p>Starts 15 May 2026, 09:00, ends 16 May 2026, 17:30.</p>\n"
           "<dl><dt>First name</dt><dd>Ada</dd><dt>Last name</dt><dd>Lovelace</dd></dl>\n</body></html>\n";
}

// The name has a line break inside its div, so whitespace has to be collapsed to get "Dr. Anna
// Schmidt".
inline QByteArray terminlandHtml()
{
    return "<html><body><div>\n<div>Ihr Termin am Freitag, 15.05.2026 10:30 Uhr</div>\n"
           "<div>Dr. Anna\n Schmidt</div>\n"
           "<div>Praxis am Markt<br>Marktplatz 3<br>79098 Freiburg</div>\n"
           "<div><a href=\"https://www.terminland.de/praxis/cancel?id=42\">Termin absagen</a></div>\n"
           "</div></body></html>\n";
}

// The four h4 headings have no classes and are known only by order: title, time, place, address.
inline QByteArray drkHtml()
{
    return "<html><body>\n<h4>Blutspende in der Stadthalle</h4>\n<h4>15.05.2026 - 16:30</h4>\n"
           "<h4>Stadthalle Göttingen</h4>\n<h4>Albaniplatz 2, 37073 Göttingen</h4>\n"
           "<p><a href=\"https://www.blutspendedienst.com/info\">Info</a> "
           "<a href=\"https://terminreservierung.blutspendedienst.com/m/abc123\">Termin ändern</a></p>\n"
           "</body></html>\n";
}

// An empty content id is passed, so the image part has no Content-ID and the page's cid:ticket
// matches nothing. The QR text is SRO followed by the ticket number on the page.
inline QByteArray sroMail()
{
    return relatedMail("SRO <tickets@sro.nl>", "Je ticket",
        "<html><body>\n<div class=\"ticket\"><h2>Zwembad De Kwakel</h2>"
        "<p>Geldig op 15-05-2026 van 10:00 tot 12:00</p>"
        "<p>Ticketnummer 1234567890 op naam van Jan Jansen</p><img src=\"cid:ticket\"></div>\n</body></html>",
        QStringLiteral("SRO1234567890"), {});
}

// Each date line belongs to the table after it. The months mix languages, "15.May" and "22.Mai".
inline QByteArray aegeanHtml()
{
    return "<html><body>\n<div class=\"bookCodeValue\">XK7P2Q</div>\n"
           "<div class=\"flightBoundLineRecap\">Outbound 15.May</div>\n"
           "<table class=\"detailContainer\"><tr><td>08:05</td><td>Athens (ATH)</td></tr>"
           "<tr><td>10:20</td><td>Munich (MUC)</td></tr><tr><td>A3 820</td></tr></table>\n"
           "<div class=\"flightBoundLineRecap\">Rückflug 22.Mai</div>\n"
           "<table class=\"detailContainer\"><tr><td>11:15</td><td>Munich (MUC)</td></tr>"
           "<tr><td>15:20</td><td>Athens (ATH)</td></tr><tr><td>A3 821</td></tr></table>\n</body></html>\n";
}

// Origin and destination are given once, so the return trip is the same pair reversed. There are
// no times or train numbers.
inline QByteArray sncfOuiSummaryHtml()
{
    return "<html><body>\n<p>Référence <span data-select=\"travel-summary-reference\">QWERTY</span></p>\n"
           "<p><span data-select=\"travel-summary-origin\">Paris Gare de Lyon</span> - "
           "<span data-select=\"travel-summary-destination\">Lyon Part-Dieu</span></p>\n"
           "<p>Aller <span data-select=\"travel-departureDate\">15/05/2026</span> "
           "<span data-select=\"passenger-detail-outwardFares\">Tarif Loisir</span></p>\n"
           "<p>Retour <span data-select=\"travel-returnDate\">17/05/2026</span> "
           "<span data-select=\"passenger-detail-inwardFares\">Tarif Flex</span></p>\n</body></html>\n";
}

// Times come in two notations, 08:12 and 18h04, in the same cell as the station. The date stands
// only in the row above each trip.
inline QByteArray sncfOuiConfirmationHtml()
{
    return "<html><body>\n<p>Référence de votre dossier : ZXCVBN</p>\n<table>\n"
           "<tr><td class=\"segment\">Aller le 15/05/2026</td></tr>\n"
           "<tr><td class=\"segment-departure\">08:12 Paris Gare de Lyon</td>"
           "<td class=\"segment-arrival\">10:05 Lyon Part-Dieu</td><td class=\"segment-ref-train\">6601</td></tr>\n"
           "<tr><td class=\"segment\">Retour le 17/05/2026</td></tr>\n"
           "<tr><td class=\"segment-departure\">18h04 Lyon Part-Dieu</td>"
           "<td class=\"segment-arrival\">20h00 Paris Gare de Lyon</td><td class=\"segment-ref-train\">6630</td></tr>\n"
           "</table>\n</body></html>\n";
}

// A whole trip is one line of text, and its single date holds for departure and arrival.
inline QByteArray sncfTerHtml()
{
    return "<html><body>\n<p>Référence : <span id=\"referenceContainer\">TER123</span></p>\n"
           "<p>Nom : <span id=\"nomReferenceContainer\">DUPONT</span></p>\n"
           "<p id=\"emailTrajet\">15/05/2026 08:12 Strasbourg - 08:45 Colmar</p>\n"
           "<p id=\"emailTrajetRetour\">15/05/2026 18:20 Colmar - 18:53 Strasbourg</p>\n</body></html>\n";
}

// Outer and inner table have the same class, so a search by class finds both, and the text of the
// outer one contains that of the inner.
inline QByteArray sncfOuigoHtml()
{
    return "<html><body>\n<p>Référence : OUI789</p>\n"
           "<table class=\"rsz_320\"><tr><td><table class=\"rsz_320\">"
           "<tr><td>15/05/2026</td></tr><tr><td>07:10 Marne-la-Vallée Chessy</td></tr>"
           "<tr><td>10:32 Marseille Saint-Charles</td></tr><tr><td>Train n° 7801</td></tr>"
           "</table></td></tr></table>\n</body></html>\n";
}

} // namespace Orvane::Test
