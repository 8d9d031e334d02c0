// Lodging bookings made through the hotels' reservation system, from its German HTML mails.
// Sender filter: the system's mail domain "caesar-data".

function parseConfirmationEmail(doc, node)
{
    // trimmed by the flattening: the departure at the very end still ends with a line break
    var text = doc.root.recursiveContent + "\n";
    var res = JsonLd.newLodgingReservation();
    res.reservationNumber = text.match(/Buchungs-Nr\.:\s*(\S+)/)[1];
    var stay = text.match(/Ankunft: (.*?) - Abreise: (.*)\n/);
    // written as dates: the import turns them into check-in and check-out times
    res.checkinDate = JsonLd.toDateTime(stay[1].trim(), "dd. MMMM yyyy", "de");
    res.checkoutDate = JsonLd.toDateTime(stay[2].trim(), "dd. MMMM yyyy", "de");
    res.reservationFor.name = doc.eval("//h1")[0].recursiveContent.trim();
    return res;
}
