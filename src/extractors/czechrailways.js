// České dráhy (Czech railways, UIC company 1154): the booking code of the railway's own UIC 918.3 block.

function bookingCode(uic)
{
    const block = uic.block('1154UT');
    const kk = block ? block.findSubBlock('KK') : null;
    return kk ? kk.content : undefined;
}

function parseUicTicket(uic, node)
{
    const res = node.result[0];
    if (!res) {
        return [];
    }
    if (res['@type'] === 'TrainReservation') {
        res.reservationNumber = bookingCode(uic);
        res.reservedTicket.ticketNumber = uic.pnr;
    } else {
        res.ticketNumber = uic.pnr;
    }
    return res;
}

// Legs of the printed itinerary: a departure line (station, day, time) and an arrival line (station, day,
// time, train).
function parsePdfTicket(pdf, node, triggerNode)
{
    const text = pdf.pages[triggerNode.location].textInRect(0, 0, 0.675, 1);
    const base = triggerNode.result[0];
    if (!base) {
        return [];
    }
    const isReservation = base['@type'] === 'TrainReservation';
    const baseTicket = isReservation ? base.reservedTicket : base;
    const legRe = /(\S.*?) +(\d\d\.\d\d\.) (\d\d:\d\d)\n(\S.*?) +(\d\d\.\d\d\.) (\d\d:\d\d) +(\S.*)\n/g;
    const reservations = [];
    let m;
    while ((m = legRe.exec(text))) {
        let leg = JsonLd.newTrainReservation();
        leg.reservationFor.departureStation.name = m[1];
        leg.reservationFor.departureTime = JsonLd.toDateTime(m[2] + ' ' + m[3], 'dd.MM. hh:mm', 'cz');
        leg.reservationFor.arrivalStation.name = m[4];
        leg.reservationFor.arrivalTime = JsonLd.toDateTime(m[5] + ' ' + m[6], 'dd.MM. hh:mm', 'cz');
        leg.reservationFor.trainNumber = m[7];
        const ticket = JsonLd.apply(baseTicket, leg.reservedTicket);
        if (isReservation) {
            leg = JsonLd.apply(base, leg);
            leg.reservationNumber = bookingCode(triggerNode.content);
        }
        leg.reservedTicket = ticket;
        reservations.push(leg);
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
