// Sender: the operator's mail domain, blablacar.com.

// Stops by the three-letter code of the QR code, from the operator's published timetable data. Only these
// rows are known here: any other stop code makes the script fail for the ticket.
const stops = {
    "ABD": { name: "Breda", lat: 51.59649, lon: 4.7783 },
    "CRN": { name: "Carnac", lat: 47.0, lon: -3.0 },
    "MDS": { name: "Madrid - South Station", lat: 40.39426, lon: -3.67772 },
    "ZRC": { name: "Zürich", lat: 47.38119, lon: 8.53747 },
};

function applyStop(place, code)
{
    const stop = stops[code];
    place.identifier = code;
    place.name = stop.name;
    place.geo.latitude = stop.lat;
    place.geo.longitude = stop.lon;
}

function main(pdf)
{
    let code = null;
    for (let i = 0; i < pdf.pages.length && !code; ++i) {
        const images = pdf.pages[i].images;
        for (let j = 0; j < images.length && !code; ++j) {
            code = Barcode.decodeQR(images[j]);
        }
    }
    if (!code) {
        return null;
    }

    const times = pdf.text.match(/(\d{2}\.\d{2}\.\d{4} \d{2}:\d{2})/g);
    if (!times || times.length != 2) {
        console.log("Failed to extract departure/arrival time from text: ", times);
        return null;
    }
    const parts = code.split("|");
    if (parts.length != 17) {
        console.log("Failed to extract info from barcode, got " + parts.length + " parts.");
        return null;
    }

    let res = JsonLd.newBusReservation();
    res.reservationId = parts[0];
    res.reservationFor.busNumber = parts[2];
    applyStop(res.reservationFor.departureBusStop, parts[3]);
    applyStop(res.reservationFor.arrivalBusStop, parts[4]);
    res.reservationFor.departureTime = JsonLd.toDateTime(times[0], "dd.MM.yyyy hh:mm", "en");
    res.reservationFor.arrivalTime = JsonLd.toDateTime(times[1], "dd.MM.yyyy hh:mm", "en");
    res.reservedTicket.ticketedSeat.seatNumber = parts[8];
    res.reservedTicket.ticketToken = "qrCode:" + code;
    res.totalPrice = parts[10];
    res.underName.familyName = parts[14];
    res.underName.givenName = parts[15];
    res.underName.birthDate = parts[16];
    return res;
}
