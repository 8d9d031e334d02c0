/*
 * Feeds four-byte date and time values to decodeVdvDateTime and compares the outcome with the
 * QDateTime it should give, for ordinary values, unusable times and unusable dates.
 */
#include "tickets/vdv/vdvdatetime.h"

#include <QTest>

using namespace Orvane;

class VdvDateTimeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testDecode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QDateTime>("expected");
        const QDate may1(2024, 5, 1);
        // Worked example: 0x44A1 splits into 7, 4 and 5 bits as 34, 5 and 1, which is 1 May 2024
        // counted from 1990; 0x43C0 splits into 5, 6 and 5 bits as 8, 30 and 0. A time out of
        // range falls back to midnight and keeps the day, while an impossible date makes the whole
        // result invalid.
        QTest::newRow("date and time") << QByteArray::fromHex("44A143C0") << QDateTime(may1, QTime(8, 30));
        QTest::newRow("seconds field 30 is no time") << QByteArray::fromHex("44A143DE") << QDateTime(may1, QTime(0, 0));
        QTest::newRow("hour 24 is no time") << QByteArray::fromHex("44A1C000") << QDateTime(may1, QTime(0, 0));
        QTest::newRow("month 0") << QByteArray::fromHex("44010000") << QDateTime();
        QTest::newRow("day 0") << QByteArray::fromHex("44A00000") << QDateTime();
        QTest::newRow("30 February") << QByteArray::fromHex("445E0000") << QDateTime();
        QTest::newRow("all bits set") << QByteArray::fromHex("FFFFFFFF") << QDateTime();
        QTest::newRow("first day of the scheme")
            << QByteArray::fromHex("00210000") << QDateTime(QDate(1990, 1, 1), QTime(0, 0));
    }
    void testDecode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QDateTime, expected);
        const QDateTime result = decodeVdvDateTime(reinterpret_cast<const uint8_t *>(bytes.constData()));
        QCOMPARE(result, expected);
        if (result.isValid()) {
            QCOMPARE(result.timeSpec(), Qt::LocalTime);
        }
    }
};

QTEST_GUILESS_MAIN(VdvDateTimeTest)

#include "vdvdatetimetest.moc"
