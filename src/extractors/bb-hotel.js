// Lodging bookings of the hotel chain, from its HTML confirmation mails.
// Sender filter: the chain's mail domain "hotel-bb.com".

function parseConfirmation(doc, node)
{
    var text = doc.root.recursiveContent;
    var res = JsonLd.newLodgingReservation();
    res.reservationNumber = text.match(/Buchungsnummer: (.*)/)[1].trim();
    var hotel = text.match(/\nHotel\s*\n\s*(.*)\n\s*(.*)\n\s*(.*) - (.*) - (.*)\n/);
    res.reservationFor.name = hotel[1].trim();
    res.reservationFor.address.streetAddress = hotel[2].trim();
    res.reservationFor.address.postalCode = hotel[3].trim();
    res.reservationFor.address.addressLocality = hotel[4].trim();
    res.reservationFor.address.addressCountry = hotel[5].trim();
    // the hour only, as in "15/05/2026 ab 15 Uhr"
    var dates
        = text.match(/Anreise:\s*(\d\d\/\d\d\/\d{4})\D*(\d{1,2}).*\n[^]*Abreise:\s*(\d\d\/\d\d\/\d{4})\D*(\d{1,2})/);
    res.checkinTime = JsonLd.toDateTime(dates[1] + " " + dates[2], ["dd/MM/yyyy hh", "dd/MM/yyyy h"], "de");
    res.checkoutTime = JsonLd.toDateTime(dates[3] + " " + dates[4], ["dd/MM/yyyy hh", "dd/MM/yyyy h"], "de");

    var links = doc.eval("//a");
    for (var i = 0; i < links.length; ++i) {
        var href = links[i].attribute("href");
        if (href.startsWith("tel:")) {
            res.reservationFor.telephone = href.substr(4);
        } else if (href.startsWith("mailto:")) {
            res.reservationFor.email = href.substr(7);
        } else if (href.indexOf("my-booking") >= 0) {
            res.modifyReservationUrl = href;
        }
    }

    var guests = text.match(/^.*\S.*\n\s*[0-9.,]+ ?€/gm) || [];
    if (guests.length == 0) {
        return res;
    }
    var result = [];
    for (var i = 0; i < guests.length; ++i) {
        var r = JsonLd.clone(res);
        r.underName.name = guests[i].split("\n")[0].trim();
        result.push(r);
    }
    return result;
}
