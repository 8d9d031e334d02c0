// Lodging bookings of the booking site, from the plain-text part or the HTML part of its mails.
// Sender filter: the site's mail domain "booking.com".

// Tried in this order; a row without a booking-reference pattern only helps reading the guest's name.
var locales = [
    {
        locale: "en_US",
        bookingRef: /Booking number +([0-9]*)\s+/,
        hotelName: /\[checkmark\.png\] (.*) is expecting you on/,
        hotelInfo: / *(.+), (.+), (.+), (.+) -\s+Phone: (\+[0-9 ]*)\s+/,
        checkIn: /Check-in *([A-z]+ [0-9]{1,2} [A-z]+ [0-9]+) \(f?r?o?m? ?([0-9]{1,2}:[0-9]{2})[^\)]*\)/,
        checkOut: /Check-out *([1-z]+ [0-9]{1,2} [A-z]+ [0-9]+) \(.* ([0-9]{1,2}:[0-9]{2})\)/,
        guest: /Guest name[\n\s]+(.*?)(?:\n| Edit guest name)/,
        dateFormat: "dddd d MMMM yyyy hh:mm"
    },
    {
        locale: "fr_FR",
        bookingRef: /Numéro de réservation : ([0-9]*)\s+/,
        hotelName: /L'établissement (.*) vous attend le/,
        hotelInfo: /(.+), (.+), (.+), (.+) -\s+Téléphone : (\+[0-9]*)\s+/,
        checkIn: /Arrivée  ([a-z]+ [0-9]{1,2} [a-zûé]+ [0-9]+) \(([0-9]{1,2}:[0-9]{2}) - ([0-9]{1,2}:[0-9]{2})\)/,
        checkOut: /Départ  ([a-z]+ [0-9]{1,2} [a-zûé]+ [0-9]+) \([0-9]{1,2}:[0-9]{2} - ([0-9]{1,2}:[0-9]{2})\)/,
        guest: /Clients[\n\s]+(.*?)(?:\n| Modifier le nom du client)/,
        dateFormat: "dddd d MMMM yyyy hh:mm"
    },
    {
        locale: "de_DE",
        bookingRef: /Buchungsnummer: ([0-9]*)\s+/,
        hotelName: /\[checkmark.png\] Die Unterkunft (.*)\s+erwartet Sie/,
        hotelInfo: /(.+), (.+), (.+), (.+) -\s+Telefon: (\+[0-9 \-]+)\n/,
        checkIn: /Anreise ([A-Z][a-z]+, [0-9]{1,2}\. \S+ [0-9]{4}) \(ab ([0-9]{1,2}:[0-9]{2})\)/,
        checkOut: /Abreise ([A-Z][a-z]+, [0-9]{1,2}\. \S+ [0-9]{4}) \(bis ([0-9]{1,2}:[0-9]{2})\)/,
        guest: /Name des Gastes[\n\s]+(.*?)(?:\n| Name des Gastes bearbeiten)/,
        dateFormat: "dddd, d. MMMM yyyy hh:mm"
    },
    { locale: "es_ES", guest: /Nombre del huésped[\n\s]+(.*?)\n/}
];

// Nothing is an empty list, not undefined: a mail of another kind is no reason for a warning.

// Reads the patterns one after the other, each from where the previous one ended.
function Cursor(text)
{
    this.text = text;
    this.pos = 0;
    this.next = function(re) {
        var m = this.text.substr(this.pos).match(re);
        if (!m) {
            return null;
        }
        this.pos += m.index + m[0].length;
        return m;
    };
}

function main(text, node)
{
    if (node.result.length > 0) {
        return [];
    }
    for (var i = 0; i < locales.length; ++i) {
        var l = locales[i];
        if (!l.bookingRef) {
            continue;
        }
        var c = new Cursor(text);
        var ref = c.next(l.bookingRef);
        if (!ref) {
            continue;
        }
        var name = c.next(l.hotelName);
        var info = name ? c.next(l.hotelInfo) : null;
        var checkIn = info ? c.next(l.checkIn) : null;
        var checkOut = checkIn ? c.next(l.checkOut) : null;
        var guest = checkOut ? c.next(l.guest) : null;
        if (!guest) {
            return [];
        }
        var res = JsonLd.newLodgingReservation();
        res.reservationNumber = ref[1];
        res.reservationFor.name = name[1];
        res.reservationFor.address.streetAddress = info[1];
        res.reservationFor.address.addressLocality = info[2];
        res.reservationFor.address.postalCode = info[3];
        res.reservationFor.address.addressCountry = info[4];
        res.reservationFor.telephone = info[5];
        res.checkinTime = JsonLd.toDateTime(checkIn[1] + " " + checkIn[2], l.dateFormat, l.locale);
        res.checkoutTime = JsonLd.toDateTime(checkOut[1] + " " + checkOut[2], l.dateFormat, l.locale);
        res.underName.name = guest[1];
        return res;
    }
    return [];
}

function guestName(text)
{
    for (var i = 0; i < locales.length; ++i) {
        var m = text.match(locales[i].guest);
        if (m) {
            return m[1];
        }
    }
    return undefined;
}

function readTime(elem)
{
    var value = elem.attribute("datetime");
    // the offset is the one of the moment of booking, not of the stay
    if (value.match(/^\d{4}-\d\d-\d\dT\d\d:\d\d/)) {
        return value.substr(0, 19);
    }
    return JsonLd.toDateTime(value.substr(0, 10), "yyyy-MM-dd", "en");
}

function parseHtmlCommon(doc, node, res)
{
    var links = doc.eval("//a");
    for (var i = 0; i < links.length; ++i) {
        var href = links[i].attribute("href");
        if (href.startsWith("tel:")) {
            res.reservationFor.telephone = links[i].recursiveContent.trim();
        } else if (href.startsWith("mailto:")) {
            res.reservationFor.email = href.substr(7);
            var num = href.match(/mailto:(\d+)-/);
            if (num) {
                res.reservationNumber = num[1];
            }
        } else if (links[i].attribute("universal") == "true") {
            res.reservationFor.name = links[i].recursiveContent.trim();
        } else if (href.startsWith("https:") && !res.modifyReservationUrl
            && (href.indexOf("pbsource=email_change;") >= 0 || href.indexOf("pbsource=conf_email_modify;") >= 0)) {
            res.modifyReservationUrl = href;
        }
    }
    var times = doc.eval("//time");
    if (times.length > 1) {
        res.checkinTime = readTime(times[0]);
        res.checkoutTime = readTime(times[1]);
    }
    // the flattened text is trimmed: a guest name on the last line still ends with a line break
    var guest = guestName(doc.root.recursiveContent + "\n");
    if (guest) {
        res.underName.name = guest;
    }
    return res;
}

var addressPattern = /^(.*), (.*?), (.*?), ([^,]*?)\s*-?\s*$/;

function parseHtml(doc, node)
{
    if (node.result.length > 0) {
        return [];
    }
    var hotel = doc.eval("//table[@class=\"mg_conf_hotel_preview\"]")[0];
    if (!hotel) {
        return [];
    }
    var res = JsonLd.newLodgingReservation();
    res.reservationFor.name = hotel.eval("(.//b|.//strong)[1]")[0].recursiveContent.trim();
    var rows = hotel.eval(".//tr");
    var addr = rows[1].recursiveContent.trim();
    if (addr.match(/CANCELED$/)) {
        res.reservationStatus = "ReservationCancelled";
        addr = addr.replace(/\s*CANCELED$/, "");
    }
    var m = addr.match(addressPattern);
    if (m) {
        res.reservationFor.address.streetAddress = m[1];
        res.reservationFor.address.addressLocality = m[2];
        res.reservationFor.address.postalCode = m[3];
        res.reservationFor.address.addressCountry = m[4].split("\n")[0];
    } else {
        // Japan: a second name line in Japanese, the romanised address after the first "-" line
        var text = rows[2].eval(".//td")[0].recursiveContent;
        var idx = text.indexOf("\n-\n");
        if (idx >= 0) {
            text = text.substr(idx + 3);
        }
        m = text.replace(/\s+/g, " ").trim().match(addressPattern);
        res.reservationFor.address.postalCode = m[1];
        res.reservationFor.address.addressLocality = m[2];
        res.reservationFor.address.streetAddress = m[4];
        res.reservationFor.address.addressCountry = "Japan";
    }
    var phone = doc.eval("//*[@class=\"u-phone\"]")[0];
    if (phone) {
        res.reservationFor.telephone = phone.recursiveContent.trim();
    }
    return parseHtmlCommon(doc, node, res);
}

function parseHtmlAlternative(doc, node)
{
    if (node.result.length > 0 || doc.eval("//table[@class=\"mg_conf_hotel_preview\"]").length > 0) {
        return [];
    }
    var address = doc.eval("//address")[0];
    if (!address) {
        return [];
    }
    var parts = address.recursiveContent.trim().split(",\n");
    var res = JsonLd.newLodgingReservation();
    res.reservationFor.address.streetAddress = parts[0].trim();
    res.reservationFor.address.addressLocality = parts[parts.length - 3].trim();
    res.reservationFor.address.postalCode = parts[parts.length - 2].trim();
    res.reservationFor.address.addressCountry = parts[parts.length - 1].trim();
    return parseHtmlCommon(doc, node, res);
}
