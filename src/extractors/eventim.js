// Below the "TicketDirect" line: event name and venue; door time ("Einlass") and start ("Beginn") when both are
// printed, else the one time is the start.
function parseTicketDirect(pdf, node, triggerNode) {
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
