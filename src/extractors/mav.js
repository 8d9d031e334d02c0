// MÁV (Hungarian railways, UIC company 1155): international tickets on UIC 918.3 barcodes.

function parseInternationalUic9183(uic, node) {
    const res = node.result[0];
    const binding = uic.ticketLayout.text(14, 1, 30, 1).match(/ZUGBINDUNG: (.*?) (.*)?/);
    const name = binding[2] ? binding[2].trim() : '';
    res.reservationFor.trainNumber = name && name !== 'null' ? name + ' ' + binding[1] : binding[1];
    return res;
}

function parseInternationalTicket(pdf, node, triggerNode) {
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
        const res = JsonLd.apply(base, leg);
        // the barcode's identifiers belong to its end stations: a station in between must not take them
        for (const end of ['departureStation', 'arrivalStation']) {
            if (base.reservationFor[end] && base.reservationFor[end].name !== leg.reservationFor[end].name) {
                delete res.reservationFor[end].identifier;
            }
        }
        reservations.push(res);
    }
    return reservations;
}
