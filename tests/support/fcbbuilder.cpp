/*
 * Encodes ticket data as unaligned PER through a UPERWriter. fcbContent() writes the outer
 * structure and then runs the closures returned by the fcbDocument() overloads and
 * fcbPassDocument() on its own writer, so the documents land in the same bit stream. The stream
 * carries no field names: a group writes its presence bitmap first and then just the flagged
 * components, in bitmap order. The condition behind a presence bit must therefore match the one
 * guarding the write, or a reader misinterprets the bits that follow. Absence is mostly expressed
 * by an empty string or list, or by a negative number.
 */
#include "fcbbuilder.h"

using namespace Orvane::Test;

namespace {
// A presence bitmap, the component with the highest position first.
void writePresence(UPERWriter &w, std::initializer_list<bool> present)
{
    // The list order is the bit order: { true, false, true } comes out as 101.
    for (bool p : present) {
        w.writeBit(p);
    }
}

// Writes the count and then each tariff with its own bitmap. The caller skips empty lists, because
// the list's own presence bit is cleared for them.
void writeTariffs(UPERWriter &w, const QList<FcbTariff> &tariffs)
{
    w.writeLengthDeterminant(tariffs.size());
    for (const auto &t : tariffs) {
        // One filled card field is enough to include the card; the card's own bitmap then tells
        // which of the three fields follow.
        const bool card = !t.cardName.isEmpty() || t.cardIdNum >= 0 || !t.cardIdIA5.isEmpty();
        w.writeBit(false);
        writePresence(
            w, { false, false, false, false, false, false, false, false, false, !t.tariffDesc.isEmpty(), card });
        w.writeBit(false); // restrictedToCountryOfResidence
        if (!t.tariffDesc.isEmpty()) {
            w.writeUtf8String(t.tariffDesc);
        }
        if (card) {
            // The card goes in as a list with exactly one entry, so the length 1 precedes the
            // entry's own bits.
            w.writeLengthDeterminant(1).writeBit(false);
            writePresence(w,
                { false, false, t.cardIdNum >= 0, !t.cardIdIA5.isEmpty(), !t.cardName.isEmpty(), false, false, false,
                    false, false });
            // The number comes first, then the IA5 form and then the name, matching the order of
            // their bits in the bitmap above.
            if (t.cardIdNum >= 0) {
                w.writeUnconstrainedWholeNumber(t.cardIdNum);
            }
            if (!t.cardIdIA5.isEmpty()) {
                w.writeIA5String(t.cardIdIA5);
            }
            if (!t.cardName.isEmpty()) {
                w.writeUtf8String(t.cardName);
            }
        }
    }
}

// Writes one train link. The travel date and departure time have no presence bit and are written
// every time, so both must lie within their ranges even when the caller cares about the names
// alone.
void writeTrainLink(UPERWriter &w, const FcbTrainLink &l)
{
    writePresence(w,
        { l.trainNum >= 0, !l.trainIA5.isEmpty(), false, false, false, false, false, !l.fromName.isEmpty(),
            !l.toName.isEmpty() });
    if (l.trainNum >= 0) {
        w.writeUnconstrainedWholeNumber(l.trainNum);
    }
    if (!l.trainIA5.isEmpty()) {
        w.writeIA5String(l.trainIA5);
    }
    // A constrained number is stored as its distance from the lower bound, in just enough bits for
    // the range: -1 to 370 has 372 values and takes 9 bits, so day 2 is stored as 3.
    w.writeConstrainedWholeNumber(l.travelDate, -1, 370).writeConstrainedWholeNumber(l.departureTime, 0, 1440);
    if (!l.fromName.isEmpty()) {
        w.writeUtf8String(l.fromName);
    }
    if (!l.toName.isEmpty()) {
        w.writeUtf8String(l.toName);
    }
}
} // namespace

// Fills a reservation that exercises many optional branches at once: station numbers as well as
// names, a negative UTC offset, both forms of place and a tariff with a card. Times are minutes
// after midnight, so 600 is 10:00 and 780 is 13:00.
FcbReservation Orvane::Test::fcbSeatReservationSample()
{
    FcbReservation r;
    r.trainNum = 1234;
    r.serviceBrandAbr = QStringLiteral("ICE");
    r.fromStationNum = 8500010;
    r.toStationNum = 8000105;
    r.fromName = QStringLiteral("Basel SBB");
    r.toName = QStringLiteral("Frankfurt(Main)Hbf");
    r.departureDate = 2;
    r.departureTime = 600;
    r.departureUTCOffset = -4;
    r.arrivalTime = 780;
    r.classCode = 1;
    r.places = true;
    r.coach = "11";
    r.placeIA5 = { "12A", "12B" };
    r.placeNum = { 15 };
    r.tariffs = { { QStringLiteral("Flexpreis"), QStringLiteral("BahnCard 50"), 7081411, {} } };
    return r;
}

FcbDocument Orvane::Test::fcbDocument(const FcbReservation &r)
{
    // The reservation is captured by value, so the closure can be stored in a ticket and run after
    // the caller's object is gone.
    return [r](UPERWriter &w) {
        // The index selects the kind of document: 0 for a reservation, 2 for an open ticket and 3
        // for a pass.
        w.writeBit(false).writeBit(false).writeIndex(0, 12, true);
        w.writeBit(false);
        // The constant false entries hold the places of optional components this builder doesn't
        // write. Removing one would shift the later flags onto the wrong components.
        writePresence(w,
            { r.trainNum >= 0, !r.trainIA5.isEmpty(), r.departureDate >= 0, !r.referenceIA5.isEmpty(),
                r.referenceNum >= 0, false, false, false, false, false, !r.serviceBrandAbr.isEmpty(), false, false,
                r.stationCodeTable >= 0, r.fromStationNum >= 0, !r.fromStationIA5.isEmpty(), r.toStationNum >= 0, false,
                !r.fromName.isEmpty(), !r.toName.isEmpty(), r.departureUTCOffset != 99, r.arrivalDate >= 0,
                r.arrivalTime >= 0, false, false, false, r.classCode >= 0, false, r.places, false, false, false, false,
                false, !r.tariffs.isEmpty(), false, false, false, false, false, false, false, false });
        if (r.trainNum >= 0) {
            w.writeUnconstrainedWholeNumber(r.trainNum);
        }
        if (!r.trainIA5.isEmpty()) {
            w.writeIA5String(r.trainIA5);
        }
        if (r.departureDate >= 0) {
            w.writeConstrainedWholeNumber(r.departureDate, -1, 370);
        }
        if (!r.referenceIA5.isEmpty()) {
            w.writeIA5String(r.referenceIA5);
        }
        if (r.referenceNum >= 0) {
            w.writeUnconstrainedWholeNumber(r.referenceNum);
        }
        if (!r.serviceBrandAbr.isEmpty()) {
            w.writeUtf8String(r.serviceBrandAbr);
        }
        if (r.stationCodeTable >= 0) {
            w.writeIndex(r.stationCodeTable, 5);
        }
        if (r.fromStationNum >= 0) {
            w.writeConstrainedWholeNumber(r.fromStationNum, 1, 9999999);
        }
        if (!r.fromStationIA5.isEmpty()) {
            w.writeIA5String(r.fromStationIA5);
        }
        if (r.toStationNum >= 0) {
            w.writeConstrainedWholeNumber(r.toStationNum, 1, 9999999);
        }
        if (!r.fromName.isEmpty()) {
            w.writeUtf8String(r.fromName);
        }
        if (!r.toName.isEmpty()) {
            w.writeUtf8String(r.toName);
        }
        // The departure time is mandatory and has no flag in the bitmap, so it is written
        // unconditionally here, between the names and the UTC offset.
        w.writeConstrainedWholeNumber(r.departureTime, 0, 1440);
        // Negative offsets are valid here, so a value outside -60 to 60 has to mark absence: 99
        // leaves the field out, while -4 is written.
        if (r.departureUTCOffset != 99) {
            w.writeConstrainedWholeNumber(r.departureUTCOffset, -60, 60);
        }
        if (r.arrivalDate >= 0) {
            w.writeConstrainedWholeNumber(r.arrivalDate, 0, 20);
        }
        if (r.arrivalTime >= 0) {
            w.writeConstrainedWholeNumber(r.arrivalTime, 0, 1440);
        }
        if (r.classCode >= 0) {
            w.writeIndex(r.classCode, 8, true);
        }
        // The places flag alone decides whether this group appears. With it set and the coach and
        // both lists empty, the group is still written as five zero bits.
        if (r.places) {
            writePresence(w, { !r.coach.isEmpty(), false, false, !r.placeIA5.isEmpty(), !r.placeNum.isEmpty() });
            if (!r.coach.isEmpty()) {
                w.writeIA5String(r.coach);
            }
            if (!r.placeIA5.isEmpty()) {
                w.writeLengthDeterminant(r.placeIA5.size());
                for (const auto &p : r.placeIA5) {
                    w.writeIA5String(p);
                }
            }
            if (!r.placeNum.isEmpty()) {
                // The count precedes the numbers because the list has no end marker; each number
                // must lie between 1 and 254.
                w.writeLengthDeterminant(r.placeNum.size());
                for (int p : r.placeNum) {
                    w.writeConstrainedWholeNumber(p, 1, 254);
                }
            }
        }
        if (!r.tariffs.isEmpty()) {
            writeTariffs(w, r.tariffs);
        }
    };
}

FcbDocument Orvane::Test::fcbDocument(const FcbOpenTicket &o)
{
    return [o](UPERWriter &w) {
        w.writeBit(false).writeBit(false).writeIndex(2, 12, true);
        // The return route needs the return flag and at least one name. Names given without the
        // flag are dropped, and the flag without names writes a true bit below but no route.
        const bool returnRoute = o.returnIncluded && (!o.returnFromName.isEmpty() || !o.returnToName.isEmpty());
        w.writeBit(false);
        writePresence(w,
            { o.referenceNum >= 0, false, false, false, false, false, false, false, false, o.fromStationNum >= 0, false,
                o.toStationNum >= 0, false, !o.fromName.isEmpty(), !o.toName.isEmpty(), false, !o.trainLinks.isEmpty(),
                returnRoute, o.validFromDay >= 0, false, false, false, false, false, false, o.classCode >= 0, false,
                false, false, false, false, !o.tariffs.isEmpty(), false, false, false, false, false, false });
        if (o.referenceNum >= 0) {
            w.writeUnconstrainedWholeNumber(o.referenceNum);
        }
        // This bit is mandatory, so it follows the reference number whether or not a return route
        // is written later.
        w.writeBit(o.returnIncluded);
        if (o.fromStationNum >= 0) {
            w.writeConstrainedWholeNumber(o.fromStationNum, 1, 9999999);
        }
        if (o.toStationNum >= 0) {
            w.writeConstrainedWholeNumber(o.toStationNum, 1, 9999999);
        }
        if (!o.fromName.isEmpty()) {
            w.writeUtf8String(o.fromName);
        }
        if (!o.toName.isEmpty()) {
            w.writeUtf8String(o.toName);
        }
        if (!o.trainLinks.isEmpty()) {
            w.writeLengthDeterminant(o.trainLinks.size());
            for (const auto &l : o.trainLinks) {
                // Each list entry is a choice of its own, so index 0 is repeated before every
                // train link to select that alternative.
                w.writeIndex(0, 5, true);
                writeTrainLink(w, l);
            }
        }
        if (returnRoute) {
            w.writeBit(false);
            // Only the two name flags can be set; at least one of them is, because returnRoute
            // requires a name.
            writePresence(w,
                { false, false, false, false, !o.returnFromName.isEmpty(), !o.returnToName.isEmpty(), false, false });
            if (!o.returnFromName.isEmpty()) {
                w.writeUtf8String(o.returnFromName);
            }
            if (!o.returnToName.isEmpty()) {
                w.writeUtf8String(o.returnToName);
            }
        }
        if (o.validFromDay >= 0) {
            w.writeConstrainedWholeNumber(o.validFromDay, -1, 700);
        }
        if (o.classCode >= 0) {
            w.writeIndex(o.classCode, 8, true);
        }
        if (!o.tariffs.isEmpty()) {
            writeTariffs(w, o.tariffs);
        }
    };
}

FcbDocument Orvane::Test::fcbPassDocument()
{
    return [](UPERWriter &w) {
        // The 33 zero bits form a presence bitmap with nothing set, so the pass ends here without
        // a field.
        w.writeBit(false).writeBit(false).writeIndex(3, 12, true).writeBit(false).writeBits(0, 33);
    };
}

// Writes the ticket from the outside in: the top-level bitmap, the issuing details, the travelers
// and last the documents. The issuing details have no top-level flag and appear even in a ticket
// without travelers or documents.
QByteArray Orvane::Test::fcbContent(const FcbTicket &t)
{
    UPERWriter w;
    w.writeBit(false);
    writePresence(w, { !t.travelers.isEmpty(), !t.documents.empty(), false, false });
    w.writeBit(false);
    writePresence(w,
        { false, false, t.issuerNum >= 0, !t.issuerIA5.isEmpty(), t.issuingTime >= 0, !t.issuerName.isEmpty(), false,
            false, !t.issuerPNR.isEmpty(), false, false, false, false, false });
    if (t.issuerNum >= 0) {
        w.writeConstrainedWholeNumber(t.issuerNum, 1, 32000);
    }
    if (!t.issuerIA5.isEmpty()) {
        w.writeIA5String(t.issuerIA5);
    }
    // Year and day are mandatory and must stay in range: the year 2016 is stored as 0 and 2024 as
    // 8, and days count from 1.
    w.writeConstrainedWholeNumber(t.issuingYear, 2016, 2269).writeConstrainedWholeNumber(t.issuingDay, 1, 366);
    if (t.issuingTime >= 0) {
        w.writeConstrainedWholeNumber(t.issuingTime, 0, 1440);
    }
    if (!t.issuerName.isEmpty()) {
        w.writeUtf8String(t.issuerName);
    }
    // These three bits have no presence flag, so they separate the issuer name from the PNR even
    // when both are absent.
    w.writeBitmap("000");
    if (!t.issuerPNR.isEmpty()) {
        w.writeIA5String(t.issuerPNR);
    }
    if (!t.travelers.isEmpty()) {
        // The leading 1 announces the list of travelers, whose length follows directly; the other
        // two optional components stay out.
        w.writeBit(false).writeBitmap("100").writeLengthDeterminant(t.travelers.size());
        for (const auto &traveler : t.travelers) {
            w.writeBit(false);
            writePresence(w,
                { !traveler.firstName.isEmpty(), false, !traveler.lastName.isEmpty(), false, false, false, false, false,
                    false, false, false, false, false, false, false, false, false });
            if (!traveler.firstName.isEmpty()) {
                w.writeUtf8String(traveler.firstName);
            }
            if (!traveler.lastName.isEmpty()) {
                w.writeUtf8String(traveler.lastName);
            }
            w.writeBit(true); // ticketHolder
        }
    }
    if (!t.documents.empty()) {
        w.writeLengthDeterminant(int64_t(t.documents.size()));
        // Each closure appends its document at the current bit position, with no padding in
        // between, so the list order is the order in the stream.
        for (const auto &doc : t.documents) {
            doc(w);
        }
    }
    return w.data();
}
