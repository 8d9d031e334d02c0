// FlixBus mails carry their own JSON-LD; its ticket links and its FlixTrain legs need repair.

// The QR-code download link of the operator's API (also under its former brand's host) stands for the code
// that the ticket check reads.
const qrDownload = /^https?:\/\/api\.(?:flixbus|meinfernbus)\.[a-z]{2,3}\/.*\/qrcode\/(\w{2})(?:\/|$)/;

function stripTrainSuffix(place)
{
    place.name = place.name.substr(0, place.name.length - " (FlixTrain)".length);
}

function main(content, node)
{
    const result = node.result;
    for (var i = 0; i < result.length; ++i) {
        var res = result[i];
        if (res.reservedTicket && typeof res.reservedTicket.ticketToken === "string") {
            const m = res.reservedTicket.ticketToken.match(qrDownload);
            if (m) {
                res.reservedTicket.ticketToken = "qrCode:https://shop.flixbus.com/ticket-check/" + m[1];
            }
        }
        const trip = res.reservationFor;
        if (trip && trip.departureBusStop && trip.arrivalBusStop && /\ \(FlixTrain\)$/.test(trip.departureBusStop.name)
            && / \(FlixTrain\)$/.test(trip.arrivalBusStop.name)) {
            res = JsonLd.busToTrainReservation(res);
            stripTrainSuffix(res.reservationFor.departureStation);
            stripTrainSuffix(res.reservationFor.arrivalStation);
        }
        result[i] = res;
    }
    return result;
}

// Ticket-check links of the PDF tickets: https://shop.flixbus.<country>/pdfqr/<booking>/...

function parseFlixDate(day, year, time)
{
    return JsonLd.toDateTime(
        day.replace(/\./g, "") + " " + year + " " + time, "d MMM yyyy hh:mm", ["en", "fr", "pl", "nl", "de"]);
}

function applyAddress(place, line1, line2)
{
    const address = line2 ? line1 + ", " + line2 : line1;
    const idx = address.lastIndexOf(",");
    place.address.streetAddress = address.substr(0, idx).trim();
    place.address.addressLocality = address.substr(idx + 1).trim();
}

function parsePdfTicket(pdf, node, triggerNode)
{
    const page = pdf.pages[triggerNode.location];
    const bookingNumber = triggerNode.content.match(/pdfqr\/(\d+)\//)[1];
    const dateLine = page.textInRect(0, 0.05, 0.5, 0.5).match(/^\S+,? (\d+\.? \S+) (\d{4})\n/);
    const year = dateLine[2];
    const links = page.linksInRect(0, 0, 0.5, 0.5);
    let linkIdx = 0;

    const timeText = page.textInRect(0, 0.1, 0.125, 0.5);
    const stopText = page.textInRect(0.125, 0.1, 0.5, 0.5);
    const timeRx = /(\d\d:\d\d)\n([^:]*?\n)?([^:]*?\n)?(\d\d:\d\d)/g;
    // The lines between a stop and its line number are matched lazily: a greedy match would run on to the
    // last leg's line and read a journey with changes as one leg.
    const stopRx
        = /(.*)\n[ ]+(.*)(?:\n|,\n  +(.*)\n)(?:.*\n(?:.*\n)*?)??.*(?:Bus|Autobus|Zug) +(.*)\n.*(?:Direction|à destination de|Kierunek|richting|Richtung) (.*)\n(.*)\n(?:[ ]+(.*?)(?:\n|,\n +(.*)\n))?/g;

    let legs = [];
    while (true) {
        const times = timeRx.exec(timeText);
        const stops = stopRx.exec(stopText);
        if (!times || !stops) {
            break;
        }
        let res = JsonLd.newBusReservation();
        res.reservationNumber = bookingNumber;
        res.reservedTicket.ticketToken = "qrCode:" + triggerNode.content;
        let trip = res.reservationFor;
        const depDay = times[2] ? times[2].trim() : dateLine[1];
        const arrDay = times[3] ? times[3].trim() : depDay;
        trip.departureTime = parseFlixDate(depDay, year, times[1]);
        trip.arrivalTime = parseFlixDate(arrDay, year, times[4]);

        trip.departureBusStop.name = stops[1].trim();
        applyAddress(trip.departureBusStop, stops[2], stops[3]);
        if (linkIdx < links.length) {
            trip.departureBusStop.geo = JsonLd.toGeoCoordinates(links[linkIdx++].url);
        }
        trip.busNumber = stops[4].split(/  /)[0];
        trip.busName = stops[5];
        trip.arrivalBusStop.name = stops[6].trim();
        if (stops[7]) {
            applyAddress(trip.arrivalBusStop, stops[7], stops[8]);
            if (linkIdx < links.length) {
                trip.arrivalBusStop.geo = JsonLd.toGeoCoordinates(links[linkIdx++].url);
            }
        }

        const trainSuffix = " (FlixTrain)";
        if (trip.departureBusStop.name.endsWith(trainSuffix) && trip.arrivalBusStop.name.endsWith(trainSuffix)) {
            trip.departureBusStop.name = trip.departureBusStop.name.slice(0, -trainSuffix.length);
            trip.arrivalBusStop.name = trip.arrivalBusStop.name.slice(0, -trainSuffix.length);
            res = JsonLd.busToTrainReservation(res);
        }
        legs.push(res);
    }

    // Seats cannot be assigned to the legs of a journey with changes.
    if (legs.length != 1) {
        return legs;
    }
    let result = [];
    const paxRx = /(\S+.*\S)  +(?:(\d+) · )?(\d+[A-Z])\n/g;
    const paxText = page.textInRect(0.47, 0, 1, 0.5);
    let pax;
    while ((pax = paxRx.exec(paxText)) !== null) {
        let res = JsonLd.clone(legs[0]);
        res.underName.name = pax[1];
        if (pax[2]) {
            res.reservedTicket.ticketedSeat.seatSection = pax[2];
        }
        res.reservedTicket.ticketedSeat.seatNumber = pax[3];
        result.push(res);
    }
    return result.length ? result : legs;
}
