// Event tickets of the pretix ticket shop. Wallet passes carry the pass type "pass.eu.pretix.*".

// A door time of the pass: its date as the pass wrote it (with the pass's own offset, which a
// script Date would exchange for the machine's zone), or the text read as a German date.
function pretixDate(field)
{
    if (field.value instanceof Date) {
        return JsonLd.readQDateTime(field, "value");
    }
    var dt = JsonLd.toDateTime(field.value, ["dd.MM.yyyy hh:mm", "dd.MM.yyyy"], "de");
    return isNaN(dt.getTime()) ? undefined : dt;
}

function parsePass(content, node)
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

// The top of the ticket: event name lines, then product and attendee, the date-time line, the location lines
// and the order code.
function parsePdf(pdf, node, triggerNode)
{
    const lines
        = pdf.pages[triggerNode.location].textInRect(0, 0, 1, 0.4).split("\n").map(function(l) { return l.trim(); });
    const dateIdx = lines.findIndex(function(l) { return /^\d{4}-\d{2}-\d{2} \d{2}:\d{2}$/.test(l); });
    let res = JsonLd.newEventReservation();
    res.reservationFor.name = lines.slice(0, dateIdx - 2).join(" ");
    res.reservationFor.startDate = JsonLd.toDateTime(lines[dateIdx], "yyyy-MM-dd hh:mm", "en");
    let i = dateIdx + 1;
    let location = [];
    for (; i < lines.length && !lines[i].startsWith("Order code"); ++i) {
        if (lines[i]) {
            location.push(lines[i]);
        }
    }
    res.reservationFor.location.name = location[0];
    if (location.length > 1) {
        res.reservationFor.location.address.streetAddress = location.slice(1).join(", ");
    }
    const order = lines.slice(i).join("\n").match(/Order code:? *(\S+)/);
    if (order) {
        res.reservationNumber = order[1];
    }
    res.reservedTicket.ticketToken = "qrCode:" + triggerNode.content;
    return res;
}
