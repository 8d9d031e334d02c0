/*
 * Runs ticket scripts on a one-page PDF that they cannot turn into a reservation, and checks that
 * the failure is visible. Each data row supplies a barcode text and a script name. The test draws
 * the code beside two date-times, extracts, and expects an empty array. An empty result alone
 * would also fit a script that never ran, so a message handler collects the log and the test looks
 * for a JS error naming the script. The handler is installed once for all rows.
 */
#include "engine/extractorengine.h"

#include "support/barcoderenderer.h"
#include "support/ticketpdfbuilder.h"

#include <QJsonArray>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
QStringList s_messages;
QtMessageHandler s_previousHandler = nullptr;

void recordMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    s_messages.push_back(message);
    // Passing the message on keeps the test log complete. The pointer is set by initTestCase, when
    // this handler is installed.
    s_previousHandler(type, context, message);
}
} // namespace

class PdfLayoutEdgeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { s_previousHandler = qInstallMessageHandler(recordMessages); }
    void cleanupTestCase() { qInstallMessageHandler(s_previousHandler); }

    void testScriptThrows_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("script");
        // Only four stops are known: any other stop code has no row in the script's table.
        QTest::newRow("blablacar-bus unknown stop code")
            << QStringLiteral("BBC4711|1|N101|ABD|XYZ|x|x|x|12|x|39.99|x|x|x|MUELLER|HANS|1990-01-01")
            << QStringLiteral("blablacar-bus.js");
        QTest::newRow("finnlines layout without route")
            << QStringLiteral("F123456789") << QStringLiteral("finnlines.js");
    }
    // The script fails on the layout: a script error, and nothing but what the processors give alone.
    void testScriptThrows()
    {
        QFETCH(QString, code);
        QFETCH(QString, script);
        TicketPdfPage page;
        page.image(430, 40, 120, 120, renderBarcode(code, BarcodeSymbology::QRCode, 4));
        page.text(50, 200, QStringLiteral("12.06.2026 08:00")).text(50, 220, QStringLiteral("12.06.2026 19:30"));

        ExtractorEngine engine;
        engine.setContextDate(QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC));
        engine.setData(ticketPdf({ page }));
        // The list is shared by all rows, so an error left from an earlier row must not count
        // here.
        s_messages.clear();
        const auto result = engine.extract();
        QCOMPARE(result, QJsonArray());
        const bool thrown = std::any_of(s_messages.begin(), s_messages.end(),
            [&script](const QString &m) { return m.startsWith(QLatin1String("JS ERROR")) && m.contains(script); });
        QVERIFY2(thrown, qPrintable(s_messages.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(PdfLayoutEdgeTest)
#include "pdflayoutedgetest.moc"
