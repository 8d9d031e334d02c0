// ÖBB (Austrian railways, UIC company 1181): railcards and tickets on UIC 918.3 barcodes, the printed itinerary.

function parseTicket(uic, node) {
    const layout = uic.ticketLayout;
    if (layout && layout.type === 'RCT2' && layout.text(0, 0, 50, 1).indexOf('VORTEILSCARD') >= 0) {
        const card = JsonLd.newObject('ProgramMembership');
        card.membershipNumber = layout.text(1, 1, 16, 1).trim();
        card.member = JsonLd.newObject('Person');
        card.member.givenName = layout.text(1, 52, 19, 1).trim();
        card.member.familyName = layout.text(2, 52, 19, 1).trim();
        card.token = 'aztecbin:' + ByteArray.toBase64(uic.rawData);
        const validFrom = JsonLd.readQDateTime(uic, 'validFrom');
        if (validFrom) {
            card.validFrom = validFrom;
        }
        const validUntil = JsonLd.readQDateTime(uic, 'validUntil');
        if (validUntil) {
            card.validUntil = validUntil;
        }
        return card;
    }

    const res = node.result[0];
    const block = uic.block('118199');
    if (!res || !res.reservationFor || !block) {
        return [];
    }
    const data = JSON.parse(block.contentText);
    if (!res.reservationFor.trainNumber && data.Z) {
        res.reservationFor.trainNumber = '' + data.Z;
    }
    return res;
}
