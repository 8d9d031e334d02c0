// Itineraries come from "itinerary@airasia.com"; the page is read as flattened text, one flight block per
// "Flight N" heading.

function extractBookingConfirmation(doc)
{
    var text = doc.root.recursiveContent;
    var ref = text.match(/Booking no\.\n([A-Z0-9]{6})/);
    var blockPattern
        = /Flight \d+\s+\w+,? (\d{2} \w{3} \d{4})\s+(\d{2}: ?\d{2})\s+(.+?) \(([A-Z]{3})\)\s+(\d{2}: ?\d{2})\s+(.+?) \(([A-Z]{3})\)\s+(?:Terminal (\S+)\s+)?([A-Z0-9]{2}) ?(\d{1,4})/g;
    var reservations = [];
    var block;
    while ((block = blockPattern.exec(text))) {
        var res = JsonLd.newFlightReservation();
        res.reservationNumber = ref[1];
        var flight = res.reservationFor;
        flight.departureTime = JsonLd.toDateTime(block[1] + " " + block[2], "dd MMM yyyy hh: mm", "en");
        flight.departureAirport.name = block[3];
        flight.departureAirport.iataCode = block[4];
        flight.arrivalTime = JsonLd.toDateTime(block[1] + " " + block[5], "dd MMM yyyy hh: mm", "en");
        flight.arrivalAirport.name = block[6];
        flight.arrivalAirport.iataCode = block[7];
        if (block[8]) {
            flight.arrivalTerminal = block[8];
        }
        flight.airline.iataCode = block[9];
        flight.flightNumber = block[10];
        reservations.push(res);
    }
    return reservations;
}
