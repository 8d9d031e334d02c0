// Calendar events of the ATPI travel agency: flights and hotel stays, one reservation per listed traveller.

// Traveller lines: number, ". ", family name, " / ", given name.
function perTraveller(res, desc)
{
    const re = /^\d+\. (.*) \/ (.*)$/gm;
    const result = [];
    var m;
    while ((m = re.exec(desc)) !== null) {
        const r = JsonLd.clone(res);
        r.underName.familyName = m[1].trim();
        r.underName.givenName = m[2].trim();
        r.underName.name = m[2].trim() + " " + m[1].trim();
        result.push(r);
    }
    return result.length > 0 ? result : [res];
}

function readAirport(line, airport, terminalSetter)
{
    const m = line.match(/^(.*?)(?:,? Terminal (\S+))?$/);
    airport.name = m[1].trim();
    if (m[2]) {
        terminalSetter(m[2]);
    }
}

function parseFlightEvent(event)
{
    const summary = event.summary.match(/([A-Z0-9]{2}) +(\d{1,4}) ([A-Z]{3})\/([A-Z]{3})/);
    const desc = event.description;
    const res = JsonLd.newFlightReservation();
    const flight = res.reservationFor;
    flight.airline.iataCode = summary[1];
    flight.flightNumber = summary[2];
    flight.departureAirport.iataCode = summary[3];
    flight.arrivalAirport.iataCode = summary[4];
    const airline = desc.match(/Airline: *(.*)\n/);
    if (airline) {
        flight.airline.name = airline[1].trim();
    }
    const depart = desc.match(/Depart: *(.*)\n/);
    if (depart) {
        readAirport(depart[1], flight.departureAirport, function(t) { flight.departureTerminal = t; });
    }
    const arrival = desc.match(/Arrival: *(.*)\n/);
    if (arrival) {
        readAirport(arrival[1], flight.arrivalAirport, function(t) { flight.arrivalTerminal = t; });
    }
    flight.departureTime = JsonLd.readQDateTime(event, "dtStart");
    flight.arrivalTime = JsonLd.readQDateTime(event, "dtEnd");
    const ref = desc.match(/Airline reference: *(\S+)/);
    if (ref) {
        res.reservationNumber = ref[1];
    }
    return perTraveller(res, desc);
}

function parseHotelEvent(event)
{
    const desc = event.description;
    const res = JsonLd.newLodgingReservation();
    const hotel = res.reservationFor;
    hotel.name = event.summary.match(/Staying at (.*) - /)[1];
    res.checkinTime = JsonLd.readQDateTime(event, "dtStart");
    res.checkoutTime = JsonLd.readQDateTime(event, "dtEnd");
    const block = desc.match(/Hotel information\n([^\n]*)\n([^\n]*)\n([^\n]*)\n([^\n]*)\n/);
    if (block) {
        hotel.address.streetAddress = block[1].trim();
        hotel.address.addressLocality = block[2].trim();
        // postal code and country come in either order; the country is the two-letter upper-case item
        const a = block[3].trim();
        const b = block[4].trim();
        const aIsCountry = /^[A-Z]{2}$/.test(a);
        hotel.address.addressCountry = aIsCountry ? a : b;
        hotel.address.postalCode = aIsCountry ? b : a;
    }
    const phone = desc.match(/Phone: *([\d ]+)/);
    if (phone) {
        hotel.telephone = "+" + phone[1].trim();
    }
    return perTraveller(res, desc);
}
