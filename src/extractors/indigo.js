function main(pdf, node, triggerNode)
{
    var text = pdf.pages[triggerNode.location].text;
    var date = text.match(/Date +(\d\d \w{3} \d\d)/)[1];
    var departure = text.match(/Departure Time +(\d\d:\d\d)/)[1];
    var boarding = text.match(/Boarding Time +(\d\d:\d\d)/)[1];
    var res = triggerNode.result[0];
    res.reservationFor.departureTime = JsonLd.toDateTime(date + departure, "dd MMM yyhh:mm", "en");
    res.reservationFor.boardingTime = JsonLd.toDateTime(date + boarding, "dd MMM yyhh:mm", "en");
    return res;
}
