// Event tickets of the Spiritec ticketing system as wallet passes (pass type "pass.de.spiritec.*").

function extractPass(pass, node)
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

    // the label is the ticket's kind, the value the hours of the event on the pass's day
    var slot = pass.field["event"];
    if (slot) {
        if (!res.reservedTicket) {
            res.reservedTicket = JsonLd.newObject("Ticket");
        }
        res.reservedTicket.name = slot.label;
        var times = String(slot.value).match(/(\d\d:\d\d)-(\d\d:\d\d)/);
        if (times && typeof event.startDate === "string" && event.startDate.length >= 11) {
            var day = event.startDate.substring(0, 11);
            event.startDate = day + times[1];
            event.endDate = day + times[2];
        }
    }

    // place name, street and locality, one a line
    var loc = pass.field["loc"];
    if (loc) {
        var lines = String(loc.value).split("\n");
        if (!event.location) {
            event.location = JsonLd.newObject("Place");
        }
        event.location.name = lines[0];
        event.location.address = JsonLd.newObject("PostalAddress");
        if (lines.length > 1) {
            event.location.address.streetAddress = lines[1];
        }
        if (lines.length > 2) {
            event.location.address.addressLocality = lines[2];
        }
    }

    var owner = pass.field["back_ticketOwner"];
    if (owner) {
        res.underName = JsonLd.newObject("Person");
        res.underName.name = owner.value;
    }
    return res;
}
