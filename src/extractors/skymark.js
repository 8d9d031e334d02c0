// Booking mails come from "@skymark.co.jp": one flight line (date, flight, the reservation number in
// brackets, departure airport and time, arrival airport and time), then the "-Passengers" block.

function parseBooking(text)
{
    var flight
        = text.match(/(\d{2}[A-Z]{3}\d{4}) +(?:SKY|BC) ?(\d+) +\[(\w+)\] +(.+?) (\d\d:\d\d) *- *(.+?) (\d\d:\d\d)/);
    var res = JsonLd.newFlightReservation();
    res.reservationNumber = flight[3];
    res.reservationFor.airline.iataCode = "BC";
    res.reservationFor.flightNumber = flight[2];
    res.reservationFor.departureAirport.name = flight[4];
    res.reservationFor.departureTime = JsonLd.toDateTime(flight[1] + " " + flight[5], "ddMMMyyyy hh:mm", "en");
    res.reservationFor.arrivalAirport.name = flight[6];
    res.reservationFor.arrivalTime = JsonLd.toDateTime(flight[1] + " " + flight[7], "ddMMMyyyy hh:mm", "en");

    var block = text.substr(text.indexOf("-Passengers"));
    var passengerPattern = /M[a-z]+\.(.*)\(/g;
    var reservations = [];
    var p;
    while ((p = passengerPattern.exec(block))) {
        var r = JsonLd.clone(res);
        r.underName.name = p[1].trim();
        reservations.push(r);
    }
    return reservations;
}
