// Each ticket block, headed "Billet n° <number> (<index>/<count>)", holds the outward and the return trip.
function parsePdf(pdf)
{
    const text = pdf.text;
    const headerRx = /Billet n\u00b0 *(\d+) *\((\d+)\/(\d+)\)/g;
    let headers = [];
    let h;
    while ((h = headerRx.exec(text)) !== null) {
        headers.push({ number: h[1], index: h[2], count: h[3], start: h.index });
    }
    let result = [];
    for (let i = 0; i < headers.length; ++i) {
        const ticket = headers[i];
        const block = text.substring(ticket.start, i + 1 < headers.length ? headers[i + 1].start : text.length);
        const tripRx = /(?:Aller|Retour) *: *(\S.*?) +- +(\S.*?) +(\d\d\/\d\d\/\d{4} \d\d:\d\d)/g;
        let trip;
        while ((trip = tripRx.exec(block)) !== null) {
            let res = JsonLd.newBoatReservation();
            res.reservationFor.departureBoatTerminal.name = trip[1];
            res.reservationFor.arrivalBoatTerminal.name = trip[2];
            res.reservationFor.departureTime = JsonLd.toDateTime(trip[3], "dd/MM/yyyy hh:mm", "fr");
            res.reservedTicket.name = "Billet " + ticket.index + "/" + ticket.count;
            res.reservedTicket.ticketNumber = ticket.number;
            res.reservedTicket.ticketToken = "barcode128:" + ticket.number;
            result.push(res);
        }
    }
    return result;
}
