// Ticket links of the operator (westbahn.at). The right half holds the ticket's labelled fields, the left
// half the times and the train.
function parseTicket(pdf, node, triggerNode)
{
    const page = pdf.pages[triggerNode.location];
    const right = page.textInRect(0.5, 0, 1, 1);
    const left = page.textInRect(0, 0, 0.5, 1);
    let res = JsonLd.newTrainReservation();
    res.reservedTicket.name = right.match(/TICKET (?!NUMMER|CODE)(.*)\n/)[1].trim();
    res.reservationNumber = right.match(/TICKET NUMMER *(\S+)/)[1];
    res.reservedTicket.ticketNumber = right.match(/TICKET CODE *(\S+)/)[1];
    res.reservedTicket.ticketToken = "qrCode:" + triggerNode.content;
    const route = right.match(/VERBINDUNG *(\S.*?) +- +(\S.*)\n/);
    res.reservationFor.departureStation.name = route[1];
    res.reservationFor.arrivalStation.name = route[2].trim();
    const date = right.match(/GÜLTIGKEIT *(\d\d\.\d\d\.\d{4})/)[1];
    const seat = right.match(/Wagen (\d+) .* Sitz (.*)/);
    if (seat) {
        res.reservedTicket.ticketedSeat.seatSection = seat[1];
        res.reservedTicket.ticketedSeat.seatNumber = seat[2].trim();
    }
    const times = left.match(/(\d\d:\d\d)[\s\S]*?(\d\d:\d\d)/);
    res.reservationFor.departureTime = JsonLd.toDateTime(date + " " + times[1], "dd.MM.yyyy hh:mm", "de");
    res.reservationFor.arrivalTime = JsonLd.toDateTime(date + " " + times[2], "dd.MM.yyyy hh:mm", "de");
    const train = left.match(/(WB \d+)/);
    if (train) {
        res.reservationFor.trainNumber = train[1];
    }
    return res;
}
