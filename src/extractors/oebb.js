// ÖBB (Austrian railways, UIC company 1181): railcards and tickets on UIC 918.3 barcodes, the printed itinerary.

function parseTicket(uic, node)
{
    const layout = uic.ticketLayout;
    if (layout && layout.type === 'RCT2' && layout.text(0, 0, 50, 1).indexOf('VORTEILSCARD') >= 0) {
        const card = JsonLd.newObject('ProgramMembership');
        card.membershipNumber = layout.text(1, 1, 16, 1).trim();
        card.member = JsonLd.newObject('Person');
        card.member.givenName = layout.text(1, 52, 19, 1).trim();
        card.member.familyName = layout.text(2, 52, 19, 1).trim();
        card.token = 'aztecbin:' + ByteArray.toBase64(uic.rawData);
        const validFrom = JsonLd.readQDateTime(uic, 'validFrom');
        if (validFrom) {
            card.validFrom = validFrom;
        }
        const validUntil = JsonLd.readQDateTime(uic, 'validUntil');
        if (validUntil) {
            card.validUntil = validUntil;
        }
        return card;
    }

    const res = node.result[0];
    const block = uic.block('118199');
    if (!res || !res.reservationFor || !block || !block.contentText) {
        return [];
    }
    const data = JSON.parse(block.contentText);
    if (!res.reservationFor.trainNumber && data.Z) {
        res.reservationFor.trainNumber = '' + data.Z;
    }
    return res;
}

function parsePage(pdf, node, triggerNode)
{
    const page = pdf.pages[triggerNode.location];
    const text = page.textInRect(0, 0.35, 0.65, 1);
    const base = triggerNode.result[0];
    const legRe = /(\S.*\S)  +(\d\d\.\d\d\.\d{4}) +(\d\d:\d\d) +(.*)\n *(\S.*\S)  +(\d\d\.\d\d\.\d{4}) +(\d\d:\d\d)/g;
    const reservations = [];
    let leg;
    while ((leg = legRe.exec(text))) {
        const trip = JsonLd.newTrainReservation();
        trip.reservationFor.departureStation.name = leg[1];
        trip.reservationFor.departureTime = JsonLd.toDateTime(leg[2] + ' ' + leg[3], 'dd.MM.yyyy hh:mm', 'de');
        trip.reservationFor.trainNumber = leg[4].trim();
        trip.reservationFor.arrivalStation.name = leg[5];
        trip.reservationFor.arrivalTime = JsonLd.toDateTime(leg[6] + ' ' + leg[7], 'dd.MM.yyyy hh:mm', 'de');
        reservations.push(JsonLd.apply(base, trip));
    }
    if (reservations.length > 0) {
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

    // the barcode abbreviates station names: the page prints them in full for one or two legs
    const names = page.text.match(/VON +-> NACH.*\n.*? ([A-Z].*) +-> (.*?)  .*\n.*? ([\w\*].*) +-> (.*?)  /);
    if (!names) {
        return triggerNode.result;
    }
    const results = triggerNode.parent.result;
    for (let i = 0; i < 2 && i < results.length; ++i) {
        results[i].reservationFor.departureStation.name = names[1 + 2 * i].trim();
        results[i].reservationFor.arrivalStation.name = names[2 + 2 * i].trim();
    }
    return results;
}
