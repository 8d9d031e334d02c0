// Trenitalia (UIC company 83): SSB barcodes, read by bit position whatever version they claim.

function parseSsb(ssb, node) {
    var res = JsonLd.newTrainReservation();
    var trip = res.reservationFor;
    var departure = ssb.departureStationNum % 10000000;
    var arrival = ssb.arrivalStationNum % 10000000;
    trip.departureStation.name = '' + departure;
    trip.departureStation.identifier = 'uic:' + departure;
    if (arrival != departure) {
        trip.arrivalStation.name = '' + arrival;
        trip.arrivalStation.identifier = 'uic:' + arrival;
    }
    trip.provider.identifier = 'uic:' + ssb.issuerCode;

    if (ssb.customerNumber > 0) {
        res.programMembershipUsed.programName = 'CartaFRECCIA';
        res.programMembershipUsed.membershipNumber = '' + ssb.customerNumber;
    }
    if (ssb.firstDayOfValidityDay == ssb.lastDayOfValidityDay) {
        trip.departureDay = dayOf(ssb.firstDayOfValidity(node.contextDateTime));
    }

    trip.trainNumber = '' + ssb.readNumber(178, 16);
    var seatNumber = ssb.readNumber(250, 7);
    var seatColumn = ssb.readNumber(259, 4);
    // 99 in column 9 stands for no seat
    if (seatNumber > 0 && !(seatNumber == 99 && seatColumn == 9)) {
        var seat = res.reservedTicket.ticketedSeat;
        seat.seatNumber = '' + seatNumber + (seatColumn > 0 ? seatColumn.toString(16).toUpperCase() : '');
        seat.seatSection = '' + ssb.readNumber(246, 4);
    }

    res.reservationNumber = ssb.readString(270, 6);
    if (res.reservationNumber == '000000') {
        res.reservationNumber = '' + ssb.readNumber(468, 32);
    }
    res.reservedTicket.ticketToken = 'aztecbin:' + ByteArray.toBase64(ssb.rawData);
    return res;
}

// Dates of the ticket objects arrive as midnight UTC: their day is the UTC day, whatever the machine's zone.
function dayOf(date) {
    return date && !isNaN(date.getTime()) ? date.toISOString().substr(0, 10) : undefined;
}

function parseEvent(event) {
    const res = JsonLd.newTrainReservation();
    const trip = res.reservationFor;
    trip.departureTime = JsonLd.readQDateTime(event, 'dtStart');
    trip.arrivalTime = JsonLd.readQDateTime(event, 'dtEnd');
    trip.departureStation.name = event.location;
    const description = event.description;
    const from = description.indexOf(event.location + '-');
    if (from >= 0) {
        const start = from + event.location.length + 1;
        const end = description.indexOf(';', start);
        trip.arrivalStation.name = description.substring(start, end < 0 ? description.length : end).trim();
    }
    const train = description.match(/Train: (.*?),/);
    if (train) {
        trip.trainNumber = train[1];
    }
    const pnr = description.match(/pnr code ([A-Z0-9]{6})\b/);
    if (pnr) {
        res.reservationNumber = pnr[1];
    }
    // a seat at the end of a line or of the text ends there as well as before a semicolon
    const seat = description.match(/Coach (.*?), Position (.*?)(?:;|$)/m);
    if (seat) {
        res.reservedTicket.ticketedSeat.seatSection = seat[1];
        res.reservedTicket.ticketedSeat.seatNumber = seat[2];
    }
    return res;
}
