// Appointment mails of the Bavarian vaccination centres: a fixed layout read line by line.

function main(text)
{
    const lines = text.split(/\r?\n/);
    if (lines.length < 12) {
        return [];
    }
    const time = lines[4].match(/(?:Erste|Zweite) Impfung: (.*) Uhr/);
    const place = lines[11].match(/^(\d{5}) (.*)$/);
    if (!time || !place) {
        return [];
    }
    const res = JsonLd.newEventReservation();
    res.underName.name = lines[0].substr(0, lines[0].length - 1).trim();
    res.reservationFor.name = lines[4].split(":")[0].trim();
    res.reservationFor.startDate = JsonLd.toDateTime(time[1], "dd.MM.yyyy hh:mm", "de");
    res.reservationFor.location.name = res.reservationFor.name;
    const address = res.reservationFor.location.address;
    address.streetAddress = lines[10].trim();
    address.postalCode = place[1];
    address.addressLocality = place[2].trim();
    address.addressRegion = "Bayern";
    address.addressCountry = "DE";
    return res;
}
