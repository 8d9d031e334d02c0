// Each flight in the left column: the flight number, then "Departure"/"Arrival" with a date-time and the
// airport, whose name may wrap onto the next line.
function parseETicket(pdf)
{
    let result = [];
    for (let i = 0; i < pdf.pages.length; ++i) {
        const text = pdf.pages[i].textInRect(0, 0, 0.44, 1).split("\n").map(function(l) { return l.trim(); }).join(" ");
        const flightRx
            = /([A-Z0-9]{2}) (\d{1,4}) Departure (\d{1,2} \w{3} \d{4} \d\d:\d\d) (.*?) Arrival (\d{1,2} \w{3} \d{4} \d\d:\d\d) (.*?)(?= [A-Z0-9]{2} \d{1,4} Departure|\s*$)/g;
        const airportRx = /(\S{2,}.*\S) \(([A-Z]{3})\), (.*)/;
        let f;
        while ((f = flightRx.exec(text)) !== null) {
            const dep = f[4].match(airportRx);
            const arr = f[6].match(airportRx);
            let res = JsonLd.newFlightReservation();
            res.reservationFor.airline.iataCode = f[1];
            res.reservationFor.flightNumber = f[2];
            res.reservationFor.departureTime = JsonLd.toDateTime(f[3], "d MMM yyyy hh:mm", "en");
            res.reservationFor.departureAirport.name = dep[1] + ", " + dep[3];
            res.reservationFor.departureAirport.iataCode = dep[2];
            res.reservationFor.arrivalTime = JsonLd.toDateTime(f[5], "d MMM yyyy hh:mm", "en");
            res.reservationFor.arrivalAirport.name = arr[1] + ", " + arr[3];
            res.reservationFor.arrivalAirport.iataCode = arr[2];
            result.push(res);
        }
    }
    return result;
}
