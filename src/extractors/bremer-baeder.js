// Sender: the baths' mail domain, bremer-baeder.de. The first line names the bath; "Einlass" and "Auslass" are
// entry and exit.
function parseTicket(pdf, node)
{
    const text = pdf.text;
    let res = JsonLd.newEventReservation();
    const bath = text.split("\n")[0].trim();
    res.reservationFor.name = bath;
    res.reservationFor.location.name = bath;
    res.reservationFor.location.address.addressCountry = "DE";
    res.reservationNumber = text.match(/Bestellung: *(\S+)/)[1];
    res.underName.name = text.match(/Name: *(.*)\n/)[1].trim();
    res.reservationFor.startDate
        = JsonLd.toDateTime(text.match(/Einlass: *(\d\d\.\d\d\.\d{4} \d\d:\d\d)/)[1], "dd.MM.yyyy hh:mm", "de");
    res.reservationFor.endDate
        = JsonLd.toDateTime(text.match(/Auslass: *(\d\d\.\d\d\.\d{4} \d\d:\d\d)/)[1], "dd.MM.yyyy hh:mm", "de");
    // the barcode: image below the PDF, its text below the image
    const images = node.childNodes;
    for (const image of images) {
        if (image.childNodes.length) {
            res.reservedTicket.ticketToken = "qrCode:" + image.childNodes[0].content;
            break;
        }
    }
    return res;
}
