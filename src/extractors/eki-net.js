// Train bookings of the Japanese railways' booking site, from the flattened text of its HTML mails.
// Sender filter: the site's mail domain "eki-net.com".

function locationText(node)
{
    var loc = node.location;
    if (loc === undefined || loc === null) {
        return "";
    }
    // a content id is handed over as bytes
    return typeof loc === "string" ? loc : ByteArray.decodeUtf8(loc);
}

// The decoded QR code of the inline image the mail refers to as "cid:qrcode".
function findQrCode(node)
{
    var children = node.childNodes;
    for (var i = 0; i < children.length; ++i) {
        var child = children[i];
        if (child.mimeType == "text/plain" && locationText(child) == "qrcode") {
            return child.content;
        }
        var found = findQrCode(child);
        if (found) {
            return found;
        }
    }
    return undefined;
}

function parseReservation(doc, node)
{
    var text = doc.root.recursiveContent;
    var number = text.match(/予約番号[：:\s]*([A-Za-z0-9]+)/)[1];
    var day = text.match(/乗車日[：:\s]*(\d{4}年\d\d月\d\d日)/)[1];
    var start = text.indexOf("列車情報==") + 6;
    var block = text.substring(start, text.indexOf("==", start));
    var legs = block.split(/\(\d列車目\)\n/);
    var token = findQrCode(node);
    var result = [];
    for (var i = 0; i < legs.length; ++i) {
        var leg = legs[i];
        var route = leg.match(/区　間：(.*?)\((.*?)\)→(.*?)\((.*?)\)\n/);
        if (!route) {
            continue;
        }
        var res = JsonLd.newTrainReservation();
        res.reservationNumber = number;
        res.reservationFor.departureStation.name = route[1];
        res.reservationFor.departureStation.address.addressCountry = "JP";
        res.reservationFor.departureTime = JsonLd.toDateTime(day + route[2], "yyyy年MM月dd日hh時mm分", "jp");
        res.reservationFor.arrivalStation.name = route[3];
        res.reservationFor.arrivalStation.address.addressCountry = "JP";
        res.reservationFor.arrivalTime = JsonLd.toDateTime(day + route[4], "yyyy年MM月dd日hh時mm分", "jp");
        var train = leg.match(/列車名：(.*)\n/);
        if (train) {
            res.reservationFor.trainName = train[1].trim();
        }
        var seat = leg.match(/座　席：(.*号車)(.*)\n/);
        if (seat) {
            res.reservedTicket.ticketedSeat.seatSection = seat[1];
            res.reservedTicket.ticketedSeat.seatNumber = seat[2].trim();
        }
        if (token) {
            res.reservedTicket.ticketToken = "qrCode:" + token;
        }
        result.push(res);
    }
    return result;
}
