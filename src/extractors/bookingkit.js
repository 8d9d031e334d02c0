// The top of the ticket: name, one or two date-times, address, then ticket name and holder on the lines
// before the "##" line.
function parsePdf(pdf, node, triggerNode) {
    const lines = pdf.pages[triggerNode.location].textInRect(0, 0, 0.9, 0.3).split("\n").map(function(l) { return l.trim(); }).filter(function(l) { return l.length > 0; });
    let res = JsonLd.newEventReservation();
    res.reservationFor.name = lines[0];
    const dates = lines[1].match(/(\d\d\.\d\d\.\d{4} \d\d:\d\d)(?: *- *(\d\d\.\d\d\.\d{4} \d\d:\d\d))?/);
    res.reservationFor.startDate = JsonLd.toDateTime(dates[1], "dd.MM.yyyy hh:mm", "de");
    if (dates[2]) {
        res.reservationFor.endDate = JsonLd.toDateTime(dates[2], "dd.MM.yyyy hh:mm", "de");
    }
    const address = lines[2].split(",").map(function(s) { return s.trim(); });
    res.reservationFor.location.name = address[0];
    res.reservationFor.location.address.streetAddress = address[1];
    res.reservationFor.location.address.addressLocality = address.slice(2).join(", ");
    const end = lines.findIndex(function(l) { return l.startsWith("##"); });
    res.reservedTicket.name = lines[end - 2];
    res.underName.name = lines[end - 1];
    res.reservedTicket.ticketToken = "qrCode:" + triggerNode.content;
    return res;
}
