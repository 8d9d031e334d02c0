// Event tickets sold by Eventim, as wallet passes (pass type "pass.de.eventim.*").

function eventimText(pass, key)
{
    var field = pass.field[key];
    return field ? String(field.value) : undefined;
}

function parsePkPass(pass, node)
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
    if (pass.logoText) {
        event.name = pass.logoText;
    }

    // the venue's name, then "<street>, <locality>"
    var location = eventimText(pass, "KEY_LOCATION");
    if (location) {
        var lines = location.split("\n");
        if (!event.location) {
            event.location = JsonLd.newObject("Place");
        }
        event.location.name = lines[0];
        var address = lines.slice(1).join("\n").match(/(.*), (.*?)$/);
        if (address) {
            event.location.address = JsonLd.newObject("PostalAddress");
            event.location.address.streetAddress = address[1];
            event.location.address.addressLocality = address[2];
        }
    }

    var section = eventimText(pass, "KEY_AUX_SEAT_2");
    var row = eventimText(pass, "KEY_AUX_SEAT_3");
    // some passes print the seat only on the back, as a line of its own
    var number = eventimText(pass, "KEY_AUX_SEAT_4") || eventimText(pass, "KEY_BACK_SEATLINE");
    if (section || row || number) {
        if (!res.reservedTicket) {
            res.reservedTicket = JsonLd.newObject("Ticket");
        }
        var seat = JsonLd.newObject("Seat");
        if (section) {
            seat.seatSection = section;
        }
        if (row) {
            seat.seatRow = row;
        }
        if (number) {
            seat.seatNumber = number;
        }
        res.reservedTicket.ticketedSeat = seat;
    }
    return res;
}

// Below the "TicketDirect" line: event name and venue; door time ("Einlass") and start ("Beginn") when both are
// printed, else the one time is the start.
function parseTicketDirect(pdf, node, triggerNode)
{
    const text = triggerNode.content;
    const lines = text.split("\n").map(function(l) { return l.trim(); });
    const idx = lines.findIndex(function(l) { return /[Tt]icket[Dd]irect \(print@home Ticket\)/.test(l); });
    let res = JsonLd.newEventReservation();
    res.reservationFor.name = lines[idx + 1];
    res.reservationFor.location.name = lines[idx + 2];
    const date = text.match(/(\d\d\.\d\d\.\d{4})/)[1];
    const door = text.match(/Einlass:? *(\d\d:\d\d)/);
    const start = text.match(/Beginn:? *(\d\d:\d\d)/);
    if (door && start) {
        res.reservationFor.doorTime = JsonLd.toDateTime(date + " " + door[1], "dd.MM.yyyy hh:mm", "de");
        res.reservationFor.startDate = JsonLd.toDateTime(date + " " + start[1], "dd.MM.yyyy hh:mm", "de");
    } else {
        const time = text.match(/(\d\d:\d\d)/);
        res.reservationFor.startDate = JsonLd.toDateTime(date + " " + time[1], "dd.MM.yyyy hh:mm", "de");
    }
    res.reservedTicket.ticketToken = "qrcode:" + text.match(/\b(\d{22})\b/)[1];
    const block = text.match(/Block:? *(\S+)/);
    const row = text.match(/Reihe:? *(\S+)/);
    const seat = text.match(/Platz:? *(\S+)/);
    if (block) {
        res.reservedTicket.ticketedSeat.seatSection = block[1];
    }
    if (row) {
        res.reservedTicket.ticketedSeat.seatRow = row[1];
    }
    if (seat) {
        res.reservedTicket.ticketedSeat.seatNumber = seat[1];
    }
    return res;
}
