/*
 * Supplies the fixed ticket names, each looked up by its English source text in one shared text
 * domain when called.
 */
#include "tickettexts.h"

#include "platform/zulingo/zulingostring.h"

using namespace Orvane;

static constexpr const char TextDomain[] = "orvane";

QString TicketTexts::upgrade()
{
    return zutrd(TextDomain, "Upgrade").toString();
}

QString TicketTexts::reservation()
{
    return zutrd(TextDomain, "Reservation").toString();
}

QString TicketTexts::ticket()
{
    return zutrd(TextDomain, "Ticket").toString();
}
