// Booking mails come from "@vueling.com". Each flight is a card (class "confirmation-card") with its number,
// and departure and arrival each with station, date and time; the footer's legal notice (class
// "legal-notice") links a page whose address ends in the mail's language.

function parsePdfBoardingPass(pdf, node, triggerNode)
{
    var page = pdf.pages[triggerNode.location];
    var res = triggerNode.result[0];
    var times = page.textInRect(0.5, 0, 1, 0.5).match(/(\d{2}:\d{2}) (?:H|Uhr) +(\d{2}:\d{2}) (?:H|Uhr)/);
    res.reservationFor.departureTime = JsonLd.toDateTime(times[1], "hh:mm", "en");
    res.reservationFor.arrivalTime = JsonLd.toDateTime(times[2], "hh:mm", "en");
    var group = page.textInRect(0, 0, 0.5, 1).match(/(?:Group|Grupo|Gruppe) +(\d)/i);
    if (group) {
        res.boardingGroup = group[1];
    }
    return res;
}

function text(card, xpath)
{
    return card.eval(xpath)[0].recursiveContent;
}

function parseHtmlBooking(doc)
{
    var href = doc.eval("//*[@class=\"legal-notice\"]//a")[0].attribute("href");
    var language = href.substr(href.length - 2);
    var ref = text(doc.root, "//*[@class=\"booking-code\"]");
    var reservations = [];
    var cards = doc.eval("//*[@class=\"confirmation-card\"]");
    for (var i = 0; i < cards.length; ++i) {
        var res = JsonLd.newFlightReservation();
        res.reservationNumber = ref;
        var flight = text(cards[i], ".//*[@class=\"flight-number\"]").match(/([A-Z0-9]{2}) ?(\d{1,4})/);
        res.reservationFor.airline.iataCode = flight[1];
        res.reservationFor.flightNumber = flight[2];
        var endpoint = function(kind, airport) {
            var station = text(cards[i], ".//*[@class=\"" + kind + "-station\"]").match(/(.*?)\s*\(([A-Z]{3})\)/);
            airport.name = station[1];
            airport.iataCode = station[2];
            return JsonLd.toDateTime(text(cards[i], ".//*[@class=\"" + kind + "-date\"]") + " "
                    + text(cards[i], ".//*[@class=\"" + kind + "-time\"]"),
                "dddd, dd MMMM yyyy HH:mm", language);
        };
        res.reservationFor.departureTime = endpoint("departure", res.reservationFor.departureAirport);
        res.reservationFor.arrivalTime = endpoint("arrival", res.reservationFor.arrivalAirport);
        reservations.push(res);
    }
    return reservations;
}
