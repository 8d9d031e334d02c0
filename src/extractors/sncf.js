// HTML mails of the French railway: the online shop's summary and confirmation mails, the regional
// railway's confirmation and the low-cost operator's confirmation.
// Sender filters: "oui.sncf" (online shop), "ter.sncf" (regional railway), "ouigo.com" (low-cost).

function selected(doc, name)
{
    var e = doc.eval("//*[@data-select=\"" + name + "\"]")[0];
    return e ? e.recursiveContent.trim() : undefined;
}

function summaryTrip(number, from, to, day, fare)
{
    var res = JsonLd.newTrainReservation();
    res.reservationNumber = number;
    res.reservationFor.departureStation.name = from;
    res.reservationFor.arrivalStation.name = to;
    res.reservationFor.departureDay = JsonLd.toDateTime(day, "dd/MM/yyyy", "fr");
    if (fare) {
        res.reservedTicket.name = fare;
    }
    return res;
}

function stopOf(cell, day)
{
    var m = cell.recursiveContent.trim().match(/^(\d\d)[:h](\d\d)\s+(.*)$/);
    return { time: JsonLd.toDateTime(day + " " + m[1] + ":" + m[2], "dd/MM/yyyy hh:mm", "fr"), name: m[3].trim() };
}

function parseOuiEmail(doc, node)
{
    var number = selected(doc, "travel-summary-reference");
    if (number) {
        var from = selected(doc, "travel-summary-origin");
        var to = selected(doc, "travel-summary-destination");
        var result = [ summaryTrip(
            number, from, to, selected(doc, "travel-departureDate"), selected(doc, "passenger-detail-outwardFares")) ];
        var back = selected(doc, "travel-returnDate");
        if (back) {
            result.push(summaryTrip(number, to, from, back, selected(doc, "passenger-detail-inwardFares")));
        }
        return result;
    }

    // the confirmation mail: segment cells in document order
    number = doc.root.recursiveContent.match(/(?:Référence|Reference)[^A-Z0-9]*([A-Z0-9]{6})/)[1];
    var cells = doc.eval("//td[@class=\"segment\" or @class=\"segment-departure\" or @class=\"segment-arrival\""
        + " or @class=\"segment-ref-train\"]");
    var result = [];
    var day;
    var res;
    for (var i = 0; i < cells.length; ++i) {
        var cls = cells[i].attribute("class");
        if (cls == "segment") {
            day = cells[i].recursiveContent.match(/\d\d\/\d\d\/\d{4}/)[0];
            res = JsonLd.newTrainReservation();
            res.reservationNumber = number;
            result.push(res);
        } else if (cls == "segment-departure") {
            var dep = stopOf(cells[i], day);
            res.reservationFor.departureTime = dep.time;
            res.reservationFor.departureStation.name = dep.name;
        } else if (cls == "segment-arrival") {
            var arr = stopOf(cells[i], day);
            res.reservationFor.arrivalTime = arr.time;
            res.reservationFor.arrivalStation.name = arr.name;
        } else {
            res.reservationFor.trainNumber = cells[i].recursiveContent.trim();
        }
    }
    return result;
}

function terTrip(doc, id, number, name)
{
    var e = doc.eval("//*[@id=\"" + id + "\"]")[0];
    if (!e) {
        return undefined;
    }
    var m = e.recursiveContent.match(/(\d\d\/\d\d\/\d{4}) (\d\d:\d\d) (.*?) - (\d\d:\d\d) (.*)/);
    var res = JsonLd.newTrainReservation();
    res.reservationNumber = number;
    res.underName.name = name;
    res.reservationFor.departureTime = JsonLd.toDateTime(m[1] + " " + m[2], "dd/MM/yyyy hh:mm", "fr");
    res.reservationFor.departureStation.name = m[3].trim();
    res.reservationFor.arrivalTime = JsonLd.toDateTime(m[1] + " " + m[4], "dd/MM/yyyy hh:mm", "fr");
    res.reservationFor.arrivalStation.name = m[5].trim();
    return res;
}

function parseTerConfirmation(doc, node)
{
    var number = doc.eval("//*[@id=\"referenceContainer\"]")[0].recursiveContent.trim();
    var name = doc.eval("//*[@id=\"nomReferenceContainer\"]")[0].recursiveContent.trim();
    var result = [ terTrip(doc, "emailTrajet", number, name) ];
    var back = terTrip(doc, "emailTrajetRetour", number, name);
    if (back) {
        result.push(back);
    }
    return result;
}

function parseOuigoConfirmation(doc, node)
{
    var number = doc.root.recursiveContent.match(/Référence[^A-Z0-9]*([A-Z0-9]{6})/)[1];
    // the innermost of the nested layout tables hold one leg each
    var legs = doc.eval("//table[@class=\"rsz_320\" and not(.//table)]");
    var result = [];
    for (var i = 0; i < legs.length; ++i) {
        var text = legs[i].recursiveContent;
        var day = text.match(/\d\d\/\d\d\/\d{4}/);
        var stops = text.match(/\d\d:\d\d\s+.*/g);
        if (!day || !stops || stops.length < 2) {
            continue;
        }
        var res = JsonLd.newTrainReservation();
        res.reservationNumber = number;
        var dep = stops[0].match(/(\d\d:\d\d)\s+(.*)/);
        var arr = stops[1].match(/(\d\d:\d\d)\s+(.*)/);
        res.reservationFor.departureTime = JsonLd.toDateTime(day[0] + " " + dep[1], "dd/MM/yyyy hh:mm", "fr");
        res.reservationFor.departureStation.name = dep[2].trim();
        res.reservationFor.arrivalTime = JsonLd.toDateTime(day[0] + " " + arr[1], "dd/MM/yyyy hh:mm", "fr");
        res.reservationFor.arrivalStation.name = arr[2].trim();
        var train = text.match(/Train (?:n°\s*)?(\d+)/);
        if (train) {
            res.reservationFor.trainNumber = train[1];
        }
        result.push(res);
    }
    return result;
}
