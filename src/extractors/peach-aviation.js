// Reservation mails come from "@flypeach.com", one leg in boxes of labelled lines.

function parseReservation(text)
{
    var res = JsonLd.newFlightReservation();
    var flight = text.match(/便名.*\n\s*([A-Z0-9]{2}) ?(\d{1,4})/);
    res.reservationFor.airline.iataCode = flight[1];
    res.reservationFor.flightNumber = flight[2];
    var endpoint = function(label) {
        return text.match(new RegExp(
            label + ".*\\n\\s*(.+?)(?: (?:ターミナル|Terminal) ?(\\S+))? (\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d)"));
    };
    var dep = endpoint("出発");
    res.reservationFor.departureAirport.name = dep[1];
    if (dep[2]) {
        res.reservationFor.departureTerminal = dep[2];
    }
    res.reservationFor.departureTime = JsonLd.toDateTime(dep[3], "yyyy/MM/dd hh:mm", "jp");
    var arr = endpoint("到着");
    res.reservationFor.arrivalAirport.name = arr[1];
    if (arr[2]) {
        res.reservationFor.arrivalTerminal = arr[2];
    }
    res.reservationFor.arrivalTime = JsonLd.toDateTime(arr[3], "yyyy/MM/dd hh:mm", "jp");
    res.underName.name = text.match(/搭乗者.*\n\s*(.+)/)[1].trim();
    var seat = text.match(/事前座席指定.*\n\s*(\d+[A-Z])/);
    if (seat) {
        res.airplaneSeat = seat[1];
    }
    return res;
}
