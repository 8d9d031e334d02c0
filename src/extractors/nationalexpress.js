function parsePdf(pdf, node, triggerNode)
{
    const text = pdf.pages[triggerNode.location].textInRect(0.5, 0, 1, 0.5);
    const legRx = /Date of travel: (.*)\n.*: (.*)\n.*?(\d\d:\d\d).*\n(.*)\n(?:.*\n)*?.*?(\d\d:\d\d).*\n(.*)\n/g;
    let result = [];
    let leg;
    while ((leg = legRx.exec(text)) !== null) {
        let res = JsonLd.newBusReservation();
        res.reservationFor.busNumber = leg[2];
        res.reservationFor.departureTime = JsonLd.toDateTime(leg[1] + leg[3], "ddd dd MMM yyyyhh:mm", "en");
        res.reservationFor.departureBusStop.name = leg[4];
        res.reservationFor.arrivalTime = JsonLd.toDateTime(leg[1] + leg[5], "ddd dd MMM yyyyhh:mm", "en");
        res.reservationFor.arrivalBusStop.name = leg[6];
        res.reservationNumber = triggerNode.content.substr(0, 8);
        res.reservedTicket.ticketToken = "qrCode:" + triggerNode.content;
        result.push(res);
    }
    return result;
}
