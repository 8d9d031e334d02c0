// Deutsche Bahn: printed itineraries of ticket PDFs with their UIC 918.3 or VDV barcodes, booking mails,
// cancellations, calendar events of the journey planner, and the railway's own barcode blocks.

function firstColumn(line)
{
    const col = line.match(/^(\S.*?)(?:  |\n|$)/);
    return col ? col[1] : null;
}

function isHeaderOrFooter(line)
{
    return line.match(/(Ihre Reiseverbindung|Wichtige Nutzungshinweise|Hinweise:|Seite \d \/ \d)/);
}

function parseSeat(res, text)
{
    const coach = text.match(/Wg. (\d+)/);
    if (coach) {
        res.reservedTicket.ticketedSeat.seatSection = coach[1];
    }
    const seat = text.match(/Pl. ([\d ]+\d)/);
    if (seat) {
        res.reservedTicket.ticketedSeat.seatNumber = seat[1];
    }
}

function parseDeparture(res, line, year, compact)
{
    const dep = line.match(/^(.+?) *([0-9]{2})\.([0-9]{2})\. +ab ([0-9]{2}:[0-9]{2})/);
    if (!dep) {
        return false;
    }
    res.reservationFor.departureStation.name = dep[1];
    res.reservationFor.departureTime
        = JsonLd.toDateTime(dep[2] + ' ' + dep[3] + ' ' + year + ' ' + dep[4], 'dd MM yyyy hh:mm', 'de');
    let rest = line.substr(dep[0].length);
    const platform = rest.match(/^ {1,3}(.*?)(?=(  | IC|$))/);
    if (platform) {
        if (platform[1]) {
            res.reservationFor.departurePlatform = platform[1];
        }
        rest = rest.substr(platform[0].length);
    }
    const train = rest.match(compact ? / +([^,]*?)(?=(,|$))/ : / +(.*?)(?=(  |$))/);
    if (train) {
        res.reservationFor.trainNumber = train[1];
        rest = rest.substr(train[0].length);
    }
    parseSeat(res, rest);
    return true;
}

function parseArrival(res, line, year)
{
    const arr = line.match(/^(.+?) *([0-9]{2})\.([0-9]{2})\. +an ([0-9]{2}:[0-9]{2})/);
    if (!arr) {
        return false;
    }
    res.reservationFor.arrivalStation.name = arr[1];
    res.reservationFor.arrivalTime
        = JsonLd.toDateTime(arr[2] + ' ' + arr[3] + ' ' + year + ' ' + arr[4], 'dd MM yyyy hh:mm', 'de');
    let rest = line.substr(arr[0].length);
    const platform = rest.match(/^ {1,3}(.*?)(?=(  | IC| \d Fenster| \d Gang|$))/);
    if (platform) {
        if (platform[1]) {
            res.reservationFor.arrivalPlatform = platform[1];
        }
        rest = rest.substr(platform[0].length);
    }
    parseSeat(res, rest);
    return true;
}

function parseLegs(text, year, compact)
{
    let lines = text.split('\n');
    if (compact) {
        const indent = lines[0].match(/^ */)[0].length;
        lines = lines.map(function(line) { return line.substr(Math.min(indent, line.match(/^ */)[0].length)); });
    }
    let end = lines.findIndex(isHeaderOrFooter);
    if (end < 0) {
        end = lines.length;
    }

    const legs = [];
    let i = 0;
    while (i < end) {
        const res = JsonLd.newTrainReservation();
        while (i < end && !parseDeparture(res, lines[i], year, compact)) {
            ++i;
        }
        if (i++ >= end) {
            break;
        }
        while (i < end && !parseArrival(res, lines[i], year)) {
            const col = firstColumn(lines[i]);
            if (col) {
                res.reservationFor.departureStation.name += ' ' + col;
            }
            parseSeat(res, lines[i]);
            ++i;
        }
        if (i++ >= end) {
            break;
        }
        while (i < end && !lines[i].match(/^\S.+? *[0-9]{2}\.[0-9]{2}\. +ab [0-9]{2}:[0-9]{2}/)) {
            const col = firstColumn(lines[i]);
            if (col) {
                res.reservationFor.arrivalStation.name += ' ' + col;
            }
            ++i;
        }
        legs.push(res);
    }
    return legs;
}

// The itineraries printed on a ticket, with the station identifiers of @p uic (or none) on their end stations.
function parseTicket(text, uic)
{
    let reservations = [];
    let returnStart = 0;
    let pos = 0;
    while (true) {
        const header = text.substr(pos).match(
            /Ihre Reiseverbindung[\S ]+(Hin|Rück|Einfache )[fF]ahrt am [0-9]{2}.[0-9]{2}.([0-9]{4}).*\n/);
        if (!header) {
            break;
        }
        pos += header.index + header[0].length;
        const rest = text.substr(pos);
        const domestic = rest.match(/  Reservierung(?: \/ Hinweise)?\n/);
        const international = rest.match(/(Produkte\/Reservierung|Fahrt\/Reservierung).*\n/);
        let table = domestic;
        if (!domestic || (international && international.index < domestic.index)) {
            table = international;
        }
        if (!table) {
            continue;
        }
        pos += table.index + table[0].length;
        const legs = parseLegs(rest.substr(table.index + table[0].length), header[2], table === international);
        if (header[1] !== 'Rück') {
            if (uic && legs.length > 0) {
                const first = legs[0].reservationFor;
                first.departureStation
                    = JsonLd.apply(JsonLd.toJson(uic.outboundDepartureStation), first.departureStation);
                const last = legs[legs.length - 1].reservationFor;
                last.arrivalStation = JsonLd.apply(JsonLd.toJson(uic.outboundArrivalStation), last.arrivalStation);
            }
            returnStart = reservations.length + legs.length;
        } else {
            for (const leg of legs) {
                for (let j = 0; j < returnStart; ++j) {
                    const outward = reservations[j].reservationFor;
                    if (leg.reservationFor.departureStation.name === outward.arrivalStation.name) {
                        leg.reservationFor.departureStation.identifier = outward.arrivalStation.identifier;
                    }
                    if (leg.reservationFor.arrivalStation.name === outward.departureStation.name) {
                        leg.reservationFor.arrivalStation.identifier = outward.departureStation.identifier;
                    }
                }
            }
        }
        reservations = reservations.concat(legs);
    }

    const booking = text.match(/(?:Auftragsnummer|Auftrag \(NVS\)):\s*([A-Z0-9]{6,9})\n/);
    return reservations.map(function(res) {
        if (booking) {
            res.reservationNumber = booking[1];
        }
        if (res.reservationFor.trainNumber && res.reservationFor.trainNumber.startsWith('Bus')) {
            res = JsonLd.trainToBusReservation(res);
            delete res.reservedTicket.ticketedSeat;
        }
        return res;
    });
}

// @p first is the node's first result where the caller has read it already (each read builds it anew).
function applyUic9183ToReservation(res, uicNode, first)
{
    const uic = uicNode.content;
    res.reservationNumber = uic.pnr;
    res.reservationFor.provider = JsonLd.toJson(uic.issuer);
    if (first === undefined) {
        first = uicNode.result[0];
    }
    const membership = first ? first.programMembershipUsed : undefined;
    if (membership) {
        res.programMembershipUsed = membership;
    }
    const bl = uic.block('0080BL');
    const railcard = bl ? bl.findSubBlock('009') : null;
    const code = railcard ? railcard.content.match(/\d+-\d+-(.*)/) : null;
    if (code) {
        const programs = { '49': 'BahnCard 25', '19': 'BahnCard 50', '78': 'BahnCard 50' };
        if (programs[code[1]]) {
            if (!res.programMembershipUsed) {
                res.programMembershipUsed = JsonLd.newObject('ProgramMembership');
            }
            res.programMembershipUsed.programName = programs[code[1]];
        }
    }
    res.reservedTicket.name = uic.name;
    const seat = res.reservedTicket.ticketedSeat;
    if (seat && (seat.seatNumber || seat.seatSection)) {
        seat.seatingType = uic.seatingType;
    }
    res.underName = JsonLd.toJson(uic.person);
}

function parsePdf(pdf, node, triggerNode)
{
    const text = pdf.pages[triggerNode.location].text;
    const isUic = triggerNode.mimeType === 'internal/uic9183';
    const reservations = parseTicket(text, isUic ? triggerNode.content : null);
    for (const res of reservations) {
        res.reservedTicket.ticketToken = 'aztecbin:' + ByteArray.toBase64(triggerNode.content.rawData);
        if (isUic) {
            applyUic9183ToReservation(res, triggerNode);
            continue;
        }
        const vdv = triggerNode.content;
        if (!res.reservationFor.provider) {
            res.reservationFor.provider = JsonLd.newObject('Organization');
        }
        res.reservationFor.provider.identifier = 'vdv:' + vdv.operatorId;
        const seat = res.reservedTicket.ticketedSeat;
        if (seat && (seat.seatNumber || seat.seatSection)) {
            // FirstClass and FirstClassUpgrade
            seat.seatingType = vdv.serviceClass == 1 || vdv.serviceClass == 3 ? '1' : '2';
        }
        res.underName = JsonLd.toJson(vdv.person);
    }
    return reservations;
}

function parseReservation(pdf)
{
    const text = pdf.text;
    const reservations = [];
    let pos = 0;
    while (true) {
        const dep
            = text.substr(pos).match(/  (\S.*\S) +(\d\d.\d\d.\d\d) +ab (\d\d:\d\d)  +(.*?)  +([A-Z].*\S)  +(.*)\n/);
        if (!dep) {
            break;
        }
        pos += dep.index + dep[0].length;
        const arr = text.substr(pos).match(/  (\S.*\S) +an (\d\d:\d\d)  +(.*?)  +(.*)\n/);
        if (!arr) {
            break;
        }
        pos += arr.index + arr[0].length;

        const res = JsonLd.newTrainReservation();
        const trip = res.reservationFor;
        trip.departureStation.name = dep[1];
        trip.departureTime = JsonLd.toDateTime(dep[2] + dep[3], 'dd.MM.yyhh:mm', 'de');
        trip.departurePlatform = dep[4];
        trip.trainNumber = dep[5];
        trip.arrivalStation.name = arr[1];
        trip.arrivalTime = JsonLd.toDateTime(dep[2] + arr[2], 'dd.MM.yyhh:mm', 'de');
        trip.arrivalPlatform = arr[3];
        const seat = (dep[6] + ' ' + arr[4]).match(/(\d)\. Klasse, Wg\. (\d+), Pl. (.*?),/);
        if (seat) {
            res.reservedTicket.ticketedSeat.seatingType = seat[1];
            res.reservedTicket.ticketedSeat.seatSection = seat[2];
            res.reservedTicket.ticketedSeat.seatNumber = seat[3];
        }
        reservations.push(res);
    }
    return reservations;
}

// Prepared sample mails carry the itinerary as plain text, without a barcode.
function parseText(text)
{
    return parseTicket(text, null);
}

function parseCancellation(html)
{
    const title = html.eval('//title')[0];
    const cancelled = title ? title.content.match(/Stornierungsbestätigung \(Auftrag (.*)\)/) : null;
    if (!cancelled) {
        return [];
    }
    const res = JsonLd.newTrainReservation();
    res.reservationNumber = cancelled[1];
    res.reservationStatus = 'ReservationCancelled';
    // a placeholder trip: the merging step joins the cancellation to the booking by its number
    res.reservationFor = 1;
    return res;
}

function parseUic9183(code, node)
{
    const layout = code.ticketLayout;
    if (layout && layout.type === 'RCT2' && layout.text(0, 12, 40, 1).toUpperCase().indexOf('BAHNCARD') >= 0) {
        const programName = layout.text(1, 12, 40, 1).trim();
        if (!programName) {
            return [];
        }
        const card = JsonLd.newObject('ProgramMembership');
        card.programName = programName;
        card.membershipNumber = layout.text(14, 11, 16, 1).trim();
        card.member = JsonLd.toJson(code.person);
        card.token = 'aztecbin:' + ByteArray.toBase64(code.rawData);
        const validFrom = JsonLd.readQDateTime(code, 'validFrom');
        if (validFrom) {
            card.validFrom = validFrom;
        }
        const validUntil = JsonLd.readQDateTime(code, 'validUntil');
        if (validUntil) {
            card.validUntil = validUntil;
        }
        return card;
    }

    const bl = code.block('0080BL');
    if (!bl) {
        return [];
    }
    // the stations and the node's result are built anew on each read
    const departure = code.outboundDepartureStation;
    const arrival = code.outboundArrivalStation;
    const result = departure.name && arrival.name ? node.result[0] : undefined;
    if (!result) {
        return [];
    }
    const outward = JsonLd.newTrainReservation();
    outward.reservedTicket = result['@type'] === 'Ticket' ? result : result.reservedTicket;
    applyUic9183ToReservation(outward, node, result);
    const outwardDay = bl.findSubBlock('031');
    if (outwardDay) {
        outward.reservationFor.departureDay = JsonLd.toDateTime(outwardDay.content, 'dd.MM.yyyy', 'de');
    }
    outward.reservationFor.departureStation = JsonLd.toJson(departure);
    outward.reservationFor.arrivalStation = JsonLd.toJson(arrival);
    if (!bl.findSubBlock('017')) {
        return outward;
    }
    const back = JsonLd.clone(outward);
    const returnDay = bl.findSubBlock('032');
    back.reservationFor.departureDay = returnDay ? JsonLd.toDateTime(returnDay.content, 'dd.MM.yyyy', 'de') : null;
    back.reservationFor.departureStation = JsonLd.toJson(code.returnDepartureStation);
    back.reservationFor.arrivalStation = JsonLd.toJson(code.returnArrivalStation);
    return [outward, back];
}

// The event's start as the railway's calendar day: a start with an offset or in UTC falls on its day in
// Germany, a local start on its own written day.
function lastSundayUtc(year, month)
{
    const day = new Date(Date.UTC(year, month + 1, 0, 1));
    return day.getTime() - day.getUTCDay() * 86400000;
}

function germanDay(start)
{
    const value = typeof start === 'object' ? start['@value'] : '' + start;
    if (!value.match(/(?:Z|[+-]\d\d:?\d\d)$/)) {
        return value.substr(0, 10);
    }
    const instant = Date.parse(value);
    const year = new Date(instant).getUTCFullYear();
    // the European summer time rule: from the last Sunday of March to the last Sunday of October, 01:00 UTC
    const summer = instant >= lastSundayUtc(year, 2) && instant < lastSundayUtc(year, 9);
    return new Date(instant + (summer ? 2 : 1) * 3600000).toISOString().substr(0, 10);
}

function nextDay(day)
{
    return new Date(Date.parse(day + 'T00:00:00Z') + 86400000).toISOString().substr(0, 10);
}

function parseEvent(event)
{
    const summary = event.summary.match(/(.*) -> (.*)/);
    const res = JsonLd.newTrainReservation();
    res.reservationFor.departureStation.name = summary[1];
    res.reservationFor.arrivalStation.name = summary[2];
    const start = JsonLd.readQDateTime(event, 'dtStart');
    const end = JsonLd.readQDateTime(event, 'dtEnd');
    res.reservationFor.departureTime = start;
    res.reservationFor.arrivalTime = end;

    const legRe
        = /(\d{2}:\d{2}) (.*?)(?:- (?:Gleis|platform|voie|Vía|Spor|Kolej|binario|Peron) (.*?))?(?: \((.*\d+)\))?\n.* (\d{2}:\d{2}) (.*?)(?:\n| - (?:Gleis|platform|voie|Vía|Spor|Kolej|binario|Peron) (.*)\n)/;
    const legs = [];
    let day = germanDay(start);
    let previous = '';
    // overnight legs: a time earlier than the one before it is on the next day
    const atTime = function(time) {
        if (time < previous) {
            day = nextDay(day);
        }
        previous = time;
        return day + 'T' + time + ':00';
    };
    let text = event.description || '';
    while (true) {
        const leg = text.match(legRe);
        if (!leg) {
            break;
        }
        text = text.substr(leg.index + leg[0].length);
        let r = JsonLd.newTrainReservation();
        r.reservationFor.departureTime = atTime(leg[1]);
        r.reservationFor.departureStation.name = leg[2].trim();
        if (leg[3]) {
            r.reservationFor.departurePlatform = leg[3];
        }
        if (leg[4]) {
            r.reservationFor.trainNumber = leg[4];
        }
        r.reservationFor.arrivalTime = atTime(leg[5]);
        r.reservationFor.arrivalStation.name = leg[6].trim();
        if (leg[7]) {
            r.reservationFor.arrivalPlatform = leg[7];
        }
        if (leg[4] && leg[4].match(/^Bus[ \d]/)) {
            r = JsonLd.trainToBusReservation(r);
        }
        legs.push(r);
    }
    if (legs.length === 0) {
        return res;
    }
    legs[0].reservationFor.departureTime = start;
    legs[legs.length - 1].reservationFor.arrivalTime = end;
    return legs;
}

function addMonth(date)
{
    const year = date.getFullYear() + (date.getMonth() === 11 ? 1 : 0);
    const month = (date.getMonth() + 1) % 12;
    const days = new Date(year, month + 1, 0).getDate();
    return new Date(year, month, Math.min(date.getDate(), days), 3, 0);
}

function parseDBRegioBusUic(uic, node)
{
    const layout = uic.ticketLayout;
    if (!layout || layout.type !== 'PLAI') {
        return [];
    }
    const result = node.result[0];
    if (!result) {
        return [];
    }
    const ticket = result['@type'] === 'Ticket' ? result : result.reservedTicket;
    if (!ticket || ticket.name) {
        return [];
    }
    ticket.name = layout.firstField.text;
    for (let field = layout.firstField; !field.isNull; field = field.next) {
        const validFrom = field.text.match(/Erster Gültigkeitstag: (.*)/);
        if (validFrom) {
            ticket.validFrom = JsonLd.toDateTime(validFrom[1], 'dd.MM.yyyy', 'de');
        }
        const name = field.text.match(/Name Fahrtberechtigter: (.*)/);
        if (name) {
            ticket.underName = JsonLd.newObject('Person');
            ticket.underName.name = name[1];
        }
    }
    if (ticket.name.indexOf('Deutschland-Ticket') >= 0 && !ticket.validUntil && ticket.validFrom) {
        // valid for the calendar month, until 03:00 of the first day after it
        ticket.validUntil = addMonth(new Date(ticket.validFrom));
    }
    return ticket;
}
