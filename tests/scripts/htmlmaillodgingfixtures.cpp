// HTML mails, written by hand: lodging bookings of hotels and booking sites.

#include "htmlmails.h"
#include "scriptfixture.h"

using namespace Orvane::Test;

// Puts the hotel rows in the preview table and the rest after it, outside the table.
static QByteArray bookingHtml(const QByteArray &hotelRows, const QByteArray &rest = {})
{
    return "<html><body>\n<table class=\"mg_conf_hotel_preview\">\n" + hotelRows + "</table>\n" + rest
        + "</body></html>\n";
}

// Blocks below the preview table, shared by the plain, cancelled and structured-data pages. The
// Japanese page leaves them out and so has no check-in or check-out.
static QByteArray bookingCommon()
{
    // The two time elements differ in form: going by the note at the HTML entry,
    // 2026-05-14T15:00:00+02:00 comes out as 15:00 on 14 May without offset, and 2026-05-16 stays
    // a date. The digits before the hyphen in the mailto address are the only booking number on
    // the plain and the cancelled page, so changing them changes those results.
    return "<p><a universal=\"true\" href=\"https://www.booking.com/hotel/us/aurora.html\">Hotel Aurora "
           "Springfield</a></p>\n"
           "<p><a href=\"mailto:4012345678-abcd.efgh@property.booking.com\">Message the property</a></p>\n"
           "<p><a href=\"https://secure.booking.com/myreservation.html?pbsource=conf_email_modify;aid=1\">Change "
           "booking</a></p>\n"
           "<p>Check-in <time datetime=\"2026-05-14T15:00:00+02:00\">Thu 14 May</time></p>\n"
           "<p>Check-out <time datetime=\"2026-05-16\">Sat 16 May</time></p>\n";
}

// A constant char array needs no constructor at program start, and the lambdas can use it without
// capturing it.
static const char bookingFrom[] = "Booking.com <noreply@booking.com>";

// Some entries of one script differ only by an argument of the mail builder: the bool of
// accorHtml() and availproHtml(), the layouts 0 to 2 of nhHotelsHtml().
static std::vector<ScriptFixture> fixtures()
{
    return {
        // the booking site: plain text in three languages, tried in the order English, French, German
        { QStringLiteral("booking text en"), QStringLiteral("booking.js"), QStringLiteral("main"),
            [] {
                // Check-in and check-out each give one time, after "from" and "until". The guest
                // line goes on with the link text "Edit guest name", which is not part of the
                // name.
                return textMail(bookingFrom, "Your booking is confirmed",
                    "Booking number 4012345678\n"
                    "[checkmark.png] Hotel Aurora is expecting you on 14 May\n"
                    "Main Street 5, Springfield, 12345, United States -\n"
                    "Phone: +1 555 0100\n"
                    "Check-in Thursday 14 May 2026 (from 15:00)\n"
                    "Check-out Friday 15 May 2026 (until 11:00)\n"
                    "Guest name\n"
                    "John Smith Edit guest name\n");
            } },
        { QStringLiteral("booking text fr"), QStringLiteral("booking.js"), QStringLiteral("main"),
            [] {
                // Both days carry a time range here. The start of the first, 15:00, and the end of
                // the second, 11:00, match the single times of the English mail.
                return textMail(bookingFrom, "Votre reservation est confirmee",
                    "Numéro de réservation : 4012345679\n"
                    "L'établissement Hôtel du Port vous attend le 14 mai\n"
                    "3 quai des Bateaux, Marseille, 13002, France -\n"
                    "Téléphone : +33491000000\n"
                    "Arrivée  jeudi 14 mai 2026 (15:00 - 23:00)\n"
                    "Départ  vendredi 15 mai 2026 (07:00 - 11:00)\n"
                    "Clients\n"
                    "Marie Dupont\n");
            } },
        { QStringLiteral("booking text de"), QStringLiteral("booking.js"), QStringLiteral("main"),
            [] {
                // The German pattern has its turn only after the English and French ones found
                // nothing. The sentence with the lodging's name breaks across two lines.
                return textMail(bookingFrom, "Ihre Buchung ist bestaetigt",
                    "Buchungsnummer: 4012345680\n"
                    "[checkmark.png] Die Unterkunft Pension Linde\n"
                    "erwartet Sie am 14. Mai\n"
                    "Lindenstraße 3, Berlin, 10115, Deutschland -\n"
                    "Telefon: +49 30 1234-567\n"
                    "Anreise Donnerstag, 14. Mai 2026 (ab 15:00)\n"
                    "Abreise Freitag, 15. Mai 2026 (bis 11:00)\n"
                    "Name des Gastes\n"
                    "Max Mustermann\n");
            } },
        // a date-time with offset loses it, a date stays a date; the guest in Spanish
        { QStringLiteral("booking html"), QStringLiteral("booking.js"), QStringLiteral("parseHtml"),
            [] {
                // Label and guest name share one paragraph and are parted only by a line break
                // element. The cancelled page below has neither phone nor guest.
                return htmlMail(bookingFrom, "Your booking is confirmed",
                    bookingHtml("<tr><td><b>Hotel Aurora</b></td></tr>\n"
                                "<tr><td>Main Street 5, Springfield, 12345, United States</td></tr>\n"
                                "<tr><td><span class=\"u-phone\">+1 555 0100</span></td></tr>\n",
                        bookingCommon() + "<p>Nombre del huésped<br>María García<br></p>\n"));
            } },
        { QStringLiteral("booking html canceled"), QStringLiteral("booking.js"), QStringLiteral("parseHtml"),
            [] {
                // The word CANCELED stands right behind the country, so this one cell holds both
                // the address and the status.
                return htmlMail(bookingFrom, "Your booking is cancelled",
                    bookingHtml("<tr><td><b>Hotel Aurora</b></td></tr>\n"
                                "<tr><td>Main Street 5, Springfield, 12345, United States CANCELED</td></tr>\n",
                        bookingCommon()));
            } },
        { QStringLiteral("booking html japan"), QStringLiteral("booking.js"), QStringLiteral("parseHtml"),
            [] {
                // A row with the Japanese name pushes the address down to the third row. That cell
                // holds the address twice, parted by a lone hyphen: first in Japanese, then in
                // Latin letters with the postal code in front and a line break with spaces in the
                // middle.
                return htmlMail(bookingFrom, "Your booking is confirmed",
                    bookingHtml("<tr><td><strong>Hotel Sakura</strong></td></tr>\n"
                                "<tr><td>ホテルさくら</td></tr>\n"
                                "<tr><td>東京都新宿区西新宿1-1-1<br>-<br>160-0023, Tokyo,\n   Shinjuku-ku, 1-1-1 "
                                "Nishishinjuku</td></tr>\n",
                        "<p>Guest name<br>Hanako Yamada<br></p>\n"));
            } },
        { QStringLiteral("booking html alternative"), QStringLiteral("booking.js"),
            QStringLiteral("parseHtmlAlternative"),
            [] {
                // Written out in full, as this page has no preview table and bookingHtml() would
                // add one. The times end in Z, and the page has no booking number.
                return htmlMail(bookingFrom, "Your booking is confirmed",
                    "<html><body>\n<p><a universal=\"true\" href=\"https://www.booking.com/hotel/pt/casa.html\">Casa "
                    "Augusta</a></p>\n"
                    "<address>Rua Augusta 10,\nBaixa,\nLisboa,\n1100-053,\nPortugal</address>\n"
                    "<p><a href=\"tel:+351210000000\">+351 21 000 0000</a></p>\n"
                    "<p><time datetime=\"2026-06-01T14:00:00Z\">1 Jun</time> <time "
                    "datetime=\"2026-06-03T12:00:00Z\">3 Jun</time></p>\n"
                    "<p>Name des Gastes<br>Erika Muster<br></p>\n</body></html>\n");
            } },
        // structured data in the page: the processors' result stands, the script gives nothing
        { QStringLiteral("booking html structured data"), QStringLiteral("booking.js"), QStringLiteral("parseHtml"),
            [] {
                // The two sources disagree: the JSON-LD ends the stay on 15 May at 11:00,
                // bookingCommon() on 16 May, so the end date of a result tells which of them was
                // used. The hotel rows and shared blocks are there as well, so an empty script
                // result doesn't come from a lack of data.
                return htmlMail(bookingFrom, "Your booking is confirmed",
                    bookingHtml("<tr><td><b>Hotel Aurora</b></td></tr>\n"
                                "<tr><td>Main Street 5, Springfield, 12345, United States</td></tr>\n",
                        "<script type=\"application/ld+json\">{\"@context\": \"http://schema.org\", \"@type\": "
                        "\"LodgingReservation\", \"reservationNumber\": \"4012345678\", \"reservationFor\": "
                        "{\"@type\": \"LodgingBusiness\", \"name\": \"Hotel Aurora\"}, \"checkinTime\": "
                        "\"2026-05-14T15:00:00\", \"checkoutTime\": \"2026-05-15T11:00:00\"}</script>\n"
                            + bookingCommon()));
            },
            false },
        { QStringLiteral("accor confirmation"), QStringLiteral("accor.js"), QStringLiteral("parseConfirmation"),
            [] { return htmlMail("Accor <reservation@accor-mail.com>", "Confirmation", accorHtml(false)); } },
        { QStringLiteral("accor cancellation"), QStringLiteral("accor.js"), QStringLiteral("parseConfirmation"),
            [] { return htmlMail("Accor <reservation@accor-mail.com>", "Stornierung", accorHtml(true)); } },
        { QStringLiteral("availpro"), QStringLiteral("availpro.js"), QStringLiteral("parseHtml"),
            [] { return htmlMail("Hotel Bellevue <noreply@availpro.com>", "Your reservation", availproHtml(true)); } },
        { QStringLiteral("availpro older layout"), QStringLiteral("availpro.js"), QStringLiteral("parseHtml"),
            [] { return htmlMail("Hotel Bellevue <noreply@availpro.com>", "Your reservation", availproHtml(false)); } },
        { QStringLiteral("nh-hotels spanish"), QStringLiteral("nh-hotels.js"), QStringLiteral("parseHtml"),
            [] { return htmlMail("NH Hotels <reservations@nh-hotels.com>", "Reserva", nhHotelsHtml(0)); } },
        { QStringLiteral("nh-hotels english address by position"), QStringLiteral("nh-hotels.js"),
            QStringLiteral("parseHtml"),
            [] { return htmlMail("NH Hotels <reservations@nh-hotels.com>", "Booking", nhHotelsHtml(1)); } },
        { QStringLiteral("nh-hotels german"), QStringLiteral("nh-hotels.js"), QStringLiteral("parseHtml"),
            [] { return htmlMail("NH Hotels <reservations@nh-hotels.com>", "Buchung", nhHotelsHtml(2)); } },
        { QStringLiteral("agoda"), QStringLiteral("agoda.js"), QStringLiteral("main"),
            [] { return htmlMail("Agoda <no-reply@agoda.com>", "Подтверждение", agodaHtml()); } },
        { QStringLiteral("bb-hotel two guests"), QStringLiteral("bb-hotel.js"), QStringLiteral("parseConfirmation"),
            [] { return htmlMail("B&B Hotels <noreply@hotel-bb.com>", "Buchung", bbHotelHtml()); } },
        { QStringLiteral("bestwestern"), QStringLiteral("bestwestern.js"), QStringLiteral("parseConfirmation"),
            [] { return htmlMail("Best Western <reservierung@bestwestern.de>", "Buchung", bestWesternHtml()); } },
        { QStringLiteral("premier-inn"), QStringLiteral("premier-inn.js"), QStringLiteral("main"),
            [] { return htmlMail("Premier Inn <noreply@premierinn.com>", "Your booking", premierInnHtml()); } },
        { QStringLiteral("simplebooking"), QStringLiteral("simplebooking.js"), QStringLiteral("parseHtml"),
            [] { return htmlMail("Villa Rosa <booking@simplebooking.it>", "Booking", simpleBookingHtml()); } },
        { QStringLiteral("caesar-data"), QStringLiteral("caesar-data.js"), QStringLiteral("parseConfirmationEmail"),
            [] { return caesarDataMail(); } },
    };
}

// Static like fixtures(), so the groups of the other files don't clash with it at link time.
static const ScriptFixtureGroup group(&fixtures);
