function parsePdf(pdf, node, triggerNode) {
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
