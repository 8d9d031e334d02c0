// Boarding passes mailed from "@brusselsairlines.com", or found by their barcode: each page has up to two
// columns of one leg each, with the leg's barcode as a small PDF417 image.

function readTime(text, label)
{
    var m = text.match(new RegExp(label + ":? *(\\d{1,2} \\w+ \\d{4} \\d\\d:\\d\\d)"));
    return m ? JsonLd.toDateTime(m[1], "dd MMMM yyyy hh:mm", "en") : null;
}

function main(pdf)
{
    var reservations = [];
    for (var i = 0; i < pdf.pageCount; ++i) {
        var page = pdf.pages[i];
        for (var column = 0; column < 2; ++column) {
            var left = 0.5 * column;
            var text = page.textInRect(left, 0, left + 0.5, 1);
            var flight = text.match(/FLIGHT (\d+)/);
            if (!flight) {
                continue;
            }
            var res = JsonLd.newFlightReservation();
            res.reservationFor.airline.iataCode = "SN";
            res.reservationFor.flightNumber = flight[1];
            var departure = readTime(text, "Departure");
            if (departure) {
                res.reservationFor.departureTime = departure;
            }
            var arrival = readTime(text, "Arrival");
            if (arrival) {
                res.reservationFor.arrivalTime = arrival;
            }
            var images = page.imagesInRect(left, 0, left + 0.5, 1);
            for (var j = 0; j < images.length; ++j) {
                if (images[j].width >= 300 || images[j].width <= images[j].height) {
                    continue;
                }
                var code = Barcode.decodePdf417(images[j]);
                if (code) {
                    res.reservedTicket.ticketToken = "aztecCode:" + code;
                    break;
                }
            }
            reservations.push(res);
        }
    }
    return reservations;
}
