// The code is a serialized record: a:7:{s:4:"code";s:6:"...";s:8:"fullName";...}.
function serializedEntry(code, key)
{
    const m = code.match(new RegExp('s:\\d+:"' + key + '";s:\\d+:"([^"]*)"'));
    return m ? m[1] : null;
}

// Each leg starts with a "From -> To" line, followed by the two times, the platform and the seat.
function parsePdf(pdf, node, triggerNode)
{
    const text = pdf.pages[triggerNode.location].text;
    const chunks = text.split(/\n(?=.*->)/);
    let result = [];
    for (const chunk of chunks) {
        const route = chunk.match(/(\S.*?) +-> +(.*)\n/);
        const times = chunk.match(/(\d\d\.\d\d\.\d{4} \d\d:\d\d) +- +(\d\d\.\d\d\.\d{4} \d\d:\d\d)/);
        if (!route || !times) {
            continue;
        }
        let res = JsonLd.newBusReservation();
        res.reservationNumber = serializedEntry(triggerNode.content, "code");
        res.underName.name = serializedEntry(triggerNode.content, "fullName");
        res.reservationFor.departureBusStop.name = route[1];
        res.reservationFor.arrivalBusStop.name = route[2].trim();
        res.reservationFor.departureTime = JsonLd.toDateTime(times[1], "dd.MM.yyyy hh:mm", "cz");
        res.reservationFor.arrivalTime = JsonLd.toDateTime(times[2], "dd.MM.yyyy hh:mm", "cz");
        const platform = chunk.match(/Platform:? *(\S+)/);
        if (platform) {
            res.reservationFor.departurePlatform = platform[1];
        }
        const seat = chunk.match(/Seat:? *(\S+)/);
        if (seat) {
            res.reservedTicket.ticketedSeat.seatNumber = seat[1];
        }
        res.reservedTicket.ticketToken = "qrCode:" + triggerNode.content;
        result.push(res);
    }
    return result;
}
