// "FROM / TO" heads the line of the two stations; "SEAT" is followed by coach and seat ("3 / 45").
function parsePdfTicket(pdf, node, triggerNode)
{
    const text = pdf.pages[triggerNode.location].text;
    const route = text.match(/FROM \/ TO\n *(\S.*?) +- +(\S.*?)\n/);
    const times = text.match(/(\d{4}-\d{2}-\d{2}) +(\d\d:\d\d) +- +(\d\d:\d\d)/);
    let res = JsonLd.newTrainReservation();
    res.reservationFor.departureStation.name = route[1];
    res.reservationFor.arrivalStation.name = route[2];
    res.reservationFor.departureTime = JsonLd.toDateTime(times[1] + " " + times[2], "yyyy-MM-dd hh:mm", "lt");
    res.reservationFor.arrivalTime = JsonLd.toDateTime(times[1] + " " + times[3], "yyyy-MM-dd hh:mm", "lt");
    res.reservationFor.trainNumber = text.match(/TRAIN +(\S+)/)[1];
    res.reservedTicket.ticketedSeat.seatingType = text.match(/CLASS +(\S+)/)[1];
    const seat = text.match(/SEAT +(\d+) *\/ *(\S+)/);
    res.reservedTicket.ticketedSeat.seatSection = seat[1];
    res.reservedTicket.ticketedSeat.seatNumber = seat[2];
    return res;
}
