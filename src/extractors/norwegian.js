// Boarding passes mailed from "@norwegian.com", or found by their barcode. Each page: booking reference,
// passenger, flight, a departure and an arrival line (time, airport, code, terminal), seat and boarding group.

var endpointPattern = /(\d{2}:\d{2}) (.*) \(([A-Z]{3})\)(.*)/g;

function readEndpoint(text, pos, airport)
{
    endpointPattern.lastIndex = pos;
    var m = endpointPattern.exec(text);
    airport.name = m[2];
    airport.iataCode = m[3];
    var terminal = m[4].match(/Terminal\s*(.+)/i);
    return {
        time: JsonLd.toDateTime(m[1], "hh:mm", "en"),
        terminal: terminal ? terminal[1].trim() : null,
        end: endpointPattern.lastIndex
    };
}

function parsePage(text)
{
    var res = JsonLd.newFlightReservation();
    res.reservationNumber = text.match(/Booking reference:? *([A-Z0-9]{6})/)[1];
    var passenger = text.match(/Passenger:? *(.+?)\/(.+)/);
    res.underName.familyName = passenger[1].trim();
    res.underName.givenName = passenger[2].trim();
    var flight = text.match(/Flight:? *([A-Z0-9]{2}) ?(\d{1,4})/);
    res.reservationFor.airline.iataCode = flight[1];
    res.reservationFor.flightNumber = flight[2];
    var dep = readEndpoint(text, flight.index, res.reservationFor.departureAirport);
    res.reservationFor.departureTime = dep.time;
    if (dep.terminal) {
        res.reservationFor.departureTerminal = dep.terminal;
    }
    var arr = readEndpoint(text, dep.end, res.reservationFor.arrivalAirport);
    res.reservationFor.arrivalTime = arr.time;
    if (arr.terminal) {
        res.reservationFor.arrivalTerminal = arr.terminal;
    }
    var seat = text.match(/Seat:? *(\d+[A-Z])/);
    if (seat) {
        res.airplaneSeat = seat[1];
    }
    var group = text.match(/Boarding group:? *(\S+)/i);
    if (group) {
        res.boardingGroup = group[1];
    }
    return res;
}

function extractPdf(pdf, node, triggerNode)
{
    if (typeof triggerNode.location == "number") {
        return parsePage(pdf.pages[triggerNode.location].text);
    }
    var reservations = [];
    for (var i = 0; i < pdf.pageCount; ++i) {
        reservations.push(parsePage(pdf.pages[i].text));
    }
    return reservations;
}
