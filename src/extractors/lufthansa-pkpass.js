// Boarding passes carry the type identifier "pass.com.lufthansa.boardingpass"; the back field "cancel"
// links the mobile check-in service at "https://mobile.lufthansa.com/".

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

    for (var i = 0; i < pass.backFields.length; ++i) {
        var field = pass.backFields[i];
        if (field.key != "cancel") {
            continue;
        }
        var url = ("" + field.value).match(/https:\/\/mobile\.lufthansa\.com\/[^\s?"<>]*\?[A-Z0-9=&]+/);
        if (url) {
            var action = JsonLd.newObject("CancelAction");
            action.url = url[0];
            res.potentialAction = [action];
        }
        break;
    }
    return res;
}
