/*
 * Checks the processor that passes a document to a separate extractor program and takes over the
 * JSON the program prints. Several tests put a shell script in the program's place, which notes
 * its arguments and input in files beside itself and then answers, fails or hangs. run() takes a
 * document through the processor's calls in order and returns the result. The last tests go
 * through the engine, which picks this processor when separate processing is on, and compare the
 * real program's answer with extraction in process.
 */
#include "processors/externalprocessor.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "engine/extractorrepository.h"
#include "engine/extractorresult.h"
#include "support/pdffixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace Orvane;

// Used as the output of the fake tool and, in testRealTool(), as the payload of a QR code. It must
// not contain a single quote, because testProtocol() puts it between single quotes in a shell
// command.
static const char jsonLd[]
    = "[{\"@context\":\"http://schema.org\",\"@type\":\"EventReservation\",\"reservationNumber\":\"R1\"}]";

class ExternalProcessorTest : public QObject
{
    Q_OBJECT
private:
    // Shared by all tests, so each script needs a name of its own. The directory is removed
    // together with the test object.
    QTemporaryDir m_dir;

    // A fake extractor executable: records its arguments and standard input, then runs @p tail.
    QString fakeTool(const QString &name, const QByteArray &tail)
    {
        const auto path = m_dir.filePath(name);
        QFile f(path);
        f.open(QFile::WriteOnly);
        // $0 is the script's own path, so the recordings end up next to it. cat reads until
        // standard input is closed, and the tail comes last because it may exit or replace the
        // shell.
        f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\ncat > \"$0.stdin\"\n" + tail + "\n");
        f.close();
        // The file is closed before it is made executable, since Linux refuses to run a file that
        // is still open for writing.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    static QStringList recordedArgs(const QString &tool)
    {
        QFile f(tool + QLatin1String(".args"));
        f.open(QFile::ReadOnly);
        auto lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        // The last argument also ends in a line feed, so split() leaves one empty item that is not
        // an argument. Empty arguments further up are kept.
        lines.removeLast();
        return lines;
    }

    static QJsonArray run(const ExternalProcessor &p, const QByteArray &data, const QDateTime &contextDate = {})
    {
        ExtractorEngine engine;
        auto node = p.nodeFromData(data);
        node.setProcessor(&p);
        // Has to be set before beforeExtraction(), which starts the program and passes this date
        // on its command line.
        node.setContextDateTime(contextDate);
        p.beforeExtraction(node, &engine);
        return node.result().jsonLdResult();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void testProtocol()
    {
        const auto tool = fakeTool(QStringLiteral("array"), QByteArray("echo '") + jsonLd + "'");
        ExternalProcessor p(tool);
        QCOMPARE(run(p, "%PDF-1.4 bytes"), QJsonDocument::fromJson(jsonLd).array());
        auto args = recordedArgs(tool);
        // Without a context date the option is still passed, with an empty value.
        QCOMPARE(args.mid(0, 2), (QStringList { QStringLiteral("--context-date"), QString() }));
        QCOMPARE(args.at(2), QStringLiteral("--extractors"));
        QCOMPARE(args.at(4), QStringLiteral("--no-validation"));
        QCOMPARE(args.size(), 5);
        QFile in(tool + QLatin1String(".stdin"));
        in.open(QFile::ReadOnly);
        QCOMPARE(in.readAll(), QByteArray("%PDF-1.4 bytes"));

        ExtractorRepository repository;
        // Search paths set on this object also reach the engine that run() creates, so they are
        // shared state and must be put back afterwards.
        const auto oldPaths = repository.additionalSearchPaths();
        repository.setAdditionalSearchPaths({ QStringLiteral("/nonexistent/one"), QStringLiteral("/nonexistent/two") });
        run(p, "%PDF-1.4", QDateTime({ 2026, 7, 1 }, { 12, 0 }, Qt::UTC));
        repository.setAdditionalSearchPaths(oldPaths);
        args = recordedArgs(tool);
        QCOMPARE(args.at(1), QStringLiteral("2026-07-01T12:00:00Z"));
        // After the five fixed arguments the option is repeated for each path, in the order of the
        // list.
        QCOMPARE(args.mid(5),
            (QStringList { QStringLiteral("--additional-search-path"), QStringLiteral("/nonexistent/one"),
                QStringLiteral("--additional-search-path"), QStringLiteral("/nonexistent/two") }));
    }

    void testBadOutput_data()
    {
        QTest::addColumn<QByteArray>("tail");
        // Valid JSON, but an object where an array is expected, so it yields nothing.
        QTest::newRow("object") << QByteArray("echo '{\"@type\":\"Event\"}'");
        QTest::newRow("failure, no output") << QByteArray("exit 3");
        QTest::newRow("garbage") << QByteArray("echo '[{'; exit 1");
    }
    void testBadOutput()
    {
        QFETCH(QByteArray, tail);
        // The row name becomes the script name, which gives each row a script of its own.
        ExternalProcessor p(
            fakeTool(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')), tail));
        QVERIFY(run(p, "%PDF-1.4").isEmpty());
    }

    void testNotStarting()
    {
        ExternalProcessor p(m_dir.filePath(QStringLiteral("does-not-exist")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not start external extractor")));
        QVERIFY(run(p, "%PDF-1.4").isEmpty());
    }

    void testNeverExits()
    {
        // exec makes sleep take the place of the shell, so stopping the process leaves no child
        // behind.
        ExternalProcessor p(fakeTool(QStringLiteral("hang"), "exec sleep 600"));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("external extractor did not exit cleanly")));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(run(p, "%PDF-1.4").isEmpty());
        // The program gets at least 15 seconds before it is given up. The upper bound leaves 5
        // more for ending it.
        QVERIFY(timer.elapsed() >= 15000);
        QVERIFY(timer.elapsed() < 20000);
    }

    void testFactory()
    {
        ExtractorEngine engine;
        engine.setUseSeparateProcess(true);
        // the file name decides, even against the MIME type given
        engine.setData("not really a PDF", u"ticket.PDF", u"text/plain");
        auto root = engine.rootDocumentNode();
        QCOMPARE(root.mimeType(), QStringLiteral("application/pdf"));
        QVERIFY(dynamic_cast<const ExternalProcessor *>(root.processor()));
        // switching off must leave the processor of existing nodes alive
        engine.setUseSeparateProcess(false);
        QVERIFY(root.processor()->acceptsData("%PDF-1.4", {}));
        QVERIFY(engine.rootDocumentNode().processor() == root.processor());
        engine.clear();
        // The same input now follows the MIME type given, since the rule about file names came
        // with the external processor.
        engine.setData("not really a PDF", u"ticket.PDF", u"text/plain");
        QCOMPARE(engine.rootDocumentNode().mimeType(), QStringLiteral("text/plain"));
    }

    void testRealTool()
    {
        const auto qr
            = Test::renderBarcode(QByteArray(jsonLd), Test::BarcodeSymbology::QRCode, Test::BarcodeEncoding::Binary, 6);
        const auto pdf = Test::writeQtPdf(1, [&](QPainter &painter, int) {
            painter.drawText(50, 50, QStringLiteral("Your tickets"));
            painter.drawImage(QRectF(50, 100, qr.width() / 2.0, qr.height() / 2.0), qr);
        });

        ExtractorEngine engine;
        engine.setData(pdf, u"tickets.pdf");
        // Serves as the reference for both runs of the real program below.
        const auto inProcess = engine.extract();
        QCOMPARE(inProcess.size(), 1);
        QCOMPARE(inProcess.at(0).toObject().value(QLatin1String("reservationNumber")).toString(), QStringLiteral("R1"));

        ExternalProcessor p(QStringLiteral(ORVANE_EXTRACTOR_TOOL));
        QCOMPARE(run(p, pdf), inProcess);

        // the default processor finds the tool beside the library: the build tree is laid out as an installed one
        ExtractorEngine separate;
        // Must come before setData(), because the processor is chosen when the document node is
        // created.
        separate.setUseSeparateProcess(true);
        separate.setData(pdf, u"tickets.pdf");
        QVERIFY(dynamic_cast<const ExternalProcessor *>(separate.rootDocumentNode().processor()));
        QCOMPARE(separate.extract(), inProcess);
    }
};

// Drawing text into the PDF needs fonts, and so a GUI application.
QTEST_MAIN(ExternalProcessorTest)
#include "externalprocessortest.moc"
