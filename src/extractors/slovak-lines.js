// Bus tickets of Slovak Lines as wallet passes (pass type "pass.sk.slovaklines.*"). The date has no
// year; the departure and arrival fields hold the times, labelled with the towns.

function slovakLinesText(pass, key)
{
    var field = pass.field[key];
    return field ? String(field.value) : undefined;
}

function slovakLinesStop(pass, key)
{
    var stop = JsonLd.newObject("BusStation");
    var name = slovakLinesText(pass, key + "_long");
    if (name) {
        stop.name = name;
    }
    var field = pass.field[key];
    if (field) {
        stop.address = JsonLd.newObject("PostalAddress");
        stop.address.addressLocality = field.label;
    }
    return stop;
}

function slovakLinesTime(pass, key)
{
    var date = slovakLinesText(pass, "date");
    var time = slovakLinesText(pass, key);
    if (!date || !time) {
        return undefined;
    }
    var dt = JsonLd.toDateTime(date + " " + time, "dd.MMM hh:mm", "en");
    return isNaN(dt.getTime()) ? undefined : dt;
}

function extractPass(pass, node)
{
    var res = node.result[0];
    // passes of another style give no reservation of this kind to complete
    if (!res || res["@type"] !== "BusReservation") {
        return [];
    }
    var trip = JsonLd.newObject("BusTrip");
    trip.departureBusStop = slovakLinesStop(pass, "origin");
    trip.arrivalBusStop = slovakLinesStop(pass, "destination");
    // a location may come without coordinates
    if (pass.locations.length > 0 && !isNaN(pass.locations[0].latitude) && !isNaN(pass.locations[0].longitude)) {
        trip.departureBusStop.geo = JsonLd.newObject("GeoCoordinates");
        trip.departureBusStop.geo.latitude = pass.locations[0].latitude;
        trip.departureBusStop.geo.longitude = pass.locations[0].longitude;
    }
    var departure = slovakLinesTime(pass, "origin");
    if (departure) {
        trip.departureTime = departure;
    }
    var arrival = slovakLinesTime(pass, "destination");
    if (arrival) {
        trip.arrivalTime = arrival;
    }
    if (slovakLinesText(pass, "platform")) {
        trip.departurePlatform = slovakLinesText(pass, "platform");
    }
    res.reservationFor = trip;

    // the tariff reads "<fare>/<seat>"
    var tariff = slovakLinesText(pass, "tariff");
    if (tariff && tariff.indexOf("/") >= 0) {
        if (!res.reservedTicket) {
            res.reservedTicket = JsonLd.newObject("Ticket");
        }
        res.reservedTicket.ticketedSeat = JsonLd.newObject("Seat");
        res.reservedTicket.ticketedSeat.seatNumber = tariff.substring(tariff.indexOf("/") + 1);
    }
    return res;
}
