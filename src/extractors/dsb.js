// DSB (Danish railways, UIC company 1186): the itinerary is printed on the page after the barcode.

function extractPdf(pdf, node, triggerNode)
{
    const page = pdf.pages[triggerNode.location + 1];
    const text = page.text.substr(page.text.indexOf('Detaljer'));
    const base = triggerNode.result[0];
    const day = ('' + base.reservationFor.departureDay).substr(0, 10);
    const legRe = /(\S.*\S) +Afg: +(\d\d:\d\d)\n *(\S.*\S) +Ank: +(\d\d:\d\d) +(\S.*) til/g;
    const reservations = [];
    let leg;
    while ((leg = legRe.exec(text))) {
        const res = JsonLd.clone(base);
        const trip = res.reservationFor;
        trip.departureStation = JsonLd.newObject('TrainStation');
        trip.departureStation.name = leg[1];
        trip.departureTime = JsonLd.toDateTime(day + leg[2], 'yyyy-MM-ddhh:mm', 'dk');
        trip.arrivalStation = JsonLd.newObject('TrainStation');
        trip.arrivalStation.name = leg[3];
        trip.arrivalTime = JsonLd.toDateTime(day + leg[4], 'yyyy-MM-ddhh:mm', 'dk');
        trip.trainNumber = leg[5];
        reservations.push(res);
    }
    return reservations;
}
