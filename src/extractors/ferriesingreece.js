// Tables are printed as a header line and a value line, their columns apart by two or more blanks; each pair
// becomes entries of header and value. A "Departure" or "Arrival" column is followed by its "Date / Time".
function parseTicket(pdf)
{
    const lines = pdf.text.split("\n");
    let entries = [];
    for (let i = 0; i + 1 < lines.length; ++i) {
        const header = lines[i].trim().split(/\s{2,}/);
        if (header.length < 2) {
            continue;
        }
        const values = lines[i + 1].trim().split(/\s{2,}/);
        if (values.length != header.length) {
            console.log("Column count mismatch between header and value line:", lines[i], "|", lines[i + 1]);
            continue;
        }
        for (let j = 0; j < header.length; ++j) {
            entries.push({ key: header[j], value: values[j] });
        }
        ++i;
    }
    const find = function(key, from) {
        for (let j = from || 0; j < entries.length; ++j) {
            if (entries[j].key === key) {
                return j;
            }
        }
        return -1;
    };
    let res = JsonLd.newBoatReservation();
    const ref = find("Booking Reference Number");
    res.reservationNumber = entries[ref].value;
    const company = find("Company");
    if (company >= 0) {
        res.reservationFor.provider = JsonLd.newObject("Organization");
        res.reservationFor.provider.name = entries[company].value;
    }
    const dep = find("Departure");
    res.reservationFor.departureBoatTerminal.name = entries[dep].value;
    res.reservationFor.departureTime
        = JsonLd.toDateTime(entries[find("Date / Time", dep)].value, "yyyy-MM-dd / hh:mm", "gr");
    const arr = find("Arrival");
    res.reservationFor.arrivalBoatTerminal.name = entries[arr].value;
    res.reservationFor.arrivalTime
        = JsonLd.toDateTime(entries[find("Date / Time", arr)].value, "yyyy-MM-dd / hh:mm", "gr");
    return res;
}
