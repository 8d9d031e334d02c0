// Two layouts: legs as "<train> <name>" with "Depart"/"Arrive" lines, or a date line, the route and a
// train line with both times.
const amtrakDateTime = "MMM d yyyy h:mm AP";

function newAmtrakLeg(code, train, from, to, departure, arrival)
{
    let res = JsonLd.newTrainReservation();
    res.reservationNumber = code.substr(0, 6);
    res.reservationFor.trainNumber = train;
    res.reservationFor.departureStation.name = from;
    res.reservationFor.arrivalStation.name = to;
    res.reservationFor.departureTime = JsonLd.toDateTime(departure, amtrakDateTime, "en");
    res.reservationFor.arrivalTime = JsonLd.toDateTime(arrival, amtrakDateTime, "en");
    return res;
}

function parseTicket(pdf, node, triggerNode)
{
    const text = pdf.pages[triggerNode.location].text;
    const code = triggerNode.content;
    let result = [];
    const listRx
        = /(\d+) .*\nDepart (\S.*?) +(\w{3} \d{1,2} \d{4} \d{1,2}:\d\d [AP]M)\nArrive (\S.*?) +(\w{3} \d{1,2} \d{4} \d{1,2}:\d\d [AP]M)/g;
    let leg;
    while ((leg = listRx.exec(text)) !== null) {
        result.push(newAmtrakLeg(code, leg[1], leg[2], leg[4], leg[3], leg[5]));
    }
    if (result.length) {
        return result;
    }
    const tableRx
        = /(\w{3} \d{1,2} \d{4})\n(\S.*?) +- +(\S.*?)\nTrain (\d+) +(\d{1,2}:\d\d [AP]M) +(\d{1,2}:\d\d [AP]M)/g;
    while ((leg = tableRx.exec(text)) !== null) {
        result.push(newAmtrakLeg(code, leg[4], leg[2], leg[3], leg[1] + " " + leg[5], leg[1] + " " + leg[6]));
    }
    return result;
}
