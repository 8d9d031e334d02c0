// Lodging bookings of the hotel chain, from its HTML confirmation mails.
// Sender filter: the chain's mail domain "nh-hotels.com".

// The confirmation came in three layouts over the years: English, Spanish and German labels.
var layouts = [
    {
        number: /Reservation number:\s*(\S+)/,
        checkIn: /Check-in:\s*(\d\d\/\d\d\/\d{4})\D*(\d\d:\d\d)/,
        checkOut: /Check-out:\s*(\d\d\/\d\d\/\d{4})\D*(\d\d:\d\d)/
    },
    {
        number: /Localizador:\s*(\S+)/,
        checkIn: /Entrada:\s*(\d\d\/\d\d\/\d{4})\D*(\d\d:\d\d)/,
        checkOut: /Salida:\s*(\d\d\/\d\d\/\d{4})\D*(\d\d:\d\d)/
    },
    {
        number: /Buchungsnummer:\s*(\S+)/,
        checkIn: /Anreise:\s*(\d\d\/\d\d\/\d{4})\D*(\d\d:\d\d)/,
        checkOut: /Abreise:\s*(\d\d\/\d\d\/\d{4})\D*(\d\d:\d\d)/
    }
];

function parseHtml(doc, node)
{
    var res = JsonLd.newLodgingReservation();
    var name = doc.eval("//*[@class=\"title-hotel\" or @class=\"hotel-title\"]")[0];
    res.reservationFor.name = name.recursiveContent.trim();
    var address = doc.eval("//*[@class=\"hotel-address\"]")[0];
    if (!address) {
        // older mails: the cell below the name
        address = name.eval("ancestor::tr[1]/following-sibling::tr[1]/td[1]")[0];
    }
    var lines = address.recursiveContent.trim().split(/\s*\n\s*/);
    res.reservationFor.address.streetAddress = lines[0];
    var locality = lines[1].match(/^(\S+) (.*)$/);
    res.reservationFor.address.postalCode = locality[1];
    res.reservationFor.address.addressLocality = locality[2];
    if (lines.length > 2) {
        res.reservationFor.address.addressCountry = lines[2];
    }

    var text = doc.root.recursiveContent;
    for (var i = 0; i < layouts.length; ++i) {
        var number = text.match(layouts[i].number);
        if (!number) {
            continue;
        }
        res.reservationNumber = number[1];
        var checkIn = text.match(layouts[i].checkIn);
        var checkOut = text.match(layouts[i].checkOut);
        res.checkinTime = JsonLd.toDateTime(checkIn[1] + checkIn[2], "dd/MM/yyyyhh:mm", "en");
        res.checkoutTime = JsonLd.toDateTime(checkOut[1] + checkOut[2], "dd/MM/yyyyhh:mm", "en");
        return res;
    }
}
