// SNCF Connect calendar events: the trip as the railway's import link describes it.

function parseEvent(event)
{
    const desc = event.description;
    const stations = desc.match(/ +(.*) -> (.*)\n/);
    const train = desc.match(/ +([A-Z ]+ \d+)\n/i);
    const coach = desc.match(/(?:Voiture|Coach) *(\w+)/i);
    const seat = desc.match(/(?:Place|Seat) *(\w+)/i);
    const res = JsonLd.newTrainReservation();
    res.reservationNumber = event.uid.substr(0, 6);
    res.reservationFor.departureStation.name = stations[1].trim();
    res.reservationFor.arrivalStation.name = stations[2].trim();
    res.reservationFor.trainNumber = train[1].trim();
    res.reservationFor.departureTime = JsonLd.readQDateTime(event, "dtStart");
    res.reservationFor.arrivalTime = JsonLd.readQDateTime(event, "dtEnd");
    if (coach) {
        res.reservedTicket.ticketedSeat.seatSection = coach[1];
    }
    if (seat) {
        res.reservedTicket.ticketedSeat.seatNumber = seat[1];
    }
    res.url = event.url;
    return res;
}
