/*
 * Picks the ticket class by version, then leaves the remaining checks to that class's constructor.
 */
#include "ssbticketreader.h"
#include "ssbv1ticket.h"
#include "ssbv2ticket.h"
#include "ssbv3ticket.h"

using namespace Orvane;

// Maps a ticket that refused its data to an invalid variant, so callers need only test the
// variant.
template <typename Ticket> static QVariant validTicket(const QByteArray &data)
{
    const Ticket ticket(data);
    return ticket.isValid() ? QVariant::fromValue(ticket) : QVariant();
}

QVariant SSBTicketReader::read(const QByteArray &data)
{
    if (data.isEmpty()) {
        return {};
    }
    switch (uint8_t(data[0]) >> 4) {
    case 1:
        return validTicket<SSBv1Ticket>(data);
    case 2:
        return validTicket<SSBv2Ticket>(data);
    case 3:
        return validTicket<SSBv3Ticket>(data);
    }
    return {};
}
