// Sender: the seller's German mail domain, ticketmaster.de.
function parsePdfTicket(pdf, node)
{
    const tokens = node.findChildNodes({ mimeType: "text/plain", match: "^.{6,20}$", scope: "Descendants" });
    let result = [];
    for (let i = 0; i < pdf.pages.length; ++i) {
        const text = pdf.pages[i].textInRect(0.125, 0, 0.9, 0.5);
        const order = text.match(/Auftragsnummer: *(\S+)/);
        if (!order) {
            continue;
        }
        let res = JsonLd.newEventReservation();
        res.reservationNumber = order[1];
        res.underName.name = text.match(/K(?:ä|ae)ufer: *(.*)\n/)[1].trim();
        res.reservationFor.organizer = JsonLd.newObject("Organization");
        res.reservationFor.organizer.name = text.match(/Veranstalter: *(.*)\n/)[1].trim();
        res.reservationFor.name = text.match(/Veranstaltung: *(.*)\n/)[1].trim();
        res.reservationFor.location.name = text.match(/Ort: *(.*)\n/)[1].trim();
        res.reservationFor.startDate
            = JsonLd.toDateTime(text.match(/Beginn: *(.*)\n/)[1].trim(), "dd. MMM yyyy, hh:mm", "de");
        const door = text.match(/Einlass: *(.*)\n/);
        if (door) {
            res.reservationFor.doorTime = JsonLd.toDateTime(door[1].trim(), "dd. MMM yyyy, hh:mm", "de");
        }
        if (tokens.length) {
            res.reservedTicket.ticketToken = "qrCode:" + tokens[0].content;
        }
        result.push(res);
    }
    return result;
}
