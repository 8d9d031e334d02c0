// RegioJet: plain-text ticket mails laid out as a table, and calendar events with one trip each.

// Labels of the mails by language: the ticket number, the route headers (single, there, back) and the column
// titles of the table.
const regiojetLocales = {
    cs_CZ: {
        ticketNumber: "Číslo jízdenky",
        routes: ["Jednosměrná jízdenka", "Tam", "Zpět"],
        columns: {
            date: "Datum",
            station: "Stanice",
            arrival: "Příjezd",
            departure: "Odjezd",
            platform: "Nástupiště",
            connection: "Spoj",
            seats: "Vůz/Místa"
        },
    },
    en_US: {
        ticketNumber: "Ticket number",
        routes: ["One-way ticket", "There", "Back"],
        columns: {
            date: "Date",
            station: "Station",
            arrival: "Arrival",
            departure: "Departure",
            platform: "Platform",
            connection: "Connection",
            seats: "Coach/Seats"
        },
    },
};

// Two-digit years are printed with the century 20 left out. A four-digit year is taken as printed; a
// three-digit one cannot be placed in any century, so its row gives no date.
function regiojetDate(date, time)
{
    const m = date.match(/^(\d{1,2})\.(\d{1,2})\.(\d{2,4})$/);
    if (!m || !time || m[3].length === 3) {
        return null;
    }
    const year = m[3].length === 2 ? "20" + m[3] : m[3];
    return JsonLd.toDateTime(m[1] + "." + m[2] + "." + year + " " + time, "d.M.yyyy hh:mm", "cs");
}

// The header line's title positions cut the following lines into columns.
function regiojetTable(lines, start, columns)
{
    const titles = Object.keys(columns)
                       .map(function(key) { return { key: key, pos: lines[start].indexOf(columns[key]) }; })
                       .filter(function(c) { return c.pos >= 0; });
    titles.sort(function(a, b) { return a.pos - b.pos; });
    const rows = [];
    for (var i = start + 1; i < lines.length && lines[i].trim() !== ""; ++i) {
        const row = {};
        for (var c = 0; c < titles.length; ++c) {
            const end = c + 1 < titles.length ? titles[c + 1].pos : undefined;
            row[titles[c].key] = lines[i].substring(titles[c].pos, end).trim();
        }
        rows.push(row);
    }
    return rows;
}

function regiojetLeg(rows, i, ticketNumber)
{
    const row = rows[i];
    const next = rows[i + 1];
    const number = row.connection.match(/\(([^)]+)\)/);
    // a connection printed below its stop carries no departure of its own
    const departure = row.departure || i === 0 ? row : rows[i - 1];
    const depTime = regiojetDate(departure.date || row.date, departure.departure);
    const arrTime = regiojetDate(next.date || row.date, next.arrival);
    if (!depTime || !arrTime) {
        return null;
    }
    const isTrain = number && /^RJ [0-9]+$/.test(number[1]);
    const res = isTrain ? JsonLd.newTrainReservation() : JsonLd.newBusReservation();
    const trip = res.reservationFor;
    res.reservationNumber = ticketNumber;
    trip.departureTime = depTime;
    trip.arrivalTime = arrTime;
    if (isTrain) {
        trip.departureStation.name = departure.station;
        trip.arrivalStation.name = next.station;
        trip.trainNumber = number[1];
    } else {
        trip.departureBusStop.name = departure.station;
        trip.arrivalBusStop.name = next.station;
        if (number) {
            trip.busNumber = number[1];
        }
    }
    if (departure.platform) {
        trip.departurePlatform = departure.platform;
    }
    const seats = (row.seats || "").match(/^(\d+)\s*\/\s*(\d+)$/);
    if (seats) {
        res.reservedTicket.ticketedSeat.seatSection = seats[1];
        res.reservedTicket.ticketedSeat.seatNumber = seats[2];
    } else if (row.seats) {
        res.reservedTicket.ticketedSeat.seatNumber = row.seats;
    }
    return res;
}

function main(text)
{
    const lines = text.split(/\r?\n/);
    var locale = null;
    var number = null;
    for (var key in regiojetLocales) {
        const l = regiojetLocales[key];
        const re = new RegExp(l.ticketNumber + ":?\\s*(\\d+)");
        number = text.match(re);
        if (number) {
            locale = l;
            break;
        }
    }
    if (!locale) {
        return [];
    }
    const link = text.match(/https:\/\/(?:[\w-]+\.)*regiojet\.(?:cz|com)\/\S*/);
    const reservations = [];
    for (var i = 0; i < lines.length; ++i) {
        if (locale.routes.indexOf(lines[i].trim()) < 0) {
            continue;
        }
        var header = i + 1;
        while (header < lines.length
            && !(lines[header].indexOf(locale.columns.date) >= 0
                && lines[header].indexOf(locale.columns.station) >= 0)) {
            ++header;
        }
        if (header >= lines.length) {
            break;
        }
        const rows = regiojetTable(lines, header, locale.columns);
        for (var r = 0; r + 1 < rows.length; ++r) {
            if (!rows[r].connection) {
                continue;
            }
            const res = regiojetLeg(rows, r, number[1]);
            if (!res) {
                continue;
            }
            if (link) {
                const update = JsonLd.newObject("UpdateAction");
                update.target = link[0];
                res.potentialAction = [update];
            }
            reservations.push(res);
        }
        i = header + rows.length;
    }
    return reservations;
}

function parseEvent(event)
{
    const summary = event.summary.match(/#(.+?): From (.+?), to (.+?), seat: (.+)/);
    const res = JsonLd.newTrainReservation();
    res.reservationNumber = summary[1];
    res.reservationFor.departureStation.name = summary[2];
    res.reservationFor.arrivalStation.name = summary[3];
    res.reservedTicket.ticketedSeat.seatNumber = summary[4];
    const train = event.description.match(/\(([^)]+)\)/);
    if (train) {
        res.reservationFor.trainNumber = train[1];
    }
    const geo = event.location.match(/^(-?\d+\.\d+), *(-?\d+\.\d+)$/);
    if (geo) {
        res.reservationFor.departureStation.geo.latitude = parseFloat(geo[1]);
        res.reservationFor.departureStation.geo.longitude = parseFloat(geo[2]);
    }
    res.reservationFor.departureTime = JsonLd.readQDateTime(event, "dtStart");
    res.reservationFor.arrivalTime = JsonLd.readQDateTime(event, "dtEnd");
    if (event.attendees.length > 0) {
        res.underName.name = event.attendees[0].name;
        res.underName.email = event.attendees[0].email;
    }
    return res;
}
