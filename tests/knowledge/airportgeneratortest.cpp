/*
 * Runs the generator script into a temporary directory and compares three of the source files it
 * writes, byte for byte, with those in the source tree. main() looks for the data sets and Node.js
 * before Qt Test starts, because the skip is reported through the exit code of the process.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

static QString dataDir()
{
    return qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/../shared/data/knowledgedb");
}

// The committed airport, airport-name and locale tables are what the generator makes of the
// shared data sets.
class AirportGeneratorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testReproducible()
    {
        const QString source = qEnvironmentVariable("ORVANE_SOURCE_DIR");
        const QString data = dataDir();

        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess p;
        // The generator's error messages go straight to the test's own error output, so a failure
        // can be read in the log.
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral("/bin/sh"),
            { source + QStringLiteral("/tools/knowledgedb/generate-atlas.sh"), QStringLiteral(ORVANE_ATLASGEN), data,
                out.path() });
        // False after four minutes or if the shell cannot be started; the exit status and code
        // mean something only once this has passed.
        QVERIFY(p.waitForFinished(240000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);

        // The generator mirrors the layout of the source tree, so one relative path serves for
        // both files.
        for (const char *file : { "src/knowledge/airportdb_data.cpp", "src/knowledge/airportnames_data.cpp",
                 "src/platform/zuatlas/zuatlas_data.cpp" }) {
            QFile generated(out.filePath(QLatin1String(file)));
            QFile committed(source + QLatin1Char('/') + QLatin1String(file));
            QVERIFY2(generated.open(QFile::ReadOnly), file);
            QVERIFY2(committed.open(QFile::ReadOnly), file);
            QVERIFY2(generated.readAll() == committed.readAll(), file);
        }
    }
};

// Without the data sets or Node.js there is nothing to compare: report the whole test as skipped (77)
// to CTest rather than as a pass.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // One file stands for the presence of the whole data directory.
    if (!QFileInfo::exists(dataDir() + QStringLiteral("/tz-lookup/tz.js"))) {
        qInfo("skipped: the shared data sets are not at %s", qPrintable(QDir::cleanPath(dataDir())));
        return 77;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()) {
        qInfo("skipped: Node.js is not available to sample the zone boundaries");
        return 77;
    }
    AirportGeneratorTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "airportgeneratortest.moc"
