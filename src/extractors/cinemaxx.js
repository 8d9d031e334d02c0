// CinemaxX tickets: the calendar event of the show, with the booking code that the QR code at the entrance holds.

function extractEvent(event, node)
{
    const res = JsonLd.newEventReservation();
    const ev = node.result[0];
    delete ev.description;
    delete ev.url;
    res.reservationFor = ev;
    const desc = event.description;
    const code = desc.match(/Buchungscode: *(\d+)/);
    res.reservationNumber = code[1];
    res.reservedTicket.ticketToken = "qrCode:" + code[1];
    const rest = desc.substr(code.index + code[0].length).split("\n");
    const empty = rest.findIndex(function(line, i) { return i > 0 && line.trim() === ""; });
    if (empty >= 3) {
        if (!ev.location.address) {
            ev.location.address = JsonLd.newObject("PostalAddress");
        }
        ev.location.address.streetAddress = rest[empty - 2].trim();
        ev.location.address.addressLocality = rest[empty - 1].trim();
    }
    return res;
}
