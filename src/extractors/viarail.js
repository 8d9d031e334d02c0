// VIA Rail boarding pass: an Aztec code of fixed-width fields, 13 ticket number, 29 family name, 2 coach,
// 6 seat, 4 + 4 stations, 3 carrier, 4 train, 8 date, 4 time, 20 given name, 2 + 5 unused, 6 confirmation
// number, 12 purchase date and time, 6 unused.
function parseBarcode(code)
{
    let res = JsonLd.newTrainReservation();
    res.reservationFor.trainNumber = code.substr(61, 4).trim();
    res.reservationFor.departureTime = JsonLd.toDateTime(code.substr(65, 12), 'yyyyMMddhhmm', 'en');
    res.reservationFor.departureStation.name = code.substr(50, 4);
    res.reservationFor.departureStation.identifier = 'via:' + code.substr(50, 4);
    res.reservationFor.arrivalStation.name = code.substr(54, 4);
    res.reservationFor.arrivalStation.identifier = 'via:' + code.substr(54, 4);
    res.reservedTicket.ticketedSeat.seatSection = code.substr(42, 2).trim();
    res.reservedTicket.ticketedSeat.seatNumber = code.substr(44, 6).trim();
    res.underName.familyName = code.substr(13, 29).trim();
    res.underName.givenName = code.substr(77, 20).trim();
    res.reservationNumber = code.substr(104, 6);
    res.reservedTicket.ticketToken = 'azteccode:' + code;
    return res;
}

function parseBoardingPass(pdf, node, triggerNode)
{
    let res = node.result[0];
    if (!res) {
        return [];
    }
    const text = pdf.pages[triggerNode.location].text;
    const stations = text.match(/FTR\s*:\s*\d+\n(.*)   +(.*)\n/);
    if (stations) {
        res.reservationFor.departureStation.name = stations[1].trim();
        res.reservationFor.arrivalStation.name = stations[2].trim();
    }
    const date = text.match(/Date\s*:.*Date\s*:\s*\w+\.\s*(.*)\n/);
    const arrival = text.match(/Arrival\s*:\s*(.*)\n/);
    if (date && arrival) {
        // the printed times carry AM/PM; the 12-hour form follows for times that are not written 0 to 23
        res.reservationFor.arrivalTime = JsonLd.toDateTime(
            date[1].trim() + ' ' + arrival[1].trim(), ['MMM d, yyyy HH:mm AP', 'MMM d, yyyy h:mm AP'], 'en');
    }
    return res;
}
