// Tickets of the Dutch sports and leisure operator, from its HTML ticket mails with the QR code inline.
// Sender filter: the operator's mail domain "sro.nl".

function firstText(node)
{
    var children = node.childNodes;
    for (var i = 0; i < children.length; ++i) {
        if (children[i].mimeType == "text/plain" && children[i].content.trim() != "") {
            return children[i].content;
        }
        var found = firstText(children[i]);
        if (found) {
            return found;
        }
    }
    return undefined;
}

function parseTicket(doc, node)
{
    var text = doc.root.recursiveContent;
    var res = JsonLd.newEventReservation();
    res.reservationFor.name = doc.eval("//*[@class=\"ticket\"]//h2")[0].recursiveContent.trim();
    var valid = text.match(/Geldig op (\d\d-\d\d-\d{4}) van (\d\d:\d\d) tot (\d\d:\d\d)/);
    res.reservationFor.startDate = JsonLd.toDateTime(valid[1] + valid[2], "dd-MM-yyyyhh:mm", "nl");
    res.reservationFor.endDate = JsonLd.toDateTime(valid[1] + valid[3], "dd-MM-yyyyhh:mm", "nl");
    res.reservationNumber = text.match(/nummer (\d{10}) /)[1];
    res.underName.name = text.match(/naam van (.*)/)[1].trim();
    var token = firstText(node);
    if (token) {
        res.reservedTicket.ticketToken = "qrCode:" + token;
    }
    return res;
}
