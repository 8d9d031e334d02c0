// a&o hostel bookings in plain text, with English or German labels read in order; a missing label yields
// nothing.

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

function main(text)
{
    const cursor = new Cursor(text);
    const number = cursor.find(/(?:Booking no\.|Buchungs-Nr\.):? *(\S+)/);
    const arrival = number && cursor.find(/(?:Arrival|Anreise):? *(\d\d\.\d\d\.\d{4})/);
    const departure = arrival && cursor.find(/(?:Departure|Abreise):? *(\d\d\.\d\d\.\d{4})/);
    const map = departure && cursor.find(/<(https?:\/\/[^>]*map[^>]*)>/);
    const first = map && cursor.find(/(?:First name|Vorname):? *(.*)\n/);
    const last = first && cursor.find(/(?:Last name|Nachname):? *(.*)\n/);
    const house = last && cursor.find(/(?:Your booked house|Ihr gebuchtes Haus):?\s*\n(.*)\n/);
    if (!house) {
        return [];
    }
    const parts = house[1].trim().split(/ {2,}/);
    if (parts.length < 3) {
        return [];
    }
    const res = JsonLd.newLodgingReservation();
    res.reservationNumber = number[1];
    res.checkinTime = JsonLd.toDateTime(arrival[1] + " 15:00", "dd.MM.yyyy hh:mm", "de");
    res.checkoutTime = JsonLd.toDateTime(departure[1] + " 10:00", "dd.MM.yyyy hh:mm", "de");
    const geo = JsonLd.toGeoCoordinates(map[1]);
    if (geo) {
        res.reservationFor.geo = geo;
    }
    res.underName.name = first[1].trim() + " " + last[1].trim();
    res.reservationFor.name = parts[0];
    res.reservationFor.address.streetAddress = parts[1];
    const locality = parts[2].match(/^(\S+) (.*)$/);
    if (locality) {
        res.reservationFor.address.postalCode = locality[1];
        res.reservationFor.address.addressLocality = locality[2];
    }
    return res;
}
