// Itineraries of the Amadeus booking system: plain-text mails and the calendar events it attaches.

function readLeg(header, departure, arrival)
{
    const res = JsonLd.newFlightReservation();
    res.reservationFor.airline.iataCode = header[1];
    res.reservationFor.flightNumber = header[2];
    res.reservationFor.airline.name = header[3].trim();
    res.reservationFor.departureAirport.name = departure[1];
    res.reservationFor.departureTime
        = JsonLd.toDateTime(departure[2] + " " + header[4] + " " + departure[3], "dd MMM yyyy hh:mm", "en");
    res.reservationFor.arrivalAirport.name = arrival[1];
    res.reservationFor.arrivalTime
        = JsonLd.toDateTime(arrival[2] + " " + header[4] + " " + arrival[3], "dd MMM yyyy hh:mm", "en");
    return res;
}

function main(text)
{
    const ref = text.match(/BOOKING REF: ([A-Z0-9]{6})/);
    if (!ref) {
        return [];
    }
    const reservations = [];
    var pos = ref.index + ref[0].length;
    while (true) {
        const header = text.substr(pos).match(/FLIGHT *([A-Z0-9]{2}) ([0-9]{3,4}) - ([A-Za-z0-9 ]*?)  .*([0-9]{4})\n/);
        if (!header) {
            break;
        }
        pos += header.index + header[0].length;
        const departure = text.substr(pos).match(/DEPARTURE: +(.*?) [ -] *([0-9]{2} [A-Z]{3}) ([0-9]{2}:[0-9]{2})/);
        if (!departure) {
            break;
        }
        pos += departure.index + departure[0].length;
        const arrival = text.substr(pos).match(/ARRIVAL: +(.*?) [ -] *([0-9]{2} [A-Z]{3}) ([0-9]{2}:[0-9]{2})/);
        if (!arrival) {
            break;
        }
        pos += arrival.index + arrival[0].length;
        const res = readLeg(header, departure, arrival);
        res.reservationNumber = ref[1];
        reservations.push(res);
    }
    return reservations;
}

// The uid starts with the booking reference; the times come from the event, as UTC.
function parseEvent(event)
{
    const desc = event.description;
    const flight = desc.match(/Flight: ?(.*) - (\S{2}) (\S{1,4})\n/);
    const from = desc.match(/From: ?(.*)\n/);
    const to = desc.match(/To: ?(.*)\n/);
    const res = JsonLd.newFlightReservation();
    res.reservationNumber = event.uid.substr(0, 6);
    res.reservationFor.airline.name = flight[1];
    res.reservationFor.airline.iataCode = flight[2];
    res.reservationFor.flightNumber = flight[3];
    res.reservationFor.departureAirport.name = from[1];
    res.reservationFor.arrivalAirport.name = to[1];
    res.reservationFor.departureTime = event.dtStart.toJSON();
    res.reservationFor.arrivalTime = event.dtEnd.toJSON();
    return res;
}
