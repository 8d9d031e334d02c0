// Tickets of the Stansted Express airport train as wallet passes (pass type
// "pass.com.stanstedexpress.*"): the pass gives station codes, which are the railway's own.

var stanstedExpressStations
    = { SSD: "Stansted", LST: "London Liverpool Street", TOM: "Tottenham Hale", SRA: "Stratford" };

function stanstedStation(pass, key)
{
    var station = JsonLd.newObject("TrainStation");
    var field = pass.field[key];
    if (field) {
        var code = String(field.value);
        station.name = stanstedExpressStations[code] || code;
        station.identifier = "uk:" + code;
    }
    return station;
}

function parsePkPass(pass, node)
{
    var res = node.result[0];
    // passes of another style give no reservation of this kind to complete
    if (!res || res["@type"] !== "TrainReservation") {
        return [];
    }
    var trip = JsonLd.newObject("TrainTrip");
    var date = pass.field["travelDate"];
    var day = date ? JsonLd.toDateTime(String(date.value), "dd/MM/yyyy", "en") : undefined;
    if (day && !isNaN(day.getTime())) {
        // a day without time: written from the date's own fields, which are the ones parsed
        var pad = function(n) { return n < 10 ? "0" + n : String(n); };
        trip.departureDay = day.getFullYear() + "-" + pad(day.getMonth() + 1) + "-" + pad(day.getDate());
    }
    trip.departureStation = stanstedStation(pass, "from");
    trip.arrivalStation = stanstedStation(pass, "to");
    res.reservationFor = trip;
    return res;
}
