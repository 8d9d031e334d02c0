// Departure and arrival as a line of locality (one word), date, terminal and time, the street on the line
// after.
function parsePdfTicket(pdf, node, triggerNode)
{
    const page = pdf.pages[triggerNode.location];
    const text = page.textInRect(0, 0, 0.68, 1);
    let res = JsonLd.newBoatReservation();
    res.reservationNumber = triggerNode.content.match(/;(\d+)-/)[1];
    const readPort = function(label, terminal) {
        const m = text.match(
            new RegExp(label + " +(\\S+) +(\\d\\d\\.\\d\\d\\.\\d{4}) +(\\S.*?) +(\\d\\d:\\d\\d)\\n *(\\S.*)\\n"));
        terminal.name = m[3];
        terminal.address.addressLocality = m[1];
        terminal.address.streetAddress = m[5];
        return JsonLd.toDateTime(m[2] + " " + m[4], "dd.MM.yyyy hh:mm", "de");
    };
    res.reservationFor.departureTime = readPort("Abfahrt Von", res.reservationFor.departureBoatTerminal);
    res.reservationFor.arrivalTime = readPort("Ankunft in", res.reservationFor.arrivalBoatTerminal);
    return res;
}
