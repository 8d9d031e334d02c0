// České dráhy (Czech railways, UIC company 1154): the booking code of the railway's own UIC 918.3 block.

function bookingCode(uic) {
    const block = uic.block('1154UT');
    const kk = block ? block.findSubBlock('KK') : null;
    return kk ? kk.content : undefined;
}

function parseUicTicket(uic, node) {
    const res = node.result[0];
    if (!res) {
        return [];
    }
    if (res['@type'] === 'TrainReservation') {
        res.reservationNumber = bookingCode(uic);
        res.reservedTicket.ticketNumber = uic.pnr;
    } else {
        res.ticketNumber = uic.pnr;
    }
    return res;
}
