// Hertz rental confirmations in plain text: every label is searched after the previous match, so the pick-up
// block's "City:" is never taken for the drop-off one.

function Cursor(text)
{
    this.text = text;
    this.pos = 0;
}

Cursor.prototype.find = function(re) {
    const m = this.text.substr(this.pos).match(re);
    if (m) {
        this.pos += m.index + m[0].length;
    }
    return m;
};

function readLocation(cursor, place, timeRe)
{
    const city = cursor.find(/City:\s+(.*)/);
    const name = cursor.find(/Location:\s+(.*)/);
    const street = cursor.find(/Address:\s+(.*)/);
    const time = cursor.find(timeRe);
    // null, not the empty result: the caller tests what it got for a missing block
    if (!city || !name || !street || !time) {
        return null;
    }
    place.name = name[1].trim();
    place.address.addressLocality = city[1].trim();
    place.address.streetAddress = street[1].trim();
    return JsonLd.toDateTime(time[1].trim(), "ddd dd MMM yyyy hh:mm A", "en");
}

function main(text)
{
    const cursor = new Cursor(text);
    const res = JsonLd.newRentalCarReservation();
    const number = cursor.find(/Your reservation number is\s+([A-Z0-9-]+)\s+/);
    if (!number) {
        return [];
    }
    res.reservationNumber = number[1];
    const name = cursor.find(/Customer Name:\s+(.*)/);
    if (!name || !cursor.find(/Renting\s+/)) {
        return [];
    }
    res.underName.name = name[1].trim();
    const pickup = readLocation(cursor, res.pickupLocation, /Date\/Time:\s+(.*)/);
    if (!pickup || !cursor.find(/Return\s+/)) {
        return [];
    }
    res.pickupTime = pickup;
    const dropoff = readLocation(cursor, res.dropoffLocation, /Date\/Time:\s*(.*)/);
    if (!dropoff) {
        return [];
    }
    res.dropoffTime = dropoff;
    const vehicle = cursor.find(/Vehicle:\s+(.*)\s+/);
    if (!vehicle) {
        return [];
    }
    res.reservationFor.model = vehicle[1].trim();
    res.reservationFor.rentalCompany.name = "Hertz";
    return res;
}
