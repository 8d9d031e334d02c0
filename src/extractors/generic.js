// Entries shared by several vendors.

// Images attached to a vendor's mails: a nested extraction scans them thoroughly for barcodes.
function extractFullImage(image, node)
{
    return ExtractorEngine.extract(image, node.mimeType).result;
}

// The plain event the calendar processor made, as an event reservation.
function promoteIcalEvent(event, node)
{
    const res = JsonLd.newEventReservation();
    res.reservationFor = node.result[0];
    return res;
}
