// Booking mails of the travel agency come from "@fcmtravel.com" and "@fcmtravel.se". The airline's
// booking reference is tried before the agency's own.

var locales = [
    {
        name: "en_US",
        references: [/Airline booking reference: *([A-Z0-9]{6})/, /FCM booking reference: *([A-Z0-9]+)/],
        flight: /Flight ([A-Z0-9]{2}) ?(\d{1,4})/g,
        date: /Date: *(\d{1,2} \w+ \d{4})/g,
        departure: /Departure: *(\d\d:\d\d) (.*?) \(([A-Z]{3})\)/g,
        arrival: /Arrival: *(\d\d:\d\d) (.*?) \(([A-Z]{3})\)/g,
        traveller: /Traveller: *(.*)/
    },
    {
        name: "sv_SE",
        references: [/Flygbolagets bokningsnummer: *([A-Z0-9]{6})/, /FCM bokningsnummer: *([A-Z0-9]+)/],
        flight: /Flyg ([A-Z0-9]{2}) ?(\d{1,4})/g,
        date: /Datum: *(\d{1,2} \w+ \d{4})/g,
        departure: /Avgång: *(\d\d:\d\d) (.*?) \(([A-Z]{3})\)/g,
        arrival: /Ankomst: *(\d\d:\d\d) (.*?) \(([A-Z]{3})\)/g,
        traveller: /Resenär: *(.*)/
    }
];

function findReference(text, locale)
{
    for (var i = 0; i < locale.references.length; ++i) {
        var m = text.match(locale.references[i]);
        if (m) {
            return m[1];
        }
    }
    return null;
}

function main(text)
{
    for (var i = 0; i < locales.length; ++i) {
        var ref = findReference(text, locales[i]);
        if (ref) {
            return parseFlights(text, ref, locales[i]);
        }
    }
    return [];
}

function parseFlights(text, ref, locale)
{
    var traveller = text.match(locale.traveller);
    var reservations = [];
    var pos = 0;
    var next = function(pattern) {
        pattern.lastIndex = pos;
        var m = pattern.exec(text);
        if (m) {
            pos = pattern.lastIndex;
        }
        return m;
    };
    while (true) {
        var flight = next(locale.flight);
        var date = flight && next(locale.date);
        var dep = date && next(locale.departure);
        var arr = dep && next(locale.arrival);
        if (!arr) {
            break;
        }
        var res = JsonLd.newFlightReservation();
        res.reservationNumber = ref;
        res.reservationFor.airline.iataCode = flight[1];
        res.reservationFor.flightNumber = flight[2];
        res.reservationFor.departureTime = JsonLd.toDateTime(date[1] + " " + dep[1], "d MMMM yyyy hh:mm", locale.name);
        res.reservationFor.departureAirport.name = dep[2];
        res.reservationFor.departureAirport.iataCode = dep[3];
        res.reservationFor.arrivalTime = JsonLd.toDateTime(date[1] + " " + arr[1], "d MMMM yyyy hh:mm", locale.name);
        res.reservationFor.arrivalAirport.name = arr[2];
        res.reservationFor.arrivalAirport.iataCode = arr[3];
        if (traveller) {
            res.underName.name = traveller[1].trim();
        }
        reservations.push(res);
    }
    return reservations;
}
