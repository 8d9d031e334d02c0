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

function parsePdf(pdf, node, triggerNode)
{
    const page = pdf.pages[triggerNode.location];
    let res = JsonLd.newEventReservation();
    res.reservationNumber = triggerNode.content.substr(0, 10);
    res.reservedTicket.ticketToken = "qrCode:" + triggerNode.content;
    res.reservationFor.name = page.textInRect(0, 0.12, 1, 0.18).trim().replace(/\s*\n\s*/g, " ");

    // One day with a time span, or two days with a time each.
    const dates = page.textInRect(0, 0.27, 1, 0.3);
    let m = dates.match(/(\S.*? \d{4}),? (\d{1,2}:\d\d) - (\S.*? \d{4}),? (\d{1,2}:\d\d)/);
    if (m) {
        res.reservationFor.startDate = JsonLd.toDateTime(m[1] + " " + m[2], "dddd, MMMM d, yyyy h:mm", "en");
        res.reservationFor.endDate = JsonLd.toDateTime(m[3] + " " + m[4], "dddd, MMMM d, yyyy h:mm", "en");
    } else {
        m = dates.match(/(\S.*? \d{4}),? (\d{1,2}:\d\d) - (\d{1,2}:\d\d)/);
        res.reservationFor.startDate = JsonLd.toDateTime(m[1] + " " + m[2], "dddd, MMMM d, yyyy h:mm", "en");
        res.reservationFor.endDate = JsonLd.toDateTime(m[1] + " " + m[3], "dddd, MMMM d, yyyy h:mm", "en");
    }

    const address = page.textInRect(0, 0.2, 1, 0.27).trim().replace(/\s*\n\s*/g, ", ").split(",");
    res.reservationFor.location.name = address[0].trim();
    if (address.length > 2) {
        res.reservationFor.location.address.streetAddress = address[1].trim();
        res.reservationFor.location.address.addressLocality = address.slice(2).join(",").trim();
    }
    const holder = page.text.match(/  Name\s+(\S.*)\n/);
    if (holder) {
        res.underName.name = holder[1];
    }
    return res;
}
