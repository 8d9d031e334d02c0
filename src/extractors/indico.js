// Registrations for events of the conference system, from its HTML notification mails.
// Filter on the subject, as every installation sends from its own address.

function parseRegistration(doc, node)
{
    var res = JsonLd.newEventReservation();
    var title = doc.eval("//h1")[0].recursiveContent.trim();
    var subtitle = doc.eval("//h3")[0];
    res.reservationFor.name = title;
    if (subtitle) {
        res.reservationFor.description = subtitle.recursiveContent.trim();
    }
    var text = doc.root.recursiveContent;
    res.reservationNumber = text.match(/#(.*)/)[1].trim();
    res.modifyReservationUrl = doc.eval("//a")[0].attribute("href");
    var dates = text.match(/\d{1,2} [A-Z][a-z]{2} \d{4}, \d\d:\d\d/g);
    res.reservationFor.startDate = JsonLd.toDateTime(dates[0], "d MMM yyyy, hh:mm", "en");
    res.reservationFor.endDate = JsonLd.toDateTime(dates[1], "d MMM yyyy, hh:mm", "en");

    var terms = doc.eval("//dl/dt");
    for (var i = 0; i < terms.length; ++i) {
        var value = terms[i].eval("following-sibling::dd[1]")[0].recursiveContent.trim();
        var term = terms[i].recursiveContent.trim();
        if (term.match(/First name/i)) {
            res.underName.givenName = value;
        } else if (term.match(/Last name|Family name/i)) {
            res.underName.familyName = value;
        }
    }
    return res;
}
