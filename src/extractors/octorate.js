// Stays booked through Octorate's booking engine, from the calendar event it sends.

function parseEvent(event)
{
    const res = JsonLd.newLodgingReservation();
    const hotel = res.reservationFor;
    res.checkinTime = JsonLd.readQDateTime(event, "dtStart");
    res.checkoutTime = JsonLd.readQDateTime(event, "dtEnd");
    if (event.attendees.length > 0) {
        res.underName.name = event.attendees[0].name;
        res.underName.email = event.attendees[0].email;
    }
    const update = JsonLd.newObject("UpdateAction");
    update.target = event.url;
    res.potentialAction = [update];
    hotel.name = event.organizer.name;
    const items = event.location.split(", ");
    if (items.length === 4) {
        hotel.address.streetAddress = items[0];
        hotel.address.addressLocality = items[2];
        hotel.address.addressCountry = items[3];
    }
    if (event.hasGeo) {
        hotel.geo.latitude = event.geoLatitude;
        hotel.geo.longitude = event.geoLongitude;
    }
    const number = event.summary.match(/Reservation ([A-Z0-9]+)$/);
    if (number) {
        res.reservationNumber = number[1];
    }
    return res;
}
