// Lodging bookings of the hotel chain, from its HTML confirmation mails: a fixed layout of blocks.
// Sender filter: the chain's mail domain "premierinn.com".

function main(doc, node)
{
    var res = JsonLd.newLodgingReservation();
    res.reservationNumber = doc.eval("/html/body/div[1]/span[1]")[0].recursiveContent.trim();
    res.reservationFor.name = "Premier Inn " + doc.eval("/html/body/div[2]/h2[1]")[0].recursiveContent.trim();
    var addr = doc.eval("/html/body/div[2]/p[1]")[0].recursiveContent.trim().split(", ");
    res.reservationFor.address.streetAddress = addr[0];
    res.reservationFor.address.addressLocality = addr[1];
    res.reservationFor.address.addressRegion = addr[2];
    res.reservationFor.address.addressCountry = addr[3];
    res.reservationFor.address.postalCode = addr[4];
    res.checkinTime = JsonLd.toDateTime(
        doc.eval("/html/body/div[3]/p[1]")[0].recursiveContent.trim(), "'From' ha - ddd dd MMM yyyy", "en");
    res.checkoutTime = JsonLd.toDateTime(
        doc.eval("/html/body/div[3]/p[2]")[0].recursiveContent.trim(), "'Before' ha - ddd dd MMM yyyy", "en");
    res.underName.name = doc.eval("/html/body/div[4]/p[1]")[0].recursiveContent.trim();
    return res;
}
