// Airport parking booked with easy-airportparking, as wallet passes (pass type
// "pass.de.easy-airportparking.*"): the parking time as an event at the car park.

function parkingDate(pass, key)
{
    var field = pass.field[key];
    if (!field) {
        return undefined;
    }
    var dt = JsonLd.toDateTime(String(field.value), "dd.MM.yyyy", "de");
    return isNaN(dt.getTime()) ? undefined : dt;
}

function main(pass, node)
{
    var res = node.result[0];
    // passes of another style give no reservation of this kind to complete
    if (!res || res["@type"] !== "EventReservation") {
        return [];
    }
    // an event without name or date is left out of the pass's own reservation
    if (!res.reservationFor) {
        res.reservationFor = JsonLd.newObject("Event");
    }
    var event = res.reservationFor;
    var from = parkingDate(pass, "reservation_time_from");
    if (from) {
        event.startDate = from;
    }
    var till = parkingDate(pass, "reservation_time_till");
    if (till) {
        event.endDate = till;
    }

    if (!event.location) {
        event.location = JsonLd.newObject("Place");
    }
    var name = pass.field["logo_text"];
    if (name) {
        event.location.name = name.value;
    }
    // the vendor's own spelling of the key; street, locality and country one a line
    var address = pass.field["adsress"];
    if (address) {
        var lines = String(address.value).split("\n");
        event.location.address = JsonLd.newObject("PostalAddress");
        event.location.address.streetAddress = lines[0];
        if (lines.length > 1) {
            event.location.address.addressLocality = lines[1];
        }
        if (lines.length > 2) {
            event.location.address.addressCountry = lines[2];
        }
    }
    return res;
}
