// Event tickets of the ticket.io ticket shop as wallet passes (pass type "pass.io.ticket.*").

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
    var title = pass.field["eventtitle"];
    if (title) {
        event.name = title.value;
    }
    var address = pass.field["address"];
    if (address) {
        // place name, street and locality, one a line
        var lines = String(address.value).split("\n");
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
    return res;
}
