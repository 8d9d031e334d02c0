// Tickets for tours and activities booked through regiondo, as wallet passes (pass type
// "pass.com.regiondo.*").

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
    var when = pass.field["when"];
    // a date of the pass, kept with its own offset rather than the machine's zone
    if (when && when.value instanceof Date) {
        event.startDate = JsonLd.readQDateTime(when, "value");
    }
    var buyer = pass.field["buyer"];
    if (buyer) {
        res.underName = JsonLd.newObject("Person");
        res.underName.name = buyer.value;
    }

    var venue = pass.field["venue"];
    var parts = venue ? String(venue.value).match(/(.*), (.*)/) : null;
    if (parts) {
        if (!event.location) {
            event.location = JsonLd.newObject("Place");
        }
        // the pass's own location text is no name of the venue
        delete event.location.name;
        var address = JsonLd.newObject("PostalAddress");
        address.streetAddress = parts[1];
        address.addressCountry = parts[2];
        // German venues read "<street> <postal code> <locality> <region>"
        var german = parts[2] === "Deutschland" ? parts[1].match(/(.*) (\d{5} .*) ([A-Z]{2})/) : null;
        if (german) {
            address.streetAddress = german[1];
            address.addressLocality = german[2];
            address.addressRegion = german[3];
        }
        event.location.address = address;
    }
    return res;
}
