// Sender: the airline's mail domain, ch.com. Each flight: a "Flight Time" line with the date and both times,
// the flight, the airports and a passenger line "FAMILY/GIVEN" with the seat.
function parseConfirmation(pdf)
{
    const text = pdf.text;
    const flightRx
        = /Flight Time *(\d{4}\/\d\d\/\d\d) *(\d\d:\d\d) *- *(\d\d:\d\d)\n *Flight *([A-Z0-9]{2})(\d{1,4})\n *(\S.*?) +- +(\S.*?)\n/g;
    let result = [];
    let f;
    while ((f = flightRx.exec(text)) !== null) {
        const rest = text.substr(flightRx.lastIndex);
        const pax = rest.match(/Passenger *([A-Z]+)\/([A-Z]+) *Seat *(\S+)/);
        let res = JsonLd.newFlightReservation();
        res.reservationFor.departureTime = JsonLd.toDateTime(f[1] + " " + f[2], "yyyy/MM/dd hh:mm", "en");
        res.reservationFor.arrivalTime = JsonLd.toDateTime(f[1] + " " + f[3], "yyyy/MM/dd hh:mm", "en");
        res.reservationFor.airline.iataCode = f[4];
        res.reservationFor.flightNumber = f[5];
        res.reservationFor.departureAirport.name = f[6];
        res.reservationFor.arrivalAirport.name = f[7];
        if (pax) {
            res.underName.familyName = pax[1];
            res.underName.givenName = pax[2];
            res.airplaneSeat = pax[3];
        }
        result.push(res);
    }
    return result;
}
