// MÁV (Hungarian railways): PDF417 codes with a compressed binary record, and the printed ticket.

function need(bytes, size)
{
    if (bytes.length < size) {
        throw new Error('payload too short: ' + bytes.length + ' bytes, ' + size + ' needed');
    }
}

function u16(bytes, i)
{
    return (bytes[i] << 8) | bytes[i + 1];
}

function u32(bytes, i)
{
    return bytes[i] * 0x1000000 + ((bytes[i + 1] << 16) | (bytes[i + 2] << 8) | bytes[i + 3]);
}

// Calendar arithmetic on a floating local date-time: the record counts from local midnight, so the
// machine's zone must not shift the result.
function localDateTime(seconds)
{
    return new Date(Date.UTC(2017, 0, 1) + seconds * 1000).toISOString().substr(0, 19);
}

function setStation(station, number)
{
    station.name = '' + number;
    if (number >= 1000000) {
        station.identifier = 'uic:' + number;
    }
}

function parseCommon(common, res)
{
    const b = new Uint8Array(common);
    need(b, 11);
    const withName = b[8] === 0x81;
    const t = withName ? 87 : 23;
    need(b, t + 102);
    setStation(res.reservationFor.departureStation, u32(b, t - 1) & 0xffffff);
    setStation(res.reservationFor.arrivalStation, u32(b, t + 2) & 0xffffff);
    res.reservedTicket.ticketedSeat.seatingType = ByteArray.decodeUtf8(common.slice(t + 96, t + 97));
    res.reservationFor.departureDay = localDateTime(u32(b, t + 98)).substr(0, 10);
    if (withName) {
        res.underName.name = ByteArray.decodeUtf8(common.slice(19, 64)).trim();
    }
    for (let i = 0; i < b[10]; ++i) {
        const start = b.length - 57 * (i + 1);
        if (start < 0) {
            throw new Error('seat block ' + i + ' outside the payload');
        }
        // a block without coach is a surcharge
        if (b[start + 22] === 0) {
            continue;
        }
        res.reservationFor.trainNumber = ByteArray.decodeUtf8(common.slice(start + 16, start + 21)).trim();
        res.reservedTicket.ticketedSeat.seatSection = ByteArray.decodeUtf8(common.slice(start + 22, start + 25)).trim();
        const seat = u16(b, start + 25);
        if (seat !== 0) {
            res.reservedTicket.ticketedSeat.seatNumber = '' + seat;
        }
    }
    return res;
}

function parseBarcode(data)
{
    const inner = ByteArray.inflate(data.slice(2));
    if (!inner) {
        return [];
    }
    const b = new Uint8Array(inner);
    need(b, 20);
    let res = JsonLd.newTrainReservation();
    res.reservationNumber = ByteArray.decodeUtf8(inner.slice(0, 17));
    res.reservationFor.provider.identifier = 'uic:' + u16(b, 18);
    res.reservedTicket.ticketToken = 'pdf417bin:' + ByteArray.toBase64(data);
    return parseCommon(inner.slice(20), res);
}

function parseBarcodeAlternative(data)
{
    const common = ByteArray.inflate(data.slice(24));
    if (!common) {
        return [];
    }
    let res = JsonLd.newTrainReservation();
    res.reservationNumber = ByteArray.decodeUtf8(data.slice(2, 19));
    res.reservationFor.provider.identifier = 'uic:' + ByteArray.decodeUtf8(data.slice(20, 24));
    res.reservedTicket.ticketToken = 'pdf417bin:' + ByteArray.toBase64(data);
    return parseCommon(common, res);
}

function parseTicket(pdf, node, triggerNode)
{
    const barcodeRes = triggerNode.result[0];
    if (!barcodeRes) {
        return [];
    }
    const text = pdf.pages[triggerNode.location].text;
    const leg = /(\d{2,4}\.\d{2}\.\d{2,4})\. *(\d{2}:\d{2}) *(.*) *-> *(.*) *(\d{2}:\d{2}) *(.*) *(\d)\./g;
    const formats = ['yyyy.MM.ddhh:mm', 'dd.MM.yyyyhh:mm'];
    let legs = [];
    let m;
    while ((m = leg.exec(text)) !== null) {
        let res = JsonLd.clone(barcodeRes);
        res.reservationFor.departureStation.name = m[3].trim();
        res.reservationFor.arrivalStation.name = m[4].trim();
        res.reservationFor.trainNumber = m[6].trim();
        res.reservationFor.departureTime = JsonLd.toDateTime(m[1] + m[2], formats, 'hu');
        res.reservationFor.arrivalTime = JsonLd.toDateTime(m[1] + m[5], formats, 'hu');
        res.reservedTicket.ticketedSeat.seatingType = m[7];
        legs.push(res);
    }
    // the code's station numbers are those of the whole journey, not of a change on the way
    for (let i = 0; i < legs.length; ++i) {
        if (i > 0) {
            delete legs[i].reservationFor.departureStation.identifier;
        }
        if (i < legs.length - 1) {
            delete legs[i].reservationFor.arrivalStation.identifier;
        }
    }
    return legs;
}

// MÁV (Hungarian railways, UIC company 1155): international tickets on UIC 918.3 barcodes.

function parseInternationalUic9183(uic, node)
{
    const res = node.result[0];
    const binding = uic.ticketLayout.text(14, 1, 30, 1).match(/ZUGBINDUNG: (.*?) (.*)?/);
    const name = binding[2] ? binding[2].trim() : '';
    res.reservationFor.trainNumber = name && name !== 'null' ? name + ' ' + binding[1] : binding[1];
    return res;
}

function parseInternationalTicket(pdf, node, triggerNode)
{
    const text = pdf.pages[triggerNode.location].text;
    const base = triggerNode.result[0];
    const legRe = /(\d\d\.\d\d\.) (\d\d:\d\d) (.*) → (\d\d:\d\d) (.*?)  (.*)/g;
    const reservations = [];
    let m;
    while ((m = legRe.exec(text))) {
        const leg = JsonLd.newTrainReservation();
        leg.reservationFor.departureTime = JsonLd.toDateTime(m[1] + m[2], 'dd.MM.hh:mm', 'hu');
        leg.reservationFor.departureStation.name = m[3];
        leg.reservationFor.arrivalTime = JsonLd.toDateTime(m[1] + m[4], 'dd.MM.hh:mm', 'hu');
        leg.reservationFor.arrivalStation.name = m[5];
        leg.reservationFor.trainNumber = m[6].trim();
        reservations.push(JsonLd.apply(base, leg));
    }
    // the barcode's station identifiers are those of the whole journey: the first leg's departure and the
    // last leg's arrival keep them, whatever the page prints (the barcode abbreviates names)
    for (let i = 0; i < reservations.length; ++i) {
        if (i > 0) {
            delete reservations[i].reservationFor.departureStation.identifier;
        }
        if (i < reservations.length - 1) {
            delete reservations[i].reservationFor.arrivalStation.identifier;
        }
    }
    return reservations;
}
