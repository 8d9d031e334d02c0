#pragma once

#include "orvane_export.h"

#include <QVariant>

#include <functional>

namespace Orvane {

class Person;

/// Whether two extracted values describe the same thing, and how to combine them.
/// The comparator registry is the only state; it is changed without a lock, so register
/// comparators before any concurrent use.
namespace MergeUtil {

/// Decides whether two values of one type describe the same thing.
using Comparator = std::function<bool(const QVariant &lhs, const QVariant &rhs)>;

/// Whether @p lhs and @p rhs describe the same booking, trip, event, ticket, membership or business.
/// The rule is chosen by the type of @p lhs, so the test is not symmetric for every type.
ORVANE_EXPORT bool isSame(const QVariant &lhs, const QVariant &rhs);

/// Adds the rule for a type that has no rule of its own, or replaces the one registered for it.
/// It is asked only for two values of exactly that type that showed no conflict.
ORVANE_EXPORT void registerComparator(int metaTypeId, Comparator comparator);

/// Whether two spellings name the same traveller: differences in case, diacritics, punctuation,
/// titles (MR, MRS, MS), abbreviated given names and name order are tolerated, other letters are not.
ORVANE_EXPORT bool isSamePerson(const Person &lhs, const Person &rhs);

/// One value with everything both sides know; where both know something, @p rhs wins unless a
/// better spelling, a real time zone or a more complete barcode says otherwise. Of two reservations
/// the more recently modified one wins. Null when the types are unrelated.
ORVANE_EXPORT QVariant merge(const QVariant &lhs, const QVariant &rhs);

/// Whether two reservations of one type are for the same trip or stay, whoever holds them.
ORVANE_EXPORT bool isSameIncidence(const QVariant &lhs, const QVariant &rhs);

} // namespace MergeUtil
} // namespace Orvane
