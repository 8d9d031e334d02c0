// PKP Intercity (UIC company 0004): a fixed layout of 72 columns; characters outside ASCII are written as
// their position in a table of Polish letters, in angle brackets.

const polishLetters = ' ąćęłńóśźżĄĆĘŁŃÓŚŹŻ';

function rowText(layout, row)
{
    return layout.text(row, 0, 72, 1).trim();
}

function decodeLetters(text)
{
    return text.replace(/<(\d+)>/g, function(all, n) { return polishLetters.charAt(parseInt(n, 10)) || all; });
}

function parseBarcode(uic, node)
{
    const layout = uic.ticketLayout;
    let res = node.result[0];
    if (!res || res['@type'] !== 'TrainReservation') {
        const ticket = res;
        res = JsonLd.newTrainReservation();
        if (ticket) {
            res.reservedTicket = ticket;
        }
    }
    const trip = res.reservationFor;
    res.reservedTicket.name = decodeLetters(rowText(layout, 2));
    trip.departureTime = JsonLd.toDateTime(rowText(layout, 10) + ' ' + rowText(layout, 11), 'hh:mm dd.MM', 'pl');
    trip.arrivalTime = JsonLd.toDateTime(rowText(layout, 14) + ' ' + rowText(layout, 15), 'hh:mm dd.MM', 'pl');
    if (!res.reservedTicket.ticketedSeat) {
        res.reservedTicket.ticketedSeat = JsonLd.newObject('Seat');
    }
    res.reservedTicket.ticketedSeat.seatingType = rowText(layout, 16);
    res.reservedTicket.ticketedSeat.seatNumber = decodeLetters(rowText(layout, 23));
    trip.trainNumber = rowText(layout, 18);
    res.reservationNumber = rowText(layout, 31);
    trip.departureStation = JsonLd.newObject('TrainStation');
    trip.departureStation.name = rowText(layout, 41);
    trip.departureStation.identifier = 'pl:' + rowText(layout, 12);
    trip.arrivalStation = JsonLd.newObject('TrainStation');
    trip.arrivalStation.name = rowText(layout, 42);
    trip.arrivalStation.identifier = 'pl:' + rowText(layout, 13);
    // the container names the ticket vendor, not the carrier
    delete trip.provider;
    return res;
}
