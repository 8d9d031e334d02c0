// Eventbrite mails: the organiser's JSON-LD needs its place repaired, and the ticket code is in the attached PDF.

function stripEnding(text, ending)
{
    if (!text || !ending || text.length <= ending.length || !text.endsWith(ending)) {
        return text;
    }
    return text.substr(0, text.length - ending.length).replace(/[\s,]+$/, "");
}

function fixAddress(html, node)
{
    const result = node.result;
    if (result.length !== 1) {
        return [];
    }
    const ev = result[0].reservationFor;
    if (!ev) {
        return [];
    }
    if (typeof ev.location === "string") {
        const place = JsonLd.newObject("Place");
        place.name = ev.location;
        ev.location = place;
    }
    const address = ev.location && ev.location.address;
    if (address && typeof address === "object" && address.streetAddress) {
        for (var i = 0; i < 2; ++i) {
            address.streetAddress = stripEnding(address.streetAddress, address.addressLocality);
            address.streetAddress = stripEnding(address.streetAddress, address.postalCode);
        }
    }
    return result;
}

function imageTexts(pdf, texts)
{
    for (var i = 0; i < pdf.childNodes.length; ++i) {
        const image = pdf.childNodes[i];
        const codes = image.childNodes.filter(function(c) { return c.mimeType === "text/plain"; });
        if (codes.length === 1) {
            texts.push(codes[0].content);
        }
    }
}

function findBarcode(mail, node)
{
    const result = node.result;
    if (result.length !== 1) {
        return [];
    }
    const pdfs = node.childNodes.filter(function(c) { return c.mimeType === "application/pdf"; });
    if (pdfs.length !== 1) {
        return [];
    }
    const texts = [];
    imageTexts(pdfs[0], texts);
    if (texts.length === 0 || texts.some(function(t) { return t !== texts[0]; })) {
        return [];
    }
    const res = result[0];
    if (!res.reservedTicket || typeof res.reservedTicket !== "object") {
        res.reservedTicket = JsonLd.newObject("Ticket");
    }
    res.reservedTicket.ticketToken = "qrCode:" + texts[0];
    return res;
}
