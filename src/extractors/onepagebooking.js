// Hotel stays booked through the onepagebooking engine, as wallet passes (pass type
// "pass.com.onepagebooking.*"): a new lodging reservation.

function onePageText(pass, key)
{
    var field = pass.field[key];
    return field ? String(field.value) : undefined;
}

// "dd.MM.yyyy - hh:mm", followed by words of the pass's own
function onePageDate(pass, key)
{
    var text = onePageText(pass, key);
    if (!text) {
        return undefined;
    }
    var dt = JsonLd.toDateTime(text.substring(0, 18), "dd.MM.yyyy - hh:mm", "de");
    return isNaN(dt.getTime()) ? undefined : dt;
}

function parsePkPass(pass, node)
{
    var res = JsonLd.newLodgingReservation();
    var hotel = res.reservationFor;
    hotel.name = pass.organizationName;
    var checkin = onePageDate(pass, "BGcheckin");
    if (checkin) {
        res.checkinTime = checkin;
    }
    var checkout = onePageDate(pass, "BGcheckout");
    if (checkout) {
        res.checkoutTime = checkout;
    }
    // a location may come without coordinates
    if (pass.locations.length > 0 && !isNaN(pass.locations[0].latitude) && !isNaN(pass.locations[0].longitude)) {
        hotel.geo.latitude = pass.locations[0].latitude;
        hotel.geo.longitude = pass.locations[0].longitude;
    }
    if (onePageText(pass, "address")) {
        hotel.address.streetAddress = onePageText(pass, "address");
    }
    if (onePageText(pass, "phone")) {
        hotel.telephone = onePageText(pass, "phone");
    }
    if (onePageText(pass, "bookId")) {
        res.reservationNumber = onePageText(pass, "bookId");
    }
    if (onePageText(pass, "guestname")) {
        res.underName.name = onePageText(pass, "guestname");
    }
    return res;
}

// Booking links of the booking engine (onepagebooking.com). The first four links of the page are the hotel's
// phone, mail address, map position and the link to change the booking, in that order.
function parsePdf(pdf, node, triggerNode)
{
    const page = pdf.pages[triggerNode.location];
    const left = page.textInRect(0, 0, 0.5, 1);
    const right = page.textInRect(0.5, 0, 1, 1).split("\n").map(function(l) { return l.trim(); }).filter(function(l) {
        return l.length > 0;
    });
    let res = JsonLd.newLodgingReservation();
    res.reservationNumber = left.match(/Reservation number:? *(\S+)/)[1];
    const arrival = left.match(/Arrival:? *(\d\d\.\d\d\.\d{4}) from (\d\d:\d\d)/);
    const departure = left.match(/Departure:? *(\d\d\.\d\d\.\d{4}) until (\d\d:\d\d)/);
    res.checkinTime = JsonLd.toDateTime(arrival[1] + " " + arrival[2], "dd.MM.yyyy hh:mm", "en");
    res.checkoutTime = JsonLd.toDateTime(departure[1] + " " + departure[2], "dd.MM.yyyy hh:mm", "en");
    res.reservationFor.name = right[0];
    res.reservationFor.address.streetAddress = right[1];
    const city = right[2].match(/(\d{4,5}) +(.*)/);
    res.reservationFor.address.postalCode = city[1];
    res.reservationFor.address.addressLocality = city[2];
    const links = page.links;
    if (links.length >= 4) {
        res.reservationFor.telephone = links[0].url.replace(/^tel:/, "");
        res.reservationFor.email = links[1].url.replace(/^mailto:/, "");
        res.reservationFor.geo = JsonLd.toGeoCoordinates(links[2].url);
        res.modifyReservationUrl = links[3].url;
    }
    return res;
}
