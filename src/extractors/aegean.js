// Boarding passes carry type identifiers under "pass.com.aegeanair.".

function readTime(pass, key)
{
    var field = pass.field[key];
    if (!field) {
        return null;
    }
    var time = JsonLd.toDateTime(field.value, "hh:mm", "en");
    return isNaN(time.getTime()) ? null : time;
}

function main(pass, node)
{
    var res = node.result[0];
    // a pass without exactly one leg in its barcode has no reservation to complete
    if (!res) {
        return [];
    }
    var departure = readTime(pass, "departuretime");
    if (departure) {
        res.reservationFor.departureTime = departure;
    }
    var arrival = readTime(pass, "arrivaltime");
    if (arrival) {
        res.reservationFor.arrivalTime = arrival;
    }
    var modify = pass.field["modify_checkin"];
    if (modify) {
        var action = JsonLd.newObject("UpdateAction");
        action.url = modify.value;
        res.potentialAction = [ action ];
    }
    return res;
}
