// ZSSK (Slovak railways): Aztec codes holding compressed text, one field per line, and the printed ticket.

// Four digits of days since 1 January 2009 (local), then hours and minutes: calendar arithmetic on a
// floating local date-time, whatever the machine's zone.
function readDateTime(text)
{
    const days = parseInt(text.substr(0, 4), 10);
    const day = new Date(Date.UTC(2009, 0, 1) + days * 86400000).toISOString().substr(0, 10);
    return day + 'T' + text.substr(4, 2) + ':' + text.substr(6, 2) + ':00';
}

function parseDomesticBarcode(data)
{
    const inflated = ByteArray.inflate(data.slice(3));
    if (!inflated) {
        return [];
    }
    const lines = ByteArray.decodeUtf8(inflated).split('\n');
    if (lines.length < 32 || lines.length > 34) {
        return [];
    }
    let res = JsonLd.newTrainReservation();
    res.reservationNumber = lines[1];
    res.reservationFor.departureStation.name = lines[6];
    res.reservationFor.arrivalStation.name = lines[7];
    const train = lines[8].match(/(\d+)\[(?:(\d)\.tr\.|\*)]/);
    if (train) {
        res.reservationFor.trainNumber = train[1];
        if (train[2]) {
            res.reservedTicket.ticketedSeat.seatingType = train[2];
        }
    }
    res.reservationFor.departureTime = readDateTime(lines[9]);
    res.reservedTicket.validFrom = readDateTime(lines[9]);
    res.reservedTicket.validUntil = readDateTime(lines[10]);
    res.underName.name = lines[11];
    if (lines[20]) {
        res.programMembershipUsed.membershipNumber = lines[20];
        const program = lines[25].match(/(.*): \d/);
        if (program) {
            res.programMembershipUsed.programName = program[1];
        }
    }
    res.reservedTicket.name = lines[24];
    let seatLine = 30;
    if (lines.length === 34) {
        const trainName = lines[30].match(/Km: \d+ (?:NO|ŽTO)-(.*)-(?:\d\.tr\.|\*)/);
        if (trainName) {
            res.reservationFor.trainName = trainName[1];
        }
        seatLine = 31;
    }
    const seat = lines[seatLine].match(/Vlak: \d+ Vozeň: (\d+) Miesto: (\d+)/);
    if (seat) {
        res.reservedTicket.ticketedSeat.seatSection = seat[1];
        res.reservedTicket.ticketedSeat.seatNumber = seat[2];
    }
    res.reservedTicket.ticketToken = 'aztecbin:' + ByteArray.toBase64(data);

    // without stations the code is a network ticket
    if (!lines[6] || !lines[7]) {
        let ticket = res.reservedTicket;
        ticket.ticketNumber = res.reservationNumber;
        ticket.underName = res.underName;
        delete ticket.ticketedSeat;
        return ticket;
    }
    return res;
}

function parseDomesticPdf(pdf, node, triggerNode)
{
    const barcodeRes = triggerNode.result[0];
    if (!barcodeRes) {
        return [];
    }
    if (barcodeRes['@type'] === 'Ticket') {
        return barcodeRes;
    }
    let res = JsonLd.clone(barcodeRes);
    const text = pdf.pages[triggerNode.location].text;
    const arrival = text.match(/\d{2}\.\d{2}.\d{2} +\d{2}:\d{2} +.*  -> .* +(\d{2}\.\d{2}\.\d{2} +\d{2}:\d{2})/);
    if (arrival) {
        res.reservationFor.arrivalTime = JsonLd.toDateTime(arrival[1].replace(/ +/, ' '), 'dd.MM.yy hh:mm', 'sk');
    }
    return res;
}
