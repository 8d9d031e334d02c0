// Lodging bookings of the hotel chain, from its German HTML confirmation mails.
// Sender filter: the chain's mail domain "bestwestern.".

function parseConfirmation(doc, node)
{
    var text = doc.root.recursiveContent;
    var res = JsonLd.newLodgingReservation();
    res.reservationNumber = text.match(/Buchungsnummer: (.*)\n/)[1].trim();
    var hotel = text.match(/Hoteladresse:\s*\n\s*(.*)\n\s*(.*)\n\s*(\S+) (.*)\n/);
    res.reservationFor.name = hotel[1].trim();
    res.reservationFor.address.streetAddress = hotel[2].trim();
    res.reservationFor.address.postalCode = hotel[3].trim();
    res.reservationFor.address.addressLocality = hotel[4].trim();
    var dates = text.match(/Anreise\/Abreise:\s*(\d\d\.\d\d\.\d{4})\D+(\d\d\.\d\d\.\d{4})/);
    res.checkinTime = JsonLd.toDateTime(dates[1], "dd.MM.yyyy", "de");
    res.checkoutTime = JsonLd.toDateTime(dates[2], "dd.MM.yyyy", "de");
    var cancel = doc.eval("//a[contains(@href, \"showBookingCancelPage\")]")[0];
    if (cancel) {
        res.cancelReservationUrl = cancel.attribute("href");
    }
    return res;
}
