// Wallet passes carry type identifiers under "pass.com.iberia."; booking mails come from "@iberia.com".

function extractBoardingPass(pdf, node, triggerNode)
{
    var text = pdf.pages[triggerNode.location].text;
    var res = triggerNode.result[0];
    var times = text.match(/\d\d \S+ (\d\d:\d\d) +(?:\d\d \S+)? (\d\d:\d\d)/);
    res.reservationFor.departureTime = JsonLd.toDateTime(times[1], "hh:mm", "es");
    res.reservationFor.arrivalTime = JsonLd.toDateTime(times[2], "hh:mm", "es");
    var boarding = text.match(/(?:SEAT|ASIENTO)\n *(\d\d:\d\d) (?:GRUPO (\S*))?/);
    res.reservationFor.boardingTime = JsonLd.toDateTime(boarding[1], "hh:mm", "es");
    if (boarding[2]) {
        res.boardingGroup = boarding[2];
    }
    return res;
}

function extractPkPass(pass, node)
{
    var res = node.result[0];
    // a pass without exactly one leg in its barcode has no reservation to complete
    if (!res) {
        return [];
    }
    var departure = pass.field["horaSalida"];
    if (departure) {
        res.reservationFor.departureTime = JsonLd.toDateTime(departure.value, "hh:mm", "es");
    }
    var arrival = pass.field["horaLlegada"];
    if (arrival) {
        res.reservationFor.arrivalTime = JsonLd.toDateTime(arrival.value, "hh:mm", "es");
    }
    var group = pass.field["group"];
    if (group) {
        res.boardingGroup = group.value;
    }
    return res;
}

// Each leg: its line, the departure and arrival airport lines with their times, the operating airline.
function main(text)
{
    var ref = text.match(/Booking code\n.*([0-9A-z]{6})\n/);
    if (!ref) {
        return [];
    }
    var legPattern = /From +([A-Z]{2})(\d{2,4}) +(\d{1,2}-\w{3}) +(\d{1,2}-\w{3}).*\n/g;
    var airportPattern = / (\w+) \(([A-Z]{3})\) +(\d\d:\d\d)/g;
    var operatorPattern = /Operated by:? (.*)\n/g;
    var next = function(pattern, pos) {
        pattern.lastIndex = pos;
        return pattern.exec(text);
    };

    var reservations = [];
    var pos = ref.index + ref[0].length;
    while (true) {
        var leg = next(legPattern, pos);
        var from = leg && next(airportPattern, legPattern.lastIndex);
        var to = from && next(airportPattern, airportPattern.lastIndex);
        if (!to) {
            break;
        }
        pos = airportPattern.lastIndex;
        var res = JsonLd.newFlightReservation();
        res.reservationNumber = ref[1];
        res.reservationFor.airline.iataCode = leg[1];
        res.reservationFor.flightNumber = leg[2];
        res.reservationFor.departureAirport.name = from[1];
        res.reservationFor.departureAirport.iataCode = from[2];
        res.reservationFor.departureTime = JsonLd.toDateTime(leg[3] + " " + from[3], "d-MMM hh:mm", "en");
        res.reservationFor.arrivalAirport.name = to[1];
        res.reservationFor.arrivalAirport.iataCode = to[2];
        res.reservationFor.arrivalTime = JsonLd.toDateTime(leg[4] + " " + to[3], "d-MMM hh:mm", "en");
        var operator = next(operatorPattern, pos);
        var nextLeg = next(legPattern, pos);
        if (operator && (!nextLeg || operator.index < nextLeg.index)) {
            res.reservationFor.airline.name = operator[1];
        }
        reservations.push(res);
    }
    return reservations;
}
