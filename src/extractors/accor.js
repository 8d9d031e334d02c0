// Lodging bookings of the hotel group, from its HTML confirmation and cancellation mails.
// Sender filter: the group's mail domain "accor".

// The value beside a right-aligned label cell.
function labelValue(doc, label)
{
    var cells = doc.eval("//td[@align=\"right\"]");
    for (var i = 0; i < cells.length; ++i) {
        if (cells[i].recursiveContent.match(label)) {
            return cells[i].eval("following-sibling::td[1]")[0].recursiveContent.trim();
        }
    }
    return undefined;
}

function parseConfirmation(doc, node)
{
    var res = JsonLd.newLodgingReservation();
    res.reservationNumber = labelValue(doc, /(Reservation number|Buchungsnummer)/);
    var stay = labelValue(doc, /(Date of stay|Aufenthaltsdatum)/);
    var dates = stay.match(/\d\d[./]\d\d[./]\d{4}|[A-Z][a-z]{2}\. \d\d, \d{4}/g);
    var formats = ["dd.MM.yyyy", "dd/MM/yyyy", "MMM. dd, yyyy"];
    res.checkinTime = JsonLd.toDateTime(dates[0], formats, "en");
    res.checkoutTime = JsonLd.toDateTime(dates[1], formats, "en");

    var hotel = doc.eval("//table[@class=\"table-full\"]")[0];
    var rows = hotel.eval(".//tr");
    res.reservationFor.name = rows[0].recursiveContent.trim();
    var addr = rows[1].recursiveContent.trim().match(/(.*)(?: - |\n)(.*) - (.*)/);
    res.reservationFor.address.streetAddress = addr[1];
    var locality = addr[2].match(/^(\d+) (.*)$/);
    if (locality) {
        res.reservationFor.address.postalCode = locality[1];
        res.reservationFor.address.addressLocality = locality[2];
    } else {
        res.reservationFor.address.addressLocality = addr[2];
    }
    res.reservationFor.address.addressCountry = addr[3];
    var links = hotel.eval(".//a");
    for (var i = 0; i < links.length; ++i) {
        var href = links[i].attribute("href");
        if (href.startsWith("tel:")) {
            res.reservationFor.telephone = links[i].recursiveContent.trim();
        } else if (href.startsWith("mailto:")) {
            res.reservationFor.email = href.substr(7);
        }
    }
    // the cancellation mail differs from the confirmation only by its template name in a comment
    if (doc.rawData.indexOf("TARS - AH - Client - Cancellation - Email") >= 0) {
        res.reservationStatus = "ReservationCancelled";
    }
    return res;
}
