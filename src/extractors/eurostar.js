// Eurostar: ERA ELB barcodes (PDF417 text) whose carrier-use field names carrier 0019.

function parseBarcode(elb, node)
{
    var res = JsonLd.newTrainReservation();
    var segment = elb.segment1;
    var trip = res.reservationFor;
    res.reservationNumber = elb.pnr;
    trip.departureStation.name = segment.departureStation;
    trip.departureStation.identifier = 'benerail:' + segment.departureStation;
    trip.arrivalStation.name = segment.arrivalStation;
    trip.arrivalStation.identifier = 'benerail:' + segment.arrivalStation;
    trip.departureDay = dayOf(segment.departureDate(node.contextDateTime));
    trip.trainNumber = segment.trainNumber;
    trip.provider.identifier = 'uic:' + elb.futureUse.substr(1, 4);

    var ticket = res.reservedTicket;
    ticket.ticketNumber = elb.tcnCode;
    ticket.ticketToken = 'pdf417:' + elb.rawData;
    ticket.ticketedSeat.seatSection = segment.coachNumber;
    ticket.ticketedSeat.seatNumber = segment.seatNumber;
    ticket.ticketedSeat.seatingType = segment.classOfTransport;
    return res;
}

// Dates of the ticket objects arrive as midnight UTC: their day is the UTC day, whatever the machine's zone.
function dayOf(date)
{
    return date && !isNaN(date.getTime()) ? date.toISOString().substr(0, 10) : undefined;
}
