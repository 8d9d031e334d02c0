/*
 * Installs the build tree into a temporary prefix and then judges the result through child
 * processes, by their exit codes and output. initTestCase() has to come first: it fills m_prefix
 * and writes main.cpp from the README, and the tests build on both. Every program is started
 * through run(), so the environment is cleaned in one place. buildWithCMake() creates one CMake
 * project on first use and later calls only build another target in it. The source tree is found
 * through the environment variable ORVANE_SOURCE_DIR, while the build tree and the build tools
 * come from macros set at compile time.
 */
#include "support/barcoderenderer.h"
#include "support/pdffixtures.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// What an application sees after `cmake --install`: the tool runs from the prefix, the README's program builds
// with the CMake package and with pkg-config, and the library runs its separate process from the prefix.
class InstallTest : public QObject
{
    Q_OBJECT
private:
    // Holds the prefix, the sources and the builds; QTemporaryDir deletes them all when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    // Empty until initTestCase() sets it; lies inside m_dir and so goes away with it.
    QString m_prefix;

    struct Run
    {
        // -1 when the program crashed or was killed after the timeout, so a comparison with 0 also
        // catches those cases.
        int exitCode;
        QByteArray out;
        QByteArray err;
    };
    // Without the build tree's library path: what is found, the installed tree must provide.
    static Run run(const QString &program, const QStringList &args, const QString &workingDirectory = {},
        const QStringList &environment = {})
    {
        QProcess proc;
        auto env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LD_LIBRARY_PATH"));
        // Entries have the form NAME=value and are split at the first '=', so a value may itself
        // contain '='. They are applied after the removal above and replace an inherited variable
        // of the same name.
        for (const auto &entry : environment) {
            const auto pos = entry.indexOf(QLatin1Char('='));
            env.insert(entry.left(pos), entry.mid(pos + 1));
        }
        proc.setProcessEnvironment(env);
        proc.setWorkingDirectory(workingDirectory);
        proc.start(program, args);
        // The child sees end of file on its standard input, so a tool that reads it cannot block
        // until the timeout.
        proc.closeWriteChannel();
        // Builds are slow, hence four minutes. After kill() the second wait lets the process end,
        // so that the exit status and the remaining output can be read below.
        if (!proc.waitForFinished(240000)) {
            proc.kill();
            proc.waitForFinished();
        }
        return { proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1, proc.readAllStandardOutput(),
            proc.readAllStandardError() };
    }
    static QString fixture(const char *name)
    {
        return qEnvironmentVariable("ORVANE_SOURCE_DIR") + QLatin1String("/tests/tools/extractor/")
            + QLatin1String(name);
    }
    // Gives the number only if the output is a JSON array with exactly one element. Broken JSON
    // parses to a null document whose array is empty, so it yields an empty string just as zero or
    // two results do, and the caller's comparison fails.
    static QString reservationNumber(const QByteArray &out)
    {
        const auto result = QJsonDocument::fromJson(out).array();
        return result.size() == 1 ? result.at(0).toObject().value(QLatin1String("reservationNumber")).toString()
                                  : QString();
    }
    // The fenced block of @p language in the README's minimal-program section.
    static QByteArray readmeBlock(const QString &language)
    {
        QFile f(qEnvironmentVariable("ORVANE_SOURCE_DIR") + QLatin1String("/README.md"));
        if (!f.open(QFile::ReadOnly)) {
            return {};
        }
        const auto readme = QString::fromUtf8(f.readAll());
        const auto section = readme.indexOf(QLatin1String("### A minimal program"));
        // The lazy group ends at the first closing fence, and the dot has to match newlines for
        // the block to span several lines.
        const QRegularExpression block(
            QStringLiteral("```%1\\n(.*?)```").arg(language), QRegularExpression::DotMatchesEverythingOption);
        // The search starts at the section heading, so that earlier blocks of the same language
        // are passed over. Without the heading it starts at the end of the text, where nothing can
        // match, and the result is empty.
        const auto match = block.match(readme, section < 0 ? readme.size() : section);
        return match.hasMatch() ? match.captured(1).toUtf8() : QByteArray();
    }
    // Creates or overwrites a file in m_dir and returns its full path, or an empty string if
    // opening fails or fewer bytes are written than given. Empty content counts as written.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QFile::WriteOnly) || f.write(content) != content.size()) {
            return {};
        }
        return f.fileName();
    }

private Q_SLOTS:
    // Qt Test runs this before the other test functions and skips them if it fails, so they can
    // rely on the prefix and on main.cpp.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_prefix = m_dir.filePath(QStringLiteral("prefix"));
        const auto r = run(QStringLiteral(ORVANE_CMAKE_COMMAND),
            { QStringLiteral("--install"), QStringLiteral(ORVANE_BUILD_DIR), QStringLiteral("--prefix"), m_prefix });
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY(!writeFile(QStringLiteral("main.cpp"), readmeBlock(QStringLiteral("cpp"))).isEmpty());
    }

    // The tool in the prefix's bin/ finds the library of the prefix.
    void testInstalledTool()
    {
        const auto tool = m_prefix + QLatin1String("/bin/orvane-extractor");
        const auto libraries = run(QStringLiteral("ldd"), { tool });
        QCOMPARE(libraries.exitCode, 0);
        // The loader joins the path from the tool's own directory and ldd prints it unresolved, so
        // "/bin/../lib/" must appear literally. canonicalPath() resolves symbolic links in the
        // temporary directory's path, which would otherwise make the texts differ.
        QVERIFY2(libraries.out.contains(QDir(m_prefix).canonicalPath().toUtf8() + "/bin/../lib/libOrvane.so"),
            libraries.out.constData());
        const auto r = run(tool, { fixture("example.eml") });
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(reservationNumber(r.out), QStringLiteral("XKCD42"));
    }

    // The README's program, built against the prefix and run on a booking mail.
    void testExample_data()
    {
        QTest::addColumn<bool>("pkgConfig");
        QTest::newRow("CMake package") << false;
        QTest::newRow("pkg-config") << true;
    }
    void testExample()
    {
        QFETCH(bool, pkgConfig);
        QString program;
        if (pkgConfig) {
            const QStringList env { QLatin1String("PKG_CONFIG_PATH=") + m_prefix + QLatin1String("/lib/pkgconfig") };
            const auto flags = run(QStringLiteral(ORVANE_PKG_CONFIG),
                { QStringLiteral("--cflags"), QStringLiteral("--libs"), QStringLiteral("orvane") }, {}, env);
            QVERIFY2(flags.exitCode == 0, flags.err.constData());
            QVERIFY(flags.out.contains("-fPIC"));
            program = m_dir.filePath(QStringLiteral("example-pkgconfig"));
            QStringList args { QStringLiteral("-std=c++17"), m_dir.filePath(QStringLiteral("main.cpp")),
                QStringLiteral("-o"), program };
            // No shell is involved, so the flags must be split into separate arguments here;
            // trimming drops the final newline, which would leave an empty argument. They follow
            // main.cpp because linkers resolve libraries from left to right.
            args += QString::fromUtf8(flags.out.trimmed()).split(QRegularExpression(QStringLiteral("\\s+")));
            // The flags let the linker find the library, but the finished program needs its own
            // search path, since run() removes LD_LIBRARY_PATH.
            args.push_back(QLatin1String("-Wl,-rpath,") + m_prefix + QLatin1String("/lib"));
            const auto build = run(QStringLiteral(ORVANE_CXX_COMPILER), args);
            QVERIFY2(build.exitCode == 0, build.err.constData());
        } else {
            program = buildWithCMake(QStringLiteral("myapp"));
            QVERIFY(!program.isEmpty());
        }
        const auto r = run(program, { fixture("example.eml") });
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(reservationNumber(r.out), QStringLiteral("XKCD42"));
    }

    // PDF analysis in the separate process: the library finds the executable beside itself in the prefix.
    void testSeparateProcess()
    {
        // The barcode holds a complete reservation as JSON, so R1 can reach the output only by way
        // of the image in the PDF; the text drawn beside it does not contain it.
        const auto qr = Orvane::Test::renderBarcode(QByteArray("[{\"@context\":\"http://schema.org\",\"@type\":"
                                                               "\"EventReservation\",\"reservationNumber\":\"R1\"}]"),
            Orvane::Test::BarcodeSymbology::QRCode, Orvane::Test::BarcodeEncoding::Binary, 6);
        const auto pdf
            = writeFile(QStringLiteral("tickets.pdf"), Orvane::Test::writeQtPdf(1, [&](QPainter &painter, int) {
                  painter.drawText(50, 50, QStringLiteral("Your tickets"));
                  // Half the pixel size in both directions keeps the code square: an image 200
                  // pixels wide covers 100 units.
                  painter.drawImage(QRectF(50, 100, qr.width() / 2.0, qr.height() / 2.0), qr);
              }));
        QVERIFY(!pdf.isEmpty());
        const auto program = buildWithCMake(QStringLiteral("separate"));
        QVERIFY(!program.isEmpty());
        const auto r = run(program, { pdf });
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // separate.cpp returns 0 even when nothing was extracted, so the exit code alone proves
        // little. Looking for this message first names the cause before the result is compared.
        QVERIFY2(!r.err.contains("Cannot find external extractor"), r.err.constData());
        QCOMPARE(reservationNumber(r.out), QStringLiteral("R1"));
    }

private:
    // The README's CMake project, with one more program that hands PDF analysis to the separate process.
    QString buildWithCMake(const QString &target)
    {
        const auto source = m_dir.filePath(QStringLiteral("cmake-project"));
        const auto binary = m_dir.filePath(QStringLiteral("cmake-build"));
        // The build directory exists once CMake has been configured, so a second call, for another
        // target, goes straight to the build. The set-up could not simply be repeated, as
        // QFile::copy() refuses to overwrite.
        if (!QFile::exists(binary)) {
            QDir().mkpath(source);
            if (!QFile::copy(m_dir.filePath(QStringLiteral("main.cpp")), source + QLatin1String("/main.cpp"))
                || !QFile::copy(
                    qEnvironmentVariable("ORVANE_SOURCE_DIR") + QLatin1String("/tests/install/separate.cpp"),
                    source + QLatin1String("/separate.cpp"))) {
                return {};
            }
            QFile lists(source + QLatin1String("/CMakeLists.txt"));
            if (!lists.open(QFile::WriteOnly)) {
                return {};
            }
            // The captured README block ends with the newline before its closing fence, so the
            // added commands start on a line of their own.
            lists.write(readmeBlock(QStringLiteral("cmake"))
                + "add_executable(separate separate.cpp)\ntarget_link_libraries(separate PRIVATE Orvane::Orvane)\n");
            // Writes are buffered; closing puts the whole file on disk before CMake reads it.
            lists.close();
            const auto configure = run(QStringLiteral(ORVANE_CMAKE_COMMAND),
                { QStringLiteral("-S"), source, QStringLiteral("-B"), binary, QStringLiteral("-G"),
                    QStringLiteral(ORVANE_CMAKE_GENERATOR),
                    QLatin1String("-DCMAKE_MAKE_PROGRAM=") + QLatin1String(ORVANE_MAKE_PROGRAM),
                    QLatin1String("-DCMAKE_CXX_COMPILER=") + QLatin1String(ORVANE_CXX_COMPILER),
                    QLatin1String("-DCMAKE_PREFIX_PATH=") + m_prefix });
            if (configure.exitCode != 0) {
                qWarning() << configure.out << configure.err;
                return {};
            }
        }
        const auto build = run(QStringLiteral(ORVANE_CMAKE_COMMAND),
            { QStringLiteral("--build"), binary, QStringLiteral("--target"), target });
        if (build.exitCode != 0) {
            qWarning() << build.out << build.err;
            return {};
        }
        // Holds for generators that place programs directly in the build directory. CMake links
        // build-tree programs with a run path to their libraries, so none has to be passed here.
        return binary + QLatin1Char('/') + target;
    }
};

// With Qt GUI in use this macro creates a GUI application object, which drawing text with QPainter
// needs.
QTEST_MAIN(InstallTest)
#include "installtest.moc"
