// no-q appointment mails: the calendar event gives the reservation, the mail adds its code and its address.

function extractMail(mail, node)
{
    const result = node.result;
    if (result.length === 0) {
        return [];
    }
    const res = result[0];
    const codes = node.findChildNodes({ mimeType: "text/plain", match: "^[0-9a-z-]{16,}$", scope: "Descendants" });
    if (codes.length > 0) {
        res.reservedTicket = JsonLd.newObject("Ticket");
        res.reservedTicket.ticketToken = "qrcode:" + codes[0].content;
    }
    const ev = res.reservationFor;
    if (ev.url) {
        const cancel = JsonLd.newObject("CancelAction");
        cancel.target = ev.url;
        res.potentialAction = [cancel];
    }
    if (ev.location && ev.location.name) {
        const items = ev.location.name.split(", ");
        if (items.length >= 4) {
            const address = JsonLd.newObject("PostalAddress");
            address.streetAddress = items[0];
            address.addressLocality = items[items.length - 3];
            address.postalCode = items[items.length - 2];
            address.addressCountry = items[items.length - 1];
            ev.location.address = address;
        }
        ev.location.name = ev.name;
    }
    if (ev.description) {
        const firstLine = ev.description.split("\n")[0];
        const colon = firstLine.indexOf(": ");
        if (colon >= 0) {
            ev.name = firstLine.substr(colon + 2);
        }
    }
    return res;
}
