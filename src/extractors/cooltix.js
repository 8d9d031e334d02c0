// One ticket per page: the event in the left third (name, date and time, venue lines), the page's barcode
// found by its location.
function extractPdf(pdf, node)
{
    const barcodes = node.findChildNodes({ mimeType: "text/plain", match: ".*", scope: "Descendants" });
    let result = [];
    for (let i = 0; i < pdf.pages.length; ++i) {
        const lines = pdf.pages[i]
                          .textInRect(0, 0, 0.33, 1)
                          .split("\n")
                          .map(function(l) { return l.trim(); })
                          .filter(function(l) { return l.length > 0; });
        const dateIdx = lines.findIndex(function(l) { return /^\d\d\.\d\d\.\d{4},? \d\d:\d\d/.test(l); });
        if (dateIdx < 1) {
            continue;
        }
        let res = JsonLd.newEventReservation();
        res.reservationFor.name = lines.slice(0, dateIdx).join(" ");
        res.reservationFor.startDate = JsonLd.toDateTime(lines[dateIdx].replace(",", ""), "dd.MM.yyyy hh:mm", "de");
        res.reservationFor.location.name = lines[dateIdx + 1];
        if (lines.length > dateIdx + 2) {
            res.reservationFor.location.address.streetAddress = lines.slice(dateIdx + 2).join(", ");
        }
        for (const barcode of barcodes) {
            if (barcode.location === i) {
                res.reservedTicket.ticketToken = "qrCode:" + barcode.content;
            }
        }
        result.push(res);
    }
    return result;
}
