// Hotel stays at Motel One as wallet passes (pass type "pass.com.motel-one.*"): a new lodging
// reservation, the pass's own style makes none.

function motelOneText(pass, key)
{
    var field = pass.field[key];
    return field ? String(field.value) : "";
}

function extractPkPass(pass, node)
{
    var res = JsonLd.newLodgingReservation();
    if (motelOneText(pass, "booking-nr")) {
        res.reservationNumber = motelOneText(pass, "booking-nr");
    }
    // the relevant date is the arrival; as UTC text it keeps its instant whatever the machine's zone
    if (!isNaN(pass.relevantDate.getTime())) {
        res.checkinTime = pass.relevantDate.toISOString();
    }

    // "<arrival> - <departure>" as short dates; the check-out hour stands on the back
    var departure = motelOneText(pass, "booking-date").match(/ - (\d\d\.\d\d\.\d\d)/);
    if (departure) {
        var time = motelOneText(pass, "back_reservation").match(/Check-out:.* (\d\d:\d\d)/);
        var checkout = time ? JsonLd.toDateTime(departure[1] + " " + time[1], "dd.MM.yy hh:mm", "de")
                            : JsonLd.toDateTime(departure[1], "dd.MM.yy", "de");
        if (!isNaN(checkout.getTime())) {
            res.checkoutTime = checkout;
        }
    }

    var hotel = res.reservationFor;
    if (motelOneText(pass, "hotel-name")) {
        hotel.name = motelOneText(pass, "hotel-name");
    }
    // name, street, locality, "E-Mail: ..." and "Tel.: ...", one a line
    var contact = motelOneText(pass, "back_hotel_contact").split("\n");
    if (contact.length > 1) {
        hotel.address.streetAddress = contact[1];
    }
    if (contact.length > 2) {
        hotel.address.addressLocality = contact[2];
    }
    var afterColon = function(line) {
        var i = line.indexOf(": ");
        return i < 0 ? undefined : line.substring(i + 2);
    };
    if (contact.length > 3 && afterColon(contact[3])) {
        hotel.email = afterColon(contact[3]);
    }
    if (contact.length > 4 && afterColon(contact[4])) {
        hotel.telephone = afterColon(contact[4]);
    }

    // the link is written as HTML: the address runs up to the end of the tag
    var link = motelOneText(pass, "back_booking_link").match(/(https:[^">]+)"?>/);
    if (link) {
        var action = JsonLd.newObject("UpdateAction");
        action.url = link[1];
        res.potentialAction = [action];
    }
    return res;
}
