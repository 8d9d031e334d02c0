// One line holds both times and stations: "08:15 Tallinn - 10:22 Tartu".
function parsePdfTicket(pdf, node, triggerNode)
{
    const text = pdf.pages[triggerNode.location].text;
    const trip = text.match(/(\d\d:\d\d) +(\S.*?) +- +(\d\d:\d\d) +(\S.*?)\n/);
    const date = text.match(/(\d\d\.\d\d\.\d{4})/)[1];
    let res = JsonLd.newTrainReservation();
    res.reservationFor.departureStation.name = trip[2];
    res.reservationFor.departureTime = JsonLd.toDateTime(date + " " + trip[1], "dd.MM.yyyy hh:mm", "ee");
    res.reservationFor.arrivalStation.name = trip[4];
    res.reservationFor.arrivalTime = JsonLd.toDateTime(date + " " + trip[3], "dd.MM.yyyy hh:mm", "ee");
    res.reservationFor.trainNumber = text.match(/Rong:? +(\S+)/)[1];
    return res;
}
