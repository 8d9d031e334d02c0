// Trainline: calendar events, and mails whose HTML JSON-LD repeats a French railway barcode that is wrong
// there (the attached PDF tickets carry the right one).

function fixBrokenSncfTicketTokens(mail, node)
{
    var html = null;
    const pdfResults = [];
    for (var i = 0; i < node.childNodes.length; ++i) {
        const child = node.childNodes[i];
        if (child.mimeType === "text/html" && child.result.length > 0) {
            html = child;
        } else if (child.mimeType === "application/pdf" && child.result.length > 0) {
            pdfResults.push(child.result);
        }
    }
    if (!html || pdfResults.length === 0) {
        return [];
    }
    var result = [];
    for (i = 0; i < pdfResults.length; ++i) {
        result = result.concat(pdfResults[i]);
    }
    const reservations = html.result;
    for (i = 0; i < reservations.length; ++i) {
        const res = reservations[i];
        if (res.reservedTicket && typeof res.reservedTicket.ticketToken === "string"
            && /^aztecCode:i0CV/i.test(res.reservedTicket.ticketToken)) {
            delete res.reservedTicket.ticketToken;
            if (res.reservationFor) {
                delete res.reservationFor.trainNumber;
            }
        }
        result.push(res);
    }
    return result;
}

function parseEvent(event)
{
    const res = JsonLd.newTrainReservation();
    res.reservationFor.departureStation.name = event.location;
    const arrival = event.summary.match(/.* → (.*) \[/);
    res.reservationFor.arrivalStation.name = arrival[1];
    res.reservationFor.departureTime = JsonLd.readQDateTime(event, "dtStart");
    res.reservationFor.arrivalTime = JsonLd.readQDateTime(event, "dtEnd");
    return res;
}
