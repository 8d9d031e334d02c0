// British railways: RSP-6 Aztec codes (an enciphered bit record) and the printed ticket.

// n six-bit characters from bit b, each plus 32; a field of blanks only is absent.
function readString(bits, b, n)
{
    let s = '';
    for (let i = 0; i < n; ++i) {
        s += String.fromCharCode(bits.readNumberMSB(b + 6 * i, 6) + 32);
    }
    return s.trim() === '' ? null : s;
}

// 14 bits of days and 11 bits of minutes since 1 January 1997, local: a floating local date-time by
// calendar arithmetic, whatever the machine's zone.
function readDateTime(bits, b)
{
    const days = bits.readNumberMSB(b, 14);
    const minutes = bits.readNumberMSB(b + 14, 11);
    return Date.UTC(1997, 0, 1) + (days * 1440 + minutes) * 60000;
}

function isoLocal(ms)
{
    return new Date(ms).toISOString().substr(0, 19);
}

function setStation(station, code)
{
    if (code) {
        station.name = code;
        station.identifier = 'nlc:' + code;
    }
}

function parseRSP6(text)
{
    const payload = ByteArray.decodeRsp6Ticket(text);
    if (payload.byteLength === 0) {
        return [];
    }
    const bits = ByteArray.toBitArray(payload);
    let res = JsonLd.newTrainReservation();
    res.reservationNumber = text.substr(13, 2) + (readString(bits, 8, 9) || '');
    setStation(res.reservationFor.departureStation, readString(bits, 109, 4));
    setStation(res.reservationFor.arrivalStation, readString(bits, 133, 4));

    const departure = readDateTime(bits, 211);
    const hasDepartureTime = bits.readNumberMSB(236, 2) > 0;
    if (hasDepartureTime) {
        res.reservationFor.departureTime = isoLocal(departure);
    } else {
        res.reservationFor.departureDay = isoLocal(departure).substr(0, 10);
        res.reservedTicket.validFrom = isoLocal(departure);
    }
    const passenger = readString(bits, 255, 12);
    if (passenger) {
        res.underName.name = passenger.trim();
    }

    let offset = 0;
    if (bits.readNumberMSB(384, 1)) {
        const validityDays = bits.readNumberMSB(497, 9);
        if (!hasDepartureTime) {
            const days = Math.max(1, validityDays);
            res.reservedTicket.validUntil = isoLocal(departure + days * 86400000 - (validityDays === 0 ? 1000 : 0));
        }
        offset = 122;
    }
    const blocks = bits.readNumberMSB(386, 4);
    for (let i = 0; i < blocks; ++i) {
        const b = 390 + offset + 45 * i;
        res.reservationFor.trainNumber = (readString(bits, b, 2) || '').trim() + bits.readNumberMSB(b + 12, 14);
        const coach = readString(bits, b + 26, 1);
        if (coach && coach !== '*') {
            res.reservedTicket.ticketedSeat.seatSection = coach;
        }
        const letter = readString(bits, b + 32, 1);
        const number = bits.readNumberMSB(b + 38, 7);
        const seat = (letter && letter !== '*' ? letter : '') + (number ? number : '');
        if (seat) {
            res.reservedTicket.ticketedSeat.seatNumber = seat;
        }
    }
    res.reservedTicket.ticketToken = 'azteccode:' + text;
    return res;
}

function parseTicket(pdf, node, triggerNode)
{
    let res = triggerNode.result[0];
    if (!res) {
        return [];
    }
    const text = pdf.pages[triggerNode.location].text;
    const header
        = text.match(/ +(\d{2}[ -][A-Z][a-z]{2}[ -]\d{4}) +(?:Out: |Ret: )?([A-Z]{3}) ?- ?([A-Z]{3})\n(.*)  +(.*)/);
    if (!header) {
        return res;
    }
    const date = header[1].replace(/-/g, ' ');
    res.reservationFor.departureStation.identifier = 'uk:' + header[2];
    res.reservationFor.arrivalStation.identifier = 'uk:' + header[3];
    const itinerary = text.match(/Itinerary.*\n +(.*)\n +(\d{2}:\d{2})\n +([\S\s]*?)\n +(\d{2}:\d{2})\n +(.*)/);
    if (!itinerary) {
        // not bound to a train
        res.reservationFor.departureStation.name = header[4].trim();
        res.reservationFor.arrivalStation.name = header[5].trim();
        res.reservationFor.departureDay = JsonLd.toDateTime(date, 'dd MMM yyyy', 'en');
        return res;
    }
    res.reservationFor.departureStation.name = itinerary[1].trim();
    res.reservationFor.departureTime = JsonLd.toDateTime(date + ' ' + itinerary[2], 'dd MMM yyyy hh:mm', 'en');
    res.reservationFor.trainName = itinerary[3].split('\n').map((l) => l.trim().split(/  +/)[0]).join(' ');
    res.reservationFor.arrivalTime = JsonLd.toDateTime(date + ' ' + itinerary[4], 'dd MMM yyyy hh:mm', 'en');
    res.reservationFor.arrivalStation.name = itinerary[5].trim();
    return res;
}
