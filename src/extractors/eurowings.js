// Booking mails come from "booking@eurowings.com", in English or German.

function readAirport(text, airport)
{
    var m = text.match(/(.*?) \(([A-Z]{3})\)/);
    airport.name = m ? m[1] : text;
    if (m) {
        airport.iataCode = m[2];
    }
}

function main(text)
{
    var ref = text.match(/(?:Booking code|Buchungscode):?\s+([A-Z0-9]{6})/);
    if (!ref) {
        return [];
    }
    var flightPattern
        = /(?:Flight|Flug): *(\d\d\.\d\d\.\d{4}) *\| *([A-Z0-9]{2}) ?(\d{1,4})\n(?:(?:operated by|durchgeführt von):? *(.*)\n)?/g;
    var departurePattern = /(?:Departure|Abflug):? *(\d\d:\d\d) +(.*)/g;
    var arrivalPattern = /(?:Arrival|Ankunft):? *(\d\d:\d\d) +(.*)/g;
    var reservations = [];
    var pos = ref.index + ref[0].length;
    while (true) {
        flightPattern.lastIndex = pos;
        var flight = flightPattern.exec(text);
        if (!flight) {
            break;
        }
        departurePattern.lastIndex = flightPattern.lastIndex;
        var dep = departurePattern.exec(text);
        arrivalPattern.lastIndex = departurePattern.lastIndex;
        var arr = dep && arrivalPattern.exec(text);
        if (!arr) {
            break;
        }
        pos = arrivalPattern.lastIndex;
        var res = JsonLd.newFlightReservation();
        res.reservationNumber = ref[1];
        res.reservationFor.airline.iataCode = flight[2];
        res.reservationFor.flightNumber = flight[3];
        if (flight[4]) {
            res.reservationFor.airline.name = flight[4];
        }
        res.reservationFor.departureTime = JsonLd.toDateTime(flight[1] + " " + dep[1], "dd.MM.yyyy hh:mm", "en");
        readAirport(dep[2], res.reservationFor.departureAirport);
        res.reservationFor.arrivalTime = JsonLd.toDateTime(flight[1] + " " + arr[1], "dd.MM.yyyy hh:mm", "en");
        readAirport(arr[2], res.reservationFor.arrivalAirport);
        reservations.push(res);
    }
    return reservations;
}
