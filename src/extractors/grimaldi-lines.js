function parsePdfTicket(pdf, node, triggerNode)
{
    const text = pdf.pages[triggerNode.location].text;
    const dep = text.match(/Departure: (.*)  +(\d{2}\/\d{2}\/\d{2} \d{2}:\d{2})/);
    const arr = text.match(/Arrival: (.*)  +(\d{2}\/\d{2}\/\d{2} \d{2}:\d{2})/);
    let res = JsonLd.newBoatReservation();
    res.reservationFor.departureBoatTerminal.name = dep[1].trim();
    res.reservationFor.departureTime = JsonLd.toDateTime(dep[2], "dd/MM/yy hh:mm", "it");
    res.reservationFor.arrivalBoatTerminal.name = arr[1].trim();
    res.reservationFor.arrivalTime = JsonLd.toDateTime(arr[2], "dd/MM/yy hh:mm", "it");
    res.reservationNumber = triggerNode.content;
    res.reservedTicket.ticketToken = "barcode128:" + triggerNode.content;

    let result = [res];
    const passengerLine = /  +(\S.*\S)  +[MF]  +\d\d-\d\d-\d{4}\n/g;
    let number = 10001;
    let pax;
    while ((pax = passengerLine.exec(text)) !== null) {
        const names = pax[1].split(/  +/);
        let p = JsonLd.clone(res);
        p.underName.familyName = names[0];
        p.underName.givenName = names[1];
        p.reservedTicket.ticketToken = "ean13:" + number + triggerNode.content.substr(3);
        ++number;
        result.push(p);
    }
    return result;
}
