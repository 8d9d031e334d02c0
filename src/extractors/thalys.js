// Thalys (Eurostar group, UIC company 3018): SSB version 3 barcodes of its tickets.

function parseSsbTicket(ssb, node) {
    var res = JsonLd.newTrainReservation();
    if (ssb.version != 3 || ssb.ticketTypeCode != 1) {
        return res;
    }
    var trip = res.reservationFor;
    trip.departureStation.name = ssb.type1DepartureStationAlpha;
    trip.departureStation.identifier = 'benerail:' + ssb.type1DepartureStationAlpha;
    trip.arrivalStation.name = ssb.type1ArrivalStationAlpha;
    trip.arrivalStation.identifier = 'benerail:' + ssb.type1ArrivalStationAlpha;
    trip.departureDay = dayOf(ssb.type1DepartureDay(node.contextDateTime));
    trip.trainNumber = 'THA ' + ssb.type1TrainNumber.trim();
    trip.provider.identifier = 'uic:' + ssb.issuerCode;

    var seat = res.reservedTicket.ticketedSeat;
    seat.seatingType = '' + ssb.classOfTravel;
    seat.seatSection = '' + ssb.type1CoachNumber;
    seat.seatNumber = ssb.type1SeatNumber;

    res.reservationNumber = ssb.tcn;
    res.reservedTicket.ticketNumber = ssb.tcn;
    res.reservedTicket.ticketToken = 'aztecbin:' + ByteArray.toBase64(ssb.rawData);
    return res;
}

// Dates of the ticket objects arrive as midnight UTC: their day is the UTC day, whatever the machine's zone.
function dayOf(date) {
    return date && !isNaN(date.getTime()) ? date.toISOString().substr(0, 10) : undefined;
}
