// OUIGO Spain ticket: an Aztec code of fixed-width digits.
function parseBarcode(code)
{
    let res = JsonLd.newTrainReservation();
    res.reservedTicket.ticketNumber = code.substr(0, 13);
    const provider = code.substr(13, 5);
    res.reservationFor.provider.identifier = 'uic:' + provider;
    res.reservationFor.trainNumber = code.substr(18, 5);
    res.reservationFor.departureTime = JsonLd.toDateTime(code.substr(23, 15), 'dd/MM/yyyyhh:mm', 'es');
    res.reservationFor.departureStation.name = code.substr(38, 7);
    res.reservationFor.departureStation.identifier = 'uic:71' + code.substr(40, 5);
    res.reservationFor.arrivalStation.name = code.substr(45, 7);
    res.reservationFor.arrivalStation.identifier = 'uic:71' + code.substr(47, 5);
    res.reservedTicket.ticketedSeat.seatSection = code.substr(52, 3);
    res.reservedTicket.ticketedSeat.seatNumber = code.substr(55, 3);
    res.reservedTicket.ticketToken = 'azteccode:' + code;
    // only this provider's codes carry the booking reference
    if (provider === '01071') {
        res.reservationNumber = code.substr(143, 6);
    }
    return res;
}

function parsePdf(pdf, node, triggerNode)
{
    let res = triggerNode.result[0];
    if (!res) {
        return [];
    }
    const page = pdf.pages[triggerNode.location];
    const left = page.textInRect(0, 0, 0.5, 0.5);
    let stations = left.match(/\n(.*)\n\d\d:\d\d\n(.*)\n(\d\d:\d\d)/);
    let arrivalTime;
    if (stations) {
        res.reservationFor.departureStation.name = stations[1];
        res.reservationFor.arrivalStation.name = stations[2];
        arrivalTime = stations[3];
    } else {
        stations = left.match(/\n\d\d:\d\d\n(.*)\n(\d\d:\d\d)\n(.*)/);
        if (stations) {
            res.reservationFor.departureStation.name = stations[1];
            res.reservationFor.arrivalStation.name = stations[3];
            arrivalTime = stations[2];
        }
    }
    // the printed arrival is a time of day: it belongs to the day of departure
    if (arrivalTime && res.reservationFor.departureTime) {
        res.reservationFor.arrivalTime
            = JsonLd.toDateTime(res.reservationFor.departureTime.substr(0, 10) + arrivalTime, 'yyyy-MM-ddhh:mm', 'es');
    }
    const right = page.textInRect(0.5, 0, 1, 0.5);
    const passenger = right.match(/^(.*)\n/);
    if (passenger) {
        res.underName.name = passenger[1].trim();
    }
    const reference = right.match(/  +([A-Z0-9]{6})\n/);
    if (reference) {
        res.reservationNumber = reference[1];
    }
    return res;
}
