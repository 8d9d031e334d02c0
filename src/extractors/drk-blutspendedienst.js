// Blood donation appointments of the Red Cross donation service, from its HTML confirmation mails.
// Sender filter: the service's mail domain "blutspendedienst".

function parseReservation(doc, node)
{
    var h = doc.eval("//h4").map(function(e) { return e.recursiveContent.trim(); });
    var res = JsonLd.newEventReservation();
    res.reservationFor.name = h[0];
    var dt = h[1].match(/(\d+\.\d+\.\d+) - (\d+:\d+)/);
    res.reservationFor.startDate = JsonLd.toDateTime(dt[1] + " " + dt[2], ["dd.MM.yyyy hh:mm", "d.M.yyyy h:mm"], "de");
    res.reservationFor.location.name = h[2];
    var addr = h[3].match(/^(.*), (\d+) (.*)$/);
    res.reservationFor.location.address.streetAddress = addr[1];
    res.reservationFor.location.address.postalCode = addr[2];
    res.reservationFor.location.address.addressLocality = addr[3];
    res.reservationFor.location.address.addressCountry = "DE";
    var links = doc.eval("//a");
    res.modifyReservationUrl = links[links.length - 1].attribute("href");
    return res;
}
