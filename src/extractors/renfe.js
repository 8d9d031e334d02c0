// Renfe tickets: a QR code of fixed-width digits, the printed ticket and the wallet pass.
function readBarcode(barcode)
{
    let text = barcode.trim();
    if (text.length > 56) {
        return null;
    }
    // the long form only appends an empty field
    if (text.substr(49, 7) === '..00000') {
        text = text.substr(0, 49);
    }
    // The PDF entry's pattern also fits the digit codes of other vendors' tickets: a code without station
    // numbers and a travel day where this layout has them is not ours.
    const day = JsonLd.toDateTime(text.substr(23, 6), 'ddMMyy', 'es');
    if (!/^\d{10}$/.test(text.substr(13, 10)) || isNaN(day.getTime())) {
        return null;
    }
    let res = JsonLd.newTrainReservation();
    res.reservedTicket.ticketNumber = text.substr(0, 13);
    res.reservationFor.departureStation.name = text.substr(13, 5);
    res.reservationFor.departureStation.identifier = 'uic:71' + text.substr(13, 5);
    res.reservationFor.arrivalStation.name = text.substr(18, 5);
    res.reservationFor.arrivalStation.identifier = 'uic:71' + text.substr(18, 5);
    res.reservationFor.departureDay = day;
    res.reservationFor.trainNumber = text.substr(29, 5);
    res.reservedTicket.ticketedSeat.seatSection = text.substr(34, 3);
    res.reservedTicket.ticketedSeat.seatNumber = text.substr(37, 3);
    res.reservationNumber = text.substr(43, 6);
    res.reservedTicket.ticketToken = 'qrCode:' + text;
    return res;
}

function parseBarcode(barcode)
{
    return readBarcode(barcode) || [];
}

function parseLeg(text, res)
{
    const dep = text.match(/(?:Salida|Origen:) +(.*?) {2,}([\d\/]+) +(\d\d[:\.]\d\d)/);
    if (dep) {
        res.reservationFor.departureStation.name = dep[1];
        res.reservationFor.departureTime
            = JsonLd.toDateTime(dep[2] + dep[3], ['dd/MM/yyyyhh:mm', 'dd/MM/yyyyhh.mm'], 'es');
    }
    const arr = text.match(/(?:Llegada|Destino:)\s+(.*?) {2,}([\d\/]+) +(\d\d[:\.]\d\d)\n(?:.* )?([A-Z]+) +(\d+)/);
    if (arr) {
        res.reservationFor.arrivalStation.name = arr[1];
        res.reservationFor.arrivalTime
            = JsonLd.toDateTime(arr[2] + arr[3], ['dd/MM/yyyyhh:mm', 'dd/MM/yyyyhh.mm'], 'es');
        res.reservationFor.trainName = arr[4];
        res.reservationFor.trainNumber = arr[5];
    }
    const seat = text.match(/Coche:\s+(\S+)\s+Plaza:\s+(\S+)\s+(\S.*) +(\d{1,5})/);
    if (seat) {
        res.reservedTicket.ticketedSeat.seatSection = seat[1];
        res.reservedTicket.ticketedSeat.seatNumber = seat[2];
        res.reservationFor.trainName = seat[3].trim();
        res.reservationFor.trainNumber = seat[4];
    }
    return res;
}

// A new leg of the trigger's booking: the printed page decides stations, times, train and seat.
function newLeg(barcodeRes)
{
    let leg = JsonLd.newTrainReservation();
    leg.reservationNumber = barcodeRes.reservationNumber;
    leg.reservationFor.provider = barcodeRes.reservationFor.provider;
    leg.reservedTicket.ticketToken = barcodeRes.reservedTicket.ticketToken;
    return leg;
}

function parsePdf(pdf, node, triggerNode)
{
    // the pattern below a PDF also matches longer codes of other operators, which this reader refuses
    const barcodeRes = readBarcode(triggerNode.content);
    if (!barcodeRes) {
        return [];
    }
    const page = pdf.pages[triggerNode.location];
    if (!page.text.match(/TRAYECTO/)) {
        return JsonLd.apply(barcodeRes, parseLeg(page.text, newLeg(barcodeRes)));
    }
    let first = parseLeg(page.textInRect(0, 0, 1, 0.5), newLeg(barcodeRes));
    first.reservationFor.departureStation
        = JsonLd.apply(barcodeRes.reservationFor.departureStation, first.reservationFor.departureStation);
    let second = parseLeg(page.textInRect(0, 0.5, 1, 1), newLeg(barcodeRes));
    second.reservationFor.arrivalStation
        = JsonLd.apply(barcodeRes.reservationFor.arrivalStation, second.reservationFor.arrivalStation);
    return [first, second];
}

function parsePkPass(pass, node)
{
    const barcode = pass.barcodes[0];
    let res = barcode ? readBarcode(barcode.message) : null;
    if (!res) {
        return [];
    }
    const field = (key) => pass.field[key] || { label: '', value: '' };
    res.reservationFor.provider.name = pass.organizationName;
    const day = field('destinofecha').value;
    const departure = field('boardingTime');
    res.reservationFor.departureTime = JsonLd.toDateTime(day + ' ' + departure.value, 'dd/MM/yyyy hh:mm', 'es');
    res.reservationFor.departureStation.name = departure.label;
    const arrival = field('destino');
    res.reservationFor.arrivalTime = JsonLd.toDateTime(day + ' ' + arrival.value, 'dd/MM/yyyy hh:mm', 'es');
    res.reservationFor.arrivalStation.name = arrival.label;
    res.underName.name = field('nombrepasajero').value || field('pasajero').value;
    // coach and seat "000": a ticket without a seat
    const seat = res.reservedTicket.ticketedSeat;
    if (seat.seatSection === '000' && seat.seatNumber === '000') {
        delete res.reservedTicket.ticketedSeat;
    }
    const membership = ('' + field('documentos').value).match(/(.*) +: +(.*)/);
    if (membership) {
        res.programMembershipUsed.programName = membership[1];
        res.programMembershipUsed.membershipNumber = membership[2];
    }
    return res;
}

// International tickets: a UIC 918.3 code and, on the same page, the railway's own text code (the layout
// ouigo-es reads, whose reservation number is the railway's booking reference).
function parseInternationalPdf(pdf, node, triggerNode)
{
    const uicRes = triggerNode.result[0];
    if (!uicRes || uicRes['@type'] !== 'TrainReservation') {
        return [];
    }
    const codes = node.findChildNodes(
        { mimeType: 'text/plain', match: '^\\d{25}\\/\\d{2}\\/\\d{6}:\\d{16}', scope: 'Descendants' });
    const code = codes.find((c) => c.location === triggerNode.location && c.result.length > 0);
    if (!code) {
        return [];
    }
    const railRes = code.result[0];
    let res = JsonLd.apply(railRes, uicRes);
    // the two codes number stations each in their own way: the merged stations go by name only
    delete res.reservationFor.departureStation.identifier;
    delete res.reservationFor.arrivalStation.identifier;
    if (railRes.reservationNumber) {
        res.reservationNumber = railRes.reservationNumber;
    }

    let railway = JsonLd.clone(res);
    railway.reservedTicket.ticketToken = railRes.reservedTicket.ticketToken;
    if (railRes.reservedTicket.name) {
        railway.reservedTicket.name = railRes.reservedTicket.name;
    } else {
        delete railway.reservedTicket.name;
    }
    let uic = JsonLd.clone(res);
    uic.reservedTicket.ticketToken = uicRes.reservedTicket.ticketToken;
    return [railway, uic];
}
