function extractPdf(pdf)
{
    const text = pdf.text;
    let res = JsonLd.newBoatReservation();
    res.reservationNumber = text.match(/Booking reference: *(\S+)/)[1];
    res.underName.name = text.match(/Responsible: *(\S.*)\n/)[1];
    const trip = text.match(/(\S.*?) +(\d\d\.\d\d\.\d{4} \d\d:\d\d)  +(\S.*?) +(\d\d\.\d\d\.\d{4} \d\d:\d\d)/);
    res.reservationFor.departureBoatTerminal.name = trip[1];
    res.reservationFor.departureTime = JsonLd.toDateTime(trip[2], "dd.MM.yyyy hh:mm", "de");
    res.reservationFor.arrivalBoatTerminal.name = trip[3];
    res.reservationFor.arrivalTime = JsonLd.toDateTime(trip[4], "dd.MM.yyyy hh:mm", "de");
    return res;
}
