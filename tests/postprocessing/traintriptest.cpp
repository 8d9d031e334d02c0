/*
 * Checks how two train trips are judged to be one trip or two, along with the date-time comparison
 * used for it. Small builder functions make trips that differ in few aspects, and data tables pair
 * them with the expected verdict. The trips fall into two groups: those that carry a day but no
 * time, where the stations decide, and those with a departure time, where number, name, arrival
 * and stations all count. The last test reads the debug output to pin down which rule gave the
 * verdict.
 */
#include "postprocessing/mergeutil.h"
#include "postprocessing/mergeutil_p.h"

#include "reservationfixtures.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Passes an empty departure time, so the date rests on the departure day alone. The default day,
// 10, is the date the timed trips use, which lets both kinds be compared with each other.
TrainTrip dayOnly(const TrainStation &from, const TrainStation &to, const QString &number = {}, int day = 10)
{
    auto trip = trainTrip(from, to, {}, number);
    trip.setDepartureDay(QDate(2024, 5, day));
    return trip;
}

// The stations are fixed, so two trips built here differ at most in departure, number and arrival.
// Leaving out the arrival passes an invalid QDateTime.
TrainTrip timed(const QDateTime &departure, const QString &number, const QDateTime &arrival = {})
{
    return trainTrip(berlinHbf(), hamburgHbf(), departure, number, arrival);
}

// The departure is fixed as well, which leaves number and name as the possible differences.
TrainTrip named(const QString &number, const QString &name)
{
    auto trip = timed(localTime(2024, 5, 10, 10, 0), number);
    trip.setTrainName(name);
    return trip;
}
} // namespace

class TrainTripTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameDateTime_data()
    {
        QTest::addColumn<QDateTime>("lhs");
        QTest::addColumn<QDateTime>("rhs");
        QTest::addColumn<bool>("same");

        // Berlin is two hours ahead of UTC in May, so 10:00 there is 08:00 UTC.
        QTest::newRow("one instant, two zones")
            << zonedTime("Europe/Berlin", 2024, 5, 10, 10, 0) << utcTime(2024, 5, 10, 8, 0) << true;
        // If one side has no zone, the clock readings are compared: 10:00 equals 10:00, whatever
        // the offset of the other side.
        QTest::newRow("zone against no zone")
            << zonedTime("America/New_York", 2024, 5, 10, 10, 0) << localTime(2024, 5, 10, 10, 0) << true;
        QTest::newRow("no zone against UTC") << localTime(2024, 5, 10, 10, 0) << utcTime(2024, 5, 10, 10, 0) << true;
        QTest::newRow("no zone, five minutes later")
            << localTime(2024, 5, 10, 10, 0) << zonedTime("Europe/Berlin", 2024, 5, 10, 10, 5) << false;
        // Both sides know their zone here, so the instants count: 08:00 UTC against 14:00 UTC.
        QTest::newRow("same clock time, two zones") << zonedTime("Europe/Berlin", 2024, 5, 10, 10, 0)
                                                    << zonedTime("America/New_York", 2024, 5, 10, 10, 0) << false;
        // An offset of 7200 seconds puts this 10:00 at 08:00 UTC, two hours before the left side.
        QTest::newRow("UTC against an offset")
            << utcTime(2024, 5, 10, 10, 0) << QDateTime(QDate(2024, 5, 10), QTime(10, 0), Qt::OffsetFromUTC, 7200)
            << false;
        QTest::newRow("both unset") << QDateTime() << QDateTime() << true;
        QTest::newRow("one unset") << QDateTime() << utcTime(2024, 5, 10, 10, 0) << false;
    }
    void sameDateTime()
    {
        QFETCH(QDateTime, lhs);
        QFETCH(QDateTime, rhs);
        QFETCH(bool, same);
        QCOMPARE(MergeUtil::isSameDateTime(lhs, rhs), same);
        // The comparison must not depend on the order of its arguments.
        QCOMPARE(MergeUtil::isSameDateTime(rhs, lhs), same);
        // A conflict needs two valid values. The row with one unset side is therefore neither the
        // same nor conflicting.
        QCOMPARE(MergeUtil::isConflictingDateTime(lhs, rhs), lhs.isValid() && rhs.isValid() && !same);
    }

    void sameTrainTrip_data()
    {
        QTest::addColumn<TrainTrip>("lhs");
        QTest::addColumn<TrainTrip>("rhs");
        QTest::addColumn<bool>("same");

        QTest::newRow("day only, same stations, numbers ignored")
            << dayOnly(berlinHbf(), hamburgHbf(), "ICE 1") << dayOnly(berlinHbf(), hamburgHbf(), "IC 2") << true;
        // Without a departure time the arrival station has to match, and another station in
        // Hamburg is not enough.
        QTest::newRow("day only, other arrival station")
            << dayOnly(berlinHbf(), hamburgHbf()) << dayOnly(berlinHbf(), hamburgDammtor()) << false;
        QTest::newRow("other day") << dayOnly(berlinHbf(), hamburgHbf()) << dayOnly(berlinHbf(), hamburgHbf(), {}, 11)
                                   << false;
        QTest::newRow("departure in a zone and without, same number")
            << timed(zonedTime("Europe/Berlin", 2024, 5, 10, 10, 0), "ICE 123")
            << timed(localTime(2024, 5, 10, 10, 0), "ICE 123") << true;
        QTest::newRow("departure five minutes apart") << timed(localTime(2024, 5, 10, 10, 0), "ICE 123")
                                                      << timed(localTime(2024, 5, 10, 10, 5), "ICE 123") << false;
        // Arrivals may drift a little: 12:00 against 12:03 still passes, while 12:04 in the next
        // row does not.
        QTest::newRow("arrival 3 minutes apart")
            << timed(localTime(2024, 5, 10, 10, 0), "ICE 123", localTime(2024, 5, 10, 12, 0))
            << timed(localTime(2024, 5, 10, 10, 0), "ICE 123", localTime(2024, 5, 10, 12, 3)) << true;
        QTest::newRow("arrival 4 minutes apart")
            << timed(localTime(2024, 5, 10, 10, 0), "ICE 123", localTime(2024, 5, 10, 12, 0))
            << timed(localTime(2024, 5, 10, 10, 0), "ICE 123", localTime(2024, 5, 10, 12, 4)) << false;
        // The arrival of 12:03 is within the tolerance shown above, so the changed station alone
        // must cause the mismatch.
        auto otherArrival = timed(localTime(2024, 5, 10, 10, 0), "ICE 123", localTime(2024, 5, 10, 12, 3));
        otherArrival.setArrivalStation(hamburgDammtor());
        QTest::newRow("arrival close, other station")
            << timed(localTime(2024, 5, 10, 10, 0), "ICE 123", localTime(2024, 5, 10, 12, 0)) << otherArrival << false;

        // The right side has a day but no time. Equal numbers then allow berlinOst() to stand for
        // berlinHbf().
        QTest::newRow("one departure time, stations of the same city")
            << timed(localTime(2024, 5, 10, 10, 0), "ICE 123") << dayOnly(berlinOst(), hamburgHbf(), "ICE 123") << true;
        // Day and number agree, but the direction is reversed, so neither station is in the right
        // city.
        QTest::newRow("one departure time, other city") << timed(localTime(2024, 5, 10, 10, 0), "ICE 123")
                                                        << dayOnly(hamburgHbf(), berlinHbf(), "ICE 123") << false;
        // The stations are those accepted two rows above. With the number missing on the left, a
        // match by city no longer suffices.
        QTest::newRow("one departure time, no number: stations must be precise")
            << timed(localTime(2024, 5, 10, 10, 0), {}) << dayOnly(berlinOst(), hamburgHbf(), "ICE 123") << false;
        // A number or name that one side lacks does not count against the match.
        QTest::newRow("missing number, same stations")
            << timed(localTime(2024, 5, 10, 10, 0), {}) << named("ICE 9", "Gotthard") << true;
    }
    void sameTrainTrip()
    {
        QFETCH(TrainTrip, lhs);
        QFETCH(TrainTrip, rhs);
        QFETCH(bool, same);
        QCOMPARE(MergeUtil::isSame(lhs, rhs), same);
    }

    // Departure, stations and arrival are equal in all these pairs, so the number alone settles
    // the verdict.
    void trainNumbers_data()
    {
        QTest::addColumn<QString>("lhs");
        QTest::addColumn<QString>("rhs");
        QTest::addColumn<bool>("same");

        QTest::newRow("case and space") << "ICE 123"
                                        << "ice123" << true;
        QTest::newRow("other number") << "ICE 123"
                                      << "ICE 124" << false;
        // The shorter number may be followed by a further word. In "ICE 1234" below, it runs on
        // into another digit and is a different number.
        QTest::newRow("trailing word") << "ICE 123"
                                       << "ICE 123 Berlin" << true;
        QTest::newRow("type only against full") << "ICE"
                                                << "ICE 1234" << true;
        QTest::newRow("leading word") << "123"
                                      << "ICE 123" << true;
        QTest::newRow("glued suffix") << "ICE 123"
                                      << "ICE 1234" << false;
        QTest::newRow("S1 and S 1") << "S1"
                                    << "S 1" << true;
        QTest::newRow("S1 and S2") << "S1"
                                   << "S2" << false;
        // The number in brackets is what matches here: 28521 is on both sides, although the line
        // number 5 is on one side only.
        QTest::newRow("line with route, route alone") << "RE 5 (28521)"
                                                      << "RE 28521" << true;
        // The same pair in reverse, since trainNumbers() compares in one direction only.
        QTest::newRow("route alone, line with route") << "RE 28521"
                                                      << "RE 5 (28521)" << true;
        // The line agrees, but the bracketed numbers 28521 and 28523 outweigh it.
        QTest::newRow("same line, other routes") << "RE 5 (28521)"
                                                 << "RE 5 (28523)" << false;
        QTest::newRow("IC and ICE on one line") << "IC 2023"
                                                << "ICE 2023" << true;
        // Differs from the pair above that matches only in the lower-case type, while "ICE 123"
        // and "ice123" do match.
        QTest::newRow("case matters for the type") << "RE 5 (28521)"
                                                   << "re 28521" << false;
    }
    void trainNumbers()
    {
        QFETCH(QString, lhs);
        QFETCH(QString, rhs);
        QFETCH(bool, same);
        const auto departure = localTime(2024, 5, 10, 10, 0);
        QCOMPARE(MergeUtil::isSame(timed(departure, lhs), timed(departure, rhs)), same);
    }

    // Number, stations and departure agree in both checks. Two different names still separate the
    // trips, but a missing name does not.
    void trainNames()
    {
        QVERIFY(!MergeUtil::isSame(named("EC 7", "Rheingold"), named("EC 7", "Gotthard")));
        QVERIFY(MergeUtil::isSame(named("EC 7", "Rheingold"), named("EC 7", {})));
    }

    void traces()
    {
        // Debug output of this category has to be on, because QtTest fails a test whose expected
        // messages do not arrive.
        QLoggingCategory::setFilterRules(QStringLiteral("org.yelk.orvane.comparator.debug=true"));
        // The two departure stations come first, then the two arrival stations, left before right
        // in each pair.
        QTest::ignoreMessage(
            QtDebugMsg, "unbound trip \"Berlin Hbf\" \"Berlin Hbf\" \"Hamburg Hbf\" \"Hamburg Dammtor\"");
        QVERIFY(!MergeUtil::isSame(dayOnly(berlinHbf(), hamburgHbf()), dayOnly(berlinHbf(), hamburgDammtor())));

        // The departures agree, so this line ends in true and the comparison goes on to the
        // numbers, which settle it.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^departure time .* true$")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^left: \"\" \"RE 5\" ")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^right: \"\" \"RE 6\" ")));
        QTest::ignoreMessage(QtDebugMsg, "same line: false");
        const auto departure = localTime(2024, 5, 10, 10, 0);
        QVERIFY(!MergeUtil::isSame(timed(departure, "RE 5"), timed(departure, "RE 6")));
        // Filter rules apply to the whole process, so they are cleared again at the end.
        QLoggingCategory::setFilterRules(QString());
    }
};

QTEST_GUILESS_MAIN(TrainTripTest)
#include "traintriptest.moc"
