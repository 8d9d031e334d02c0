// SNCB (Belgian railways, UIC company 1088): international tickets with a UIC 918.3 barcode.

function parseInternationalPdf(pdf, node, triggerNode) {
    const text = pdf.pages[triggerNode.location].text;
    const legRe = /(\d\d\/\d\d\/\d{4}) (\d\d:\d\d) (.*?) +-> +(\d\d:\d\d) (.*?)  +(.*?)  +(.*?)  +(.*)\n/g;
    const reservations = [];
    let leg;
    while ((leg = legRe.exec(text))) {
        const res = JsonLd.clone(triggerNode.result[0]);
        const trip = res.reservationFor;
        trip.departureTime = JsonLd.toDateTime(leg[1] + ' ' + leg[2], 'dd/MM/yyyy hh:mm', 'nl');
        trip.departureStation = JsonLd.newObject('TrainStation');
        trip.departureStation.name = leg[3];
        trip.arrivalTime = JsonLd.toDateTime(leg[1] + ' ' + leg[4], 'dd/MM/yyyy hh:mm', 'nl');
        trip.arrivalStation = JsonLd.newObject('TrainStation');
        trip.arrivalStation.name = leg[5];
        trip.trainNumber = leg[6];
        if (!res.reservedTicket.ticketedSeat) {
            res.reservedTicket.ticketedSeat = JsonLd.newObject('Seat');
        }
        res.reservedTicket.ticketedSeat.seatSection = leg[7];
        res.reservedTicket.ticketedSeat.seatNumber = leg[8];
        reservations.push(res);
    }
    return reservations;
}
