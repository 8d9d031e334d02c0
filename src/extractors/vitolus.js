// Vitolus test-station appointments in plain text.

function main(text)
{
    const name = text.match(/Name: *(.*)\n/);
    const day = text.match(/Termin Datum: *(.*)\n/);
    const time = text.match(/Termin Uhrzeit: (.*) Uhr/);
    const place = text.match(/Adresse der Teststation: (.*), (.*), ([0-9]*) (.*)/);
    const res = JsonLd.newEventReservation();
    res.underName.name = name[1].trim();
    const when = day[1].trim() + " " + time[1].trim();
    var start = JsonLd.toDateTime(when, "dd.MM.yyyy hh:mm", "de");
    if (isNaN(start.getTime())) {
        start = JsonLd.toDateTime(when, "dd.MM.yyyy hh.mm", "de");
    }
    res.reservationFor.startDate = start;
    res.reservationFor.name = place[1];
    res.reservationFor.location.name = place[1];
    res.reservationFor.location.address.streetAddress = place[2];
    res.reservationFor.location.address.postalCode = place[3];
    res.reservationFor.location.address.addressLocality = place[4].trim();
    res.reservationFor.location.address.addressCountry = "DE";
    const cancel = text.match(/Für Absagen verwenden Sie bitte folgenden Link: (\S+)/);
    if (cancel) {
        const action = JsonLd.newObject("CancelAction");
        action.target = cancel[1];
        res.potentialAction = [action];
    }
    return res;
}
