// Calendar events of the airline's booking system carry uids ending in "@lufthansa.com".

function extractEvent(ev)
{
    var res = JsonLd.newFlightReservation();
    // UTC text keeps the zone that a local date-time would lose on its way out of the script
    res.reservationFor.departureTime = ev.dtStart.toJSON();
    res.reservationFor.arrivalTime = ev.dtEnd.toJSON();

    var flight = ev.description.match(/Flight no: (\S{2}) (\d+)/);
    res.reservationFor.airline.iataCode = flight[1];
    res.reservationFor.flightNumber = flight[2];
    var operator = ev.description.match(/operated by: (.*)/);
    if (operator) {
        res.reservationFor.airline.name = operator[1];
    }
    res.reservationNumber = ev.description.match(/Reservation code: (.*)/)[1];

    var from = ev.location.match(/from (.*\(([A-Z]{3})\).*)/);
    res.reservationFor.departureAirport.name = from[1];
    res.reservationFor.departureAirport.iataCode = from[2];
    var to = ev.summary.match(/to (.*\(([A-Z]{3})\).*)/);
    res.reservationFor.arrivalAirport.name = to[1];
    res.reservationFor.arrivalAirport.iataCode = to[2];
    return res;
}

function extractBoardingPass(iata, node, pdfNode)
{
    var text = pdfNode.content.pages[node.location].text;
    var boarding = text.match(/(\d\d:\d\d) (?:GROUP (\S+))?  +\d+[A-Z]/);
    var res = node.result[0];
    res.reservationFor.boardingTime = JsonLd.toDateTime(boarding[1], "hh:mm", "en");
    if (boarding[2]) {
        res.boardingGroup = boarding[2];
    }
    return res;
}
