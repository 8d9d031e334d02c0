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

function setStation(station, code) {
    station.name = code;
    station.identifier = 'sncf:' + code;
}

function parseSncfBarcode(barcode) {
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

function parseSncfCarte(code) {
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

function parseSncfCartePdf(pdf, node, barcode) {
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
    const validity = text.match(/(?:Du|Vom)\s+(\d{2}[\/\.]\d{2}[\/\.]\d{4})\s+(?:au|bis zum)\s+(\d{2}[\/\.]\d{2}[\/\.]\d{4})/);
    if (validity) {
        card.validFrom = JsonLd.toDateTime(validity[1], ['dd/MM/yyyy', 'dd.MM.yyyy'], 'fr');
        card.validUntil = JsonLd.toDateTime(validity[2] + ' 23:59:59', ['dd/MM/yyyy hh:mm:ss', 'dd.MM.yyyy hh:mm:ss'], 'fr');
    }
    return card;
}

// The legs of a printed e-ticket or confirmation text, in the layout with a table per leg.
function parseSncfPdfText(text) {
    let legs = [];
    const booking = text.match(/(?:DOSSIER VOYAGE|BOOKING FILE REFERENCE|REFERENCE NUMBER|REISEREFERENZ) ?: +([A-Z0-9]{6})/);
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
function parseInouiPdfText(page) {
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

function parsePdf(pdf, node, triggerNode) {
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
