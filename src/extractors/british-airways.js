function extractBoardingPass(pdf, node, triggerNode)
{
    var times = pdf.pages[triggerNode.location].text.match(/(\d\d:\d\d) +(\d\d:\d\d)\n/);
    var res = triggerNode.result[0];
    res.reservationFor.boardingTime = JsonLd.toDateTime(times[1], "hh:mm", "en");
    res.reservationFor.departureTime = JsonLd.toDateTime(times[2], "hh:mm", "en");
    return res;
}
