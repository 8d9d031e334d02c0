// One line per leg: flight, departure airport with its code, time and day, arrival the same way, seat and
// operator. The rail legs sold as flights are operated by "SNCF" and coded as stations.
var legPattern
    = /([A-Z0-9]{2})(\d{1,4}) +(.+?) \(([A-Z]{3})\) +(\d\d:\d\d \d\d[A-Z]{3}) +(.+?) \(([A-Z]{3})\) +(\d\d:\d\d \d\d[A-Z]{3}) +SEAT (\S+) +OPERATED BY (.+)/g;

function readTime(text)
{
    return JsonLd.toDateTime(text, "hh:mm ddMMM", "en");
}

function parseTicket(pdf, node, triggerNode)
{
    var passenger = triggerNode.content.substr(0, 22).match(/^M(\d)([^\/]+)\/(.*) */);
    var text = pdf.pages[triggerNode.location].text;
    var reservations = [];
    legPattern.lastIndex = 0;
    var leg;
    while ((leg = legPattern.exec(text))) {
        var operator = leg[10].trim();
        var res;
        if (operator == "SNCF") {
            res = JsonLd.newTrainReservation();
            var trip = res.reservationFor;
            trip.trainNumber = leg[1] + leg[2];
            trip.provider.name = operator;
            trip.departureStation.name = leg[3];
            trip.departureStation.identifier = "iata:" + leg[4];
            trip.departureTime = readTime(leg[5]);
            trip.arrivalStation.name = leg[6];
            trip.arrivalStation.identifier = "iata:" + leg[7];
            trip.arrivalTime = readTime(leg[8]);
            res.reservedTicket.ticketedSeat.seatNumber = leg[9];
        } else {
            res = JsonLd.newFlightReservation();
            var flight = res.reservationFor;
            flight.airline.iataCode = leg[1];
            flight.airline.name = operator;
            flight.flightNumber = leg[2];
            flight.departureAirport.name = leg[3];
            flight.departureAirport.iataCode = leg[4];
            flight.departureTime = readTime(leg[5]);
            flight.arrivalAirport.name = leg[6];
            flight.arrivalAirport.iataCode = leg[7];
            flight.arrivalTime = readTime(leg[8]);
            res.airplaneSeat = leg[9];
        }
        if (passenger) {
            res.underName.familyName = passenger[2].trim();
            res.underName.givenName = passenger[3].trim();
        }
        reservations.push(res);
    }
    return reservations;
}
