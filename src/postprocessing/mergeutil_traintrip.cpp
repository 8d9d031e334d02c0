// Date-time equality across missing time zones, and the identity of train trips.

#include "mergeutil_p.h"

#include "datamodel/locationutil.h"
#include "datamodel/logging.h"
#include "datamodel/traintrip.h"

#include <QRegularExpression>

#include <cstdlib>

using namespace Orvane;

// Not transitive: 10:00 without a zone equals both 10:00 in Berlin and 10:00 in London, which
// differ from each other. It is therefore no basis for sorting or hashing. Two unset times without
// a zone are equal.
bool MergeUtil::isSameDateTime(const QDateTime &a, const QDateTime &b)
{
    if (a == b) {
        return true;
    }
    // A time read without a zone equals the same clock time in any zone.
    const bool aLocal = a.timeSpec() == Qt::LocalTime;
    const bool bLocal = b.timeSpec() == Qt::LocalTime;
    if (aLocal && !bLocal) {
        // The date and clock time of b are read again as local time, not converted; a conversion
        // would shift the clock by the offset between the zones and break the match.
        return a == QDateTime(b.date(), b.time(), Qt::LocalTime);
    }
    if (bLocal && !aLocal) {
        return QDateTime(a.date(), a.time(), Qt::LocalTime) == b;
    }
    return false;
}

bool MergeUtil::isConflictingDateTime(const QDateTime &a, const QDateTime &b)
{
    return a.isValid() && b.isValid() && !isSameDateTime(a, b);
}

namespace {
bool isAlphanumeric(QChar c)
{
    if (c.unicode() < 0x80) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    }
    return c.isLetter() || c.category() == QChar::Number_DecimalDigit;
}

bool isSameChar(QChar a, QChar b)
{
    return a.toCaseFolded() == b.toCaseFolded();
}

// Train numbers that agree apart from case, punctuation and spacing, or where one is the other
// with a word more at its end (ICE 123 Berlin) or at its start (ICE 123 against 123).
bool isLenientlySameTrainNumber(const QString &s, const QString &t)
{
    // First pass, from the front: characters that are neither letter nor digit are skipped on
    // either side, so "ICE123" and "ICE-123" both run to their end and match.
    int i = 0;
    int j = 0;
    bool differ = false;
    while (i < s.size() && j < t.size()) {
        if (!isAlphanumeric(s.at(i))) {
            ++i;
        } else if (!isAlphanumeric(t.at(j))) {
            ++j;
        } else if (!isSameChar(s.at(i), t.at(j))) {
            differ = true;
            break;
        } else {
            ++i;
            ++j;
        }
    }
    if (!differ) {
        if (i == s.size() && j == t.size()) {
            return true;
        }
        // Exactly one text has run out here, so the index into the other is valid. Asking for a
        // space accepts "ICE 123 Berlin" for "ICE 123" but not "ICE 123" for "ICE 12", where a
        // digit follows.
        if (i == s.size() ? t.at(j).isSpace() : s.at(i).isSpace()) {
            return true;
        }
    }

    // Second pass, from the end, for an extra word at the start. "ICE 123" against "123" matches
    // 3, 2, 1 and stops at the space, which is accepted; "ICE123" stops at the E and is not.
    // Trailing punctuation is settled here too: "RE 5-" and "RE 5" both reach 0.
    i = s.size();
    j = t.size();
    while (i > 0 && j > 0) {
        if (!isAlphanumeric(s.at(i - 1))) {
            --i;
        } else if (!isAlphanumeric(t.at(j - 1))) {
            --j;
        } else if (!isSameChar(s.at(i - 1), t.at(j - 1))) {
            return false;
        } else {
            --i;
            --j;
        }
    }
    if (i == 0 && j == 0) {
        return true;
    }
    return i == 0 ? t.at(j - 1).isSpace() : s.at(i - 1).isSpace();
}

// "RE 5" and "RE 5 (28521)": a line with the type of train and, in brackets, its route number.
bool isSameLine(const QString &a, const QString &b)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?<type>[A-Za-z]+) (?<line>\\d+)(?: \\((?<route>\\d{4,})\\))?$"));
    const auto ma = pattern.match(a);
    const auto mb = pattern.match(b);
    if (!ma.hasMatch() || !mb.hasMatch()) {
        return false;
    }
    const auto typeA = ma.captured(QStringLiteral("type"));
    const auto typeB = mb.captured(QStringLiteral("type"));
    // One type may be the beginning of the other, as in "R 5" and "RE 5". Case counts here, unlike
    // in the lenient comparison.
    if (!typeA.startsWith(typeB) && !typeB.startsWith(typeA)) {
        return false;
    }
    const auto lineA = ma.captured(QStringLiteral("line"));
    const auto lineB = mb.captured(QStringLiteral("line"));
    const auto routeA = ma.captured(QStringLiteral("route"));
    const auto routeB = mb.captured(QStringLiteral("route"));
    if (lineA == lineB) {
        // A missing route number contradicts nothing, but two different ones do: "RE 5 (28521)" is
        // not "RE 5 (28522)".
        return routeA.isEmpty() || routeB.isEmpty() || routeA == routeB;
    }
    // One side may give the route number in place of the line: "RE 28521" matches "RE 5 (28521)".
    return (routeA.isEmpty() && lineA == routeB) || (routeB.isEmpty() && routeA == lineB);
}

bool isSameStations(const TrainTrip &a, const TrainTrip &b, LocationUtil::Accuracy accuracy)
{
    return LocationUtil::isSameLocation(a.departureStation(), b.departureStation(), accuracy)
        && LocationUtil::isSameLocation(a.arrivalStation(), b.arrivalStation(), accuracy);
}

const char *boolText(bool value)
{
    return value ? "true" : "false";
}
} // namespace

bool MergeUtil::isSameTrainTrip(const TrainTrip &a, const TrainTrip &b)
{
    if (a.departureDay() != b.departureDay()) {
        return false;
    }

    const bool aDeparts = a.departureTime().isValid();
    const bool bDeparts = b.departureTime().isValid();
    if (!aDeparts && !bDeparts) {
        // A ticket that knows only the day: nothing but the stations to go by.
        qCDebug(comparatorLogCategory) << "unbound trip" << a.departureStation().name() << b.departureStation().name()
                                       << a.arrivalStation().name() << b.arrivalStation().name();
        return isSameStations(a, b, LocationUtil::Precise);
    }
    // With two known departures the stations are not compared at this point; arrival, train number
    // and name decide. With only one, the stations have to make up for the missing time.
    if (aDeparts && bDeparts) {
        const bool sameDeparture = isSameDateTime(a.departureTime(), b.departureTime());
        qCDebug(comparatorLogCategory) << "departure time" << a.departureTime() << b.departureTime()
                                       << boolText(sameDeparture);
        if (!sameDeparture) {
            return false;
        }
    } else if (!isSameStations(a, b, LocationUtil::SameLocality)) {
        // One side may name the stations by their city only.
        return false;
    }

    // An arrival missing on either side is no conflict. Arrivals at 10:02 and 10:05 are 180
    // seconds apart and still pass if the arrival station is precisely the same; 10:02 and 10:06
    // fail at once.
    if (isConflictingDateTime(a.arrivalTime(), b.arrivalTime())) {
        qCDebug(comparatorLogCategory) << "arrival time" << a.arrivalTime() << b.arrivalTime();
        // Arrival times from different sources drift by a few minutes (delay notes, rounding).
        if (std::abs(a.arrivalTime().secsTo(b.arrivalTime())) > 180) {
            return false;
        }
        if (!LocationUtil::isSameLocation(a.arrivalStation(), b.arrivalStation(), LocationUtil::Precise)) {
            return false;
        }
    }

    // Without two train numbers to compare, both stations have to match precisely, even if they
    // already passed the looser locality test above.
    if (a.trainNumber().isEmpty() || b.trainNumber().isEmpty()) {
        qCDebug(comparatorLogCategory) << "missing train number" << a.trainNumber() << b.trainNumber();
        return isSameStations(a, b, LocationUtil::Precise);
    }

    const bool sameLine
        = isLenientlySameTrainNumber(a.trainNumber(), b.trainNumber()) || isSameLine(a.trainNumber(), b.trainNumber());
    qCDebug(comparatorLogCategory) << "left:" << a.trainName() << a.trainNumber() << a.departureTime();
    qCDebug(comparatorLogCategory) << "right:" << b.trainName() << b.trainNumber() << b.departureTime();
    qCDebug(comparatorLogCategory) << "same line:" << boolText(sameLine);

    // The name can only veto: a missing one agrees with any other, while two given names have to
    // be identical, case included.
    const bool sameName = a.trainName().isEmpty() || b.trainName().isEmpty() || a.trainName() == b.trainName();
    return sameLine && sameName;
}
