// Hotel stays booked through the onepagebooking engine, as wallet passes (pass type
// "pass.com.onepagebooking.*"): a new lodging reservation.

function onePageText(pass, key) {
    var field = pass.field[key];
    return field ? String(field.value) : undefined;
}

// "dd.MM.yyyy - hh:mm", followed by words of the pass's own
function onePageDate(pass, key) {
    var text = onePageText(pass, key);
    if (!text) {
        return undefined;
    }
    var dt = JsonLd.toDateTime(text.substring(0, 18), "dd.MM.yyyy - hh:mm", "de");
    return isNaN(dt.getTime()) ? undefined : dt;
}

function parsePkPass(pass, node) {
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
