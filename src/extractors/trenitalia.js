// Trenitalia (UIC company 83): SSB barcodes, read by bit position whatever version they claim.

function parseSsb(ssb, node)
{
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
function dayOf(date)
{
    return date && !isNaN(date.getTime()) ? date.toISOString().substr(0, 10) : undefined;
}

function parsePdf(pdf, node, triggerNode)
{
    const page = pdf.pages[triggerNode.location];
    const text = page.text;
    const base = JsonLd.newTrainReservation();
    base.reservationNumber = text.match(/PNR: (\S+)/)[1];
    const left = page.textInRect(0, 0.15, 0.33, 0.25);
    const middle = page.textInRect(0.33, 0.15, 0.65, 0.25);
    const right = page.textInRect(0.65, 0.15, 1, 0.25);
    const trip = base.reservationFor;
    trip.trainNumber = right.match(/(?:Train|Treno|Zug)(?:\/Train)?:[ \n](.*)\n/)[1];
    const dep = left.match(/(\d{2}:\d{2}) - (\d{2}\/\d{2}\/\d{4})/);
    trip.departureTime = JsonLd.toDateTime(dep[2] + dep[1], 'dd/MM/yyyyhh:mm', 'it');
    const arr = middle.match(/(\d{2}:\d{2}) - (\d{2}\/\d{2}\/\d{4})/);
    trip.arrivalTime = JsonLd.toDateTime(arr[2] + arr[1], 'dd/MM/yyyyhh:mm', 'it');
    trip.departureStation.name
        = left.match(/(?:Stazione di Partenza|Departure station|Abfahrtsbahnhof|Gare de départ)(?:\/From)?\n(.*)/)[1];
    trip.arrivalStation.name
        = middle.match(/(?:Stazione di Arrivo|Arrival station|Ankunft Bahnhof|Gare d'arrivée)(?:\/To)?\n(.*)/)[1];

    const barcodes = node.findChildNodes(
                             { mimeType: 'internal/era-ssb', field: 'issuerCode', match: '^83$', scope: 'Descendants' })
                         .concat(node.findChildNodes(
                             { mimeType: 'internal/uic9183', field: 'carrierId', match: '83', scope: 'Descendants' }));
    const passengers = page.textInRect(0, 0.3, 0.27, 1);
    const passengerRe = /(?:Passenger Name|Nome Passeggero|Nom du Passager)\n(.*)/g;
    const coachRe = /(?:Coaches|Carrozza|Wagen|Voiture)(?:\/Coach)?: +(\S+)/g;
    const seatRe = /(\d+) +(\d+[A-F]?) +([A-Z0-9]{6})/g;
    const reservations = [];
    let position = 0;
    for (const barcode of barcodes) {
        if (barcode.location != triggerNode.location) {
            continue;
        }
        ++position;
        let res = JsonLd.clone(base);
        const passenger = passengerRe.exec(passengers);
        if (passenger) {
            res.underName.name = passenger[1].replace('--', 'Passenger ' + position);
        }
        const coach = coachRe.exec(text);
        if (coach) {
            res.reservedTicket.ticketedSeat.seatSection = coach[1];
        }
        const result = barcode.result[0];
        if (result && result['@type'] === 'TrainReservation') {
            res = JsonLd.apply(result, res);
        } else if (result) {
            res.reservedTicket = JsonLd.apply(result, res.reservedTicket);
        }

        // barcodes whose payload was not read: the seat from the page's coach, seat and code lines
        const seat = res.reservedTicket.ticketedSeat;
        let line;
        seatRe.lastIndex = 0;
        while (seat && !seat.seatNumber && (line = seatRe.exec(text))) {
            if (line[1] === seat.seatSection) {
                seat.seatNumber = line[2];
            }
        }
        reservations.push(res);
    }
    return reservations;
}

function parseEvent(event)
{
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
