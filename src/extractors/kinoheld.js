// Cinema tickets of the kinoheld box office as wallet passes (pass type "pass.de.kinoheld.*"),
// completing the event reservation the pass already gives.

function main(pass, node)
{
    var res = node.result[0];
    // passes of another style give no reservation of this kind to complete
    if (!res || res["@type"] !== "EventReservation") {
        return [];
    }
    // an event without name or date is left out of the pass's own reservation
    if (!res.reservationFor) {
        res.reservationFor = JsonLd.newObject("Event");
    }
    var event = res.reservationFor;

    // the value is the address; the label names the cinema, where the pass would put its own title
    var cinema = pass.field["cinema-address"];
    if (cinema) {
        if (!event.location) {
            event.location = JsonLd.newObject("Place");
        }
        event.location.name = cinema.label;
    }
    var info = pass.field["movieinfo"];
    if (info) {
        event.description = info.value;
    }
    // one field for all tickets of the booking
    var numbers = pass.field["ticketnumbers"];
    if (numbers) {
        res.reservationNumber = numbers.value;
    }

    // a reservation holds one seat: several seats of one booking become one seat object
    var seats = pass.field["seat-numbers"];
    var category = pass.field["seat-cat"];
    if (seats || category) {
        var seat = JsonLd.newObject("Seat");
        if (seats) {
            var rows = [];
            var places = [];
            var parts = String(seats.value).split("; ");
            for (var i = 0; i < parts.length; ++i) {
                var slash = parts[i].indexOf("/");
                if (slash < 0) {
                    places.push(parts[i]);
                    continue;
                }
                rows.push(parts[i].substring(0, slash));
                places.push(parts[i].substring(slash + 1));
            }
            var sameRow = rows.every(function(row) { return row === rows[0]; });
            if (rows.length > 0) {
                seat.seatRow = sameRow ? rows[0] : rows.join(", ");
            }
            seat.seatNumber = places.join(", ");
        }
        if (category) {
            seat.seatingType = category.value;
        }
        if (!res.reservedTicket) {
            res.reservedTicket = JsonLd.newObject("Ticket");
        }
        res.reservedTicket.ticketedSeat = seat;
    }

    var orderPage = pass.field["order-page"];
    if (orderPage) {
        var action = JsonLd.newObject("UpdateAction");
        action.url = orderPage.value;
        res.potentialAction = [action];
    }
    return res;
}
