// One reservation per passenger line: "<name> Carrozza <coach> Posto <seat>".
function parseTicket(pdf, node, triggerNode)
{
    const text = pdf.pages[triggerNode.location].text;
    const train = text.match(/Treno: (\d+) (\d\d:\d\d) (.*?) → (\d\d:\d\d) (.*)\n/);
    const date = text.match(/(\d\d\/\d\d\/\d{4})/)[1];
    let res = JsonLd.newTrainReservation();
    res.reservationFor.trainNumber = train[1];
    res.reservationFor.departureStation.name = train[3];
    res.reservationFor.departureTime = JsonLd.toDateTime(date + " " + train[2], "dd/MM/yyyy hh:mm", "it");
    res.reservationFor.arrivalStation.name = train[5].trim();
    res.reservationFor.arrivalTime = JsonLd.toDateTime(date + " " + train[4], "dd/MM/yyyy hh:mm", "it");
    res.reservedTicket.ticketToken = "qrCode:" + triggerNode.content;

    let result = [];
    const paxRx = /(\S.*?) +Carrozza:? *(\d+) +Posto:? *(\S+)/g;
    let pax;
    while ((pax = paxRx.exec(text)) !== null) {
        let r = JsonLd.clone(res);
        r.underName.name = pax[1];
        r.reservedTicket.ticketedSeat.seatSection = pax[2];
        r.reservedTicket.ticketedSeat.seatNumber = pax[3];
        result.push(r);
    }
    return result;
}
