// Aircoach booking mails in plain text: one outward coach journey.

function main(text)
{
    const ref = text.match(/Reference number +(\w+)\n/);
    if (!ref) {
        return [];
    }
    const rest = text.substr(ref.index);
    const date = rest.match(/Outward - (?:\w+ )?(\d\d\/\d\d\/\d{4})/);
    const dep = rest.match(/Departing: *(\d\d:\d\d) *(.*)\n/);
    const arr = rest.match(/Arriving: *(\d\d:\d\d) *(.*)\n/);
    const res = JsonLd.newBusReservation();
    res.reservationNumber = ref[1];
    res.reservationFor.departureTime = JsonLd.toDateTime(date[1] + dep[1], "dd/MM/yyyyhh:mm", "en");
    res.reservationFor.departureBusStop.name = dep[2].trim();
    res.reservationFor.arrivalTime = JsonLd.toDateTime(date[1] + arr[1], "dd/MM/yyyyhh:mm", "en");
    res.reservationFor.arrivalBusStop.name = arr[2].trim();
    return res;
}
