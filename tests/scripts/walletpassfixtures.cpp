// Wallet passes of events, stays, rental cars and local transport, each through the pass processor and
// the vendor's script.

#include "scriptfixture.h"

#include "support/pkpassbuilder.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// A pass.json built group by group; the vendor is told by the pass type identifier alone.
class Pass
{
public:
    // The style is both the argument for the base JSON and the key under which build() puts the
    // fields. The identifier is inserted after the base is made, so it replaces any that
    // pkPassJson() wrote. It is read as Latin-1, as are the keys, so only labels and values can
    // hold other characters.
    explicit Pass(const char *passTypeIdentifier, const char *style = "eventTicket")
        : m_style(QString::fromLatin1(style))
        , m_json(pkPassJson(m_style))
    {
        m_json.insert(QStringLiteral("passTypeIdentifier"), QString::fromLatin1(passTypeIdentifier));
    }

    // Appends one field to a group and returns the pass for chaining. Fields are kept in call
    // order, and a key used twice gives two entries, unlike set(), where the later value wins.
    Pass &field(const char *group, const char *key, const QString &label, const QJsonValue &value)
    {
        // value() returns a copy, so the extended array has to be inserted again below or the new
        // field is lost. For a group that does not exist yet, toArray() gives an empty array, so
        // the first field creates the group.
        auto fields = m_content.value(QLatin1String(group)).toArray();
        fields.push_back(pkPassField(QString::fromLatin1(key), label, value));
        m_content.insert(QLatin1String(group), fields);
        return *this;
    }
    Pass &primary(const char *key, const QString &label, const QJsonValue &value)
    {
        return field("primaryFields", key, label, value);
    }
    Pass &secondary(const char *key, const QString &label, const QJsonValue &value)
    {
        return field("secondaryFields", key, label, value);
    }
    Pass &auxiliary(const char *key, const QString &label, const QJsonValue &value)
    {
        return field("auxiliaryFields", key, label, value);
    }
    Pass &back(const char *key, const QString &label, const QJsonValue &value)
    {
        return field("backFields", key, label, value);
    }
    // Writes a key at the top level of pass.json, beside the style object and not inside it. A
    // second call with the same key replaces the value.
    Pass &set(const char *key, const QJsonValue &value)
    {
        m_json.insert(QLatin1String(key), value);
        return *this;
    }
    // The transit type goes into the style object next to the field groups, not to the top level,
    // which is why this does not go through set().
    Pass &transit(const char *transitType)
    {
        m_content.insert(QStringLiteral("transitType"), QString::fromLatin1(transitType));
        return *this;
    }
    // Adds a place to the locations array; repeated calls accumulate. Without a text the
    // relevantText key is left out entirely, so a script sees a missing key and not an empty
    // string.
    Pass &location(double latitude, double longitude, const QString &relevantText = {})
    {
        QJsonObject loc { { QStringLiteral("latitude"), latitude }, { QStringLiteral("longitude"), longitude } };
        if (!relevantText.isEmpty()) {
            loc.insert(QStringLiteral("relevantText"), relevantText);
        }
        auto locations = m_json.value(QLatin1String("locations")).toArray();
        locations.push_back(loc);
        return set("locations", locations);
    }
    // Writes a barcode array with exactly one entry, so a second call replaces the first code
    // where location() would add to the list.
    Pass &qrCode(const QString &message)
    {
        return set("barcodes", QJsonArray { pkPassBarcode(QStringLiteral("QR"), message) });
    }

    // Joins the two halves of the pass: the collected fields are put under the style's name in a
    // copy of the top-level JSON. The insert replaces whatever is already under that key,
    // including content from pkPassJson() or set(). The members stay unchanged, so a pass can be
    // extended and built again.
    QByteArray build() const
    {
        auto json = m_json;
        json.insert(m_style, m_content);
        return buildPkPass(json);
    }

private:
    // Has to stay declared before m_json: members are initialised in declaration order, and the
    // initialiser of m_json reads this one.
    QString m_style;
    QJsonObject m_json;
    // The field groups and the transit type, kept apart from m_json until build() joins them.
    QJsonObject m_content;
};

// Everything but the seats is fixed. The temporary pass lives until the end of the full
// expression, so the chain of references is valid up to build(), which returns its bytes by value.
QByteArray kinoheld(const QString &seats)
{
    return Pass("pass.de.kinoheld.ticket")
        .set("relevantDate", QStringLiteral("2026-06-12T20:15:00+02:00"))
        .location(51.3397, 12.3731, QStringLiteral("Viel Spaß im Kino!"))
        .qrCode(QStringLiteral("KH47110815"))
        .primary("title", QStringLiteral("Film"), QStringLiteral("Das Beispiel"))
        .secondary("cinema-address", QStringLiteral("Kino am Ring"), QStringLiteral("Ring 5, 04109 Leipzig"))
        .secondary("seat-numbers", QStringLiteral("Plätze"), seats)
        .auxiliary("seat-cat", QStringLiteral("Kategorie"), QStringLiteral("Loge"))
        .back("movieinfo", QStringLiteral("Zum Film"), QStringLiteral("Drama, 118 Minuten, FSK 12"))
        .back("ticketnumbers", QStringLiteral("Ticketnummern"), QStringLiteral("4711-0815"))
        .back("order-page", QStringLiteral("Bestellung"), QStringLiteral("https://www.kinoheld.de/order/4711-0815"))
        .build();
}

// The text before the slash is the row: "5/12; 5/13" is two seats in row 5, while "5/12; 6/1"
// needs both rows named. The two cases differ in nothing else, so a difference between their
// results comes from the seats.
std::vector<ScriptFixture> kinoheldFixtures()
{
    return {
        { QStringLiteral("kinoheld seats in one row"), QStringLiteral("kinoheld.js"), QStringLiteral("main"),
            [] { return kinoheld(QStringLiteral("5/12; 5/13")); } },
        { QStringLiteral("kinoheld seats in two rows"), QStringLiteral("kinoheld.js"), QStringLiteral("main"),
            [] { return kinoheld(QStringLiteral("5/12; 6/1")); } },
        // the same fields under the pass type of another vendor stay as the processor reads them
        { QStringLiteral("kinoheld fields of another vendor"), QStringLiteral("kinoheld.js"), QStringLiteral("main"),
            [] {
                return Pass("pass.org.example.cinema")
                    .set("relevantDate", QStringLiteral("2026-06-12T20:15:00+02:00"))
                    .secondary("cinema-address", QStringLiteral("Kino am Ring"), QStringLiteral("Ring 5"))
                    .secondary("seat-numbers", QStringLiteral("Plätze"), QStringLiteral("5/12"))
                    .build();
            },
            false },
    };
}
// Passes the address of the list function on during static initialisation. Nothing refers to the
// object by name, and the function is local to this file, so a new list of cases needs such an
// object of its own; the lists below follow the same pattern.
const ScriptFixtureGroup kinoheldGroup(&kinoheldFixtures);

// An undefined door value or an empty name leaves out its field, so one builder covers passes with
// different sets of fields.
QByteArray pretix(
    const QJsonValue &doorsOpen, const QJsonValue &doorsClose, const QJsonValue &doorsAdmission, const QString &name)
{
    // The chain returns a reference to a temporary, and plain auto copies it into a local pass.
    // With auto & or const auto & the variable would refer to an object that is gone after this
    // statement.
    auto pass = Pass("pass.eu.pretix.tickets")
                    .set("relevantDate", QStringLiteral("2026-09-12T19:00:00+02:00"))
                    .primary("eventName", QStringLiteral("Event"), QStringLiteral("Example Conference 2026"))
                    .secondary("ticket", QStringLiteral("Ticket"), QStringLiteral("Full pass"))
                    .auxiliary("orderCode", QStringLiteral("Order"), QStringLiteral("ABC12"))
                    .back("website", QStringLiteral("Website"), QStringLiteral("https://conference.example.org/"));
    // Captures the pass by reference, so the fields land in the pass that is built below and not
    // in a copy.
    const auto door = [&pass](const char *key, const QJsonValue &value) {
        // Only an undefined value is skipped. A JSON null is a different type and would be added
        // as a field with the value null.
        if (!value.isUndefined()) {
            pass.auxiliary(key, QStringLiteral("Door"), value);
        }
    };
    // The door fields share the label "Door", so only the key tells them apart. They follow
    // orderCode in the auxiliary group, in the order of these calls.
    door("doorsOpen", doorsOpen);
    door("doorsClose", doorsClose);
    door("doorsAdmission", doorsAdmission);
    if (!name.isEmpty()) {
        pass.secondary("name", QStringLiteral("Attendee"), name);
    }
    return pass.build();
}

// The first case has German text: an opening with a time, a closing with a date alone and no
// admission. The second has ISO values for opening and admission, the latter without seconds, and
// no closing. Its empty braces become an empty name, so there is no attendee field.
std::vector<ScriptFixture> pretixFixtures()
{
    return {
        { QStringLiteral("pretix door times as text"), QStringLiteral("pretix.js"), QStringLiteral("parsePass"),
            [] {
                return pretix(QStringLiteral("12.09.2026 18:30"), QStringLiteral("13.09.2026"), QJsonValue::Undefined,
                    QStringLiteral("Erika Mustermann"));
            } },
        { QStringLiteral("pretix door times as dates without holder"), QStringLiteral("pretix.js"),
            QStringLiteral("parsePass"),
            [] {
                return pretix(QStringLiteral("2026-09-12T18:30:00+02:00"), QJsonValue::Undefined,
                    QStringLiteral("2026-09-12T18:00+02:00"), {});
            } },
    };
}
const ScriptFixtureGroup pretixGroup(&pretixFixtures);

// Only the start differs between callers, and it is passed on as text, so its zone marker reaches
// the pass exactly as written.
QByteArray bookingkit(const char *relevantDate)
{
    return Pass("pass.de.bookingkit.ticket")
        .set("relevantDate", QString::fromLatin1(relevantDate))
        .set("organizationName", QStringLiteral("Kanutouren am See"))
        .set("description", QStringLiteral("Sunset paddling on the lake"))
        .location(53.55, 10.0)
        .primary("event", QStringLiteral("Event"), QStringLiteral("Sunset Tour"))
        .secondary("event-ticket-type", QStringLiteral("Ticket"), QStringLiteral("Adult"))
        .build();
}

// Both starts show 19:30 on the clock but are two hours apart as moments: 19:30Z is 21:30 at
// +02:00, while 19:30+02:00 is 17:30 UTC. The pair therefore tells a script that keeps the clock
// time from one that converts it.
std::vector<ScriptFixture> bookingkitFixtures()
{
    return {
        { QStringLiteral("bookingkit start marked as UTC"), QStringLiteral("bookingkit.js"), QStringLiteral("main"),
            [] { return bookingkit("2026-07-04T19:30:00Z"); } },
        { QStringLiteral("bookingkit start with offset"), QStringLiteral("bookingkit.js"), QStringLiteral("main"),
            [] { return bookingkit("2026-07-04T19:30:00+02:00"); } },
    };
}
const ScriptFixtureGroup bookingkitGroup(&bookingkitFixtures);

// The museum's name and its street come from different places. The name is in the secondary field
// with the key "location", the street only inside the sentence of the relevant text in the
// top-level locations array, where a full stop follows the house number.
std::vector<ScriptFixture> gomusFixtures()
{
    return {
        { QStringLiteral("gomus museum visit"), QStringLiteral("gomus.js"), QStringLiteral("parsePass"),
            [] {
                return Pass("pass.de.gomus.ticket")
                    .set("relevantDate", QStringLiteral("2026-05-20T11:00:00+02:00"))
                    .set("description", QStringLiteral("Zeitfensterticket regulär"))
                    .location(52.5212, 13.3966, QStringLiteral("Ihr Besuch im Museum in Am Kupfergraben 5."))
                    .primary("event-name", QStringLiteral("Ausstellung"), QStringLiteral("Antike Welten"))
                    .secondary("location", QStringLiteral("Ort"), QStringLiteral("Pergamonmuseum"))
                    .build();
            } },
    };
}
const ScriptFixtureGroup gomusGroup(&gomusFixtures);

// The whole address is one field on the back with line breaks between its parts: the venue's name,
// then the street, then postcode and city. No other field names the venue, and the pass has no
// coordinates.
std::vector<ScriptFixture> ticketioFixtures()
{
    return {
        { QStringLiteral("ticketio address lines"), QStringLiteral("ticketio.js"), QStringLiteral("parsePass"),
            [] {
                return Pass("pass.io.ticket.event")
                    .set("relevantDate", QStringLiteral("2026-11-07T20:00:00+01:00"))
                    .primary("eventtitle", QStringLiteral("Event"), QStringLiteral("Jazz im Keller"))
                    .back("address", QStringLiteral("Adresse"),
                        QStringLiteral("Alte Feuerwache\nMelchiorstraße 3\n50670 Köln"))
                    .build();
            } },
    };
}
const ScriptFixtureGroup ticketioGroup(&ticketioFixtures);

// There is no relevantDate here; the start is given only by the primary field "when". The relevant
// text "Start point" holds no address either, so the venue's address is in the back field alone.
QByteArray regiondo(const QString &venue)
{
    return Pass("pass.com.regiondo.ticket")
        .location(48.1, 11.5, QStringLiteral("Start point"))
        .primary("when", QStringLiteral("When"), QStringLiteral("2026-07-18T10:30:00+02:00"))
        .secondary("buyer", QStringLiteral("Buyer"), QStringLiteral("Erika Mustermann"))
        .back("venue", QStringLiteral("Venue"), venue)
        .build();
}

// The venue is a single line in which only the country is set off by a comma. Street and postcode
// are divided by a space, so the house number runs up to the postcode: "8 80331" in the German
// case, "1 1010" in the Austrian one. The postcodes have five and four digits, so a pattern made
// for one does not match the other as a whole.
std::vector<ScriptFixture> regiondoFixtures()
{
    return {
        { QStringLiteral("regiondo venue in Germany"), QStringLiteral("regiondo.js"), QStringLiteral("parsePass"),
            [] { return regiondo(QStringLiteral("Marienplatz 8 80331 München BY, Deutschland")); } },
        { QStringLiteral("regiondo venue abroad"), QStringLiteral("regiondo.js"), QStringLiteral("parsePass"),
            [] { return regiondo(QStringLiteral("Kärntner Straße 1 1010 Wien W, Österreich")); } },
    };
}
const ScriptFixtureGroup regiondoGroup(&regiondoFixtures);

// The cinema's name appears twice, as the organisation and as the first line of Back8, with street
// and city on the lines after it. Row and seat share one text, "Reihe 7, Platz 14", while the hall
// has a field of its own.
std::vector<ScriptFixture> premiumkinoFixtures()
{
    return {
        { QStringLiteral("premiumkino new reservation"), QStringLiteral("premiumkino.js"),
            QStringLiteral("extractPass"),
            [] {
                return Pass("pass.de.premiumkino.ticket")
                    .set("relevantDate", QStringLiteral("2026-06-20T19:45:00+02:00"))
                    .set("organizationName", QStringLiteral("Lichtspiele Example"))
                    .location(50.9375, 6.9603)
                    .qrCode(QStringLiteral("PK-99887766"))
                    .primary("TicketTitle", QStringLiteral("Film"), QStringLiteral("Die Rückkehr"))
                    .secondary("Theatre", QStringLiteral("Saal"), QStringLiteral("Saal 3"))
                    .secondary("Seats", QStringLiteral("Plätze"), QStringLiteral("Reihe 7, Platz 14"))
                    .back("Back8", QStringLiteral("Kino"),
                        QStringLiteral("Lichtspiele Example\nKinostraße 1\n50667 Köln"))
                    .build();
            } },
    };
}
const ScriptFixtureGroup premiumkinoGroup(&premiumkinoFixtures);

// Day and hours are in different places. The relevantDate gives 20 August at midnight, and the
// slot from 10:00 to 12:30 is only in the text of the primary field. A result that starts at 00:00
// has therefore missed the slot. The label of that field, "Erwachsene", is the kind of ticket and
// not the name of the event.
std::vector<ScriptFixture> spiritecFixtures()
{
    return {
        { QStringLiteral("spiritec time slot"), QStringLiteral("spiritec.js"), QStringLiteral("extractPass"),
            [] {
                return Pass("pass.de.spiritec.ticket")
                    .set("relevantDate", QStringLiteral("2026-08-20T00:00:00+02:00"))
                    .primary("event", QStringLiteral("Erwachsene"), QStringLiteral("Zeitfenster 10:00-12:30"))
                    .secondary(
                        "loc", QStringLiteral("Ort"), QStringLiteral("Schloss Beispiel\nSchlossallee 1\n14469 Potsdam"))
                    .back("back_ticketOwner", QStringLiteral("Inhaber"), QStringLiteral("Erika Mustermann"))
                    .build();
            } },
    };
}
const ScriptFixtureGroup spiritecGroup(&spiritecFixtures);

// The header group has no shorthand in Pass, so its entry goes through field() directly. The
// validity is in two auxiliary fields with full ISO times, from 00:00 on 1 July to 23:59 on 8
// July, and there is no relevantDate to fall back on.
std::vector<ScriptFixture> feratelCardFixtures()
{
    return {
        // the header repeats a key of the secondary fields: the card's kind, not its holder
        { QStringLiteral("feratel guest card"), QStringLiteral("feratel-card.js"), QStringLiteral("parseReservation"),
            [] {
                return Pass("pass.com.feratel.card")
                    .field("headerFields", "cardName", QStringLiteral("Karte"), QStringLiteral("Gästekarte"))
                    .secondary("cardName", QStringLiteral("Gast"), QStringLiteral("Max Mustermann"))
                    .secondary("ausgabestelleName", QStringLiteral("Ausgabestelle"),
                        QStringLiteral("Tourismusverband Beispieltal"))
                    .auxiliary(
                        "cardValidFrom", QStringLiteral("Gültig ab"), QStringLiteral("2026-07-01T00:00:00+02:00"))
                    .auxiliary("cardValidTo", QStringLiteral("Gültig bis"), QStringLiteral("2026-07-08T23:59:00+02:00"))
                    .back("web", QStringLiteral("Web"), QStringLiteral("https://www.beispieltal.example/card"))
                    .build();
            } },
    };
}
const ScriptFixtureGroup feratelCardGroup(&feratelCardFixtures);

// The date field already carries a time, 08:00, that agrees with the start of the range "08:00 -
// 9:30". The end is found only in the range, and its hour has one digit, so a pattern that insists
// on two digits would miss it.
std::vector<ScriptFixture> baederSuiteFixtures()
{
    return {
        { QStringLiteral("baeder-suite day ticket"), QStringLiteral("baeder-suite.js"),
            QStringLiteral("parseReservation"),
            [] {
                return Pass("pass.de.baeder-suite.ticket")
                    .primary("valid-locations", QStringLiteral("Gültig in"), QStringLiteral("Stadtbad Mitte"))
                    .secondary("valid-date", QStringLiteral("Datum"), QStringLiteral("2026-06-01T08:00:00+02:00"))
                    .secondary("valid-time-range", QStringLiteral("Zeit"), QStringLiteral("08:00 - 9:30"))
                    .auxiliary("title", QStringLiteral("Ticket"), QStringLiteral("Tageskarte Erwachsene"))
                    .back("customer_name", QStringLiteral("Kunde"), QStringLiteral("Max Mustermann"))
                    .back("website", QStringLiteral("Web"), QStringLiteral("https://baeder.example.org/"))
                    .build();
            } },
    };
}
const ScriptFixtureGroup baederSuiteGroup(&baederSuiteFixtures);

// Both ends of the parking time are German dates without a clock time, and the pass has no
// relevantDate that could add one. The address takes three lines, with the country on the last.
std::vector<ScriptFixture> easyairportparkingPkpassFixtures()
{
    return {
        { QStringLiteral("easyairportparking parking time"), QStringLiteral("easyairportparking-pkpass.js"),
            QStringLiteral("main"),
            [] {
                return Pass("pass.de.easy-airportparking.booking")
                    .primary("logo_text", QStringLiteral("Parkplatz"), QStringLiteral("Parkhaus P7 Beispiel"))
                    .secondary("reservation_time_from", QStringLiteral("Von"), QStringLiteral("01.06.2026"))
                    .secondary("reservation_time_till", QStringLiteral("Bis"), QStringLiteral("08.06.2026"))
                    .back("adsress", QStringLiteral("Adresse"),
                        QStringLiteral("Flughafenstraße 10\n70629 Stuttgart\nDeutschland"))
                    .build();
            } },
    };
}
const ScriptFixtureGroup easyairportparkingPkpassGroup(&easyairportparkingPkpassFixtures);

// The stay is spread over several fields: "01.06.26 - 03.06.26" gives the days with two-digit
// years, and the times, 15:00 and 12:00, are in the reservation text on the back. The relevantDate
// covers the arrival only. The contact field puts name, street, city, mail and phone on separate
// lines, and the booking link is wrapped in an HTML anchor, so the address has to be taken from
// its href.
std::vector<ScriptFixture> motelOneFixtures()
{
    return {
        { QStringLiteral("motel-one stay"), QStringLiteral("motel-one.js"), QStringLiteral("extractPkPass"),
            [] {
                return Pass("pass.com.motel-one.booking", "generic")
                    .set("relevantDate", QStringLiteral("2026-06-01T15:00:00+02:00"))
                    .primary("hotel-name", QStringLiteral("Hotel"), QStringLiteral("Motel One Leipzig-Post"))
                    .secondary("booking-nr", QStringLiteral("Buchung"), QStringLiteral("M1-123456"))
                    .secondary("booking-date", QStringLiteral("Aufenthalt"), QStringLiteral("01.06.26 - 03.06.26"))
                    .back("back_reservation", QStringLiteral("Reservierung"),
                        QStringLiteral("Check-in: ab 15:00 Uhr\nCheck-out: bis 12:00 Uhr"))
                    .back("back_hotel_contact", QStringLiteral("Kontakt"),
                        QStringLiteral("Motel One Leipzig-Post\nBrühl 20\n04109 Leipzig\n"
                                       "E-Mail: leipzig-post@motel-one.example\nTel.: +49 341 1234567"))
                    .back("back_booking_link", QStringLiteral("Buchung ändern"),
                        QStringLiteral("<a href=\"https://www.motel-one.com/de/buchung/?id=M1-123456\">Ändern</a>"))
                    .build();
            } },
        // a generic pass of another vendor gives no reservation at all
        { QStringLiteral("motel-one fields of another vendor"), QStringLiteral("motel-one.js"),
            QStringLiteral("extractPkPass"),
            [] {
                return Pass("pass.org.example.hotel", "generic")
                    .set("relevantDate", QStringLiteral("2026-06-01T15:00:00+02:00"))
                    .secondary("booking-nr", QStringLiteral("Buchung"), QStringLiteral("M1-123456"))
                    .build();
            },
            false },
    };
}
const ScriptFixtureGroup motelOneGroup(&motelOneFixtures);

// With @p pickupInfo the desk has its own field and the address ends with a phone line. Without it
// there is no such field, the first line of the address is the only name, and the last line gives
// opening hours, which belong neither to the address nor to a phone number.
QByteArray sunnycars(bool pickupInfo)
{
    // The rental period is in the top-level dates alone: it starts with relevantDate, 3 August at
    // 14:00, and ends with expirationDate, 17 August at 10:00. No field repeats either of them.
    auto pass = Pass("pass.com.sunnycars.voucher", "generic")
                    .set("serialNumber", QStringLiteral("SC-2026-778899"))
                    .set("relevantDate", QStringLiteral("2026-08-03T14:00:00+02:00"))
                    .set("expirationDate", QStringLiteral("2026-08-17T10:00:00+02:00"))
                    .location(39.5517, 2.7388)
                    .primary("driver-name", QStringLiteral("Driver"), QStringLiteral("Max Mustermann"))
                    .secondary("vehicle-group-detail", QStringLiteral("Car"), QStringLiteral("VW Golf or similar"));
    // The calls change the local pass in place, so the references they return can be dropped.
    if (pickupInfo) {
        pass.back("pickup-address", QStringLiteral("Pick-up"),
                QStringLiteral("Example Rent\nAeropuerto de Palma, Terminal A\n07611 Palma\nTel: +34 971 000000"))
            .back("pickup-info", QStringLiteral("Desk"), QStringLiteral("Example Rent desk in the arrivals hall"));
    } else {
        pass.back("pickup-address", QStringLiteral("Pick-up"),
            QStringLiteral("Example Rent\nCarrer de l'Aeroport 1\n07611 Palma\nOpen 8:00-22:00"));
    }
    return pass.build();
}

std::vector<ScriptFixture> sunnycarsFixtures()
{
    return {
        { QStringLiteral("sunnycars desk named"), QStringLiteral("sunnycars.js"), QStringLiteral("main"),
            [] { return sunnycars(true); } },
        { QStringLiteral("sunnycars desk from the address"), QStringLiteral("sunnycars.js"), QStringLiteral("main"),
            [] { return sunnycars(false); } },
    };
}
const ScriptFixtureGroup sunnycarsGroup(&sunnycarsFixtures);

// The dash in "14.08.2026 - 15:00 Uhr" joins a day to its time and is no range, unlike the one in
// the motel-one dates. Arrival and departure each have a field of this form, and there is no
// relevantDate. The address is one line, with a comma between street and postcode.
std::vector<ScriptFixture> onepagebookingFixtures()
{
    return {
        { QStringLiteral("onepagebooking stay"), QStringLiteral("onepagebooking.js"), QStringLiteral("parsePkPass"),
            [] {
                return Pass("pass.com.onepagebooking.booking", "generic")
                    .set("organizationName", QStringLiteral("Hotel am Beispielsee"))
                    .location(47.7, 9.2)
                    .primary("bookId", QStringLiteral("Buchung"), QStringLiteral("OPB-4242"))
                    .secondary("guestname", QStringLiteral("Gast"), QStringLiteral("Erika Mustermann"))
                    .auxiliary("BGcheckin", QStringLiteral("Anreise"), QStringLiteral("14.08.2026 - 15:00 Uhr"))
                    .auxiliary("BGcheckout", QStringLiteral("Abreise"), QStringLiteral("16.08.2026 - 11:00 Uhr"))
                    .back("address", QStringLiteral("Adresse"), QStringLiteral("Seestraße 1, 88709 Meersburg"))
                    .back("phone", QStringLiteral("Telefon"), QStringLiteral("+49 7532 000000"))
                    .build();
            } },
    };
}
const ScriptFixtureGroup onepagebookingGroup(&onepagebookingFixtures);

// Block and row are on the front in both variants, and only the seat moves. The pass has no
// primary field: the event's name is in logoText. Venue and address share KEY_LOCATION, with the
// name on the first line and the rest after the line break.
QByteArray eventim(bool seatOnFront)
{
    auto pass = Pass("pass.de.eventim.ticket")
                    .set("relevantDate", QStringLiteral("2026-10-03T20:00:00+02:00"))
                    .set("logoText", QStringLiteral("Example Band - Live 2026"))
                    .secondary("KEY_LOCATION", QStringLiteral("Venue"),
                        QStringLiteral("Example Arena\nArenastraße 1, 12345 Musterstadt"))
                    .auxiliary("KEY_AUX_SEAT_2", QStringLiteral("Block"), QStringLiteral("B"))
                    .auxiliary("KEY_AUX_SEAT_3", QStringLiteral("Reihe"), QStringLiteral("12"));
    // On the front the value is the bare number "7" under its label; on the back it is "Platz 7",
    // so the word has to be removed for both variants to give the same seat.
    if (seatOnFront) {
        pass.auxiliary("KEY_AUX_SEAT_4", QStringLiteral("Platz"), QStringLiteral("7"));
    } else {
        pass.back("KEY_BACK_SEATLINE", QStringLiteral("Platz"), QStringLiteral("Platz 7"));
    }
    return pass.build();
}

std::vector<ScriptFixture> eventimFixtures()
{
    return {
        { QStringLiteral("eventim seat on the front"), QStringLiteral("eventim.js"), QStringLiteral("parsePkPass"),
            [] { return eventim(true); } },
        { QStringLiteral("eventim seat on the back"), QStringLiteral("eventim.js"), QStringLiteral("parsePkPass"),
            [] { return eventim(false); } },
    };
}
const ScriptFixtureGroup eventimGroup(&eventimFixtures);

// The stations are given as codes only, with no names or coordinates beside them. The travel date
// has no time, and 15/06/2026 can only be read with the day first, since there is no month 15.
QByteArray stanstedExpress(const char *to)
{
    return Pass("pass.com.stanstedexpress.ticket", "boardingPass")
        .transit("PKTransitTypeTrain")
        .qrCode(QStringLiteral("SX1234567"))
        .primary("from", QStringLiteral("From"), QStringLiteral("SSD"))
        .primary("to", QStringLiteral("To"), QString::fromLatin1(to))
        .secondary("travelDate", QStringLiteral("Date"), QStringLiteral("15/06/2026"))
        .build();
}

// The departure is SSD in both cases and only the destination changes. The unknown CBG does not
// carry the trailing false of the cases without a script result, so a code the script cannot
// resolve still has to leave it with a result.
std::vector<ScriptFixture> stanstedExpressFixtures()
{
    return {
        { QStringLiteral("stansted-express known stations"), QStringLiteral("stansted-express.js"),
            QStringLiteral("parsePkPass"), [] { return stanstedExpress("LST"); } },
        { QStringLiteral("stansted-express unknown station"), QStringLiteral("stansted-express.js"),
            QStringLiteral("parsePkPass"), [] { return stanstedExpress("CBG"); } },
    };
}
const ScriptFixtureGroup stanstedExpressGroup(&stanstedExpressFixtures);

// In the primary fields the label is the city and the value is the time: Bratislava 10:30, Wien
// 11:45. A script that reads only values would lose the places. The full station names are in the
// back fields. The date "12.Jun" has no year, and the pass has no relevantDate to supply one.
std::vector<ScriptFixture> slovakLinesFixtures()
{
    return {
        { QStringLiteral("slovak-lines bus trip"), QStringLiteral("slovak-lines.js"), QStringLiteral("extractPass"),
            [] {
                return Pass("pass.sk.slovaklines.ticket", "boardingPass")
                    .transit("PKTransitTypeBus")
                    .location(48.1458, 17.1281)
                    .qrCode(QStringLiteral("SL-000123"))
                    .primary("origin", QStringLiteral("Bratislava"), QStringLiteral("10:30"))
                    .primary("destination", QStringLiteral("Wien"), QStringLiteral("11:45"))
                    .secondary("date", QStringLiteral("Datum"), QStringLiteral("12.Jun"))
                    .secondary("platform", QStringLiteral("Nástupište"), QStringLiteral("7"))
                    .auxiliary("tariff", QStringLiteral("Tarif"), QStringLiteral("Dospelý/12"))
                    .back("origin_long", QStringLiteral("Odchod"), QStringLiteral("AS Mlynské nivy"))
                    .back("destination_long", QStringLiteral("Príchod"), QStringLiteral("Wien Erdberg"))
                    .build();
            } },
    };
}
const ScriptFixtureGroup slovakLinesGroup(&slovakLinesFixtures);

} // namespace
