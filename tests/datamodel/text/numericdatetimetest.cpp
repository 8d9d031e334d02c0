/*
 * Runs NumericDateTime and Qt's own parsing side by side over a table of texts and formats. For
 * each row, sameAsQt() first checks whether parse() reads the text by itself, then compares
 * toDate(), toTime() and toDateTime() with their Qt counterparts, the last also under two locales.
 * Rows that parse() declines go through the same comparisons, so declining must not change what
 * the callers finally get.
 */
#include "datamodel/text/numericdatetime_p.h"

#include <QDateTime>
#include <QTest>

using namespace Orvane;

// The fixed-width reader must give exactly what Qt's format parser gives, and answer by itself where it says so.
class NumericDateTimeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameAsQt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        // The expected return value of parse(), not whether the text is valid: "9:05" with "h:mm"
        // is a good time for Qt, yet parse() declines it.
        QTest::addColumn<bool>("answers");
        QTest::newRow("day month year") << QStringLiteral("02.03.2024") << QStringLiteral("dd.MM.yyyy") << true;
        // Qt puts two-digit years in the 1900s by default, so 24 has to become 1924 here.
        QTest::newRow("two-digit year") << QStringLiteral("02.03.24") << QStringLiteral("dd.MM.yy") << true;
        QTest::newRow("no separators") << QStringLiteral("02032024") << QStringLiteral("ddMMyyyy") << true;
        QTest::newRow("date and time") << QStringLiteral("02.03.2024 10:05") << QStringLiteral("dd.MM.yyyy hh:mm")
                                       << true;
        // Nothing separates year and hour in "2410:05"; only the field width of two tells that 24
        // is the year and 10 the hour.
        QTest::newRow("fields run together")
            << QStringLiteral("02.03.2410:05") << QStringLiteral("dd.MM.yyhh:mm") << true;
        QTest::newRow("digits only, seconds") << QStringLiteral("2403021005") << QStringLiteral("yyMMddhhmm") << true;
        QTest::newRow("24-hour field") << QStringLiteral("23:59:58") << QStringLiteral("HH:mm:ss") << true;
        QTest::newRow("year only") << QStringLiteral("2024") << QStringLiteral("yyyy") << true;
        // A four-digit field is taken literally: 0024 is the year 24 and must not be moved to 1924
        // like the two-digit form.
        QTest::newRow("year 0024") << QStringLiteral("02.03.0024") << QStringLiteral("dd.MM.yyyy") << true;
        QTest::newRow("two-digit year 00") << QStringLiteral("02.03.00") << QStringLiteral("dd.MM.yy") << true;
        QTest::newRow("29 February of a leap year")
            << QStringLiteral("29.02.2024") << QStringLiteral("dd.MM.yyyy") << true;
        QTest::newRow("29 February of another year")
            << QStringLiteral("29.02.2023") << QStringLiteral("dd.MM.yyyy") << false;
        QTest::newRow("day 00") << QStringLiteral("00.03.2024") << QStringLiteral("dd.MM.yyyy") << false;
        QTest::newRow("hour 24") << QStringLiteral("24:00") << QStringLiteral("hh:mm") << false;
        QTest::newRow("one-digit day") << QStringLiteral("2.03.2024") << QStringLiteral("dd.MM.yyyy") << false;
        QTest::newRow("other separator") << QStringLiteral("02/03/2024") << QStringLiteral("dd.MM.yyyy") << false;
        QTest::newRow("text left over") << QStringLiteral("02.03.2024 -") << QStringLiteral("dd.MM.yyyy") << false;
        QTest::newRow("text cut short") << QStringLiteral("02.03.20") << QStringLiteral("dd.MM.yyyy") << false;
        QTest::newRow("surrounding space") << QStringLiteral(" 10:05") << QStringLiteral("hh:mm") << false;
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("٠٢.٠٣.٢٠٢٤") << QStringLiteral("dd.MM.yyyy") << false;
        QTest::newRow("month name") << QStringLiteral("02 Mar 2024") << QStringLiteral("dd MMM yyyy") << false;
        QTest::newRow("quoted literal") << QStringLiteral("02T03") << QStringLiteral("dd'T'MM") << false;
        QTest::newRow("am/pm") << QStringLiteral("10:05 PM") << QStringLiteral("hh:mm AP") << false;
        QTest::newRow("one-letter hour") << QStringLiteral("9:05") << QStringLiteral("h:mm") << false;
        // The two day fields contradict each other, 02 and 03, so the outcome is left to Qt.
        QTest::newRow("field twice") << QStringLiteral("02 03") << QStringLiteral("dd dd") << false;
        QTest::newRow("time only") << QStringLiteral("10:05") << QStringLiteral("hh:mm") << true;
        QTest::newRow("day and month of 1900") << QStringLiteral("28.02") << QStringLiteral("dd.MM") << true;
        // Without a year Qt assumes 1900, which is divisible by 100 but not by 400 and so has no
        // 29 February. The row above, with 28.02, is valid for the same assumed year.
        QTest::newRow("29 February without a year") << QStringLiteral("29.02") << QStringLiteral("dd.MM") << false;
        QTest::newRow("empty") << QString() << QStringLiteral("dd.MM.yyyy") << false;
        // Europe/Berlin, as the tests run: 02:30 on 31 March 2024 does not exist.
        QTest::newRow("time skipped by the clock change")
            << QStringLiteral("31.03.2024 02:30") << QStringLiteral("dd.MM.yyyy hh:mm") << true;
    }

    void sameAsQt()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(bool, answers);

        QDate date;
        QTime time;
        // The search is case-sensitive, which keeps M for month apart from m for minute. A format
        // with only a month, or only HH, would be missed by these checks, so each row needs a y,
        // d, m or h for the parts it has.
        const bool hasDate = format.contains(QLatin1Char('y')) || format.contains(QLatin1Char('d'));
        const bool hasTime = format.contains(QLatin1Char('m')) || format.contains(QLatin1Char('h'));
        // A null pointer stands for a part the format does not contain.
        QCOMPARE(NumericDateTime::parse(text, format, hasDate ? &date : nullptr, hasTime ? &time : nullptr), answers);

        // QDate and QTime are compared only for formats made of their own fields; mixed formats
        // are covered by the QDateTime comparison below.
        if (hasDate && !hasTime) {
            QCOMPARE(NumericDateTime::toDate(text, format), QDate::fromString(text, format));
        }
        if (hasTime && !hasDate) {
            QCOMPARE(NumericDateTime::toTime(text, format), QTime::fromString(text, format));
        }
        const auto expected = QDateTime::fromString(text, format);
        const auto actual = NumericDateTime::toDateTime(text, format);
        QCOMPARE(actual.isValid(), expected.isValid());
        QCOMPARE(actual, expected);
        // QDateTime's equality compares moments in time, so two values can be equal and still
        // differ in their time spec.
        QCOMPARE(actual.timeSpec(), expected.timeSpec());

        // The locale may change which digits Qt accepts: ar_EG uses Arabic-Indic ones, while de
        // uses 0 to 9. Both have to agree with QLocale for every row.
        for (const auto &name : { QStringLiteral("de"), QStringLiteral("ar_EG") }) {
            const QLocale locale(name);
            const auto expectedInLocale = locale.toDateTime(text, format);
            const auto actualInLocale = NumericDateTime::toDateTime(text, format, locale);
            QCOMPARE(actualInLocale.isValid(), expectedInLocale.isValid());
            QCOMPARE(actualInLocale, expectedInLocale);
        }
    }
};

QTEST_GUILESS_MAIN(NumericDateTimeTest)
#include "numericdatetimetest.moc"
