// Scripts on UIC 918.3 barcodes and the ticket PDFs that carry them: deutschebahn, oebb, czechrailways, mav,
// eos, pkp and the other railways.

#include "uicfixtures.h"

#include "scriptfixture.h"

using namespace Orvane::Test;

// A RCT2 railcard: "BAHNCARD" in the title row, the card in the next row, the number at the foot.
static QByteArray bahnCard(const QByteArray &programName)
{
    // Each text is placed by row and column. The number is listed before the program name, so the
    // position and not the order of entries says where a text belongs.
    QList<LayoutText> texts = { { 0, 12, "BAHNCARD" }, { 14, 11, "7081411234567890" } };
    // An empty name adds no text at all instead of a blank one, so row 1 is missing while the
    // title, the number and the railway block stay the same.
    if (!programName.isEmpty()) {
        texts.push_back({ 1, 12, programName });
    }
    return uicMessage(
        "1080", { layoutRecord("RCT2", texts), bl0080({ { "028", "Erika#Mustermann" } }, "01052026", "30042027") });
}

// A domestic ticket whose railway block names both outbound stations, the travel day and, with @p withReturn,
// the return journey.
static QByteArray dbDomestic(bool withReturn)
{
    QList<BlSubBlock> subs = { { "001", "Flexpreis" }, { "009", "1-1-49" }, { "014", "S2" },
        { "015", "Frankfurt(Main)Hbf" }, { "016", "Berlin Hbf" }, { "023", "Erika Mustermann" },
        { "031", "15.05.2026" }, { "035", "5102" }, { "036", "11006" } };
    // The return mirrors the outbound pair: 017 repeats the station of 016, and 018 that of 015.
    // Its day, 17.05.2026, equals the second date given to bl0080, which is the same for a single
    // ticket.
    if (withReturn) {
        subs.push_back({ "017", "Berlin Hbf" });
        subs.push_back({ "018", "Frankfurt(Main)Hbf" });
        subs.push_back({ "032", "17.05.2026" });
    }
    return uicMessage("1080", { bl0080(subs, "15052026", "17052026") });
}

// The escaped bytes are the UTF-8 form of ü. The second escape ends before the "l" only because
// that is no hex digit; a letter from a to f there would be read as part of it.
static QByteArray regioBus(const QByteArray &name, const QByteArray &validFrom)
{
    return uicMessage("2080",
        { layoutRecord("PLAI",
            { { 0, 0, name }, { 1, 0, "Erster G\xc3\xbcltigkeitstag: " + validFrom },
                { 2, 0, "Name Fahrtberechtigter: Erika Mustermann" } }) });
}

// The holder's name is split over rows 1 and 2 at column 52, and row 1 also has the card number at
// column 1, so row 1 has to be read by column.
static QByteArray oebbRailcard()
{
    return uicMessage("1181",
        { layoutRecord("RCT2",
            { { 0, 0, "VORTEILSCARD CLASSIC" }, { 1, 1, "1234567890123456" }, { 1, 52, "Max" },
                { 2, 52, "Muster" } }) });
}

// The stations are in the flexible record, while the train, RJX 662, is in the JSON of the
// railway's own record.
static QByteArray oebbTicket()
{
    return uicMessage("1181",
        { flexRecord(openTicket(8100002, 8100108, QStringLiteral("Wien Hbf"), QStringLiteral("Salzburg Hbf"))),
            uic9183Record("118199", 1, R"({"Z":"RJX 662","V":1})") });
}

// Both variants carry the holder in the 1154UT record, whose sub-blocks are simply joined. Only
// the reservation adds the flexible record with the two stations.
static QByteArray czechTicket(bool reservation)
{
    QList<QByteArray> records
        = { uic9183Record("1154UT", 1, uic9183UTSubBlock("KK", "K7Q2ZP") + uic9183UTSubBlock("KJ", "Jan Novak")) };
    if (reservation) {
        records.push_back(
            flexRecord(openTicket(5457076, 5400014, QStringLiteral("Praha hl.n."), QStringLiteral("Brno hl.n."))));
    }
    return uicMessage("1154", records, "CD4711");
}

// The stations are fixed; @p binding is the whole text at row 14, so a caller passes the German
// prefix too, as in "ZUGBINDUNG: 345 RJX".
static QByteArray mavTicket(const QByteArray &binding)
{
    return uicMessage("1155",
        { flexRecord(openTicket(5510017, 8101003, QStringLiteral("Budapest-Keleti"), QStringLiteral("Wien Hbf"))),
            layoutRecord("RCT2", { { 14, 1, binding } }) });
}

// The validity runs past midnight, from 08:00 on 15 May to 03:00 on the 16th. Without @p stations,
// rows 7 and 8 are absent, not blank.
static QByteArray eosTicket(bool stations)
{
    QList<LayoutText> texts
        = { { 0, 0, "Anna Schmidt" }, { 1, 0, "Tageskarte Netz" }, { 3, 0, "15.05.2026 08:00 - 16.05.2026 03:00" } };
    if (stations) {
        texts.push_back({ 7, 0, "Erfurt Hbf" });
        texts.push_back({ 8, 0, "Weimar" });
    }
    return uicMessage("9901", { layoutRecord("EOSU", texts) });
}

// Every text is at column 0, so the row alone gives it a meaning: "15.05" appears in rows 11 and
// 15, once with 08:15 and once with 11:02. The angle-bracket sequences are literal text in the
// barcode.
static QByteArray pkpTicket()
{
    const QList<LayoutText> texts = { { 2, 0, "Bilet normalny IC <4><6>d<8>" }, { 10, 0, "08:15" }, { 11, 0, "15.05" },
        { 12, 0, "5100069" }, { 13, 0, "5100028" }, { 14, 0, "11:02" }, { 15, 0, "15.05" }, { 16, 0, "2" },
        { 18, 0, "IC 5304" }, { 23, 0, "45 <16>rodek" }, { 31, 0, "PL5XK12" }, { 41, 0, "Warszawa Centralna" },
        { 42, 0, "Krakow Glowny" } };
    return uicMessage("0004", { layoutRecord("RCT2", texts) });
}

// An entry names the case, the script, its entry function and a lambda that builds the barcode
// image when called. The trailing false marks a case where the script gives no result.
static std::vector<ScriptFixture> fixtures()
{
    const auto db = QStringLiteral("deutschebahn.js");
    const auto uicEntry = QStringLiteral("parseUic9183");
    return {
        { QStringLiteral("db bahncard"), db, uicEntry, [] { return aztecPng(bahnCard("BahnCard 50 (2. Klasse)")); } },
        // the railcard without its program name gives nothing: the processor's ticket stands
        { QStringLiteral("db bahncard without program name"), db, uicEntry, [] { return aztecPng(bahnCard({})); },
            false },
        { QStringLiteral("db domestic single"), db, uicEntry, [] { return aztecPng(dbDomestic(false)); } },
        { QStringLiteral("db domestic with return"), db, uicEntry, [] { return aztecPng(dbDomestic(true)); } },

        { QStringLiteral("db regio bus deutschland-ticket"), db, QStringLiteral("parseDBRegioBusUic"),
            [] { return aztecPng(regioBus("Deutschland-Ticket", "01.05.2026")); } },
        { QStringLiteral("db regio bus day ticket"), db, QStringLiteral("parseDBRegioBusUic"),
            [] { return aztecPng(regioBus("Tagesticket Landkreis", "31.01.2026")); } },

        { QStringLiteral("oebb vorteilscard"), QStringLiteral("oebb.js"), QStringLiteral("parseTicket"),
            [] { return aztecPng(oebbRailcard()); } },
        { QStringLiteral("oebb train number from the railway block"), QStringLiteral("oebb.js"),
            QStringLiteral("parseTicket"), [] { return aztecPng(oebbTicket()); } },

        { QStringLiteral("czechrailways reservation"), QStringLiteral("czechrailways.js"),
            QStringLiteral("parseUicTicket"), [] { return aztecPng(czechTicket(true)); } },
        { QStringLiteral("czechrailways ticket"), QStringLiteral("czechrailways.js"), QStringLiteral("parseUicTicket"),
            [] { return aztecPng(czechTicket(false)); } },

        { QStringLiteral("mav train binding with category"), QStringLiteral("mav.js"),
            QStringLiteral("parseInternationalUic9183"), [] { return aztecPng(mavTicket("ZUGBINDUNG: 345 RJX")); } },
        { QStringLiteral("mav train binding category null"), QStringLiteral("mav.js"),
            QStringLiteral("parseInternationalUic9183"), [] { return aztecPng(mavTicket("ZUGBINDUNG: 345 null")); } },

        { QStringLiteral("eos ticket alone"), QStringLiteral("eos.js"), QStringLiteral("parseTicket"),
            [] { return aztecPng(eosTicket(false)); } },
        { QStringLiteral("eos ticket with stations"), QStringLiteral("eos.js"), QStringLiteral("parseTicket"),
            [] { return aztecPng(eosTicket(true)); } },

        { QStringLiteral("pkp fixed layout"), QStringLiteral("pkp.js"), QStringLiteral("parseBarcode"),
            [] { return aztecPng(pkpTicket()); } },
    };
}

// Hands over the address of fixtures() during static initialisation. Nothing else refers to that
// function, so the cases depend on this object.
static const ScriptFixtureGroup group(&fixtures);
