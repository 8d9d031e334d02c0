// Lodging bookings made through the hotels' booking engine.
// Sender filter: the engine's mail domain "availpro.com".

// By id in current mails, by position in the nested tables of older ones.
function section(doc, id, position)
{
    var elem = doc.eval("//*[@id=\"" + id + "\"]")[0];
    if (!elem) {
        elem = doc.eval(position)[0];
    }
    return elem.recursiveContent.trim();
}

function readDate(text, keyword)
{
    var m = text.match(new RegExp(keyword + " (\\d{1,2}:\\d{2}(?: AM| PM)?)\\)\\s*(.*)"));
    return JsonLd.toDateTime(m[2] + m[1], ["dddd, MMMM dd, yyyyhh:mm", "dddd, MMMM dd, yyyyhh:mm AP"], "en");
}

function parseHtml(doc, node)
{
    var res = JsonLd.newLodgingReservation();
    var courtesy = section(doc, "t-w--courtesy-message", "(//table//table)[1]//td[1]");
    res.reservationNumber = courtesy.match(/number:? ([A-Z0-9\-]+)/)[1];
    var info = section(doc, "t-w--hotel-info", "(//table//table)[2]//td[1]").split("\n");
    res.reservationFor.name = info[0].trim();
    res.reservationFor.address.streetAddress = info[1].trim();
    var locality = info[2].trim().match(/^(\S+) (.*)$/);
    res.reservationFor.address.postalCode = locality[1];
    res.reservationFor.address.addressLocality = locality[2];
    if (info.length > 3) {
        res.reservationFor.address.addressCountry = info[3].trim();
    }
    res.underName.name = section(doc, "t-summary--guest-name", "(//table//table)[3]//td[2]");
    res.checkinTime = readDate(section(doc, "t-summary--check-in", "(//table//table)[3]//tr[2]/td[2]"), "from");
    res.checkoutTime = readDate(section(doc, "t-summary--check-out", "(//table//table)[3]//tr[3]/td[2]"), "until");

    var links = doc.eval("//a");
    for (var i = 0; i < links.length; ++i) {
        var href = links[i].attribute("href");
        if (href.startsWith("tel:")) {
            res.reservationFor.telephone = href.substr(4);
        } else if (href.startsWith("mailto:")) {
            res.reservationFor.email = href.substr(7);
        } else if (href.match(/maps\.google\.|google\.[a-z.]+\/maps|openstreetmap\.org/)) {
            if (!res.reservationFor.geo.latitude) {
                res.reservationFor.geo = JsonLd.toGeoCoordinates(href);
            }
        } else if (href.startsWith("http") && !res.reservationFor.url) {
            res.reservationFor.url = href;
        }
    }
    return res;
}
