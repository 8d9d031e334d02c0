// Boarding passes carry type identifiers under "pass.com.aegeanair.".

function readTime(pass, key)
{
    var field = pass.field[key];
    if (!field) {
        return null;
    }
    var time = JsonLd.toDateTime(field.value, "hh:mm", "en");
    return isNaN(time.getTime()) ? null : time;
}

function main(pass, node)
{
    var res = node.result[0];
    // a pass without exactly one leg in its barcode has no reservation to complete
    if (!res) {
        return [];
    }
    var departure = readTime(pass, "departuretime");
    if (departure) {
        res.reservationFor.departureTime = departure;
    }
    var arrival = readTime(pass, "arrivaltime");
    if (arrival) {
        res.reservationFor.arrivalTime = arrival;
    }
    var modify = pass.field["modify_checkin"];
    if (modify) {
        var action = JsonLd.newObject("UpdateAction");
        action.url = modify.value;
        res.potentialAction = [action];
    }
    return res;
}

// Flight bookings of the airline, from its HTML confirmation mails.
// Sender filter: the airline's mail domain "aegeanair.com".

function parseHtmlConfirmation(doc, node)
{
    var code = doc.eval("//*[starts-with(@class, \"bookCode\")]")[0].recursiveContent.trim();
    var parts = doc.eval("//*[@class=\"flightBoundLineRecap\" or @class=\"detailContainer\"]");
    var day;
    var result = [];
    for (var i = 0; i < parts.length; ++i) {
        var text = parts[i].recursiveContent;
        if (parts[i].attribute("class") == "flightBoundLineRecap") {
            day = text.match(/(\d\d\.[^\s\d]{3})/)[1];
            continue;
        }
        var times = text.match(/\d\d:\d\d/g);
        var airports = text.match(/\(([A-Z]{3})\)/g);
        // an airline code has a letter: times and dates are no flight numbers
        var flight = text.match(/\b([A-Z][A-Z0-9]|[0-9][A-Z]) ?(\d{1,4})\b/);
        var res = JsonLd.newFlightReservation();
        res.reservationNumber = code;
        res.reservationFor.departureAirport.iataCode = airports[0].substr(1, 3);
        res.reservationFor.arrivalAirport.iataCode = airports[1].substr(1, 3);
        res.reservationFor.departureTime = JsonLd.toDateTime(day + " " + times[0], "dd.MMM hh:mm", ["en", "de"]);
        res.reservationFor.arrivalTime = JsonLd.toDateTime(day + " " + times[1], "dd.MMM hh:mm", ["en", "de"]);
        res.reservationFor.airline.iataCode = flight[1];
        res.reservationFor.flightNumber = flight[2];
        result.push(res);
    }
    return result;
}
