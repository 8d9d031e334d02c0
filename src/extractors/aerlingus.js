// Booking mails come from "@aerlingus.com": the flights are rows of tables nested in the table of class
// "flights" (flight, departure airport, time, arrival airport, time), the passengers the rows of the
// table of class "passengers".

function extractPdfBoardingPass(pdf, node, triggerNode)
{
    var times = pdf.pages[triggerNode.location].text.match(/(\d\d:\d\d) +\d+[A-Z] +(\d\d:\d\d)/);
    var res = triggerNode.result[0];
    res.reservationFor.departureTime = JsonLd.toDateTime(times[1], "hh:mm", "en");
    res.reservationFor.boardingTime = JsonLd.toDateTime(times[2], "hh:mm", "en");
    return res;
}

function main(doc)
{
    var ref = doc.root.recursiveContent.match(/Booking Reference: ([A-Z0-9]{6})/);
    if (!ref) {
        return [];
    }
    var passengers = doc.eval("//table[@class=\"passengers\"]//tr/td[1]");
    var rows = doc.eval("//table[@class=\"flights\"]//table/tr");
    var reservations = [];
    for (var i = 0; i < rows.length; ++i) {
        var cells = rows[i].eval("./td");
        var flight = cells[0].recursiveContent.match(/([A-Z0-9]{2}) ?(\d{1,4})/);
        if (!flight) {
            continue;
        }
        var res = JsonLd.newFlightReservation();
        res.reservationNumber = ref[1];
        res.reservationFor.airline.iataCode = flight[1];
        res.reservationFor.flightNumber = flight[2];
        var from = cells[1].recursiveContent.match(/(.*?)\s*\(([A-Z]{3})\)/);
        res.reservationFor.departureAirport.name = from[1];
        res.reservationFor.departureAirport.iataCode = from[2];
        res.reservationFor.departureTime = JsonLd.toDateTime(cells[2].recursiveContent, "dd MMM yyyy hh:mm", "en");
        var to = cells[3].recursiveContent.match(/(.*?)\s*\(([A-Z]{3})\)/);
        res.reservationFor.arrivalAirport.name = to[1];
        res.reservationFor.arrivalAirport.iataCode = to[2];
        res.reservationFor.arrivalTime = JsonLd.toDateTime(cells[4].recursiveContent, "dd MMM yyyy hh:mm", "en");
        for (var j = 0; j < passengers.length; ++j) {
            var r = JsonLd.clone(res);
            r.underName.name = passengers[j].recursiveContent;
            reservations.push(r);
        }
    }
    return reservations;
}
