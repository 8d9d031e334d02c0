var tableHeader = /FLIGHT\s+DATE\s+TIME\s+FROM\s+TO\s+CLASS\s+GATE\s+SEQ#\s+(:?ZONE|GROUP)\s+SEAT\s+BOARDING/i;
var flightLine = /\w+\s+(\d{2} [a-zA-Z]{3})\.?\s+(\d{2}:\d{2})\s+.*(\d{2}:\d{2}).*/;

function main(pdf, node, triggerNode)
{
    var text = pdf.pages[triggerNode.location].text;
    if (text.indexOf("BOARDING PASS") < 0) {
        return [];
    }
    var reservations = triggerNode.result;
    var out = [];
    var inTable = false;
    var lines = text.split("\n");
    for (var i = 0; i < lines.length && out.length < reservations.length; ++i) {
        if (!inTable) {
            inTable = tableHeader.test(lines[i]);
            continue;
        }
        var m = lines[i].match(flightLine);
        if (!m) {
            continue;
        }
        var res = reservations[out.length];
        res.reservationFor.departureTime = JsonLd.toDateTime(m[1] + " " + m[2], "dd MMM hh:mm", "en");
        res.reservationFor.boardingTime = JsonLd.toDateTime(m[1] + " " + m[3], "dd MMM hh:mm", "en");
        out.push(res);
    }
    return out;
}
