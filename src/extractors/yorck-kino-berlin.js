// The left sidebar names the cinema and its address on its 7th to 9th lines; the main column holds date,
// title, hall, row and seat.
function parsePdfTicket(pdf, node, triggerNode)
{
    const page = pdf.pages[triggerNode.location];
    const sidebar = page.textInRect(0, 0, 0.25, 1)
                        .split("\n")
                        .map(function(l) { return l.trim(); })
                        .filter(function(l) { return l.length > 0; });
    const main = page.textInRect(0.25, 0, 1, 1);
    let res = JsonLd.newEventReservation();
    res.reservationFor.location.name = sidebar[6];
    res.reservationFor.location.address.streetAddress = sidebar[7];
    const city = sidebar[8].match(/(\d{5}) +(.*)/);
    res.reservationFor.location.address.postalCode = city[1];
    res.reservationFor.location.address.addressLocality = city[2];
    res.reservationFor.location.address.addressCountry = "DE";
    const date = main.match(/(\d\d\.\d\d\.\d{4}),? *(\d\d:\d\d)(?: Uhr)?\n *(\S.*)\n/);
    res.reservationFor.startDate = JsonLd.toDateTime(date[1] + " " + date[2], "dd.MM.yyyy hh:mm", "de");
    res.reservationFor.name = date[3].trim();
    const seat = main.match(/(Saal \S+).*\n.*Reihe:? *(\S+) *Platz:? *(\S+)/);
    res.reservedTicket.ticketedSeat.seatSection = seat[1];
    res.reservedTicket.ticketedSeat.seatRow = seat[2];
    res.reservedTicket.ticketedSeat.seatNumber = seat[3];
    res.reservedTicket.ticketToken = "qrCode:" + triggerNode.content;
    res.reservationNumber = triggerNode.content;
    return res;
}
