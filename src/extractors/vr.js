// VR (Finnish railways, UIC company 10): SSB version 1 barcodes.

function parseSsbBarcode(ssb, node)
{
    if (ssb.version == 2) {
        // some tickets claim version 2 but are laid out as version 1: decode them again as such
        var data = new Uint8Array(ssb.rawData.byteLength);
        data.set(new Uint8Array(ssb.rawData));
        data[0] = (data[0] & 0x0f) | 0x10;
        return ExtractorEngine.extract(data.buffer).result;
    }
    if (ssb.version != 1) {
        return [];
    }

    var res = JsonLd.newTrainReservation();
    var trip = res.reservationFor;
    if (ssb.trainNumber > 0) {
        trip.trainNumber = '' + ssb.trainNumber;
    }
    trip.departureDay = dayOf(ssb.firstDayOfValidity(node.contextDateTime));
    trip.departureTime = ssb.departureTime(node.contextDateTime);
    trip.departureStation.name = ssb.departureStationAlpha;
    trip.departureStation.identifier = 'vrfi:' + ssb.departureStationAlpha;
    trip.arrivalStation.name = ssb.arrivalStationAlpha;
    trip.arrivalStation.identifier = 'vrfi:' + ssb.arrivalStationAlpha;
    trip.provider.identifier = 'uic:' + ssb.issuerCode;

    res.reservedTicket.ticketToken = 'aztecbin:' + ByteArray.toBase64(ssb.rawData);
    var seat = res.reservedTicket.ticketedSeat;
    seat.seatingType = '' + ssb.classOfTransport;
    if (ssb.coachNumber > 0) {
        seat.seatSection = '' + ssb.coachNumber;
        seat.seatNumber = '' + ssb.seatNumber;
    }
    res.reservationNumber = '' + ssb.reservationReference;
    return res;
}

// Dates of the ticket objects arrive as midnight UTC: their day is the UTC day, whatever the machine's zone.
function dayOf(date)
{
    return date && !isNaN(date.getTime()) ? date.toISOString().substr(0, 10) : undefined;
}

function parseTicket(pdf, node, trigger)
{
    const ssb = trigger.content;
    if (ssb.trainNumber == 0) {
        return [];
    }
    const text = pdf.pages[trigger.location].text;
    const trip = text.match(
        new RegExp('(.*) - (.*)\\n.*(\\d{4}).*?(\\d{2}:\\d{2}).*?(\\d{2}:\\d{2})\\n(.*?' + ssb.trainNumber + ')'));
    const res = trigger.result[0];
    res.reservationFor.departureStation.name = trip[1];
    res.reservationFor.arrivalStation.name = trip[2];
    // the page prints times without their day: they fall on the barcode's travel day
    const day = ('' + res.reservationFor.departureDay).substr(0, 10);
    res.reservationFor.departureTime = JsonLd.toDateTime(day + trip[4], 'yyyy-MM-ddhh:mm', 'en');
    res.reservationFor.arrivalTime = JsonLd.toDateTime(day + trip[5], 'yyyy-MM-ddhh:mm', 'en');
    res.reservationFor.trainNumber = trip[6];
    return res;
}
