// FlixBus mails carry their own JSON-LD; its ticket links and its FlixTrain legs need repair.

// The QR-code download link of the operator's API (also under its former brand's host) stands for the code
// that the ticket check reads.
const qrDownload = /^https?:\/\/api\.(?:flixbus|meinfernbus)\.[a-z]{2,3}\/.*\/qrcode\/(\w{2})(?:\/|$)/;

function stripTrainSuffix(place)
{
    place.name = place.name.substr(0, place.name.length - " (FlixTrain)".length);
}

function main(content, node)
{
    const result = node.result;
    for (var i = 0; i < result.length; ++i) {
        var res = result[i];
        if (res.reservedTicket && typeof res.reservedTicket.ticketToken === "string") {
            const m = res.reservedTicket.ticketToken.match(qrDownload);
            if (m) {
                res.reservedTicket.ticketToken = "qrCode:https://shop.flixbus.com/ticket-check/" + m[1];
            }
        }
        const trip = res.reservationFor;
        if (trip && trip.departureBusStop && trip.arrivalBusStop && /\ \(FlixTrain\)$/.test(trip.departureBusStop.name)
            && / \(FlixTrain\)$/.test(trip.arrivalBusStop.name)) {
            res = JsonLd.busToTrainReservation(res);
            stripTrainSuffix(res.reservationFor.departureStation);
            stripTrainSuffix(res.reservationFor.arrivalStation);
        }
        result[i] = res;
    }
    return result;
}
