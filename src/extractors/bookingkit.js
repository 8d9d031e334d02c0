// Event tickets of the bookingkit booking system as wallet passes (pass type "pass.de.bookingkit.*").

function main(pass, node)
{
    var res = node.result[0];
    // passes of another style give no reservation of this kind to complete
    if (!res || res["@type"] !== "EventReservation") {
        return [];
    }
    // an event without name or date is left out of the pass's own reservation
    if (!res.reservationFor) {
        res.reservationFor = JsonLd.newObject("Event");
    }
    var event = res.reservationFor;
    var name = pass.field["event"];
    if (name) {
        event.name = name.value;
    }
    event.description = pass.description;
    // the pass names the organiser only, not the place of the event
    event.location = JsonLd.newObject("Place");
    event.location.name = pass.organizationName;

    var ticketType = pass.field["event-ticket-type"];
    if (ticketType) {
        if (!res.reservedTicket) {
            res.reservedTicket = JsonLd.newObject("Ticket");
        }
        res.reservedTicket.name = ticketType.value;
    }

    // the time shown is local although the pass marks it as UTC
    if (typeof event.startDate === "string" && event.startDate.endsWith("Z")) {
        event.startDate = event.startDate.substring(0, event.startDate.length - 1);
    }
    return res;
}

// The top of the ticket: name, one or two date-times, address, then ticket name and holder on the lines
// before the "##" line.
function parsePdf(pdf, node, triggerNode)
{
    const lines = pdf.pages[triggerNode.location]
                      .textInRect(0, 0, 0.9, 0.3)
                      .split("\n")
                      .map(function(l) { return l.trim(); })
                      .filter(function(l) { return l.length > 0; });
    let res = JsonLd.newEventReservation();
    res.reservationFor.name = lines[0];
    const dates = lines[1].match(/(\d\d\.\d\d\.\d{4} \d\d:\d\d)(?: *- *(\d\d\.\d\d\.\d{4} \d\d:\d\d))?/);
    res.reservationFor.startDate = JsonLd.toDateTime(dates[1], "dd.MM.yyyy hh:mm", "de");
    if (dates[2]) {
        res.reservationFor.endDate = JsonLd.toDateTime(dates[2], "dd.MM.yyyy hh:mm", "de");
    }
    const address = lines[2].split(",").map(function(s) { return s.trim(); });
    res.reservationFor.location.name = address[0];
    res.reservationFor.location.address.streetAddress = address[1];
    res.reservationFor.location.address.addressLocality = address.slice(2).join(", ");
    const end = lines.findIndex(function(l) { return l.startsWith("##"); });
    res.reservedTicket.name = lines[end - 2];
    res.underName.name = lines[end - 1];
    res.reservedTicket.ticketToken = "qrCode:" + triggerNode.content;
    return res;
}
