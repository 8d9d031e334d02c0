// Event tickets of the pretix ticket shop. Wallet passes carry the pass type "pass.eu.pretix.*".

// A door time of the pass: its date as the pass wrote it (with the pass's own offset, which a
// script Date would exchange for the machine's zone), or the text read as a German date.
function pretixDate(field) {
    if (field.value instanceof Date) {
        return JsonLd.readQDateTime(field, "value");
    }
    var dt = JsonLd.toDateTime(field.value, ["dd.MM.yyyy hh:mm", "dd.MM.yyyy"], "de");
    return isNaN(dt.getTime()) ? undefined : dt;
}

function parsePass(content, node) {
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
    var text = function(key) {
        var field = content.field[key];
        return field ? field.value : undefined;
    };

    if (text("eventName")) {
        event.name = text("eventName");
    }
    if (text("website")) {
        event.url = text("website");
    }
    if (text("orderCode")) {
        res.reservationNumber = text("orderCode");
    }
    if (text("ticket")) {
        if (!res.reservedTicket) {
            res.reservedTicket = JsonLd.newObject("Ticket");
        }
        res.reservedTicket.name = text("ticket");
    }
    if (text("name")) {
        res.underName = JsonLd.newObject("Person");
        res.underName.name = text("name");
    }

    var times = { doorsOpen: "startDate", doorsClose: "endDate", doorsAdmission: "doorTime" };
    for (var key in times) {
        var field = content.field[key];
        var dt = field ? pretixDate(field) : undefined;
        if (dt) {
            event[times[key]] = dt;
        }
    }
    return res;
}
