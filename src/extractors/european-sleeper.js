// European Sleeper (UIC company 5188): night-train tickets with a UIC 918.3 barcode; the page prints the
// booking code, the train and the times in English and Dutch.

function parseTicket(pdf, node, triggerNode)
{
    const text = pdf.pages[triggerNode.location].text;
    const res = triggerNode.result[0];
    res.reservationFor.trainNumber = text.match(/er ([A-Z]+ \d+)\n/)[1];
    res.reservedTicket.ticketNumber = res.reservationNumber;
    res.reservationNumber = text.match(/code ([A-Z0-9]{4}-[A-Z0-9]{4})\n/)[1];
    delete res.reservationFor.departureDay;

    const times = text.match(/(\d{1,2} \S+ \d{4} \d\d:\d\d)[\s\S]*?(\d{1,2} \S+ \d{4} \d\d:\d\d)/);
    const time = function(value) {
        const en = JsonLd.toDateTime(value, 'd MMM yyyy hh:mm', 'en');
        return isNaN(en.getTime()) ? JsonLd.toDateTime(value, 'd MMM yyyy hh:mm', 'nl') : en;
    };
    res.reservationFor.departureTime = time(times[1]);
    res.reservationFor.arrivalTime = time(times[2]);

    const seat = text.match(/(?:Carriage|Rijtuig) (.*) (?:Place|Plaats) (.*)\n/);
    if (seat) {
        res.reservedTicket.ticketedSeat = res.reservedTicket.ticketedSeat || JsonLd.newObject('Seat');
        res.reservedTicket.ticketedSeat.seatSection = seat[1];
        res.reservedTicket.ticketedSeat.seatNumber = seat[2];
    }
    return res;
}
