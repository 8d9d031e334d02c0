// Cinema tickets of cinemas selling through premiumkino, as wallet passes (pass type
// "pass.de.premiumkino.*"): a new event reservation, the pass's own lacks the cinema.

function extractPass(pass, node)
{
    var res = JsonLd.newEventReservation();
    var event = res.reservationFor;
    // the relevant date with the pass's own offset; a script Date would take the machine's zone
    var start = JsonLd.readQDateTime(pass, "relevantDate");
    if (start) {
        event.startDate = start;
    }
    var title = pass.field["TicketTitle"];
    if (title) {
        event.name = title.value;
    }

    event.location.name = pass.organizationName;
    // the cinema's name, its street and its locality, one a line
    var back = pass.field["Back8"];
    if (back) {
        var lines = String(back.value).split("\n");
        if (lines.length > 1) {
            event.location.address.streetAddress = lines[1];
        }
        if (lines.length > 2) {
            event.location.address.addressLocality = lines[2];
        }
    }
    // a location may come without coordinates
    if (pass.locations.length > 0 && !isNaN(pass.locations[0].latitude) && !isNaN(pass.locations[0].longitude)) {
        event.location.geo.latitude = pass.locations[0].latitude;
        event.location.geo.longitude = pass.locations[0].longitude;
    }

    if (pass.barcodes.length > 0) {
        res.reservedTicket.ticketToken = "qrCode:" + pass.barcodes[0].message;
    }
    var theatre = pass.field["Theatre"];
    if (theatre) {
        res.reservedTicket.ticketedSeat.seatSection = theatre.value;
    }
    var seats = pass.field["Seats"];
    if (seats) {
        res.reservedTicket.ticketedSeat.seatNumber = seats.value;
    }
    return res;
}
