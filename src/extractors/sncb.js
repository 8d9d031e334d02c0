// SNCB (Belgian railways, UIC company 1088): international tickets with a UIC 918.3 barcode.

function parseInternationalPdf(pdf, node, triggerNode)
{
    const text = pdf.pages[triggerNode.location].text;
    const legRe = /(\d\d\/\d\d\/\d{4}) (\d\d:\d\d) (.*?) +-> +(\d\d:\d\d) (.*?)  +(.*?)  +(.*?)  +(.*)\n/g;
    const base = triggerNode.result[0];
    if (!base || !base.reservationFor) {
        return [];
    }
    const reservations = [];
    let leg;
    while ((leg = legRe.exec(text))) {
        // the clone keeps the barcode's stations with their identifiers; the page names them
        const res = JsonLd.clone(base);
        const trip = res.reservationFor;
        trip.departureTime = JsonLd.toDateTime(leg[1] + ' ' + leg[2], 'dd/MM/yyyy hh:mm', 'nl');
        trip.departureStation = trip.departureStation || JsonLd.newObject('TrainStation');
        trip.departureStation.name = leg[3];
        trip.arrivalTime = JsonLd.toDateTime(leg[1] + ' ' + leg[4], 'dd/MM/yyyy hh:mm', 'nl');
        trip.arrivalStation = trip.arrivalStation || JsonLd.newObject('TrainStation');
        trip.arrivalStation.name = leg[5];
        trip.trainNumber = leg[6];
        if (!res.reservedTicket.ticketedSeat) {
            res.reservedTicket.ticketedSeat = JsonLd.newObject('Seat');
        }
        res.reservedTicket.ticketedSeat.seatSection = leg[7];
        res.reservedTicket.ticketedSeat.seatNumber = leg[8];
        reservations.push(res);
    }
    // the barcode's station identifiers are those of the whole journey: the first leg's departure and the
    // last leg's arrival keep them, whatever the page prints (the barcode abbreviates names)
    for (let i = 0; i < reservations.length; ++i) {
        if (i > 0) {
            delete reservations[i].reservationFor.departureStation.identifier;
        }
        if (i < reservations.length - 1) {
            delete reservations[i].reservationFor.arrivalStation.identifier;
        }
    }
    return reservations;
}

// Sender: the railway's mail domain, belgiantrain.be. One ticket per page with labels in French or English;
// run by a barcode, only the barcode's page is read. A page without the labels yields nothing.
function parseSncbPage(text, code)
{
    const from = text.match(/(?:De|From) *: *(.*)\n/);
    const to = text.match(/(?:A|TO|To) *: *(.*)\n/);
    const date = text.match(/(?:Date du voyage|Travel date) *: *(\d\d\/\d\d\/\d{4})/);
    if (!from || !to || !date) {
        return null;
    }
    let res = JsonLd.newTrainReservation();
    res.reservationFor.departureStation.name = from[1].trim();
    res.reservationFor.arrivalStation.name = to[1].trim();
    res.reservationFor.departureDay = JsonLd.toDateTime(date[1], "dd/MM/yyyy", "fr");
    const name = text.match(/(?:Nom|Name) *: *(.*)\n/);
    if (name) {
        res.underName.name = name[1].trim();
    }
    const seatClass = text.match(/(?:Classe|Class) *: *(\S+)/);
    if (seatClass) {
        res.reservedTicket.ticketedSeat.seatingType = seatClass[1];
    }
    const type = text.match(/(?:Type de billet|Ticket type) *: *(.*)\n/);
    if (type) {
        res.reservedTicket.name = type[1].trim();
    }
    if (code) {
        res.reservedTicket.ticketToken = "barcode128:" + code;
    }
    return res;
}

// The labels are any vendor's words: a page found by its code alone must also name the railway.
function namesRailway(text)
{
    return /\b(?:SNCB|NMBS)\b|\bbelgiantrain\.be\b/.test(text);
}

function parsePdf(pdf, node, triggerNode)
{
    if (triggerNode.mimeType === "text/plain") {
        const page = pdf.pages[triggerNode.location];
        const res = page && namesRailway(page.text) ? parseSncbPage(page.text, triggerNode.content) : null;
        return res || [];
    }
    const codes = node.findChildNodes({ mimeType: "text/plain", match: "^[A-Z0-9]{15}$", scope: "Descendants" });
    let result = [];
    for (let i = 0; i < pdf.pages.length; ++i) {
        let code = null;
        for (const c of codes) {
            if (c.location === i) {
                code = c.content;
            }
        }
        const res = parseSncbPage(pdf.pages[i].text, code);
        if (res) {
            result.push(res);
        }
    }
    return result;
}
