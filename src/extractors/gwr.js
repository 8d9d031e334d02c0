// Great Western Railway calendar events: one train leg per journey line of the description.

function pad2(n)
{
    return (n < 10 ? "0" : "") + n;
}

function isoDate(y, m, d)
{
    return y + "-" + pad2(m) + "-" + pad2(d);
}

// Day of the month of the last Sunday of a month, by calendar arithmetic that does not depend on the
// machine's zone.
function lastSunday(year, month)
{
    const days = new Date(Date.UTC(year, month, 0)).getUTCDate();
    const weekday = new Date(Date.UTC(year, month - 1, days)).getUTCDay();
    return days - weekday;
}

// UK summer time runs from 01:00 UTC on the last Sunday of March to 01:00 UTC on the last Sunday of October.
function londonOffsetMinutes(utcMillis)
{
    const year = new Date(utcMillis).getUTCFullYear();
    const begin = Date.UTC(year, 2, lastSunday(year, 3), 1);
    const end = Date.UTC(year, 9, lastSunday(year, 10), 1);
    return utcMillis >= begin && utcMillis < end ? 60 : 0;
}

// The calendar date of the event's start in the railway's own zone. The start comes as a zoned object
// (its local date is that zone's), as UTC or offset text, or as floating local text.
function startDate(start)
{
    var text = "" + start;
    if (typeof start === "object" && start["@value"]) {
        if (start.timezone === "Europe/London") {
            return start["@value"].substr(0, 10);
        }
        // a start in another zone: its offset text leads to the date in London
        text = start["@value"];
    }
    if (!/(?:Z|[+-]\d\d:?\d\d)$/.test(text)) {
        return text.substr(0, 10);
    }
    const utc = Date.parse(text);
    const local = new Date(utc + londonOffsetMinutes(utc) * 60000);
    return isoDate(local.getUTCFullYear(), local.getUTCMonth() + 1, local.getUTCDate());
}

// Times of day on a copy of the start date, moving forward a day whenever a time is earlier than the one before
// it (an overnight leg).
function DayClock(date)
{
    const parts = date.split("-");
    this.day = new Date(Date.UTC(+parts[0], +parts[1] - 1, +parts[2]));
    this.last = -1;
}

DayClock.prototype.at = function(hours, minutes) {
    const t = (+hours) * 60 + (+minutes);
    if (t < this.last) {
        this.day = new Date(this.day.getTime() + 86400000);
    }
    this.last = t;
    return isoDate(this.day.getUTCFullYear(), this.day.getUTCMonth() + 1, this.day.getUTCDate()) + "T" + hours + ":"
        + minutes + ":00";
};

function parseEvent(event)
{
    const start = JsonLd.readQDateTime(event, "dtStart");
    const clock = new DayClock(startDate(start));
    const re = /Journey Details: (.*) \(([A-Z]{3})\) to (.*) \(([A-Z]{3})\), *dep *(\d\d):(\d\d), *arr *(\d\d):(\d\d)/g;
    const legs = [];
    var m;
    while ((m = re.exec(event.description)) !== null) {
        const res = JsonLd.newTrainReservation();
        res.reservationFor.departureStation.name = m[1];
        res.reservationFor.departureStation.identifier = "uk:" + m[2];
        res.reservationFor.arrivalStation.name = m[3];
        res.reservationFor.arrivalStation.identifier = "uk:" + m[4];
        res.reservationFor.departureTime = clock.at(m[5], m[6]);
        res.reservationFor.arrivalTime = clock.at(m[7], m[8]);
        legs.push(res);
    }
    if (legs.length === 0) {
        return [];
    }
    legs[0].reservationFor.departureTime = start;
    legs[legs.length - 1].reservationFor.arrivalTime = JsonLd.readQDateTime(event, "dtEnd");
    return legs;
}
