#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The committed airport, airport-name and locale tables are what the generator makes of the
// shared data sets.
class AirportGeneratorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testReproducible()
    {
        const QString source = qEnvironmentVariable("ORVANE_SOURCE_DIR");
        const QString data = source + QStringLiteral("/../shared/data/knowledgedb");
        if (!QFileInfo::exists(data + QStringLiteral("/tz-lookup/tz.js"))) {
            QSKIP("the shared data sets are not available");
        }
        if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()) {
            QSKIP("Node.js is not available to sample the zone boundaries");
        }

        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral("/bin/sh"),
            { source + QStringLiteral("/tools/knowledgedb/generate-atlas.sh"), QStringLiteral(ORVANE_ATLASGEN), data,
                out.path() });
        QVERIFY(p.waitForFinished(240000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);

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

QTEST_GUILESS_MAIN(AirportGeneratorTest)
#include "airportgeneratortest.moc"
