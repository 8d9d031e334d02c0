/*
 * Checks how times, dates and terminal names are found in free text, and at which positions. For
 * times, describe() turns the result list into one line of text, so a table row can state ranges,
 * values and value types together. Each row runs with a fresh finder. Ranges are half-open: the
 * end is the index after the last matched character.
 */
#include "datamodel/text/timefinder.h"

#include <QDateTime>
#include <QTest>

using namespace Orvane;

// Results written as "begin-end:value" with value as hh:mm, yyyy-MM-dd or yyyy-MM-ddThh:mm.
static QString describe(const std::vector<TimeFinder::Result> &results)
{
    QStringList out;
    for (const auto &r : results) {
        QString value;
        // The type of the variant tells a time, a date and a merged date-time apart, and each gets
        // its own format, so a wrong type shows up as a different string.
        switch (r.dateTime.userType()) {
        case QMetaType::QTime:
            value = r.dateTime.toTime().toString(QStringLiteral("hh:mm"));
            break;
        case QMetaType::QDate:
            value = r.dateTime.toDate().toString(Qt::ISODate);
            break;
        case QMetaType::QDateTime:
            value = r.dateTime.toDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm"));
            break;
        }
        out.push_back(QStringLiteral("%1-%2:%3").arg(r.begin).arg(r.end).arg(value));
    }
    // No results give an empty string, which QCOMPARE treats as equal to the null QString() in the
    // rows that expect nothing.
    return out.join(QLatin1Char(' '));
}

class TimeFinderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void find_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two times") << QStringLiteral("Departure 10:30 Arrival 12:45")
                                   << QStringLiteral("10-15:10:30 24-29:12:45");
        // The suffix belongs to the range, 7 characters in all, and pm adds 12 to the hour: 10
        // becomes 22.
        QTest::newRow("pm attached") << QStringLiteral("10:30pm") << QStringLiteral("0-7:22:30");
        QTest::newRow("PM spaced") << QStringLiteral("10:30 PM") << QStringLiteral("0-8:22:30");
        // Hour 12 is the exception of the 12-hour clock: with am it becomes 0, and with pm in the
        // next row it stays 12.
        QTest::newRow("12 am") << QStringLiteral("12:05 am") << QStringLiteral("0-8:00:05");
        QTest::newRow("12 pm") << QStringLiteral("12:30 pm") << QStringLiteral("0-8:12:30");
        QTest::newRow("a suffix") << QStringLiteral("10:30a") << QStringLiteral("0-6:10:30");
        // The a of amsterdam is no suffix, and it voids the whole match; the finder does not fall
        // back to a bare 10:30.
        QTest::newRow("letter after suffix") << QStringLiteral("10:30 amsterdam") << QString();
        QTest::newRow("hour out of range") << QStringLiteral("25:00") << QString();
        QTest::newRow("minute out of range") << QStringLiteral("10:75") << QString();
        QTest::newRow("seconds follow") << QStringLiteral("10:30:15") << QString();
        QTest::newRow("h separator") << QStringLiteral("dep 9h45") << QStringLiteral("4-8:09:45");
        QTest::newRow("dot form") << QStringLiteral("at 10.30 sharp") << QStringLiteral("3-8:10:30");
        QTest::newRow("Hrs form") << QStringLiteral("1030 Hrs") << QStringLiteral("0-8:10:30");
        // The marker for the afternoon stands before the time and is part of the range: 2 + 1 + 2
        // + 1 + 3 = 9 characters, and 3 becomes 15.
        QTest::newRow("korean pm") << QStringLiteral("오후 3시 20분") << QStringLiteral("0-9:15:20");
        QTest::newRow("japanese") << QStringLiteral("出発 9時05分") << QStringLiteral("3-8:09:05");
        QTest::newRow("chinese pm") << QStringLiteral("下午3點20分") << QStringLiteral("0-7:15:20");
        QTest::newRow("chinese colon") << QStringLiteral("上午9:05") << QStringLiteral("0-6:09:05");
        // The first match fixes the notation for the rest of the text, so 1130 Hrs is ignored
        // although it is found when it stands alone in that form.
        QTest::newRow("pattern locked to the first kind")
            << QStringLiteral("10:30 then 1130 Hrs") << QStringLiteral("0-5:10:30");
        // A date and a time one space apart become a single result that spans both: 10 + 1 + 5 =
        // 16 characters. The day comes before the month.
        QTest::newRow("date and time merge")
            << QStringLiteral("01.02.2024 10:30") << QStringLiteral("0-16:2024-02-01T10:30");
        QTest::newRow("two spaces do not merge")
            << QStringLiteral("01.02.2024  10:30") << QStringLiteral("0-10:2024-02-01 12-17:10:30");
        QTest::newRow("month name any case")
            << QStringLiteral("05 MAR 2024 08:15") << QStringLiteral("0-17:2024-03-05T08:15");
        QTest::newRow("one-digit day is no date")
            << QStringLiteral("5 Mar 2024 08:15") << QStringLiteral("11-16:08:15");
        // February has no 31st, so the date is dropped, but the time after it is still reported.
        QTest::newRow("invalid date dropped") << QStringLiteral("31.02.2024 10:30") << QStringLiteral("11-16:10:30");
        // A date alone is not reported; it takes a time in the text.
        QTest::newRow("date without time") << QStringLiteral("01.02.2024") << QString();
        // Digits of other scripts are not ASCII digits for the patterns.
        QTest::newRow("full-width digits") << QStringLiteral("１０:３０") << QString();
    }
    void find()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        TimeFinder finder;
        finder.find(text);
        QCOMPARE(describe(finder.results()), expected);
    }

    void singularTime()
    {
        TimeFinder finder;
        QCOMPARE(finder.findSingularTime(u"Boarding 10:30"), QTime(10, 30));
        QVERIFY(!finder.findSingularTime(u"10:30 12:45").isValid());
        // There is one result here, but it is a merged date-time and not a plain time.
        QVERIFY(!finder.findSingularTime(u"01.02.2024 10:30").isValid());
        QVERIFY(!finder.findSingularTime(u"").isValid());
    }

    void terminal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("name");
        // The range starts at 23, the space before the word, so cutting it out leaves no trailing
        // blank behind Gaulle.
        QTest::newRow("terminal word") << QStringLiteral("Paris Charles de Gaulle Terminal 2E") << 23 << 35
                                       << QStringLiteral("2E");
        // The greedy front boundary takes the optional space before a parenthesis.
        QTest::newRow("parenthesised") << QStringLiteral("Frankfurt (Terminal 1)") << 10 << 22 << QStringLiteral("1");
        QTest::newRow("name before word") << QStringLiteral("Nice (2 Aerogare)") << 5 << 17 << QStringLiteral("2");
        QTest::newRow("T number") << QStringLiteral("Airport T2") << 7 << 10 << QStringLiteral("2");
        QTest::newRow("T dash") << QStringLiteral("Airport T-3B") << 7 << 12 << QStringLiteral("3B");
        QTest::newRow("T in parentheses") << QStringLiteral("Airport (T4)") << 8 << 12 << QStringLiteral("4");
        QTest::newRow("none") << QStringLiteral("Berlin Brandenburg") << -1 << -1 << QString();
    }
    void terminal()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, name);
        // The two patterns bound the match in front and behind. With $ behind, the terminal must
        // close the text, so the end in each matching row is the text length.
        const TerminalFinder finder(u"^.*", u"$");
        const auto r = finder.find(text);
        QCOMPARE(r.start, start);
        QCOMPARE(r.end, end);
        QCOMPARE(r.name, name);
        // QCOMPARE takes null and empty strings as equal, so the null name of a failed search
        // needs a check of its own.
        QCOMPARE(r.name.isNull(), name.isNull());
    }
};

QTEST_GUILESS_MAIN(TimeFinderTest)
#include "timefindertest.moc"
