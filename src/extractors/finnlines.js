function parsePdfTicket(pdf, node, triggerNode)
{
    const text = pdf.pages[triggerNode.location].text;
    const route = text.match(/Route (\S.*) - (\S.*?)  +/);
    const times = text.match(/Departure (\S.*\d)  +Arrival (\S.*\d)/);
    let res = JsonLd.newBoatReservation();
    res.reservationFor.departureBoatTerminal.name = route[1];
    res.reservationFor.arrivalBoatTerminal.name = route[2];
    res.reservationFor.departureTime = JsonLd.toDateTime(times[1], "ddd dd MMM yyyy hh:mm", "en");
    res.reservationFor.arrivalTime = JsonLd.toDateTime(times[2], "ddd dd MMM yyyy hh:mm", "en");
    return res;
}
