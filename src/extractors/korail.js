// Train bookings of the Korean railway, from its HTML ticket mails: one reservation per trip row.
// Sender filter: the railway's mail domain "letskorail.com".

function main(doc, node)
{
    var inner = doc.eval("//table[not(.//table)]");
    if (inner.length == 0) {
        return [];
    }
    var infoRows = inner[0].eval(".//tr");
    var year = infoRows.length > 2 ? infoRows[2].recursiveContent.match(/(\d{4})년/) : null;
    if (!year) {
        return [];
    }
    var result = [];
    for (var t = 0; t < inner.length; ++t) {
        var rows = inner[t].eval(".//tr");
        for (var i = 0; i < rows.length; ++i) {
            var cells = rows[i].eval("./td");
            if (cells.length != 7 || !cells[0].recursiveContent.match(/\d+월\s*\d+일/)) {
                continue;
            }
            var c = cells.map(function(cell) { return cell.recursiveContent.trim(); });
            var date = year[1] + "년" + c[0].replace(/\s+/g, "");
            var res = JsonLd.newTrainReservation();
            res.reservationFor.trainNumber = c[1];
            res.reservationFor.trainName = c[2];
            res.reservationFor.departureStation.name = c[3];
            res.reservationFor.departureStation.address.addressCountry = "KR";
            res.reservationFor.departureTime = JsonLd.toDateTime(date + " " + c[4], "yyyy년M월d일 hh:mm", "kr");
            res.reservationFor.arrivalStation.name = c[5];
            res.reservationFor.arrivalStation.address.addressCountry = "KR";
            res.reservationFor.arrivalTime = JsonLd.toDateTime(date + " " + c[6], "yyyy년M월d일 hh:mm", "kr");
            result.push(res);
        }
    }
    return result;
}
