// Booking mails come from the airline's no-reply address "noreply@klm.com".

function main(text)
{
    var ref = text.match(/Flug - Buchungscode\s+([0-9A-z]{6})/);
    if (!ref) {
        return [];
    }
    var pos = ref.index + ref[0].length;
    var endpoint = /[A-Z][a-z] (\d{1,2} \w{3} \d{2})\s+(\d{2}:\d{2})\s+(.+?)\n\t+\((.+?)\)\n/g;
    var flightNumber = /Flugnummer: ([A-Z]{2}) (\d{2,4})\n/g;
    var operator = /Durchgeführt von: (.*?)\n/g;
    var next = function(pattern) {
        pattern.lastIndex = pos;
        var m = pattern.exec(text);
        if (m) {
            pos = pattern.lastIndex;
        }
        return m;
    };

    var reservations = [];
    while (true) {
        var dep = next(endpoint);
        var arr = dep && next(endpoint);
        var flight = arr && next(flightNumber);
        var op = flight && next(operator);
        if (!op) {
            break;
        }
        var res = JsonLd.newFlightReservation();
        res.reservationNumber = ref[1];
        res.reservationFor.departureTime = JsonLd.toDateTime(dep[1] + " " + dep[2], "d MMM yy hh:mm", "de");
        res.reservationFor.departureAirport.name = dep[3] + ", " + dep[4];
        res.reservationFor.arrivalTime = JsonLd.toDateTime(arr[1] + " " + arr[2], "d MMM yy hh:mm", "de");
        res.reservationFor.arrivalAirport.name = arr[3] + ", " + arr[4];
        res.reservationFor.airline.iataCode = flight[1];
        res.reservationFor.flightNumber = flight[2];
        res.reservationFor.airline.name = op[1];
        reservations.push(res);
    }
    return reservations;
}

// Which half of the page holds the pass whose barcode is the trigger's: each half may have its own barcode.
function passHalf(page, barcode)
{
    var text = ("" + barcode.content.rawData).trim();
    var lower = page.imagesInRect(0, 0.5, 1, 1);
    for (var i = 0; i < lower.length; ++i) {
        var decoded = Barcode.decodeAnyBarcode(lower[i]);
        if (decoded && decoded.trim() == text) {
            return 1;
        }
    }
    return 0;
}

// A page holds up to two passes one above the other: one barcode with two legs serves both halves, or
// each half has a barcode of its own.
function extractBoardingPass(pdf, node, barcode)
{
    var page = pdf.pages[barcode.location];
    var first = passHalf(page, barcode);
    var reservations = barcode.result;
    var out = [];
    for (var n = 0; n < reservations.length && first + n < 2; ++n) {
        var half = first + n;
        var text = page.textInRect(0, 0.5 * half, 0.5, 0.5 + 0.5 * half);
        var res = reservations[n];
        var departure = text.match(/(\d\d:\d\d) \/ \d\d \S{3}/);
        res.reservationFor.departureTime = JsonLd.toDateTime(departure[1], "hh:mm", "en");
        var boarding = text.match(/Boarding +(\d\d:\d\d)/);
        res.reservationFor.boardingTime = JsonLd.toDateTime(boarding[1], "hh:mm", "en");
        var arrival = text.match(/Arrival .* +(\d\d:\d\d)/);
        res.reservationFor.arrivalTime = JsonLd.toDateTime(arrival[1], "hh:mm", "en");
        out.push(res);
    }
    return out;
}
