// Train bookings of the rail agency, from its HTML confirmation mails: one reservation per itinerary row.
// Sender filter: the agency's mail domain "acprail.com".

function main(doc, node)
{
    var tables = doc.eval("//table");
    var first = tables[0].recursiveContent;
    var number = first.match(/Booking reference:\s*(\S+)/)[1];
    var passenger = first.match(/Passenger:\s*(.*)/)[1].trim();

    var result = [];
    var itinerary = -1;
    for (var t = 1; t < tables.length && itinerary < 0; ++t) {
        var rows = tables[t].eval("./tr");
        for (var i = 0; i < rows.length; ++i) {
            var c = rows[i].eval("./td").map(function(cell) { return cell.recursiveContent.trim(); });
            if (c.length != 5 || !c[2].match(/^\d{4}-\d\d-\d\d \d\d:\d\d$/)) {
                continue;
            }
            var res = JsonLd.newTrainReservation();
            res.reservationNumber = number;
            res.underName.name = passenger;
            res.reservationFor.departureStation.name = c[0];
            res.reservationFor.arrivalStation.name = c[1];
            res.reservationFor.departureTime = JsonLd.toDateTime(c[2], "yyyy-MM-dd hh:mm", "en");
            res.reservationFor.arrivalTime = JsonLd.toDateTime(c[3], "yyyy-MM-dd hh:mm", "en");
            res.reservationFor.trainNumber = c[4];
            result.push(res);
            itinerary = t;
        }
    }

    // seat blocks follow the itinerary, titled "Seating" and "<from> - <to>"
    for (var t = itinerary + 1; itinerary > 0 && t < tables.length; ++t) {
        var lines = tables[t].recursiveContent.trim().split(/\s*\n\s*/);
        if (lines[0].indexOf("Seating") < 0) {
            break;
        }
        var coach = tables[t].recursiveContent.match(/Coach:\s*(\S+)/);
        var seat = tables[t].recursiveContent.match(/Seat:\s*(\S+)/);
        for (var i = 0; i < result.length; ++i) {
            var trip = result[i].reservationFor;
            if (lines[1] == trip.departureStation.name + " - " + trip.arrivalStation.name) {
                result[i].reservedTicket.ticketedSeat.seatSection = coach ? coach[1] : undefined;
                result[i].reservedTicket.ticketedSeat.seatNumber = seat ? seat[1] : undefined;
            }
        }
    }
    return result;
}
