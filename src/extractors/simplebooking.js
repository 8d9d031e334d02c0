// Lodging bookings made through the hotels' booking engine, from the flattened text of its mails.
// Sender filter: the engine's mail domain "simplebooking".

function parseHtml(doc, node)
{
    var text = doc.root.recursiveContent;
    var res = JsonLd.newLodgingReservation();
    res.reservationNumber = text.match(/Booking #:\s*(\S+)/)[1];
    res.checkinTime = JsonLd.toDateTime(text.match(/Arrival:\s*(\d\d \S+ \d{4})/)[1], "dd MMM yyyy", "en");
    res.checkoutTime = JsonLd.toDateTime(text.match(/Departure:\s*(\d\d \S+ \d{4})/)[1], "dd MMM yyyy", "en");
    res.reservationFor.geo.latitude = parseFloat(text.match(/Latitude:\s*(-?\d+\.\d+)/)[1]);
    res.reservationFor.geo.longitude = parseFloat(text.match(/Longitude:\s*(-?\d+\.\d+)/)[1]);

    var lodging = text.match(/Lodging information\s*\n\s*(.*)\n\s*(.*)\n\s*(\S+) (.*)\n/);
    res.reservationFor.name = lodging[1].trim();
    res.reservationFor.address.streetAddress = lodging[2].trim();
    res.reservationFor.address.postalCode = lodging[3].trim();
    res.reservationFor.address.addressLocality = lodging[4].trim();
    var block = text.substr(text.indexOf("Lodging information"));
    res.reservationFor.telephone = block.match(/Phone:\s*(.*)/)[1].trim();
    res.reservationFor.email = block.match(/E-mail:\s*(.*)/)[1].trim();
    res.reservationFor.url = block.match(/Web:\s*(.*)/)[1].trim();
    res.underName.name = text.match(/Guest data\s*\n\s*(.*)/)[1].trim();
    return res;
}
