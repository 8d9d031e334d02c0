// Event tickets of the bookingkit booking system as wallet passes (pass type "pass.de.bookingkit.*").

function main(pass, node) {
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
