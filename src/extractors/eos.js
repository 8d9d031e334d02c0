// Tickets laid out in the EOSU standard of the EOS ticketing system: traveller, ticket name and validity
// in the layout's first rows, the stations of a ticket bound to a trip further down.

function rowText(layout, row)
{
    return layout.text(row, 0, 80, 1).trim();
}

function parseTicket(uic, node)
{
    const layout = uic.ticketLayout;
    let rows = 0;
    for (let field = layout.firstField; !field.isNull; field = field.next) {
        rows = Math.max(rows, field.row + field.height);
    }

    const ticket = JsonLd.newObject('Ticket');
    ticket.name = rowText(layout, 1);
    ticket.underName = JsonLd.newObject('Person');
    ticket.underName.name = rowText(layout, 0);
    const validity = rowText(layout, 3).match(/([\d\.: ]+)-([\d\.: ]+)/);
    ticket.validFrom = JsonLd.toDateTime(validity[1].trim(), 'dd.MM.yyyy hh:mm', 'de');
    ticket.validUntil = JsonLd.toDateTime(validity[2].trim(), 'dd.MM.yyyy hh:mm', 'de');
    ticket.ticketToken = 'aztecbin:' + ByteArray.toBase64(uic.rawData);
    if (rows <= 6) {
        return ticket;
    }

    const res = JsonLd.newTrainReservation();
    res.reservedTicket = ticket;
    res.underName = ticket.underName;
    res.reservationFor.departureStation.name = rowText(layout, 7);
    res.reservationFor.arrivalStation.name = rowText(layout, 8);
    res.reservationFor.departureTime = ticket.validFrom;
    return res;
}
