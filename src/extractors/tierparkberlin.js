// Sender: the zoo's mail domain, tierpark-berlin.de. One ticket per barcode, read from the barcode's page.
function main(pdf, node)
{
    const barcodes = node.findChildNodes({ mimeType: "text/plain", match: ".+", scope: "Descendants" });
    let result = [];
    for (const barcode of barcodes) {
        if (typeof barcode.location !== "number") {
            continue;
        }
        const text = pdf.pages[barcode.location].text;
        let res = JsonLd.newEventReservation();
        let venue = res.reservationFor.location;
        venue.name = "Tierpark Berlin";
        venue.address.streetAddress = "Am Tierpark 125";
        venue.address.postalCode = "10319";
        venue.address.addressLocality = "Berlin";
        venue.address.addressRegion = "Berlin";
        venue.address.addressCountry = "DE";
        res.reservationFor.name = "Tierpark Berlin";
        res.underName.name = text.match(/Name: *(.*)\n/)[1].trim();
        res.reservationNumber = text.match(/Booking code: *(\S+)/)[1];
        const day = text.match(/Valid on: *(\d{1,2} \S+ \d{4})/)[1];
        const slot = text.match(/Time slot: *(\d{1,2}:\d\d [ap]m) *- *(\d{1,2}:\d\d [ap]m)/);
        res.reservationFor.startDate = JsonLd.toDateTime(day + " " + slot[1], "dd MMM yyyy h:mm ap", "en");
        res.reservationFor.endDate = JsonLd.toDateTime(day + " " + slot[2], "dd MMM yyyy h:mm ap", "en");
        res.reservedTicket.ticketToken = "qrCode:" + barcode.content;
        result.push(res);
    }
    return result;
}
