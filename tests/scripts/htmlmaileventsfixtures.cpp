// HTML mails, written by hand: registrations, appointments and tickets of event organisers.

#include "htmlmails.h"
#include "scriptfixture.h"

using namespace Orvane::Test;

// Building this list makes no mails, the lambdas do. Only the sro entry has a barcode image, since
// its mail comes from relatedMail().
static std::vector<ScriptFixture> fixtures()
{
    return {
        { QStringLiteral("indico registration"), QStringLiteral("indico.js"), QStringLiteral("parseRegistration"),
            [] {
                // The subject has a bracketed prefix before "Registration confirmed for".
                return htmlMail("Indico <indico-noreply@events.example.org>",
                    "[Indico] Registration confirmed for Workshop on Rails", indicoHtml());
            } },
        { QStringLiteral("indico modified"), QStringLiteral("indico.js"), QStringLiteral("parseRegistration"),
            [] {
                // Same body as the entry above, so the two differ only in the subject, here
                // without the prefix and with "modified".
                return htmlMail("Indico <indico-noreply@events.example.org>",
                    "Registration modified for Workshop on Rails", indicoHtml());
            } },
        { QStringLiteral("terminland"), QStringLiteral("terminland.js"), QStringLiteral("main"),
            [] { return htmlMail("Terminland <noreply@terminland.de>", "Terminbestaetigung", terminlandHtml()); } },
        { QStringLiteral("drk-blutspendedienst"), QStringLiteral("drk-blutspendedienst.js"),
            QStringLiteral("parseReservation"),
            [] { return htmlMail("DRK-Blutspendedienst <termine@blutspendedienst.com>", "Ihr Termin", drkHtml()); } },
        { QStringLiteral("sro"), QStringLiteral("sro.js"), QStringLiteral("parseTicket"), [] { return sroMail(); } },
    };
}

// Takes the function pointer at program start, before main() runs.
static const ScriptFixtureGroup group(&fixtures);
