function parseTicket(pdf, node, triggerNode)
{
    const page = pdf.pages[triggerNode.location];
    const text = page.textInRect(0, 0, 0.5, 0.5);
    let res = JsonLd.newBoatReservation();
    res.reservationNumber = text.match(/TICKET ID:? *(\S+)/)[1];
    const dep = text.match(/Port of departure:? *(.*)\n *(\d\d:\d\d \d{1,2} \S+, \d{4})/);
    const arr = text.match(/Port of arrival:? *(.*)\n *(\d\d:\d\d \d{1,2} \S+, \d{4})/);
    res.reservationFor.departureBoatTerminal.name = dep[1].trim();
    res.reservationFor.departureTime = JsonLd.toDateTime(dep[2], "hh:mm dd MMMM, yyyy", "it");
    res.reservationFor.arrivalBoatTerminal.name = arr[1].trim();
    res.reservationFor.arrivalTime = JsonLd.toDateTime(arr[2], "hh:mm dd MMMM, yyyy", "it");
    if (page.links.length) {
        res.reservationFor.departureBoatTerminal.geo = JsonLd.toGeoCoordinates(page.links[0].url);
    }
    const pax = page.textInRect(0.5, 0, 1, 0.5).match(/Passenger:? *(\S.*)/);
    if (pax) {
        res.underName.name = pax[1].trim();
    }
    res.reservedTicket.ticketToken = "code39:" + triggerNode.content;
    return res;
}
