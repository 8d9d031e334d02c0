// The top of the ticket: event name lines, then product and attendee, the date-time line, the location lines
// and the order code.
function parsePdf(pdf, node, triggerNode) {
    const lines = pdf.pages[triggerNode.location].textInRect(0, 0, 1, 0.4).split("\n").map(function(l) { return l.trim(); });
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
