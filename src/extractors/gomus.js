// Museum tickets of the go~mus ticket shop as wallet passes (pass type "pass.de.gomus.*").

function parsePass(pass, node)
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
    var name = pass.field["event-name"];
    if (name) {
        event.name = name.value;
    }
    if (!event.location) {
        event.location = JsonLd.newObject("Place");
    }
    var location = pass.field["location"];
    if (location) {
        event.location.name = location.value;
    }

    // the relevant text is a sentence that ends with the address: "... in <street>."
    if (pass.locations.length > 0) {
        var text = pass.locations[0].relevantText;
        var start = text.indexOf(" in ");
        if (start >= 0) {
            var end = text.lastIndexOf(".");
            var street = text.substring(start + 4, end > start ? end : text.length);
            event.location.address = JsonLd.newObject("PostalAddress");
            event.location.address.streetAddress = street;
        }
    }

    if (!res.reservedTicket) {
        res.reservedTicket = JsonLd.newObject("Ticket");
    }
    res.reservedTicket.name = pass.description;
    return res;
}
