// The barcode holds the ticket's six-digit code. A page wider than 210 mm carries two tickets side by side;
// each barcode yields its own ticket only.
function parseLatvianTicket(text)
{
    const lines = text.split("\n").map(function(l) { return l.trim(); });
    const codeIdx = lines.findIndex(function(l) { return /^\d{6}$/.test(l); });
    const trip = text.match(/(.*)  +(\d\d:\d\d) +(.*)  +(\d\d:\d\d)\n.* (\d{1,5})  +.*(\d\d\.\d\d.\d{4})/);
    if (codeIdx < 1 || !trip) {
        return null;
    }
    let res = JsonLd.newTrainReservation();
    res.reservedTicket.name = lines[codeIdx - 1] + " " + lines[codeIdx + 1];
    res.reservedTicket.ticketToken = "qrcode:" + lines[codeIdx];
    res.reservationFor.departureStation.name = trip[1].trim();
    res.reservationFor.departureTime = JsonLd.toDateTime(trip[6] + " " + trip[2], "dd.MM.yyyy hh:mm", "lv");
    res.reservationFor.arrivalStation.name = trip[3].trim();
    res.reservationFor.arrivalTime = JsonLd.toDateTime(trip[6] + " " + trip[4], "dd.MM.yyyy hh:mm", "lv");
    res.reservationFor.trainNumber = trip[5];
    return res;
}

// Run on the railway's own PDFs only (its name or web address in the text): a six-digit code alone is
// any vendor's booking number. Each code yields the ticket that prints it; another code yields nothing.
function parsePdfTicket(pdf, node)
{
    const codes = node.findChildNodes({ mimeType: "text/plain", match: "^\\d{6}$", scope: "Descendants" });
    let result = [];
    for (const code of codes) {
        const page = pdf.pages[code.location];
        if (!page) {
            continue;
        }
        const texts = page.width < 210 ? [page.text] : [page.textInRect(0, 0, 0.5, 1), page.textInRect(0.5, 0, 1, 1)];
        for (const text of texts) {
            const res = parseLatvianTicket(text);
            if (res && res.reservedTicket.ticketToken === "qrcode:" + code.content) {
                result.push(res);
                break;
            }
        }
    }
    return result;
}
