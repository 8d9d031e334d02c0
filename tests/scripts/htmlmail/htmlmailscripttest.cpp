/*
 * Runs hand-built mails through a fresh ExtractorEngine and looks at more than the result alone.
 * One test takes mails without a booking and wants an empty result and no logged warning, which it
 * reads from a list that a Qt message handler fills. The other follows one hotel booking from the
 * raw JSON of extract() into JsonLdDocument::fromJson(), to show at which step dates become times.
 */
#include "../htmlmails.h"

#include "datamodel/jsonlddocument.h"
#include "datamodel/reservation.h"
#include "engine/extractorengine.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
QStringList s_warnings;
// recordWarnings() calls this without a null check, so initTestCase() has to store it before
// messages are logged.
QtMessageHandler s_previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Critical and fatal messages are recorded too, not only warnings.
    if (type != QtDebugMsg && type != QtInfoMsg) {
        s_warnings.push_back(message);
    }
    s_previousHandler(type, context, message);
}
} // namespace

class HtmlMailScriptTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { s_previousHandler = qInstallMessageHandler(recordWarnings); }

    void testQuietWithoutMatch_data()
    {
        QTest::addColumn<QByteArray>("mail");
        QTest::newRow("booking text without booking number")
            << textMail("Booking.com <noreply@booking.com>", "Rate your stay", "How was your stay at Hotel Aurora?\n");
        QTest::newRow("korail without booking year") << htmlMail("Korail <news@letskorail.com>", "News",
            "<html><body><table><tr><td>New timetable from June</td></tr></table></body></html>\n");
    }

    // These entries check their first pattern and give nothing, without the warning for a missing result.
    void testQuietWithoutMatch()
    {
        QFETCH(QByteArray, mail);
        ExtractorEngine engine;
        engine.setData(mail);
        // The list outlives a data row, so it is emptied here; what setData() logged is dropped
        // and only extract() counts.
        s_warnings.clear();
        QVERIFY(engine.extract().isEmpty());
        QVERIFY2(s_warnings.isEmpty(), qPrintable(s_warnings.join(QLatin1Char('\n'))));
    }

    // The script writes the stay as dates; only the import makes check-in and check-out times of them.
    void testCaesarDataDatesBecomeTimesOnImport()
    {
        ExtractorEngine engine;
        engine.setData(caesarDataMail());
        const auto result = engine.extract();
        QCOMPARE(result.size(), 1);
        const auto raw = result.at(0).toObject();
        QCOMPARE(raw.value(QLatin1String("checkinDate")).toString(), QStringLiteral("2026-05-15T00:00:00.000"));
        QCOMPARE(raw.value(QLatin1String("checkoutDate")).toString(), QStringLiteral("2026-05-17T00:00:00.000"));
        QVERIFY(!raw.contains(QLatin1String("checkinTime")));

        const auto imported = JsonLdDocument::fromJson(result);
        QCOMPARE(imported.size(), 1);
        // Checked before value(), which gives a default-made reservation for a type it cannot
        // convert instead of failing.
        QCOMPARE(imported.at(0).userType(), qMetaTypeId<LodgingReservation>());
        const auto res = imported.at(0).value<LodgingReservation>();
        // Only the day is compared, so the hour the import fills in stays open.
        QCOMPARE(res.checkinTime().date(), QDate(2026, 5, 15));
        QCOMPARE(res.checkoutTime().date(), QDate(2026, 5, 17));
        QCOMPARE(res.reservationNumber(), QStringLiteral("20260042"));
    }
};

QTEST_GUILESS_MAIN(HtmlMailScriptTest)
#include "htmlmailscripttest.moc"
