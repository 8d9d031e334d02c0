// Lodging bookings of the booking site, from its HTML confirmation mails (the Russian version).
// Sender filter: the site's mail domain "agoda".

function span(doc, id)
{
    return doc.eval("//*[@id=\"" + id + "\"]")[0].recursiveContent.trim();
}

function readDate(date, time)
{
    return JsonLd.toDateTime(date + time.match(/\d{1,2}:\d{2}/)[0], "dd MMMM yyyyhh:mm", "ru");
}

function main(doc, node)
{
    var res = JsonLd.newLodgingReservation();
    res.reservationNumber = span(doc, "lblBookingIdData");
    res.checkinTime = readDate(span(doc, "lblCheckInData"), span(doc, "lblHotelCheckInData"));
    res.checkoutTime = readDate(span(doc, "lblCheckOutData"), span(doc, "lblHotelCheckOutData"));
    res.reservationFor.name = span(doc, "lblHotelNameData");
    res.reservationFor.address.streetAddress = span(doc, "lblHotelAddressData");
    var links = doc.eval("//a");
    for (var i = 0; i < links.length; ++i) {
        var coord = links[i].attribute("href").match(/(\d+\.\d+,\d+\.\d+)/);
        if (coord) {
            var c = coord[1].split(",");
            res.reservationFor.geo.latitude = parseFloat(c[0]);
            res.reservationFor.geo.longitude = parseFloat(c[1]);
            break;
        }
    }
    return res;
}
