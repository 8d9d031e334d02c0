// RegioJet calendar events: one trip per event, the seat and stations in the summary.

function parseEvent(event)
{
    const summary = event.summary.match(/#(.+?): From (.+?), to (.+?), seat: (.+)/);
    const res = JsonLd.newTrainReservation();
    res.reservationNumber = summary[1];
    res.reservationFor.departureStation.name = summary[2];
    res.reservationFor.arrivalStation.name = summary[3];
    res.reservedTicket.ticketedSeat.seatNumber = summary[4];
    const train = event.description.match(/\(([^)]+)\)/);
    if (train) {
        res.reservationFor.trainNumber = train[1];
    }
    const geo = event.location.match(/^(-?\d+\.\d+), *(-?\d+\.\d+)$/);
    if (geo) {
        res.reservationFor.departureStation.geo.latitude = parseFloat(geo[1]);
        res.reservationFor.departureStation.geo.longitude = parseFloat(geo[2]);
    }
    res.reservationFor.departureTime = JsonLd.readQDateTime(event, "dtStart");
    res.reservationFor.arrivalTime = JsonLd.readQDateTime(event, "dtEnd");
    if (event.attendees.length > 0) {
        res.underName.name = event.attendees[0].name;
        res.underName.email = event.attendees[0].email;
    }
    return res;
}
