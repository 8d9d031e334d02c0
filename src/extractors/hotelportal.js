// The hotel portal's confirmation pages: its JSON-LD gives check-in and check-out days only, the page the times.

function withTime(res, timeProperty, dateProperty, html, id)
{
    const elems = html.eval("//*[@id='" + id + "']");
    if (elems.length === 0) {
        return;
    }
    const time = elems[0].recursiveContent.match(/(\d\d).(\d\d)/);
    if (!time) {
        return;
    }
    var day = typeof res[timeProperty] === "string" && res[timeProperty].length === 10 ? res[timeProperty] : null;
    if (!day && typeof res[dateProperty] === "string") {
        day = res[dateProperty].substr(0, 10);
    }
    if (day) {
        res[timeProperty] = day + "T" + time[1] + ":" + time[2];
    }
}

function parseBookingConfirmation(html, node)
{
    const result = node.result;
    if (result.length !== 1) {
        return [];
    }
    const res = result[0];
    withTime(res, "checkinTime", "checkinDate", html, "booking-summary-check-in-time");
    withTime(res, "checkoutTime", "checkoutDate", html, "booking-summary-check-out-time");
    return res;
}
