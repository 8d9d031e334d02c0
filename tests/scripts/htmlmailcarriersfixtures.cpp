// HTML mails, written by hand: train and flight bookings of carriers.

#include "htmlmails.h"
#include "scriptfixture.h"

using namespace Orvane::Test;

// Each entry gives a name, the script, the function in it and a lambda that builds the mail, so no
// mail is made until its lambda is called. The function and the group below are static, which lets
// several fixture files use the same two names in one program.
static std::vector<ScriptFixture> fixtures()
{
    // sncf.js appears four times: two mail layouts go through parseOuiEmail, while the TER and
    // OUIGO mails each have their own function.
    return {
        { QStringLiteral("korail two trips"), QStringLiteral("korail.js"), QStringLiteral("main"),
            [] { return htmlMail("Korail <ticket@letskorail.com>", "Ticket", korailHtml()); } },
        // not a ticket mail: the script looks for the booking year first and quietly gives nothing
        { QStringLiteral("korail newsletter"), QStringLiteral("korail.js"), QStringLiteral("main"),
            [] {
                // The same mail is a row in HtmlMailScriptTest, which also checks that no warning
                // is logged, so change both together. The false after the lambda goes with an
                // entry that gives no result.
                return htmlMail("Korail <news@letskorail.com>", "News",
                    "<html><body><table><tr><td>New timetable from June</td></tr></table></body></html>\n");
            },
            false },
        { QStringLiteral("eki-net with qr code"), QStringLiteral("eki-net.js"), QStringLiteral("parseReservation"),
            [] { return ekiNetMail(true); } },
        { QStringLiteral("eki-net without qr code"), QStringLiteral("eki-net.js"), QStringLiteral("parseReservation"),
            [] { return ekiNetMail(false); } },
        { QStringLiteral("acprail"), QStringLiteral("acprail.js"), QStringLiteral("main"),
            [] { return htmlMail("ACP Rail <bookings@acprail.com>", "Booking confirmation", acpRailHtml()); } },
        { QStringLiteral("aegean"), QStringLiteral("aegean.js"), QStringLiteral("parseHtmlConfirmation"),
            [] { return htmlMail("Aegean Airlines <noreply@aegeanair.com>", "Booking", aegeanHtml()); } },
        { QStringLiteral("sncf oui summary"), QStringLiteral("sncf.js"), QStringLiteral("parseOuiEmail"),
            [] { return htmlMail("OUI.sncf <noreply@oui.sncf>", "Votre voyage", sncfOuiSummaryHtml()); } },
        { QStringLiteral("sncf oui confirmation"), QStringLiteral("sncf.js"), QStringLiteral("parseOuiEmail"),
            [] { return htmlMail("OUI.sncf <confirmation@oui.sncf>", "Confirmation", sncfOuiConfirmationHtml()); } },
        { QStringLiteral("sncf ter"), QStringLiteral("sncf.js"), QStringLiteral("parseTerConfirmation"),
            [] { return htmlMail("TER <noreply@ter.sncf.com>", "Confirmation", sncfTerHtml()); } },
        { QStringLiteral("sncf ouigo"), QStringLiteral("sncf.js"), QStringLiteral("parseOuigoConfirmation"),
            [] { return htmlMail("OUIGO <noreply@ouigo.com>", "Confirmation", sncfOuigoHtml()); } },
    };
}

// Built during static initialisation; it gets the address of fixtures(), not its entries.
static const ScriptFixtureGroup group(&fixtures);
