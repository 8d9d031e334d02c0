// Whyline queue appointments: calendar events and the QR codes of its ticket pages.

function parseEvent(event)
{
    const res = JsonLd.newEventReservation();
    const ev = res.reservationFor;
    ev.startDate = JsonLd.readQDateTime(event, "dtStart");
    ev.endDate = JsonLd.readQDateTime(event, "dtEnd");
    if (event.hasGeo) {
        ev.location.geo.latitude = event.geoLatitude;
        ev.location.geo.longitude = event.geoLongitude;
    }
    const organizer = event.organizer ? event.organizer.name : "";
    ev.location.name = organizer;
    const appointment = event.summary.match(/Appointment at (.*?) for (.*)/);
    ev.name = appointment && organizer && appointment[1].startsWith(organizer) ? appointment[2] : event.summary;
    res.reservationNumber = event.uid.split("@")[0];
    return res;
}

// The code is the address of the appointment; one fixed number for every code would tell nothing apart, so the
// reservation number stays unset and the merge goes by the token.
function parseBarcode(text)
{
    const res = JsonLd.newEventReservation();
    res.reservedTicket.ticketToken = "qrcode:" + text;
    return res;
}
