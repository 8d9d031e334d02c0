// Chaos Communication Congress: the entrance ticket carries a UIC 918.3 barcode (carrier 9997) that is also
// the local public transport ticket, and a QR code for the entrance.

function parsePdf(pdf, node, triggerNode)
{
    const uic = triggerNode.content;
    const res = JsonLd.newEventReservation();
    const event = res.reservationFor;
    event.name = uic.ticketLayout.text(0, 52, 19, 1).trim();
    event.location = JsonLd.newObject('Place');
    event.location.name = 'Congress Center Leipzig';
    event.location.address = JsonLd.newObject('PostalAddress');
    event.location.address.streetAddress = 'Messe-Allee 1';
    event.location.address.postalCode = '04356';
    event.location.address.addressLocality = 'Leipzig';
    event.location.address.addressCountry = 'DE';
    event.location.geo = JsonLd.newObject('GeoCoordinates');
    event.location.geo.latitude = 51.39737;
    event.location.geo.longitude = 12.39528;

    // calendar arithmetic on the written day, so that the machine's zone plays no part
    const day = new Date(uic.rct2Ticket.firstDayOfValidity).toISOString().substr(0, 10);
    event.startDate = day + 'T11:00:00';
    event.endDate = day.substr(0, 8) + '30T18:00:00';

    const codes = node.findChildNodes({ mimeType: 'text/plain', match: '^[0-9a-z]{40}$', scope: 'Descendants' });
    for (const code of codes) {
        if (code.location == triggerNode.location) {
            res.reservedTicket = JsonLd.newObject('Ticket');
            res.reservedTicket.ticketToken = 'qrcode:' + code.content;
        }
    }

    const transport = JsonLd.clone(res);
    transport.reservedTicket = JsonLd.newObject('Ticket');
    transport.reservedTicket.name = 'Public Transport';
    transport.reservedTicket.ticketToken = 'aztecbin:' + ByteArray.toBase64(uic.rawData);
    return [res, transport];
}
