// Calendar events of the NP4 travel office software: flights and rental cars, told apart by the summary.

function field(desc, re)
{
    const m = desc.match(re);
    return m ? m[1].trim() : "";
}

function parseEvent(event)
{
    const desc = event.description;
    var res;
    if (/Flight|Flug/.test(event.summary)) {
        res = JsonLd.newFlightReservation();
        const number = field(desc, /(?:Flight no|Flugnr\.):\s*(.*)\n/).match(/^([A-Z0-9]{2}) ?(\d{1,4})/);
        if (number) {
            res.reservationFor.airline.iataCode = number[1];
            res.reservationFor.flightNumber = number[2];
        }
        res.reservationFor.departureAirport.name = field(desc, /(?:From|Von):\s*(.*)\n/);
        res.reservationFor.arrivalAirport.name = field(desc, /(?:To|Nach):\s*(.*)\n/);
        res.reservationFor.departureTime = JsonLd.readQDateTime(event, "dtStart");
        res.reservationFor.arrivalTime = JsonLd.readQDateTime(event, "dtEnd");
    } else if (/^Mietwagen/.test(event.summary)) {
        res = JsonLd.newRentalCarReservation();
        res.pickupLocation.name = field(desc, /Abgabeort:\s*(.*)\n/);
        res.dropoffLocation.name = field(desc, /Annahmeort:\s*(.*)\n/);
        res.reservationFor.rentalCompany.name = field(desc, /Mietwagenfirma:\s*(.*)\n/);
        res.reservationFor.model = field(desc, /Wagenkl.\/Typ:\s*(.*)\n/);
        res.pickupTime = JsonLd.readQDateTime(event, "dtStart");
        res.dropoffTime = JsonLd.readQDateTime(event, "dtEnd");
    } else {
        return [];
    }
    res.reservationNumber = field(desc, /(?:Reservation code|Buchungsnummer|Buchungscode):\s(.+)\n/);
    return res;
}
