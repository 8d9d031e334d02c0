function parseBoardingPass(pdf, node, triggerNode)
{
    var lines = pdf.pages[triggerNode.location].textInRect(0.5, 0.5, 1, 1).split("\n");
    var times = [];
    for (var i = 0; i < lines.length; ++i) {
        var time = lines[i].match(/\d\d:\d\d/);
        if (time) {
            times.push(time[0]);
        }
    }
    if (times.length < 4) {
        throw "no boarding, departure and arrival times found";
    }
    var res = triggerNode.result[0];
    res.reservationFor.boardingTime = JsonLd.toDateTime(times[1], "hh:mm", "en");
    res.reservationFor.departureTime = JsonLd.toDateTime(times[2], "hh:mm", "en");
    res.reservationFor.arrivalTime = JsonLd.toDateTime(times[3], "hh:mm", "en");
    return res;
}
