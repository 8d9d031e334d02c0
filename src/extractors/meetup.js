// Meetup calendar events: an event of its own, not a reservation.

function parseEvent(event)
{
    const ev = JsonLd.newObject("Event");
    ev.name = event.summary;
    ev.startDate = JsonLd.readQDateTime(event, "dtStart");
    ev.endDate = JsonLd.readQDateTime(event, "dtEnd");
    ev.description = event.description;
    ev.url = event.url;
    // the event's coordinates point at the city, not at the venue: they stay unused
    ev.location = JsonLd.newObject("Place");
    const loc = event.location.match(/(.*) \((.*)\)/);
    if (!loc) {
        ev.location.name = event.location;
        return ev;
    }
    ev.location.name = loc[1];
    const items = loc[2].split(", ");
    const address = JsonLd.newObject("PostalAddress");
    address.streetAddress = items[0];
    if (items.length > 1) {
        address.addressLocality = items[1];
    }
    if (items.length >= 4) {
        address.addressRegion = items[items.length - 2];
    }
    address.addressCountry = items[items.length - 1];
    ev.location.address = address;
    return ev;
}
