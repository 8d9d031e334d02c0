// Table reservations of DinnerBooking's calendar: the restaurant is the organiser.

function parseEvent(event)
{
    const res = JsonLd.newFoodEstablishmentReservation();
    const restaurant = res.reservationFor;
    restaurant.name = event.organizer.name;
    res.startTime = event.dtStart.toJSON();
    res.endTime = event.dtEnd.toJSON();
    const items = event.location.split(", ");
    if (items.length >= 3) {
        restaurant.address.streetAddress = items[1];
        restaurant.address.addressLocality = items[2];
    }
    const lines = event.description.split("\n");
    var links = [];
    for (var i = 0; i < lines.length; ++i) {
        const line = lines[i].trim();
        if (items.length >= 3 && line === items[2] && i + 1 < lines.length) {
            restaurant.address.addressCountry = lines[i + 1].trim();
        }
        const url = line.match(/https?:\/\/\S+/);
        if (!url) {
            continue;
        }
        if (/^https?:\/\/[^\/]+\/\S*\/cancel/.test(url[0])) {
            const cancel = JsonLd.newObject("CancelAction");
            cancel.target = url[0];
            res.potentialAction = [cancel];
        } else {
            links.push(url[0]);
        }
    }
    if (links.length > 0) {
        restaurant.url = links[links.length - 1];
    }
    if (event.attendees.length > 0) {
        res.underName.name = event.attendees[0].name;
        res.underName.email = event.attendees[0].email;
    }
    return res;
}
