// Kintetsu limited-express reservations in English plain-text mails.

function main(text)
{
    const number = text.match(/Reservation number: *(\S+)/);
    const passenger = text.match(/To (.*)/);
    const dep = text.match(/Departure: (.*)(\(.*\))/);
    const arr = text.match(/Arrival: (.*)(\(.*\))/);
    const day = text.match(/Date of boarding: *[^,\n]*, *(.*)/);
    const depTime = text.match(/Departure time: *(\d\d:\d\d)/);
    const arrTime = text.match(/Arrival time: *(\d\d:\d\d)/);
    const res = JsonLd.newTrainReservation();
    res.reservationNumber = number[1];
    res.underName.name = passenger[1].trim();
    res.reservationFor.departureStation.name = dep[1].trim();
    res.reservationFor.arrivalStation.name = arr[1].trim();
    res.reservationFor.departureTime = JsonLd.toDateTime(day[1].trim() + " " + depTime[1], "dd MMM, yyyy hh:mm", "jp");
    res.reservationFor.arrivalTime = JsonLd.toDateTime(day[1].trim() + " " + arrTime[1], "dd MMM, yyyy hh:mm", "jp");
    const seat = text.match(/Seat No\.: *(\S+)/);
    const car = text.match(/Car No\.: *(\S+)/);
    if (seat) {
        res.reservedTicket.ticketedSeat.seatNumber = seat[1];
    }
    if (car) {
        res.reservedTicket.ticketedSeat.seatSection = car[1];
    }
    return res;
}
