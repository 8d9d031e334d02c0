// Flight lines: "LH 1234  12.06.2026  FRA 08:00  MUC 09:05"; the bottom tenth of a page holds the footer.
function extractPdf(pdf)
{
    let text = "";
    for (let i = 0; i < pdf.pages.length; ++i) {
        text += pdf.pages[i].textInRect(0, 0, 1, 0.9);
    }
    const booking = text.match(/Atlatos-Vorgang:? *(\S+)/);
    const flightRx = /([A-Z0-9]{2}) ?(\d{1,4}) +(\d\d\.\d\d\.\d{4}) +([A-Z]{3}) +(\d\d:\d\d) +([A-Z]{3}) +(\d\d:\d\d)/g;
    let result = [];
    let f;
    while ((f = flightRx.exec(text)) !== null) {
        let res = JsonLd.newFlightReservation();
        if (booking) {
            res.reservationNumber = booking[1];
        }
        res.reservationFor.airline.iataCode = f[1];
        res.reservationFor.flightNumber = f[2];
        res.reservationFor.departureAirport.iataCode = f[4];
        res.reservationFor.departureTime = JsonLd.toDateTime(f[3] + " " + f[5], "dd.MM.yyyy hh:mm", "de");
        res.reservationFor.arrivalAirport.iataCode = f[6];
        res.reservationFor.arrivalTime = JsonLd.toDateTime(f[3] + " " + f[7], "dd.MM.yyyy hh:mm", "de");
        result.push(res);
    }
    return result;
}
