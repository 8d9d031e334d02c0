// Reservation records mailed by the booking system's sender, "@travelport.com".

function parsePNR(text)
{
    var passengers = [];
    var passengerPattern = /\d\.1(.+?)\/([\w\s]+?)(?:\*|  |\n)/g;
    var p;
    while ((p = passengerPattern.exec(text))) {
        passengers.push({ familyName: p[1], givenName: p[2] });
    }
    var legPattern
        = /\d. ([A-Z0-9]{2}) +(\d{1,4}) [A-Z]{1,2} {1,2}(\d{2}[A-Z]{3}) ([A-Z]{3})([A-Z]{3}) [A-Z]{2}\d  (\d{4})  [ #](\d{4}).*\n(?:\s*OPERATED BY (.*?)\n)?/g;
    var reservations = [];
    var leg;
    while ((leg = legPattern.exec(text))) {
        var res = JsonLd.newFlightReservation();
        var flight = res.reservationFor;
        flight.airline.iataCode = leg[1];
        flight.flightNumber = leg[2];
        flight.departureAirport.iataCode = leg[4];
        flight.arrivalAirport.iataCode = leg[5];
        flight.departureTime = JsonLd.toDateTime(leg[3] + leg[6], "ddMMMhhmm", "en");
        flight.arrivalTime = JsonLd.toDateTime(leg[3] + leg[7], "ddMMMhhmm", "en");
        if (leg[8]) {
            flight.airline.name = leg[8];
        }
        for (var i = 0; i < passengers.length; ++i) {
            var r = JsonLd.clone(res);
            r.underName.familyName = passengers[i].familyName;
            r.underName.givenName = passengers[i].givenName;
            reservations.push(r);
        }
    }
    return reservations;
}
