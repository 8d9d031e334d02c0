// One airport block: time, date, an optional terminal line, the airport's name.
function readBlock(text, airport)
{
    var block = text.match(/(\d{4})\n(\d{2}[A-Z]{3}\d{4})\n(?:(.*Terminal.*)\n)?(.+)/i);
    airport.name = block[4];
    return { time: JsonLd.toDateTime(block[2] + block[1], "ddMMMyyyyhhmm", "en"), terminal: block[3] };
}

// Only single-leg passes: the layout of a pass with a connection is left to the generic extractor.
function parseBoardingPass(pdf, node, triggerNode)
{
    if (triggerNode.result.length != 1) {
        return [];
    }
    var page = pdf.pages[triggerNode.location];
    var res = triggerNode.result[0];
    var departureText = page.textInRect(0, 0.2, 0.5, 0.4);
    var departure = readBlock(departureText, res.reservationFor.departureAirport);
    res.reservationFor.departureTime = departure.time;
    if (departure.terminal) {
        res.reservationFor.departureTerminal = departure.terminal.match(/Terminal\s*(\S+)/i)[1];
    }
    var arrival = readBlock(page.textInRect(0.5, 0.2, 1, 0.4), res.reservationFor.arrivalAirport);
    res.reservationFor.arrivalTime = arrival.time;
    if (arrival.terminal) {
        res.reservationFor.arrivalTerminal = arrival.terminal.match(/Terminal\s*(\S+)/i)[1];
    }
    var boarding = departureText.match(/Boarding\s+(\d{4})/i);
    if (boarding) {
        res.reservationFor.boardingTime = JsonLd.toDateTime(boarding[1], "hhmm", "en");
    }
    return res;
}
