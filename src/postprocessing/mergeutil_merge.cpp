// Merging two values that describe the same thing.

#include "mergeutil.h"
#include "mergeutil_p.h"
#include "timezonestep_p.h"
#include "valuetype_p.h"

#include "datamodel/datatypes_p.h"
#include "datamodel/jsonlddocument.h"
#include "datamodel/logging.h"
#include "datamodel/organization.h"
#include "datamodel/person.h"
#include "datamodel/reservation.h"
#include "datamodel/text/textutil.h"
#include "datamodel/ticket.h"

#include <QMetaProperty>

#include <algorithm>
#include <cstring>

using namespace Orvane;
using Internal::derivesFrom;
using Internal::holds;

namespace {
// Characters for text, bytes for binary data; mergeTicket() takes this as the measure of
// completeness. Any other type counts as 0.
int ticketTokenSize(const QVariant &v)
{
    if (v.userType() == QMetaType::QString) {
        return v.toString().size();
    }
    if (v.userType() == QMetaType::QByteArray) {
        return v.toByteArray().size();
    }
    return 0;
}

QString betterString(const QString &a, const QString &b)
{
    return TextUtil::betterString(a, b).toString();
}

bool isInNamedZone(const QDateTime &dt)
{
    return dt.isValid() && dt.timeSpec() == Qt::TimeZone;
}

// The time that carries a real time zone wins; UTC often only stands for "zone unknown".
QDateTime mergeDateTime(const QDateTime &left, const QDateTime &right)
{
    // With two named zones right wins unless its zone is UTC. Left at 10:00 Europe/Berlin is kept
    // against right at 08:00 in a UTC zone, and with the sides exchanged Berlin still wins.
    if (isInNamedZone(left) && isInNamedZone(right)) {
        return Internal::isUtcZone(right.timeZone()) ? left : right;
    }
    return isInNamedZone(left) && !isInNamedZone(right) ? left : right;
}

Airline mergeAirline(const QVariant &left, const QVariant &right)
{
    auto airline = JsonLdDocument::apply(left, right).value<Airline>();
    airline.setName(betterString(left.value<Airline>().name(), right.value<Airline>().name()));
    return airline;
}

// After the general merge the three name fields are chosen anew from the two originals, since the
// right side could otherwise replace a better spelling. Each field is chosen on its own, so the
// result can mix the family name of one side with the given name of the other.
Person mergePerson(const QVariant &left, const QVariant &right)
{
    const auto l = left.value<Person>();
    const auto r = right.value<Person>();
    auto person = JsonLdDocument::apply(left, right).value<Person>();
    person.setFamilyName(betterString(l.familyName(), r.familyName()));
    person.setGivenName(betterString(l.givenName(), r.givenName()));
    person.setName(betterString(l.name(), r.name()));
    return person;
}

// Types are accepted by exclusion, so a token type added to the enum later counts as a barcode
// here.
bool isBarcodeToken(Token::TokenType type)
{
    return type != Token::Url && type != Token::Unknown;
}

// A ticket keeps its barcode over a link to the ticket, and the most complete of two barcodes.
Ticket mergeTicket(const QVariant &left, const QVariant &right)
{
    const auto l = left.value<Ticket>();
    const auto r = right.value<Ticket>();
    auto ticket = JsonLdDocument::apply(left, right).value<Ticket>();
    if (ticket.ticketTokenType() == Token::Url && isBarcodeToken(l.ticketTokenType())) {
        ticket.setTicketToken(l.ticketToken());
    } else if (isBarcodeToken(l.ticketTokenType()) && isBarcodeToken(r.ticketTokenType())) {
        // Strictly longer, so right wins a tie: 300 bytes against 120 keeps left, 300 against 300
        // takes right.
        const bool leftIsLonger = ticketTokenSize(l.ticketTokenData()) > ticketTokenSize(r.ticketTokenData());
        ticket.setTicketToken(leftIsLonger ? l.ticketToken() : r.ticketToken());
    }
    return ticket;
}

bool allStrings(const QVariantList &list)
{
    return std::all_of(list.begin(), list.end(), [](const QVariant &v) { return v.userType() == QMetaType::QString; });
}

// Content ids of attached documents: keep every document of both sides.
QVariantList mergeSubjectOf(const QVariantList &left, const QVariantList &right)
{
    // An empty list passes allStrings(), so a side without documents still goes through the union
    // below. As soon as one entry is no string, the lists are not combined and right replaces left
    // unless it is empty.
    if (!allStrings(left) || !allStrings(right)) {
        return right.isEmpty() ? left : right;
    }
    QStringList ids;
    ids.reserve(left.size() + right.size());
    for (const auto &v : left) {
        ids.push_back(v.toString());
    }
    for (const auto &v : right) {
        ids.push_back(v.toString());
    }
    // std::unique drops only adjacent duplicates, hence the sort. Left [b, a] and right [a, c]
    // become [a, b, c]; the original order is lost.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    QVariantList result;
    result.reserve(ids.size());
    for (const auto &id : ids) {
        result.push_back(id);
    }
    return result;
}

// The type of right selects the rule. Airline, Person and Ticket have to be tested before the
// general value-object branch, which would send them to merge() and bypass their own rules.
QVariant mergeValue(const char *name, const QVariant &left, const QVariant &right)
{
    const int type = right.userType();
    if (type == qMetaTypeId<Airline>()) {
        return mergeAirline(left, right);
    }
    if (type == qMetaTypeId<Person>()) {
        return mergePerson(left, right);
    }
    if (type == QMetaType::QDateTime) {
        return mergeDateTime(left.toDateTime(), right.toDateTime());
    }
    if (type == qMetaTypeId<Ticket>()) {
        return mergeTicket(left, right);
    }
    if (JsonLd::gadgetMetaObject(type)) {
        return MergeUtil::merge(left, right);
    }
    if (type == QMetaType::QString) {
        return betterString(left.toString(), right.toString());
    }
    if (type == QMetaType::QVariantList && std::strcmp(name, "subjectOf") == 0) {
        return mergeSubjectOf(left.toList(), right.toList());
    }
    return right;
}

// A property the value's type does not declare reads as unset.
QVariant readProperty(const QVariant &value, const QMetaObject *mo, const char *name)
{
    const int idx = mo->indexOfProperty(name);
    return idx < 0 ? QVariant() : mo->property(idx).readOnGadget(value.constData());
}

bool isReservation(const QVariant &v)
{
    return derivesFrom<Reservation>(v);
}
} // namespace

// Identity is not checked here: two different trips of one type would be blended without a
// warning, so the caller has to establish that both describe the same thing. Nested value objects
// come back here through mergeValue().
QVariant MergeUtil::merge(const QVariant &lhs, const QVariant &rhs)
{
    if (rhs.isNull()) {
        return lhs;
    }
    if (lhs.isNull()) {
        return rhs;
    }
    if (!isSubType(lhs, rhs) && !isSubType(rhs, lhs)) {
        qCWarning(logCategory) << "type mismatch during merging:" << lhs << rhs;
        return {};
    }

    // The older reservation is the base and the newer one wins. One without a modification time
    // counts as older than one with it: a cancellation must not be undone by its booking read later.
    if (isReservation(lhs) && isReservation(rhs)) {
        const auto lhsModified = Internal::valueAs<Reservation>(lhs).modifiedTime();
        const auto rhsModified = Internal::valueAs<Reservation>(rhs).modifiedTime();
        // The swap happens at most once, because afterwards the newer one is rhs and the condition
        // is false. With lhs modified at 10:00 and rhs at 09:00 they are swapped; equal times, or
        // none on both sides, keep the order as passed.
        if (lhsModified.isValid() && (!rhsModified.isValid() || rhsModified < lhsModified)) {
            return merge(rhs, lhs);
        }
    }

    // The result has the more derived of the two types.
    QVariant result = lhs;
    if (lhs.userType() != rhs.userType() && isSubType(rhs, lhs)) {
        result = rhs;
    }

    const auto resultMo = JsonLd::gadgetMetaObject(result.userType());
    const auto lhsMo = JsonLd::gadgetMetaObject(lhs.userType());
    const auto rhsMo = JsonLd::gadgetMetaObject(rhs.userType());
    for (int i = 0; i < resultMo->propertyCount(); ++i) {
        const auto prop = resultMo->property(i);
        if (!prop.isStored()) {
            continue;
        }
        const auto value
            = mergeValue(prop.name(), readProperty(lhs, lhsMo, prop.name()), readProperty(rhs, rhsMo, prop.name()));
        // A null outcome leaves the value that result was copied with, so merging cannot clear a
        // property.
        if (!JsonLd::valueIsNull(value)) {
            JsonLd::writeConvertedProperty(prop, result.data(), value);
        }
    }
    return result;
}

bool MergeUtil::isSameIncidence(const QVariant &lhs, const QVariant &rhs)
{
    if (lhs.userType() != rhs.userType() || !isReservation(lhs)) {
        return false;
    }
    // Stays that isSame() rejects as whole reservations can still match: both dates have to agree,
    // clock times do not count, and the last step compares only what was booked. Check-ins at
    // 15:00 and 18:00 on one day pass.
    if (holds<LodgingReservation>(lhs)) {
        if (isSame(lhs, rhs)) {
            return true;
        }
        const auto l = lhs.value<LodgingReservation>();
        const auto r = rhs.value<LodgingReservation>();
        if (l.checkinTime().date() != r.checkinTime().date() || l.checkoutTime().date() != r.checkoutTime().date()) {
            return false;
        }
    }
    // For types other than stays this is the whole test; holder, booking number and seat are not
    // looked at.
    return isSame(
        Internal::valueAs<Reservation>(lhs).reservationFor(), Internal::valueAs<Reservation>(rhs).reservationFor());
}
