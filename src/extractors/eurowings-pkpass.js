// Boarding passes carry type identifiers under "pass.com.eurowings.".

function main(pass, node)
{
    var res = node.result[0];
    // a pass without exactly one leg in its barcode has no reservation to complete
    if (!res) {
        return [];
    }
    if (pass.field["origin"]) {
        res.reservationFor.departureAirport.name = pass.field["origin"].label;
    }
    if (pass.field["destination"]) {
        res.reservationFor.arrivalAirport.name = pass.field["destination"].label;
    }
    var carrier = pass.field["operatingcarrier"];
    if (carrier) {
        res.reservationFor.airline.name = carrier.value;
    }
    for (var i = 0; i < pass.secondaryFields.length; ++i) {
        if (pass.secondaryFields[i].key == "boardinggroup") {
            res.boardingGroup = pass.secondaryFields[i].value;
        }
    }
    return res;
}
