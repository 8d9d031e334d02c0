// The pattern of the code is a plain number, so the page must name the operator; one line carries date,
// ports and ship (one word each), times and passenger.
function parseTicket(pdf, node, triggerNode)
{
    const text = pdf.pages[triggerNode.location].text;
    if (text.indexOf("Fjord Line") < 0) {
        return null;
    }
    const m = text.match(/(\d\d\.\d\d\.\d{4}) +(\S+) +(\d\d\.\d\d) +(\S+) +(\d\d\.\d\d) +(\S+) +(\S.*?)\n/);
    let res = JsonLd.newBoatReservation();
    res.reservationFor.departureBoatTerminal.name = m[2];
    res.reservationFor.departureTime = JsonLd.toDateTime(m[1] + " " + m[3], "dd.MM.yyyy hh.mm", "no");
    res.reservationFor.arrivalBoatTerminal.name = m[4];
    res.reservationFor.arrivalTime = JsonLd.toDateTime(m[1] + " " + m[5], "dd.MM.yyyy hh.mm", "no");
    res.reservationFor.boatName = m[6];
    res.underName.name = m[7];
    return res;
}
