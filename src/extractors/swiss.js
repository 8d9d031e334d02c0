// Swiss International Air Lines: German plain-text booking mails and the airline's calendar events.

function main(text)
{
    const ref = text.match(/Buchungsreferenz: ([A-Z0-9]{6})/);
    if (!ref) {
        return [];
    }
    const re
        = /(?:Hinflug|Rückflug)\s+(.*?) \(([A-Z]{3})\) - (.*?) \(([A-Z]{3})\)\s+(\d\d\.\d\d\.\d{4}) (\d\d:\d\d) - (\d\d:\d\d)\s+([A-Z0-9]{2}) ?(\d{1,4})/g;
    const reservations = [];
    var m;
    while ((m = re.exec(text)) !== null) {
        const res = JsonLd.newFlightReservation();
        res.reservationNumber = ref[1];
        const flight = res.reservationFor;
        flight.departureAirport.name = m[1];
        flight.departureAirport.iataCode = m[2];
        flight.arrivalAirport.name = m[3];
        flight.arrivalAirport.iataCode = m[4];
        flight.departureTime = JsonLd.toDateTime(m[5] + " " + m[6], "dd.MM.yyyy hh:mm", "de");
        flight.arrivalTime = JsonLd.toDateTime(m[5] + " " + m[7], "dd.MM.yyyy hh:mm", "de");
        flight.airline.iataCode = m[8];
        flight.flightNumber = m[9];
        reservations.push(res);
    }
    return reservations;
}

function parseEvent(event)
{
    const desc = event.description;
    const ref = desc.match(/Booking reference: *([A-Z0-9]+)/);
    const flight = desc.match(/Airline: (.*)\nFlight number: (.{2}) (.*)\n/);
    const arrival = desc.match(/At: (.*)\n/);
    const res = JsonLd.newFlightReservation();
    res.reservationNumber = ref[1];
    res.reservationFor.airline.name = flight[1];
    res.reservationFor.airline.iataCode = flight[2];
    res.reservationFor.flightNumber = flight[3];
    res.reservationFor.departureAirport.name = event.location;
    res.reservationFor.arrivalAirport.name = arrival[1];
    res.reservationFor.departureTime = JsonLd.readQDateTime(event, "dtStart");
    res.reservationFor.arrivalTime = JsonLd.readQDateTime(event, "dtEnd");
    return res;
}
