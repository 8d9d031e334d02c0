// The XML ticket document of Deutsche Bahn's mobile ticket download: the trains with their stops, the seat
// reservations, and the ticket's barcode for what the XML leaves out.

function first(elem, xpath)
{
    const list = elem.eval(xpath);
    return list.length > 0 ? list[0] : null;
}

function text(elem, xpath)
{
    const e = first(elem, xpath);
    return e ? e.content : "";
}

function readStop(elem, station)
{
    station.name = text(elem, "n");
    station.identifier = "ibnr:" + text(elem, "nr");
    station.address.postalCode = text(elem, "plz");
    station.geo.longitude = parseInt(text(elem, "x")) / 1000000;
    station.geo.latitude = parseInt(text(elem, "y")) / 1000000;
    return elem.attribute("dt").substr(0, 11) + elem.attribute("t");
}

function nvp(list, name)
{
    const e = first(list, "nvp[@name='" + name + "']");
    return e ? e.content : "";
}

function parseOnlineTicket(xml)
{
    const reservations = [];
    const trains = xml.eval("//trainlist/train");
    for (var i = 0; i < trains.length; ++i) {
        const train = trains[i];
        const res = JsonLd.newTrainReservation();
        res.reservationFor.trainNumber = train.attribute("tn");
        const dep = first(train, "dep");
        const arr = first(train, "arr");
        res.reservationFor.departurePlatform = text(dep, "ptf");
        res.reservationFor.departureTime = readStop(dep, res.reservationFor.departureStation);
        res.reservationFor.arrivalPlatform = text(arr, "ptf");
        res.reservationFor.arrivalTime = readStop(arr, res.reservationFor.arrivalStation);
        reservations.push({ res: res, bus: text(train, "gat") === "Bus" });
    }

    const seats = xml.eval("//reslist/res");
    for (i = 0; i < seats.length; ++i) {
        const seat = seats[i];
        for (var j = 0; j < reservations.length; ++j) {
            const trip = reservations[j].res.reservationFor;
            if (trip.trainNumber !== seat.attribute("tn")) {
                continue;
            }
            const list = first(seat, "nvplist");
            const ticketedSeat = reservations[j].res.reservedTicket.ticketedSeat;
            if (list) {
                ticketedSeat.seatSection = nvp(list, "wagennummer");
                ticketedSeat.seatNumber = nvp(list, "plaetze2");
            }
            if (!ticketedSeat.seatNumber) {
                const place = text(seat, "txt").match(/Pl\. (\d+)/);
                if (place) {
                    ticketedSeat.seatNumber = place[1];
                }
            }
        }
    }

    const plain = reservations.map(function(r) { return r.bus ? JsonLd.trainToBusReservation(r.res) : r.res; });
    if (xml.eval("//tcklist/tck").length !== 1) {
        console.warn("Multi-ticket support missing!");
        return plain;
    }

    var code = first(xml.root, "//htdata/ht[@name='barcode']");
    var payload;
    if (code) {
        payload = code.content.substr(22).trim();
    } else {
        code = first(xml.root, "//htdata/ht");
        payload = code ? code.content.trim() : "";
    }
    const barcode = ExtractorEngine.extract(ByteArray.fromBase64(payload)).result;
    if (barcode.length === 0) {
        return plain;
    }
    const ticketNumber = text(xml.root, "//mtk/ot_nr_hin");
    if (ticketNumber && barcode[0].reservedTicket) {
        barcode[0].reservedTicket.ticketNumber = ticketNumber;
    }
    return reservations.map(function(r) {
        if (r.bus) {
            return JsonLd.apply(JsonLd.trainToBusReservation(barcode[0]), JsonLd.trainToBusReservation(r.res));
        }
        return JsonLd.apply(barcode[0], r.res);
    });
}
