// Thalys (Eurostar group, UIC company 3018): SSB version 3 barcodes of its tickets.

function parseSsbTicket(ssb, node)
{
    var res = JsonLd.newTrainReservation();
    if (ssb.version != 3 || ssb.ticketTypeCode != 1) {
        return res;
    }
    var trip = res.reservationFor;
    trip.departureStation.name = ssb.type1DepartureStationAlpha;
    trip.departureStation.identifier = 'benerail:' + ssb.type1DepartureStationAlpha;
    trip.arrivalStation.name = ssb.type1ArrivalStationAlpha;
    trip.arrivalStation.identifier = 'benerail:' + ssb.type1ArrivalStationAlpha;
    trip.departureDay = dayOf(ssb.type1DepartureDay(node.contextDateTime));
    trip.trainNumber = 'THA ' + ssb.type1TrainNumber.trim();
    trip.provider.identifier = 'uic:' + ssb.issuerCode;

    var seat = res.reservedTicket.ticketedSeat;
    seat.seatingType = '' + ssb.classOfTravel;
    seat.seatSection = '' + ssb.type1CoachNumber;
    seat.seatNumber = ssb.type1SeatNumber;

    res.reservationNumber = ssb.tcn;
    res.reservedTicket.ticketNumber = ssb.tcn;
    res.reservedTicket.ticketToken = 'aztecbin:' + ByteArray.toBase64(ssb.rawData);
    return res;
}

// Dates of the ticket objects arrive as midnight UTC: their day is the UTC day, whatever the machine's zone.
function dayOf(date)
{
    return date && !isNaN(date.getTime()) ? date.toISOString().substr(0, 10) : undefined;
}

function parsePdfTicket(pdf, node, triggerNode)
{
    const page = pdf.pages[triggerNode.location];
    const text = page.text;
    const res = triggerNode.result[0];
    const trip = res.reservationFor;

    // the second date of the line is the travel day
    const date = text.match(/\d\d\/\d{2}\/\d{4} +(\d{2})\/(\d{2})\/(\d{4})/);
    const day = date[3] + '-' + date[2] + '-' + date[1] + 'T00:00:00';
    trip.departureDay = day;
    const dep = page.textInRect(0, 0.15, 0.35, 0.3)
                    .match(/([\s\S]+)\n(?:DÉPART À|ABFAHRT|DEPARTURE AT|VERTREK OM)\n(\d\d:\d\d)/);
    trip.departureStation.name = dep[1].trim();
    trip.departureTime = day.substr(0, 11) + dep[2];
    const arr = page.textInRect(0.35, 0.15, 0.65, 0.3)
                    .match(/([\s\S]+)\n(?:ARRIVÉE À|ANKUNFT|ARRIVAL AT|AANKOMST OM)\n(\d\d:\d\d)/);
    trip.arrivalStation.name = arr[1].trim();
    trip.arrivalTime = day.substr(0, 11) + arr[2];

    res.underName.name = page.textInRect(0, 0, 0.35, 0.1).match(/(?:PASSAGER|FAHRGAST|PASSENGER|REIZIGER)\n(.*)/)[1];
    res.reservationNumber = page.textInRect(0.8, 0, 1, 0.2).match(/PNR\n([A-Z0-9]+)/)[1];

    if (text.indexOf('MEMBERSHIP ') >= 0 || text.indexOf('LOYALTYNUMMER') >= 0) {
        const number = triggerNode.content.type1OpenText.match(/\d{17}/);
        if (number) {
            res.programMembershipUsed.membershipNumber = number[0];
        }
    }
    return res;
}

function parseReservation(html)
{
    const src = html.eval('//table[@class="qrcode"]//img')[0].attribute('src');
    const code = src.match(/barcode\/tAZTEC\/.*\/nBinary\/v(.*)\/barcode.gif/)[1];
    const res = ExtractorEngine.extract(ByteArray.fromBase64(code)).result[0];
    const trip = res.reservationFor;

    const subtitle
        = html.eval('//table[@class="subtitle"]')[0].recursiveContent.match(/(\d{2}.\d{2}.\d{4})[\s\S]*([A-Z0-9]{6})/);
    const day = subtitle[1];
    res.reservationNumber = subtitle[2];

    const rows = html.eval('//table[@class="schedule"]//tr');
    const stations = rows[1].eval('.//td');
    const times = rows[2].eval('.//td');
    trip.departureStation.name = stations[0].recursiveContent.trim();
    trip.arrivalStation.name = stations[1].recursiveContent.trim();
    trip.departureTime = JsonLd.toDateTime(day + times[0].recursiveContent.trim(), 'dd/MM/yyyyhh:mm', 'en');
    trip.arrivalTime = JsonLd.toDateTime(day + times[1].recursiveContent.trim(), 'dd/MM/yyyyhh:mm', 'en');

    const details = html.eval('//table[@class="detailtrain"]//td');
    trip.trainNumber = 'THA ' + details[0].recursiveContent.match(/\d{4}/)[0];
    const seat = res.reservedTicket.ticketedSeat;
    seat.seatingType = details[1].recursiveContent.trim();
    seat.seatSection = details[2].recursiveContent.match(/\d+/)[0];
    seat.seatNumber = details[3].recursiveContent.match(/\d+/)[0];

    res.underName.name = html.eval('//table[@class="passengername"]')[0].recursiveContent.trim().split('\n')[1].trim();
    return res;
}
