// Rental cars booked with Sunny Cars, as wallet passes (pass type "pass.com.sunnycars.*").

function main(pass, node)
{
    var res = JsonLd.newRentalCarReservation();
    res.reservationNumber = pass.serialNumber;
    var driver = pass.field["driver-name"];
    if (driver) {
        res.underName.name = driver.value;
    }
    // the pass's dates with their own offset; a script Date would take the machine's zone
    var pickup = JsonLd.readQDateTime(pass, "relevantDate");
    if (pickup) {
        res.pickupTime = pickup;
    }
    var dropoff = JsonLd.readQDateTime(pass, "expirationDate");
    if (dropoff) {
        res.dropoffTime = dropoff;
    }

    // the desk's name, its street, its locality and "Tel: <number>", one a line
    var address = pass.field["pickup-address"];
    var lines = address ? String(address.value).split("\n") : [];
    var info = pass.field["pickup-info"];
    if (info) {
        res.pickupLocation.name = info.value;
    } else if (lines.length > 0) {
        res.pickupLocation.name = lines[0];
    }
    if (lines.length > 1) {
        res.pickupLocation.address.streetAddress = lines[1];
    }
    if (lines.length > 3 && lines[3].startsWith("Tel: ")) {
        res.pickupLocation.telephone = lines[3].substring(5);
    }
    // a location may come without coordinates
    if (pass.locations.length > 0 && !isNaN(pass.locations[0].latitude) && !isNaN(pass.locations[0].longitude)) {
        res.pickupLocation.geo.latitude = pass.locations[0].latitude;
        res.pickupLocation.geo.longitude = pass.locations[0].longitude;
    }

    var car = pass.field["vehicle-group-detail"];
    if (car) {
        res.reservationFor.model = car.value;
    }
    return [res];
}
