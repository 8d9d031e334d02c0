function extractPdf(pdf)
{
    const text = pdf.text;
    let res = JsonLd.newBusReservation();
    const id = text.match(/ID # *([A-Z]+) *(\d+)/);
    res.reservationNumber = id[1] + id[2];
    res.reservedTicket.ticketToken = "qrCode:" + id[2];
    res.reservationFor.departureBusStop.name = text.match(/From: *(.*)\n/)[1].trim();
    res.reservationFor.arrivalBusStop.name = text.match(/To: *(.*)\n/)[1].trim();
    const date = text.match(/(\d{1,2} \w{3} \d{4}),? (\d\d:\d\d) *- *(\d\d:\d\d)/);
    res.reservationFor.departureTime = JsonLd.toDateTime(date[1] + " " + date[2], "d MMM yyyy hh:mm", "en");
    res.reservationFor.arrivalTime = JsonLd.toDateTime(date[1] + " " + date[3], "d MMM yyyy hh:mm", "en");
    // The departure point as "latitude, longitude address".
    const geo = text.match(/(-?\d+\.\d+), *(-?\d+\.\d+) +(\S.*)\n/);
    if (geo) {
        res.reservationFor.departureBusStop.geo.latitude = Number(geo[1]);
        res.reservationFor.departureBusStop.geo.longitude = Number(geo[2]);
        res.reservationFor.departureBusStop.address.streetAddress = geo[3];
    }
    return res;
}
