// SNCF: e-ticket and railcard Aztec codes of fixed-width fields, the printed e-ticket, the binary
// Secutix layout and regional tickets.

const tariffs = {
    'CF00': 'Ayant Droit Avec Fichet',
    'CF90': 'Ayant Droit Sans Fichet',
    'CJ11': 'Carte Jeune',
    'CW00': 'Carte Advantage Adulte',
    'CW11': 'Carte Advantage Adulte',
    'CW12': 'Carte Advantage Adulte',
    'CW25': 'Carte Advantage Adulte',
    'EF11': 'Carte Enfant+',
    'EF99': 'Carte Enfant+',
    'IR00': 'Interrail',
    'IR01': 'Interrail',
    'JE00': 'Carte Jeune',
    'SE11': 'Carte Advantage Senior',
    'SR50': 'Carte Senior',
};

function setStation(station, code)
{
    station.name = code;
    station.identifier = 'sncf:' + code;
}

function parseSncfBarcode(barcode)
{
    let res = JsonLd.newTrainReservation();
    res.reservationNumber = barcode.substr(4, 6);
    res.reservedTicket.ticketNumber = barcode.substr(10, 9);
    setStation(res.reservationFor.departureStation, barcode.substr(33, 5));
    setStation(res.reservationFor.arrivalStation, barcode.substr(38, 5));
    res.reservationFor.trainNumber = barcode.substr(43, 5);
    res.reservationFor.departureDay = JsonLd.toDateTime(barcode.substr(48, 5), 'dd/MM', 'fr');
    res.underName.familyName = barcode.substr(72, 19).trim();
    res.underName.givenName = barcode.substr(91, 19).trim();
    res.reservedTicket.ticketedSeat.seatingType = barcode.substr(110, 1);
    const program = tariffs[barcode.substr(111, 4)];
    if (program) {
        res.programMembershipUsed.programName = program;
    }
    res.reservedTicket.ticketToken = 'aztecCode:' + barcode;
    if (barcode.substr(115, 1) === '0') {
        return [res];
    }
    let second = JsonLd.clone(res);
    second.reservedTicket.ticketedSeat.seatingType = barcode.substr(115, 1);
    setStation(second.reservationFor.departureStation, barcode.substr(116, 5));
    setStation(second.reservationFor.arrivalStation, barcode.substr(121, 5));
    second.reservationFor.trainNumber = barcode.substr(126, 5);
    return [res, second];
}

function parseSncfCarte(code)
{
    const program = tariffs[code.substr(111, 4)];
    if (!program) {
        return [];
    }
    let card = JsonLd.newObject('ProgramMembership');
    card.programName = program;
    card.membershipNumber = code.substr(53, 17);
    card.token = 'azteccode:' + code;
    return card;
}

function parseSncfCartePdf(pdf, node, barcode)
{
    let card = node.result[0];
    if (!card) {
        return [];
    }
    const text = pdf.pages[barcode.location].text;
    card.member = JsonLd.newObject('Person');
    const family = text.match(/(?:Nom|Name)\s*:\s*(.*)/);
    if (family) {
        card.member.familyName = family[1].trim();
    }
    const given = text.match(/(?:Prénom|Vorname)\s*:\s*(.*)/);
    if (given) {
        card.member.givenName = given[1].trim();
    }
    const validity
        = text.match(/(?:Du|Vom)\s+(\d{2}[\/\.]\d{2}[\/\.]\d{4})\s+(?:au|bis zum)\s+(\d{2}[\/\.]\d{2}[\/\.]\d{4})/);
    if (validity) {
        card.validFrom = JsonLd.toDateTime(validity[1], ['dd/MM/yyyy', 'dd.MM.yyyy'], 'fr');
        card.validUntil
            = JsonLd.toDateTime(validity[2] + ' 23:59:59', ['dd/MM/yyyy hh:mm:ss', 'dd.MM.yyyy hh:mm:ss'], 'fr');
    }
    return card;
}

// The legs of a printed e-ticket or confirmation text, in the layout with a table per leg.
function parseSncfPdfText(text)
{
    let legs = [];
    const booking
        = text.match(/(?:DOSSIER VOYAGE|BOOKING FILE REFERENCE|REFERENCE NUMBER|REISEREFERENZ) ?: +([A-Z0-9]{6})/);
    const stationLine = /\n {2,3}([\w -]+?)  +(\d{2}[\/\.]\d{2}) (?:à|at|um) (\d{2}[h:]\d{2})/;
    const formats = ['dd/MM hh\'h\'mm', 'dd/MM hh:mm', 'dd.MM hh:mm'];
    let pos = 0;
    while (true) {
        const rest = text.substr(pos);
        const header = rest.match(/ +(?:Départ \/ Arrivée|Departure \/ Arrival|Abfahrt \/ Ankunft).*\n/);
        if (!header) {
            break;
        }
        const afterHeader = header.index + header[0].length - 1;
        const dep = rest.substr(afterHeader).match(stationLine);
        if (!dep) {
            break;
        }
        const afterDep = afterHeader + dep.index + dep[0].length;
        const arr = rest.substr(afterDep).match(stationLine);
        if (!arr) {
            break;
        }
        const between = rest.substring(afterHeader, afterDep + arr.index);
        let leg = JsonLd.newTrainReservation();
        if (booking) {
            leg.reservationNumber = booking[1];
        }
        leg.reservationFor.departureStation.name = dep[1];
        leg.reservationFor.departureTime = JsonLd.toDateTime(dep[2] + ' ' + dep[3], formats, 'fr');
        leg.reservationFor.arrivalStation.name = arr[1];
        leg.reservationFor.arrivalTime = JsonLd.toDateTime(arr[2] + ' ' + arr[3], formats, 'fr');
        const train = between.match(/(?:TRAIN N°|TRAIN NUMBER|ZUGNUMMER) ?(\d{3,5})/);
        if (train) {
            leg.reservationFor.trainNumber = train[1];
        }
        const seat = between.match(/(?:VOITURE|COACH|WAGEN) (\d+) - (?:PLACE|SEAT|PLATZ) (\d+)/);
        if (seat) {
            leg.reservedTicket.ticketedSeat.seatSection = seat[1];
            leg.reservedTicket.ticketedSeat.seatNumber = seat[2];
        }
        legs.push(leg);
        pos += afterDep + arr.index + arr[0].length;
    }
    return legs;
}

// The legs of a printed e-ticket in the layout with times and stations in the left column.
function parseInouiPdfText(page)
{
    let legs = [];
    const text = page.textInRect(0, 0, 0.5, 1);
    const date = text.match(/(\d+\.? [^ ]+ \d{4})\n/);
    if (!date) {
        return legs;
    }
    const formats = ['d MMMM yyyyhh\'h\'mm', 'dd MMMM yyyyhh:mm', 'dd. MMMM yyyyhh:mm'];
    const locales = ['fr', 'en', 'de'];
    const line = /(\d{2}[h:]\d{2}) +(.*)\n/;
    let rest = text.substr(date.index + date[0].length);
    while (true) {
        const dep = rest.match(line);
        if (!dep) {
            break;
        }
        rest = rest.substr(dep.index + dep[0].length);
        const arr = rest.match(line);
        if (!arr) {
            break;
        }
        const between = rest.substr(0, arr.index);
        rest = rest.substr(arr.index + arr[0].length);
        let leg = JsonLd.newTrainReservation();
        leg.reservationFor.departureStation.name = dep[2];
        leg.reservationFor.departureTime = JsonLd.toDateTime(date[1] + dep[1], formats, locales);
        leg.reservationFor.arrivalStation.name = arr[2];
        leg.reservationFor.arrivalTime = JsonLd.toDateTime(date[1] + arr[1], formats, locales);
        const train = between.match(/^ *(.*?) *-/);
        if (train) {
            leg.reservationFor.trainNumber = train[1];
        }
        const seat = between.match(/(?:Voiture|Coach|Wagen) *(\d+) *(?:Place|Seat|Platz) *(\d+)/);
        if (seat) {
            leg.reservedTicket.ticketedSeat.seatSection = seat[1];
            leg.reservedTicket.ticketedSeat.seatNumber = seat[2];
        }
        legs.push(leg);
    }
    return legs;
}

function parsePdf(pdf, node, triggerNode)
{
    let result = [];
    let previousCode = null;
    let codes = [];
    for (let i = 0; i < pdf.pageCount; ++i) {
        const page = pdf.pages[i];
        let code = null;
        for (const image of page.images) {
            const text = Barcode.decodeAztec(image);
            if (text && text.startsWith('i0CV')) {
                code = text;
                break;
            }
        }
        codes.push(code);
        // the second page of a ticket with three or more legs repeats the first page's code
        let barcodeRes = [];
        if (code && code !== previousCode) {
            barcodeRes = parseSncfBarcode(code);
        }
        previousCode = code;

        let legs = parseSncfPdfText(page.text);
        if (legs.length === 0) {
            legs = parseInouiPdfText(page);
        }
        if (legs.length === 0) {
            result = result.concat(barcodeRes);
            continue;
        }
        for (let j = 0; j < legs.length; ++j) {
            result.push(j < barcodeRes.length ? JsonLd.apply(barcodeRes[j], legs[j]) : legs[j]);
        }
    }
    // Every code below the document triggers a run over the whole document: a code repeating the
    // previous page's adds nothing to the run of that page's code.
    const page = triggerNode.location;
    if (triggerNode.mimeType === 'text/plain' && page > 0 && codes[page] === codes[page - 1]) {
        return [];
    }
    return result;
}

// The Secutix layout: a binary header, the text record from byte 260.
function parseSecutix(barcode)
{
    const text = ByteArray.decodeLatin1(barcode.slice(260));
    let res = JsonLd.newTrainReservation();
    res.reservationFor.provider.identifier = 'uic:' + text.substr(4, 4);
    res.reservationNumber = text.substr(8, 9);
    res.reservedTicket.ticketNumber = text.substr(8, 9);
    setStation(res.reservationFor.departureStation, text.substr(17, 5));
    setStation(res.reservationFor.arrivalStation, text.substr(22, 5));
    res.reservationFor.departureDay = JsonLd.toDateTime(text.substr(83, 8), 'ddMMyyyy', 'fr');
    res.reservedTicket.ticketedSeat.seatingType = text.substr(91, 1);
    const program = tariffs[text.substr(92, 4)];
    if (program) {
        res.programMembershipUsed.programName = program;
    }
    res.underName.familyName = text.substr(116, 19).trim();
    res.underName.givenName = text.substr(135, 19).trim();
    res.reservedTicket.ticketToken = 'aztecbin:' + ByteArray.toBase64(barcode);
    return res;
}

function secutixLegsFirstLayout(text)
{
    let legs = [];
    const dep = /Départ [^ ]+ (\d+\.\d+\.\d+) à (\d+:\d+) [^ ]+ (.*)\n/g;
    const arr = /Arrivée [^ ]+ (\d+\.\d+\.\d+) à (\d+:\d+) [^ ]+ (.*)\n\s+(.*)\n/g;
    while (true) {
        const d = dep.exec(text);
        if (!d) {
            break;
        }
        arr.lastIndex = dep.lastIndex;
        const a = arr.exec(text);
        if (!a) {
            break;
        }
        dep.lastIndex = arr.lastIndex;
        let leg = JsonLd.newTrainReservation();
        leg.reservationFor.departureStation.name = d[3].trim();
        leg.reservationFor.departureTime = JsonLd.toDateTime(d[1] + d[2], 'dd.MM.yyyyhh:mm', 'fr');
        leg.reservationFor.arrivalStation.name = a[3].trim();
        leg.reservationFor.arrivalTime = JsonLd.toDateTime(a[1] + a[2], 'dd.MM.yyyyhh:mm', 'fr');
        leg.reservationFor.trainNumber = a[4].trim();
        legs.push(leg);
    }
    return legs;
}

// Times of day, on the barcode's day of travel.
function secutixLegsSecondLayout(text, day)
{
    let legs = [];
    const rx = / *(\d+h\d+)\n *(.*)\n *(.*)\n(?: *Voiture (\d+) - Place (\d+)\n.*\n.*\n)? *(\d+h\d+)\n(.*)\n/g;
    let m;
    while ((m = rx.exec(text)) !== null) {
        let leg = JsonLd.newTrainReservation();
        leg.reservationFor.departureStation.name = m[2].trim();
        leg.reservationFor.trainNumber = m[3].trim();
        if (m[4]) {
            leg.reservedTicket.ticketedSeat.seatSection = m[4];
            leg.reservedTicket.ticketedSeat.seatNumber = m[5];
        }
        leg.reservationFor.arrivalStation.name = m[7].trim();
        if (day) {
            leg.reservationFor.departureTime = JsonLd.toDateTime(day + m[1], 'yyyy-MM-ddhh\'h\'mm', 'fr');
            leg.reservationFor.arrivalTime = JsonLd.toDateTime(day + m[6], 'yyyy-MM-ddhh\'h\'mm', 'fr');
        }
        legs.push(leg);
    }
    return legs;
}

// Every leg carries the booking's passenger, reference, railcard and ticket, with its own seat.
function completeLegs(legs, res)
{
    for (let leg of legs) {
        const seat = leg.reservedTicket.ticketedSeat;
        leg.underName = res.underName;
        leg.reservationNumber = res.reservationNumber;
        leg.programMembershipUsed = res.programMembershipUsed;
        leg.reservationFor.provider = res.reservationFor.provider;
        leg.reservedTicket = JsonLd.clone(res.reservedTicket);
        leg.reservedTicket.ticketedSeat = JsonLd.apply(res.reservedTicket.ticketedSeat, seat);
    }
    return legs;
}

function localDay(date)
{
    const two = (n) => (n < 10 ? '0' : '') + n;
    return date.getFullYear() + '-' + two(date.getMonth() + 1) + '-' + two(date.getDate());
}

function dayOf(value)
{
    return value ? ('' + value).substr(0, 10) : null;
}

function parseSecutixPdf(pdf, node, triggerNode)
{
    let res = triggerNode.result[0];
    if (!res) {
        return [];
    }
    const page = pdf.pages[triggerNode.location];
    const text = page.text;
    let legs = [];
    const at = text.indexOf(res.reservationNumber);
    const first = at < 0 ? null : text.substr(at + res.reservationNumber.length).match(/^[^\n]* ([A-Z0-9]{6})\n/);
    const left = page.textInRect(0, 0, 0.5, 1);
    if (first) {
        res.reservationNumber = first[1];
        legs = secutixLegsFirstLayout(left);
    } else {
        const second = text.match(/(?:PAO|REF)\s*:\s*([A-Z0-9]{6,8})\n/);
        if (second) {
            res.reservationNumber = second[1];
        }
        legs = secutixLegsSecondLayout(left, dayOf(res.reservationFor.departureDay));
    }
    if (legs.length === 0) {
        return res;
    }
    legs[0].reservationFor.departureStation.identifier = res.reservationFor.departureStation.identifier;
    legs[legs.length - 1].reservationFor.arrivalStation.identifier = res.reservationFor.arrivalStation.identifier;
    return completeLegs(legs, res);
}

// Regional tickets: the Secutix page layout around a code of their own.
function parseSncfNormandie(pdf, node, triggerNode)
{
    const page = pdf.pages[triggerNode.location];
    let res = JsonLd.newTrainReservation();
    res.reservedTicket.ticketToken = 'aztecbin:' + ByteArray.toBase64(triggerNode.content);
    const right = page.textInRect(0.5, 0, 1, 1);
    const passenger = right.match(/(.*)\n(.*)\n\d{2}\/\d{2}\/\d{4} +(?:PAO|REF)\s*:\s*([A-Z0-9]{6,8})\n/);
    if (passenger) {
        res.underName.familyName = passenger[1].trim();
        res.underName.givenName = passenger[2].trim();
        res.reservationNumber = passenger[3];
    }
    const travelClass = right.match(/Classe (.*)\n/);
    if (travelClass) {
        res.reservedTicket.ticketedSeat.seatingType = travelClass[1].trim();
    }
    const left = page.textInRect(0, 0, 0.5, 1);
    const date = left.match(/(\d{1,2} \S+ \d{4})/);
    const day = date ? localDay(JsonLd.toDateTime(date[1], 'd MMMM yyyy', 'fr')) : null;
    return completeLegs(secutixLegsSecondLayout(left, day), res);
}

// HTML mails of the French railway: the online shop's summary and confirmation mails, the regional
// railway's confirmation and the low-cost operator's confirmation.
// Sender filters: "oui.sncf" (online shop), "ter.sncf" (regional railway), "ouigo.com" (low-cost).

function selected(doc, name)
{
    var e = doc.eval("//*[@data-select=\"" + name + "\"]")[0];
    return e ? e.recursiveContent.trim() : undefined;
}

function summaryTrip(number, from, to, day, fare)
{
    var res = JsonLd.newTrainReservation();
    res.reservationNumber = number;
    res.reservationFor.departureStation.name = from;
    res.reservationFor.arrivalStation.name = to;
    res.reservationFor.departureDay = JsonLd.toDateTime(day, "dd/MM/yyyy", "fr");
    if (fare) {
        res.reservedTicket.name = fare;
    }
    return res;
}

function stopOf(cell, day)
{
    var m = cell.recursiveContent.trim().match(/^(\d\d)[:h](\d\d)\s+(.*)$/);
    return { time: JsonLd.toDateTime(day + " " + m[1] + ":" + m[2], "dd/MM/yyyy hh:mm", "fr"), name: m[3].trim() };
}

function parseOuiEmail(doc, node)
{
    var number = selected(doc, "travel-summary-reference");
    if (number) {
        var from = selected(doc, "travel-summary-origin");
        var to = selected(doc, "travel-summary-destination");
        var result = [summaryTrip(
            number, from, to, selected(doc, "travel-departureDate"), selected(doc, "passenger-detail-outwardFares"))];
        var back = selected(doc, "travel-returnDate");
        if (back) {
            result.push(summaryTrip(number, to, from, back, selected(doc, "passenger-detail-inwardFares")));
        }
        return result;
    }

    // the confirmation mail: segment cells in document order
    number = doc.root.recursiveContent.match(/(?:Référence|Reference)[^A-Z0-9]*([A-Z0-9]{6})/)[1];
    var cells = doc.eval("//td[@class=\"segment\" or @class=\"segment-departure\" or @class=\"segment-arrival\"" +
        " or @class=\"segment-ref-train\"]");
    var result = [];
    var day;
    var res;
    for (var i = 0; i < cells.length; ++i) {
        var cls = cells[i].attribute("class");
        if (cls == "segment") {
            day = cells[i].recursiveContent.match(/\d\d\/\d\d\/\d{4}/)[0];
            res = JsonLd.newTrainReservation();
            res.reservationNumber = number;
            result.push(res);
        } else if (cls == "segment-departure") {
            var dep = stopOf(cells[i], day);
            res.reservationFor.departureTime = dep.time;
            res.reservationFor.departureStation.name = dep.name;
        } else if (cls == "segment-arrival") {
            var arr = stopOf(cells[i], day);
            res.reservationFor.arrivalTime = arr.time;
            res.reservationFor.arrivalStation.name = arr.name;
        } else {
            res.reservationFor.trainNumber = cells[i].recursiveContent.trim();
        }
    }
    return result;
}

function terTrip(doc, id, number, name)
{
    var e = doc.eval("//*[@id=\"" + id + "\"]")[0];
    if (!e) {
        return undefined;
    }
    var m = e.recursiveContent.match(/(\d\d\/\d\d\/\d{4}) (\d\d:\d\d) (.*?) - (\d\d:\d\d) (.*)/);
    var res = JsonLd.newTrainReservation();
    res.reservationNumber = number;
    res.underName.name = name;
    res.reservationFor.departureTime = JsonLd.toDateTime(m[1] + " " + m[2], "dd/MM/yyyy hh:mm", "fr");
    res.reservationFor.departureStation.name = m[3].trim();
    res.reservationFor.arrivalTime = JsonLd.toDateTime(m[1] + " " + m[4], "dd/MM/yyyy hh:mm", "fr");
    res.reservationFor.arrivalStation.name = m[5].trim();
    return res;
}

function parseTerConfirmation(doc, node)
{
    var number = doc.eval("//*[@id=\"referenceContainer\"]")[0].recursiveContent.trim();
    var name = doc.eval("//*[@id=\"nomReferenceContainer\"]")[0].recursiveContent.trim();
    var result = [terTrip(doc, "emailTrajet", number, name)];
    var back = terTrip(doc, "emailTrajetRetour", number, name);
    if (back) {
        result.push(back);
    }
    return result;
}

function parseOuigoConfirmation(doc, node)
{
    var number = doc.root.recursiveContent.match(/Référence[^A-Z0-9]*([A-Z0-9]{6})/)[1];
    // the innermost of the nested layout tables hold one leg each
    var legs = doc.eval("//table[@class=\"rsz_320\" and not(.//table)]");
    var result = [];
    for (var i = 0; i < legs.length; ++i) {
        var text = legs[i].recursiveContent;
        var day = text.match(/\d\d\/\d\d\/\d{4}/);
        var stops = text.match(/\d\d:\d\d\s+.*/g);
        if (!day || !stops || stops.length < 2) {
            continue;
        }
        var res = JsonLd.newTrainReservation();
        res.reservationNumber = number;
        var dep = stops[0].match(/(\d\d:\d\d)\s+(.*)/);
        var arr = stops[1].match(/(\d\d:\d\d)\s+(.*)/);
        res.reservationFor.departureTime = JsonLd.toDateTime(day[0] + " " + dep[1], "dd/MM/yyyy hh:mm", "fr");
        res.reservationFor.departureStation.name = dep[2].trim();
        res.reservationFor.arrivalTime = JsonLd.toDateTime(day[0] + " " + arr[1], "dd/MM/yyyy hh:mm", "fr");
        res.reservationFor.arrivalStation.name = arr[2].trim();
        var train = text.match(/Train (?:n°\s*)?(\d+)/);
        if (train) {
            res.reservationFor.trainNumber = train[1];
        }
        result.push(res);
    }
    return result;
}

// SNCF Connect calendar events: the trip as the railway's import link describes it.

function parseEvent(event)
{
    const desc = event.description;
    const stations = desc.match(/ +(.*) -> (.*)\n/);
    const train = desc.match(/ +([A-Z ]+ \d+)\n/i);
    const coach = desc.match(/(?:Voiture|Coach) *(\w+)/i);
    const seat = desc.match(/(?:Place|Seat) *(\w+)/i);
    const res = JsonLd.newTrainReservation();
    res.reservationNumber = event.uid.substr(0, 6);
    res.reservationFor.departureStation.name = stations[1].trim();
    res.reservationFor.arrivalStation.name = stations[2].trim();
    res.reservationFor.trainNumber = train[1].trim();
    res.reservationFor.departureTime = JsonLd.readQDateTime(event, "dtStart");
    res.reservationFor.arrivalTime = JsonLd.readQDateTime(event, "dtEnd");
    if (coach) {
        res.reservedTicket.ticketedSeat.seatSection = coach[1];
    }
    if (seat) {
        res.reservedTicket.ticketedSeat.seatNumber = seat[1];
    }
    res.url = event.url;
    return res;
}
