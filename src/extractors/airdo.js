// Confirmations come from "@airdo.jp". The optional seat block, headed "[Seat Number]", has one line per
// passenger: the name, then the seats in the order of the flights.

function parseConfirmation(text)
{
    var flightPattern
        = /\[\d+\]\n(\d{1,2} \w+)\(.*\) ([A-Z0-9]+) (\d+)\n(.*) - (.*)\n.*?(\d{1,2}:\d{2})-(\d{1,2}:\d{2})/g;
    var flights = [];
    var f;
    while ((f = flightPattern.exec(text))) {
        var res = JsonLd.newFlightReservation();
        res.reservationFor.airline.iataCode = f[2];
        res.reservationFor.flightNumber = f[3];
        res.reservationFor.departureAirport.name = f[4];
        res.reservationFor.arrivalAirport.name = f[5];
        res.reservationFor.departureTime = JsonLd.toDateTime(f[1] + f[6], "d MMMMhh:mm", "en");
        res.reservationFor.arrivalTime = JsonLd.toDateTime(f[1] + f[7], "d MMMMhh:mm", "en");
        flights.push(res);
    }

    var seatBlock = text.match(/\[Seat Number\]\n((?:.+\n?)+)/);
    if (!seatBlock) {
        return flights;
    }
    var reservations = [];
    var lines = seatBlock[1].split("\n");
    for (var i = 0; i < lines.length; ++i) {
        var passenger = lines[i].match(/^(.+?)((?: +\d+[A-Z])+)\s*$/);
        if (!passenger) {
            continue;
        }
        var seats = passenger[2].trim().split(/ +/);
        for (var j = 0; j < flights.length; ++j) {
            var r = JsonLd.clone(flights[j]);
            r.underName.name = passenger[1];
            if (j < seats.length) {
                r.airplaneSeat = seats[j];
            }
            reservations.push(r);
        }
    }
    return reservations;
}
