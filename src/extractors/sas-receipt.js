// Sender: the airline's no-reply address at flysas.com.
function main(pdf)
{
    const issue = pdf.text.match(/Date of Issue: *(\d{2})([A-Z]{3})(\d{2})/);
    const issueDate = JsonLd.toDateTime(
        issue[1] + issue[2].charAt(0) + issue[2].substr(1).toLowerCase() + issue[3], "ddMMMyy", "en");
    const flightRx
        = /([A-Z0-9]{2}) ([0-9]{1,4}) \/ ([0-9]{2}[A-Z]{3})\s+([^0-9]+)([0-9]{2}:[0-9]{2})\s+([0-9]{2}:[0-9]{2})\s+([0-9]{2}:[0-9]{2})?.*/;
    let result = [];
    for (let p = 0; p < pdf.pages.length; ++p) {
        const text = pdf.pages[p].text;
        if (!/\s+Electronic Ticket Itinerary and Receipt/.test(text)) {
            continue;
        }
        const lines = text.split("\n");
        let i = lines.findIndex(function(
            l) { return /\s+Flight\/Date\s+Route\s+Departure\s+Arrival\s+Latest\s+Flight\s+Baggage/.test(l); });
        if (i < 0) {
            continue;
        }
        // the line after the header is skipped; then operating airline, flight line and one more line
        for (i += 2; i + 1 < lines.length && lines[i].indexOf("Ticket Number:") < 0; i += 3) {
            const f = lines[i + 1].match(flightRx);
            if (!f) {
                break;
            }
            const day = f[3].substr(0, 2) + f[3].charAt(2) + f[3].substr(3).toLowerCase();
            const route = f[4].trim().split(" - ");
            let res = JsonLd.newFlightReservation();
            res.reservationFor.airline.iataCode = f[1];
            res.reservationFor.airline.name = lines[i].trim();
            res.reservationFor.flightNumber = f[2];
            res.reservationFor.departureAirport.name = route[0];
            res.reservationFor.arrivalAirport.name = route[1];
            let year = issueDate.getFullYear();
            let dep = JsonLd.toDateTime(day + year + " " + f[5], "ddMMMyyyy hh:mm", "en");
            // a receipt lists flights after its issue date
            if (dep < issueDate) {
                ++year;
                dep = JsonLd.toDateTime(day + year + " " + f[5], "ddMMMyyyy hh:mm", "en");
            }
            res.reservationFor.departureTime = dep;
            res.reservationFor.arrivalTime = JsonLd.toDateTime(day + year + " " + f[6], "ddMMMyyyy hh:mm", "en");
            if (f[7]) {
                res.reservationFor.boardingTime = JsonLd.toDateTime(day + year + " " + f[7], "ddMMMyyyy hh:mm", "en");
            }
            result.push(res);
        }
    }
    return result;
}
