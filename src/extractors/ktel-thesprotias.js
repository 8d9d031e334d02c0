// Receipt links of the operator's ticket shop (ktelthesprotias.gr); tickets are printed with English or
// Greek labels.
function parsePdfTicket(pdf, node, triggerNode)
{
    const text = pdf.pages[triggerNode.location].text;
    const field = function(labels) {
        const m = text.match(new RegExp("(?:" + labels + ") *(.*)\\n"));
        return m ? m[1].trim() : null;
    };
    let res = JsonLd.newBusReservation();
    res.reservationFor.departureTime
        = JsonLd.toDateTime(field("Boarding time:|Ώρα αναχώρησης:?"), "yyyy-MM-dd hh:mm", "gr");
    res.reservationFor.departureBusStop.name = field("Boarding:|Επιβίβαση:?");
    res.reservationFor.arrivalBusStop.name = field("Disembark:|Αποβίβαση:?");
    res.underName.name = field("Passenger name:|Όνομα επιβάτη:?");
    res.reservedTicket.ticketedSeat.seatNumber = field("Seat number:|Θέση:?");
    const route = field("Route:?|Διαδρομή:?");
    if (route) {
        res.reservationFor.busName = route;
    }
    const price = field("Price:|Τιμή:?");
    if (price) {
        res.totalPrice = price.match(/[\d.,]+/)[0].replace(",", ".");
        res.priceCurrency = "EUR";
    }
    res.reservedTicket.ticketToken = "qrCode:" + triggerNode.content;
    return res;
}
