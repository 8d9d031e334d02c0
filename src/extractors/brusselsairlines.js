// Booking mails come from "@brusselsairlines.com". Each row of the flight tables: departure airport, its
// date and time, arrival airport, its date and time, then flight number and airline.

function readAirport(cell, airport)
{
    airport.name = cell.recursiveContent;
    // the name alone cannot tell it from the other airport of the city
    if (airport.name.indexOf("Brussels Airport") == 0) {
        airport.iataCode = "BRU";
    }
}

function readTime(cell)
{
    return JsonLd.toDateTime(cell.recursiveContent.replace(",", ""), "dd MMM yyyy hh:mm", "en");
}

function main(doc)
{
    var ref = doc.eval("//td[@class=\"confirmation\"]")[0].recursiveContent.match(/([A-Z0-9]{6})\s*$/)[1];
    var heading = doc.eval("//h2[contains(., \"Flight details\")]")[0];
    var reservations = [];
    for (var table = heading.nextSibling; !table.isNull && table.name != "h2"; table = table.nextSibling) {
        if (table.name != "table") {
            continue;
        }
        var rows = table.eval(".//tr");
        for (var i = 0; i < rows.length; ++i) {
            var cells = rows[i].eval("./td");
            if (cells.length < 5) {
                continue;
            }
            var flight = cells[4].recursiveContent.match(/([A-Z0-9]{2}) ([0-9]{3,4})\s*([A-Z][A-Za-z0-9 ]*)/);
            if (!flight) {
                continue;
            }
            var res = JsonLd.newFlightReservation();
            res.reservationNumber = ref;
            readAirport(cells[0], res.reservationFor.departureAirport);
            res.reservationFor.departureTime = readTime(cells[1]);
            readAirport(cells[2], res.reservationFor.arrivalAirport);
            res.reservationFor.arrivalTime = readTime(cells[3]);
            res.reservationFor.airline.iataCode = flight[1];
            res.reservationFor.flightNumber = flight[2];
            res.reservationFor.airline.name = flight[3].trim();
            reservations.push(res);
        }
    }
    return reservations;
}
