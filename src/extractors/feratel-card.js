// Guest cards of holiday regions issued through feratel, as wallet passes (pass type
// "pass.com.feratel.*"): the card's holder, issuing office and validity.

function feratelField(fields, key)
{
    for (var i = 0; i < fields.length; ++i) {
        if (fields[i].key === key) {
            return fields[i];
        }
    }
    return undefined;
}

// A date of the pass with its own offset: a script Date would take the machine's zone.
function feratelDate(field)
{
    return field && field.value instanceof Date ? JsonLd.readQDateTime(field, "value") : undefined;
}

function parseReservation(pass, node)
{
    var res = node.result[0];
    // passes of another style give no reservation of this kind to complete
    if (!res || res["@type"] !== "EventReservation") {
        return [];
    }
    // an event without name or date is left out of the pass's own reservation
    if (!res.reservationFor) {
        res.reservationFor = JsonLd.newObject("Event");
    }
    var event = res.reservationFor;

    var holder = feratelField(pass.secondaryFields, "cardName");
    if (holder) {
        res.underName = JsonLd.newObject("Person");
        res.underName.name = holder.value;
    }
    var office = feratelField(pass.secondaryFields, "ausgabestelleName");
    if (office) {
        event.name = office.value;
    }

    var from = feratelDate(feratelField(pass.auxiliaryFields, "cardValidFrom"));
    if (from) {
        event.startDate = from;
    }
    var to = feratelDate(feratelField(pass.auxiliaryFields, "cardValidTo"));
    if (to) {
        event.endDate = to;
    }

    var web = feratelField(pass.backFields, "web");
    if (web) {
        event.url = web.value;
    }
    return res;
}
