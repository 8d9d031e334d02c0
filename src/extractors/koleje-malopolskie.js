// The code is a JSON record. A barcode whose text reads as JSON lies below the PDF as raw bytes (with the JSON
// document below it), so the filter looks at the raw-byte node. "goDate" counts milliseconds since the epoch,
// written here in UTC so that the result does not depend on the zone of the machine.
function parsePdf(pdf, node, triggerNode)
{
    const text = ByteArray.decodeUtf8(triggerNode.content);
    const code = JSON.parse(text);
    let res = JsonLd.newTrainReservation();
    res.underName.givenName = code.name;
    res.underName.familyName = code.surname;
    res.reservationNumber = code.idDocValue;
    res.reservationFor.trainNumber = code.nrKursu;
    res.reservationFor.departureStation.name = code.fromStop;
    res.reservationFor.arrivalStation.name = code.toStop;
    res.reservationFor.departureTime = new Date(code.goDate).toISOString().replace(/\.\d{3}Z$/, "Z");
    res.reservedTicket.ticketToken = text;
    return res;
}
