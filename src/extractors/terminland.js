// Appointments booked through the scheduling service, from its German HTML confirmation mails.
// Sender filter: the service's mail domain "terminland.de".

function main(doc, node)
{
    var blocks = doc.eval("//div/div");
    var res = JsonLd.newEventReservation();
    var dt = blocks[0].recursiveContent.match(/, *(.*?) Uhr/)[1];
    res.reservationFor.startDate = JsonLd.toDateTime(dt.trim(), "dd.MM.yyyy hh:mm", "de");
    res.reservationFor.name = blocks[1].recursiveContent.trim().replace(/\s+/g, " ");
    var place = blocks[2].recursiveContent.trim().split(/\s*\n\s*/);
    res.reservationFor.location.name = place[0];
    res.reservationFor.location.address.streetAddress = place[1];
    var locality = place[2].match(/^(\d+) (.*)$/);
    res.reservationFor.location.address.postalCode = locality[1];
    res.reservationFor.location.address.addressLocality = locality[2];
    res.reservationFor.location.address.addressCountry = "DE";
    var cancel = doc.eval("//a[contains(@href, \"cancel\") or contains(@href, \"absage\")]")[0];
    if (cancel) {
        var action = JsonLd.newObject("CancelAction");
        action.target = cancel.attribute("href");
        res.potentialAction = [action];
    }
    return res;
}
