#pragma once

#include "orvane_export.h"

#include <QDateTime>
#include <QVariant>

namespace Orvane {

class Person;
class Reservation;
class TrainTrip;

namespace MergeUtil {

/// Both are value objects and the class of @p a is that of @p b or derives from it.
bool isSubType(const QVariant &a, const QVariant &b);

/// The same instant; a time without zone or offset equals the same clock time in any zone.
/// Exported for the tests only.
ORVANE_TESTS_EXPORT bool isSameDateTime(const QDateTime &a, const QDateTime &b);
/// Both are set and they are not the same by isSameDateTime(). Exported for the tests only.
ORVANE_TESTS_EXPORT bool isConflictingDateTime(const QDateTime &a, const QDateTime &b);

/// Both have a name and they are not the same person.
bool isConflictingPerson(const Person &p, const Person &q);
/// No conflicting traveller, booking number or seat.
bool isCompatibleReservation(const Reservation &r, const Reservation &s);
/// @p s is the cancellation of @p r, sent before what @p r is for begins.
bool isCancellationOf(const Reservation &r, const Reservation &s);

/// The identity rule of train trips; traces its reasoning on the comparator category.
bool isSameTrainTrip(const TrainTrip &a, const TrainTrip &b);

} // namespace MergeUtil
} // namespace Orvane
