// What every reservation shares: its traveller, actions, booking number, membership and ticket.

#include "extractorpostprocessor_p.h"
#include "valuetype_p.h"

#include "datamodel/datatypes_p.h"

#include "datamodel/action.h"
#include "datamodel/text/textutil.h"

#include <algorithm>
#include <cstring>

using namespace Orvane;
using Internal::holds;

// Works on the base part of a concrete reservation, which processReservation() passes by
// reference, so the fields of the derived type survive. A null underName comes out as an empty
// Person.
void ExtractorPostprocessorPrivate::processReservationProperties(Reservation &res) const
{
    // An organisation (or anything else but a person) under the booking's name stays as it came.
    if (res.underName().isNull() || holds<Person>(res.underName())) {
        res.setUnderName(QVariant::fromValue(processPerson(res.underName().value<Person>())));
    }
    res.setPotentialAction(processActions(res.potentialAction()));
    res.setReservationNumber(res.reservationNumber().trimmed());
    res.setProgramMembershipUsed(processProgramMembership(res.programMembershipUsed()));
    // A reservedTicket of another type is left as it came, since reading it as a Ticket would
    // replace it with an empty one.
    if (holds<Ticket>(res.reservedTicket())) {
        res.setReservedTicket(QVariant::fromValue(processTicket(res.reservedTicket().value<Ticket>())));
    }
}

Person ExtractorPostprocessorPrivate::processPerson(Person person) const
{
    person.setName(stripHonorific(person.name()));
    person.setFamilyName(stripHonorific(person.familyName()));
    person.setGivenName(stripHonorific(person.givenName()));
    // The full name is built only when both parts are known and the name is missing or repeats one
    // of them. Given name JANE, family name DOE and name DOE become JANE DOE, while a name such as
    // J. Doe stays. The titles have to be stripped first, or MR DOE would not equal DOE.
    if (!person.familyName().isEmpty() && !person.givenName().isEmpty()
        && (person.name().isEmpty() || person.name() == person.familyName() || person.name() == person.givenName())) {
        person.setName(person.givenName() + QLatin1Char(' ') + person.familyName());
    }
    return person;
}

// Removes one title from the start or the end and returns at the first hit. DOE/MR becomes DOE.
// MRS DOE passes the MR entry, because an S follows where a separator is needed, and is cut by the
// MRS entry.
QString ExtractorPostprocessorPrivate::stripHonorific(const QString &name)
{
    static const QLatin1String honorifics[]
        = { QLatin1String("DR"), QLatin1String("MR"), QLatin1String("MRS"), QLatin1String("MS") };
    const auto isSeparator = [](QChar c) { return c == QLatin1Char('/') || c == QLatin1Char(' '); };

    const auto text = name.simplified();
    for (const auto &h : honorifics) {
        const int n = h.size();
        // At least two characters must remain beside the title and its separator, so MR X stays
        // whole. This also keeps both index lookups below within the text.
        if (text.size() <= n + 2) {
            continue;
        }
        if (text.startsWith(h, Qt::CaseInsensitive) && isSeparator(text.at(n))) {
            return text.mid(n + 1);
        }
        if (text.endsWith(h, Qt::CaseInsensitive) && isSeparator(text.at(text.size() - n - 1))) {
            return text.left(text.size() - n - 1);
        }
    }
    return text;
}

Seat ExtractorPostprocessorPrivate::processSeat(Seat seat) const
{
    seat.setSeatSection(seat.seatSection().simplified());
    seat.setSeatRow(seat.seatRow().simplified());
    seat.setSeatNumber(seat.seatNumber().simplified());
    return seat;
}

Ticket ExtractorPostprocessorPrivate::processTicket(Ticket ticket) const
{
    ticket.setName(TextUtil::cleanHtmlText(ticket.name()));
    ticket.setTicketNumber(ticket.ticketNumber().simplified());
    ticket.setUnderName(processPerson(ticket.underName()));
    ticket.setTicketedSeat(processSeat(ticket.ticketedSeat()));
    return ticket;
}

ProgramMembership ExtractorPostprocessorPrivate::processProgramMembership(ProgramMembership membership) const
{
    const auto name = membership.programName();
    // A programme name without a single letter, such as 12345, is cleared.
    if (std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); })) {
        membership.setProgramName(QString());
    }
    membership.setProgramName(membership.programName().simplified());
    membership.setMember(processPerson(membership.member()));
    return membership;
}

QVariantList ExtractorPostprocessorPrivate::processActions(QVariantList actions) const
{
    // Without a view action this stays empty and equals no kept target, since actions without a
    // valid target are dropped. It is collected in a pass of its own, because the view action may
    // come after the actions compared with it. With several view actions the last target counts.
    QUrl viewTarget;
    QVariantList kept;
    kept.reserve(actions.size());
    for (const auto &v : actions) {
        if (!Internal::derivesFrom<Action>(v) || !Internal::valueAs<Action>(v).target().isValid()) {
            continue;
        }
        if (holds<ViewAction>(v)) {
            viewTarget = Internal::valueAs<Action>(v).target();
        }
        kept.push_back(v);
    }
    actions = std::move(kept);

    // Sorting by type name brings actions of one type together, which the comparison with the last
    // kept action below relies on.
    std::sort(actions.begin(), actions.end(),
        [](const QVariant &lhs, const QVariant &rhs) { return std::strcmp(lhs.typeName(), rhs.typeName()) < 0; });

    QVariantList result;
    result.reserve(actions.size());
    // Null until an action has been kept, so the first one is never a repeat and strcmp() gets no
    // null pointer.
    const char *lastType = nullptr;
    QUrl lastTarget;
    for (const auto &v : actions) {
        const auto target = Internal::valueAs<Action>(v).target();
        const bool repeat = lastType && std::strcmp(lastType, v.typeName()) == 0 && lastTarget == target;
        // The view action is the one place to go; other actions to the same page add nothing.
        const bool drop = holds<ViewAction>(v) ? repeat : (repeat || target == viewTarget);
        if (drop) {
            continue;
        }
        lastType = v.typeName();
        lastTarget = target;
        result.push_back(v);
    }
    return result;
}
