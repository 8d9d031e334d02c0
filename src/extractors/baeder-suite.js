// Tickets of public baths selling through the Bäder-Suite, as wallet passes (pass type
// "pass.de.baeder-suite.*").

function baederText(pass, key)
{
    var field = pass.field[key];
    return field ? field.value : undefined;
}

function parseReservation(pass, node)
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

    if (baederText(pass, "valid-locations")) {
        event.name = baederText(pass, "valid-locations");
    }

    // the day of the visit, as the pass gives it with its own offset (a script Date would take the
    // machine's zone); the ticket is valid until the end of the time range on that day
    var day = pass.field["valid-date"];
    if (day && day.value instanceof Date) {
        var start = JsonLd.readQDateTime(day, "value");
        event.startDate = start;
        var range = String(baederText(pass, "valid-time-range") || "").match(/-\s*(\d{1,2}):(\d\d)/);
        if (range && typeof start === "string" && start.length >= 19) {
            var hour = range[1].length < 2 ? "0" + range[1] : range[1];
            event.endDate = start.substring(0, 11) + hour + ":" + range[2] + ":00" + start.substring(19);
        }
    }

    if (baederText(pass, "website")) {
        event.url = baederText(pass, "website");
    }
    if (baederText(pass, "title")) {
        if (!res.reservedTicket) {
            res.reservedTicket = JsonLd.newObject("Ticket");
        }
        res.reservedTicket.name = baederText(pass, "title");
    }
    if (baederText(pass, "customer_name")) {
        res.underName = JsonLd.newObject("Person");
        res.underName.name = baederText(pass, "customer_name");
    }
    return res;
}
