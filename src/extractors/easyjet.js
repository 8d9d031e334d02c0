// Booking mails come from the airline's own domain, "@easyjet.com".

var locales = [
    { name: "en_US", intro: /(?:thank you|details for booking)/i, airports: /(.*) to (.*)/},
    { name: "de_DE", intro: /danke/i, airports: /(.*) nach (.*)/}
];

function readTime(cell, locale)
{
    var text = cell.recursiveContent;
    return JsonLd.toDateTime(text.substr(text.indexOf(" ") + 1), "dd MMM HH:mm", locale);
}

function parseHtmlBooking(doc)
{
    var ref = doc.eval("//title")[0].recursiveContent.match(/\((\w+)\)/);
    if (!ref) {
        return [];
    }
    var intro = doc.eval("//table[@class=\"email-wrapper\"]/tr[2]/td[1]")[0].recursiveContent;
    var locale = null;
    for (var i = 0; i < locales.length && !locale; ++i) {
        if (intro.match(locales[i].intro)) {
            locale = locales[i];
        }
    }

    var reservations = [];
    var flights = doc.eval("//table[@class=\"ej-flight\"]");
    for (var j = 0; j < flights.length; ++j) {
        var rows = flights[j].eval("./tr");
        var res = JsonLd.newFlightReservation();
        res.reservationNumber = ref[1];
        var airports = rows[0].recursiveContent.match(locale.airports);
        res.reservationFor.departureAirport.name = airports[1];
        res.reservationFor.arrivalAirport.name = airports[2];
        var flight = rows[1].recursiveContent.match(/([A-Z0-9]{2,3}) ?(\d{1,4})/);
        res.reservationFor.airline.iataCode = flight[1];
        res.reservationFor.flightNumber = flight[2];
        var cells = rows[2].eval(".//table/tr/td");
        res.reservationFor.departureTime = readTime(cells[1], locale.name);
        res.reservationFor.arrivalTime = readTime(cells[3], locale.name);

        var pax = flights[j].nextSibling;
        if (!pax.isNull && pax.attribute("class") == "ej-pax") {
            var paxCells = pax.eval(".//td");
            res.underName.name = paxCells[0].recursiveContent;
            var seat = paxCells[2].recursiveContent;
            if (seat.indexOf("auto") < 0) {
                res.airplaneSeat = seat;
            }
        }
        reservations.push(res);
    }
    return reservations;
}

function parsePdfBoardingPass(pdf, node, triggerNode)
{
    var page = pdf.pages[triggerNode.location];
    var res = triggerNode.result[0];
    var right = page.textInRect(0.65, 0, 1, 0.25);
    var from = right.match(/(?:from|Flying)\n\([A-Z]{3}\) ([^]*?)\n(?:to|Going)/);
    if (from) {
        res.reservationFor.departureAirport.name = from[1];
    }
    var to = right.match(/(?:to|Going)\n\([A-Z]{3}\) ([^]*?)\ndeparts/);
    if (to) {
        res.reservationFor.arrivalAirport.name = to[1];
    }
    var departs = right.match(/(?:departs|Flight)\n(\d\d:\d\d)/);
    if (departs) {
        res.reservationFor.departureTime = JsonLd.toDateTime(departs[1], "hh:mm", "en");
    }
    var boarding = page.textInRect(0, 0, 0.3, 0.25).match(/(?:closes|Gate)\n(\d\d:\d\d)/);
    if (boarding) {
        res.reservationFor.boardingTime = JsonLd.toDateTime(boarding[1], "hh:mm", "en");
    }
    return res;
}
