/*
 * Runs the extractor program as a child process and checks what a user of the command line sees:
 * standard output, standard error and the exit code. The tests pass files or standard input, then
 * read the output back, either as JSON or, for the calendar format, as events parsed by the
 * calendar library. Further tests compare separate runs with each other, for stable event uids and
 * for run time that grows in step with the input. Fixtures are located through the environment
 * variable ORVANE_SOURCE_DIR, which must point at the source tree.
 */
#include "support/iatabcbpbuilder.h"
#include "support/pkpassbuilder.h"
#include "support/rawpdfwriter.h"

#include "calendar/calendarhandler.h"
#include "datamodel/jsonlddocument.h"
#include "datamodel/reservation.h"
#include "platform/zuagenda/calendar.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

// A walk over all events made so far takes about a hundred times as long for ten times the events.
// The sanitizers' allocator grows dearer with the memory in use, which adds to the linear part.
#if defined(__SANITIZE_ADDRESS__)
constexpr double maximumScaling = 20;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Compilers with __has_feature, such as Clang, report the sanitizer this way, while others define
// __SANITIZE_ADDRESS__. The two conditions are nested because a compiler that lacks __has_feature
// could not parse its use within one combined condition.
constexpr double maximumScaling = 20;
#else
constexpr double maximumScaling = 15;
#endif
#else
// Ten times the input should take about ten times as long, so 15 leaves half as much again for
// noise and still lies far below the factor of a quadratic search.
constexpr double maximumScaling = 15;
#endif

class ExtractorToolTest : public QObject
{
    Q_OBJECT
private:
    // What is left of a finished process. An exit code of -1 stands for a crash, which keeps it
    // apart from the 0, 1 and 2 the program itself returns.
    struct Run
    {
        int exitCode;
        QByteArray out;
        QByteArray err;
    };
    // Starts the program, hands it the input and collects both output streams once it has ended.
    // Arguments go to the process as a list, with no shell between, so an empty string arrives as
    // an empty argument; several tests depend on that to pass an empty option value. The write
    // channel has to be closed, or a program reading standard input would wait for more until the
    // timeout.
    static Run run(const QStringList &args, const QByteArray &input = {}, int timeoutMs = 30000)
    {
        QProcess proc;
        proc.start(QStringLiteral(ORVANE_EXTRACTOR_BINARY), args);
        proc.write(input);
        proc.closeWriteChannel();
        proc.waitForFinished(timeoutMs);
        return { proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1, proc.readAllStandardOutput(),
            proc.readAllStandardError() };
    }
    // Gives the day of the flight if the output holds exactly one result. Otherwise, and also when
    // a key on the way is absent, the string is empty, because a lookup in an empty JSON object
    // yields an empty value again. Tests that compare two such days must rule out the empty case
    // first.
    static QString departureDay(const QByteArray &out)
    {
        const auto result = QJsonDocument::fromJson(out).array();
        return result.size() == 1 ? result.at(0)
                                        .toObject()
                                        .value(QLatin1String("reservationFor"))
                                        .toObject()
                                        .value(QLatin1String("departureDay"))
                                        .toString()
                                  : QString();
    }
    static QString calendarFixture(const char *name)
    {
        return qEnvironmentVariable("ORVANE_SOURCE_DIR") + QLatin1String("/tests/tools/extractor/calendar/")
            + QLatin1String(name);
    }
    // Reads the program's calendar output back with the calendar library. Unparsable text gives an
    // empty list, so the callers' checks on the number of events also catch broken output.
    static QVector<ZuAgenda::Event::Ptr> eventsOf(const QByteArray &ical)
    {
        ZuAgenda::Calendar::Ptr calendar(new ZuAgenda::MemoryCalendar(QTimeZone::systemTimeZone()));
        if (!ZuAgenda::ICalFormat().fromRawString(calendar, ical)) {
            return {};
        }
        return calendar->events();
    }
    static QStringList uidsOf(const QByteArray &ical)
    {
        QStringList uids;
        for (const auto &ev : eventsOf(ical)) {
            uids.push_back(ev->uid());
        }
        return uids;
    }
    // One flight reservation as JSON-LD, a line of a data table.
    static QByteArray flightJson(const char *number, const char *flight, const char *day, const char *status = "")
    {
        // The four values are filled in by a single call of arg(), so a percent sign within one of
        // them is not taken for another placeholder. The day is used twice, for departure and
        // arrival, which puts the flight on one date from 08:30 to 09:40. Without a status the
        // property is present but empty.
        return QStringLiteral(R"([{ "@type": "FlightReservation", "reservationNumber": "%1", "reservationStatus": "%4",
            "reservationFor": { "@type": "Flight", "flightNumber": "%2",
                "airline": { "@type": "Airline", "iataCode": "LH" },
                "departureAirport": { "@type": "Airport", "iataCode": "TXL" },
                "arrivalAirport": { "@type": "Airport", "iataCode": "MUC" },
                "departureTime": "%3T08:30:00+01:00", "arrivalTime": "%3T09:40:00+01:00" } }])")
            .arg(QLatin1String(number), QLatin1String(flight), QLatin1String(day), QLatin1String(status))
            .toUtf8();
    }

    static QString example()
    {
        return qEnvironmentVariable("ORVANE_SOURCE_DIR") + QLatin1String("/tests/tools/extractor/example.jsonld");
    }

private Q_SLOTS:
    // --raw, and the arguments of the library's separate-process mode, give the engine's output as it is.
    void testRaw_data()
    {
        QTest::addColumn<QStringList>("args");
        // without a context date nothing stamps a modifiedTime on the objects
        QTest::newRow("raw") << QStringList { QStringLiteral("--raw"), QStringLiteral("--context-date="),
            QStringLiteral("--") };
        // The empty strings are real arguments here: they are the values of --context-date and
        // --extractors. Leaving them out would make each option swallow the argument behind it.
        // The path of the input is appended by the test function.
        QTest::newRow("separate-process protocol") << QStringList { QStringLiteral("--context-date"), QString(),
            QStringLiteral("--extractors"), QString(), QStringLiteral("--no-validation") };
    }
    void testRaw()
    {
        QFETCH(QStringList, args);
        const auto r = run(args << example());
        QCOMPARE(r.exitCode, 0);
        QFile f(example());
        QVERIFY(f.open(QFile::ReadOnly));
        // Parsed documents are compared instead of text, so the order of keys and the white space
        // do not matter, but a property added or lost does.
        QCOMPARE(QJsonDocument::fromJson(r.out), QJsonDocument::fromJson(f.readAll()));
    }

    // By default the result is post-processed (the airport completed from the knowledge database)
    // and what the validator rejects (an event without a start) is dropped.
    void testPostprocessed()
    {
        const auto r = run({ example() });
        QCOMPARE(r.exitCode, 0);
        const auto result = QJsonDocument::fromJson(r.out).array();
        // The same fixture gives two results with --raw, as testContextDateAndStdin expects; the
        // one gone here is the event that the validator rejects.
        QCOMPARE(result.size(), 1);
        const auto airport = result.at(0)
                                 .toObject()
                                 .value(QLatin1String("reservationFor"))
                                 .toObject()
                                 .value(QLatin1String("departureAirport"))
                                 .toObject();
        QCOMPARE(airport.value(QLatin1String("iataCode")).toString(), QLatin1String("TXL"));
        QCOMPARE(airport.value(QLatin1String("address")).toObject().value(QLatin1String("addressCountry")).toString(),
            QLatin1String("DE"));
        QVERIFY(airport.value(QLatin1String("geo")).toObject().contains(QLatin1String("latitude")));
    }

    // Several files of one booking come out as one array, merged and in order; an unreadable one is
    // named and fails the run without stopping the others.
    void testSeveralFiles()
    {
        const auto dir = qEnvironmentVariable("ORVANE_SOURCE_DIR") + QLatin1String("/tests/tools/extractor/");
        // The later booking is passed first and the mail twice. Two results with XKCD42 in front
        // therefore show both effects: the duplicates were merged, and the output follows the
        // order of the bookings instead of the order of the arguments.
        const auto r = run({ dir + QLatin1String("later.jsonld"), dir + QLatin1String("example.eml"),
            dir + QLatin1String("example.eml") });
        QCOMPARE(r.exitCode, 0);
        const auto result = QJsonDocument::fromJson(r.out).array();
        QCOMPARE(result.size(), 2);
        QCOMPARE(result.at(0).toObject().value(QLatin1String("reservationNumber")).toString(), QLatin1String("XKCD42"));
        QCOMPARE(result.at(1).toObject().value(QLatin1String("reservationNumber")).toString(), QLatin1String("LATER1"));

        const auto failed = run({ dir + QLatin1String("later.jsonld"), QStringLiteral("/nonexistent/file.pdf"),
            dir + QLatin1String("example.eml") });
        // The unreadable path stands between two good ones, so an early stop would lose the mail.
        // The exit code still reports the failure, while standard output must equal that of the
        // run without the bad path.
        QCOMPARE(failed.exitCode, 1);
        QVERIFY(failed.err.contains("/nonexistent/file.pdf"));
        QCOMPARE(QJsonDocument::fromJson(failed.out).array(), result);
    }

    // An e-mail whose HTML part carries the reservation: the message's Date becomes its modifiedTime.
    void testMail()
    {
        const auto r
            = run({ qEnvironmentVariable("ORVANE_SOURCE_DIR") + QLatin1String("/tests/tools/extractor/example.eml") });
        QCOMPARE(r.exitCode, 0);
        const auto result = QJsonDocument::fromJson(r.out).array();
        QCOMPARE(result.size(), 1);
        const auto res = result.at(0).toObject();
        QCOMPARE(res.value(QLatin1String("@type")).toString(), QLatin1String("FlightReservation"));
        QCOMPARE(res.value(QLatin1String("reservationNumber")).toString(), QLatin1String("XKCD42"));
        QCOMPARE(res.value(QLatin1String("modifiedTime")).toString(), QLatin1String("2024-03-05T14:30:00+01:00"));
    }

    // A wallet pass file: the reservation built from its barcode and fields, stamped with the pass identity
    // (the engine's own output, before post-processing and validation).
    void testPkPass()
    {
        using namespace Orvane;
        // The two sources of the reservation are kept apart so that the checks can tell them from
        // each other: the gate A7 is given as a pass field, while flight number and airports come
        // from the boarding pass text in the Aztec code.
        auto json = Test::pkPassJson(QStringLiteral("boardingPass"),
            QJsonObject { { QStringLiteral("transitType"), QStringLiteral("PKTransitTypeAir") },
                { QStringLiteral("auxiliaryFields"),
                    QJsonArray {
                        Test::pkPassField(QStringLiteral("gate"), QStringLiteral("Gate"), QStringLiteral("A7")) } } });
        json.insert(QStringLiteral("barcodes"),
            QJsonArray { Test::pkPassBarcode(QStringLiteral("Aztec"), Test::buildIataBcbp(Test::BcbpPass())) });
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("boarding.pkpass")));
        QVERIFY(f.open(QFile::WriteOnly));
        f.write(Test::buildPkPass(json));
        // Closing writes out what QFile still buffers. The child process opens the file by its
        // name and would otherwise find it incomplete.
        f.close();

        const auto r = run({ QStringLiteral("--raw"), f.fileName() });
        QCOMPARE(r.exitCode, 0);
        const auto result = QJsonDocument::fromJson(r.out).array();
        QCOMPARE(result.size(), 1);
        const auto res = result.at(0).toObject();
        QCOMPARE(res.value(QLatin1String("@type")).toString(), QLatin1String("FlightReservation"));
        QCOMPARE(res.value(QLatin1String("pkpassSerialNumber")).toString(), QLatin1String("SN-0001"));
        const auto flight = res.value(QLatin1String("reservationFor")).toObject();
        QCOMPARE(flight.value(QLatin1String("flightNumber")).toString(), QLatin1String("123"));
        QCOMPARE(flight.value(QLatin1String("departureGate")).toString(), QLatin1String("A7"));
        QCOMPARE(flight.value(QLatin1String("departureAirport")).toObject().value(QLatin1String("iataCode")).toString(),
            QLatin1String("TXL"));
    }

    void testContextDateAndStdin()
    {
        QFile f(example());
        QVERIFY(f.open(QFile::ReadOnly));
        // No file is named, so the program reads standard input. The given date must appear on
        // both results, including the event that would be dropped without --raw.
        const auto r
            = run({ QStringLiteral("--raw"), QStringLiteral("--context-date"), QStringLiteral("2026-02-01T12:00:00Z") },
                f.readAll());
        QCOMPARE(r.exitCode, 0);
        const auto result = QJsonDocument::fromJson(r.out).array();
        QCOMPARE(result.size(), 2);
        for (const auto &v : result) {
            QCOMPARE(
                v.toObject().value(QLatin1String("modifiedTime")).toString(), QLatin1String("2026-02-01T12:00:00Z"));
        }
    }

    void testMimeType()
    {
        // The short JSON object is accepted as such because its type is named. It needs --raw as
        // well, since an event without a start does not pass validation.
        const auto r
            = run({ QStringLiteral("--raw"), QStringLiteral("--mime-type"), QStringLiteral("application/json") },
                "{\"@type\":\"Event\"}");
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(r.out).array().size(), 1);
    }

    // A boarding pass carries only the day of the year: without a context date it has no day and the
    // validator drops it. A file is seen from its modification time, standard input from now.
    void testContextDateFallback()
    {
        using namespace Orvane;
        const auto pass = Test::buildIataBcbp(Test::BcbpPass()).toUtf8();
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("boarding-pass.txt")));
        QVERIFY(f.open(QFile::WriteOnly));
        f.write(pass);
        // The buffer must be written before the time is set. Data flushed later, for instance by
        // close(), would move the modification time to the present and take the fixed date away
        // from the test.
        QVERIFY(f.flush());
        QVERIFY(f.setFileTime(QDateTime({ 2026, 2, 20 }, { 10, 0 }, Qt::UTC), QFileDevice::FileModificationTime));
        f.close();

        const auto fromFile = run({ f.fileName() });
        QCOMPARE(fromFile.exitCode, 0);
        QCOMPARE(fromFile.err, QByteArray());
        // 10 April is day 100 of 2026, 31 + 28 + 31 + 10. The pass supplies just that day number,
        // and the year comes from the file's modification time of 20 February 2026. Standard error
        // must stay empty, so falling back to the file time is not worth a message.
        QCOMPARE(departureDay(fromFile.out), QStringLiteral("2026-04-10"));

        // For standard input the right day depends on when the test runs, so no date can be
        // written down here. A second run that is given the present time explicitly supplies the
        // value to compare with.
        const auto now = QDateTime::currentDateTimeUtc();
        const auto fromStdin = run({ QStringLiteral("-") }, pass);
        QCOMPARE(fromStdin.exitCode, 0);
        const auto expected
            = run({ QStringLiteral("--context-date"), now.toString(Qt::ISODate), QStringLiteral("-") }, pass);
        // Two runs that both found nothing would compare as equal, so the expected day is checked
        // for content first.
        QVERIFY(!departureDay(expected.out).isEmpty());
        QCOMPARE(departureDay(fromStdin.out), departureDay(expected.out));
    }

    // What the validator leaves out is said in one line; --debug adds its reasons, each distinct line once.
    void testLeftOut_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("err");
        const QByteArray leftOut("orvane-extractor: 3 of 3 results left out as incomplete (--raw shows them, "
                                 "--debug says why)\n");
        QTest::newRow("quiet") << QStringList {} << leftOut;
        QTest::newRow("verbose, no debug lines") << QStringList { QStringLiteral("--verbose") } << leftOut;
        // The reason contains the type but not the flight number, so the three rejected flights
        // give three identical lines, which are folded into one with a count. The summary line
        // follows it unchanged.
        QTest::newRow("debug")
            << QStringList { QStringLiteral("--debug") }
            << QByteArray("org.yelk.orvane.extractorValidator: Reservation element discarded due to rejected "
                          "reservationFor property: Orvane::Flight (repeated 3 times)\n")
                + leftOut;
    }
    void testLeftOut()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, err);
        // three flights known by their number only, with no day to fly on
        QByteArray input("[");
        // Each flight has an airline and a number, but neither a time nor a day, and the empty
        // context date passed below keeps the program from supplying one. Being left out is no
        // error: the exit code is 0 and the output an empty array.
        for (const auto number : { "1", "2", "3" }) {
            input += "{\"@type\": \"FlightReservation\", \"reservationFor\": {\"@type\": \"Flight\", "
                     "\"airline\": {\"@type\": \"Airline\", \"iataCode\": \"LH\"}, \"flightNumber\": \""
                + QByteArray(number) + "\"}},";
        }
        // Removes the comma behind the last object, which JSON does not allow.
        input.chop(1);
        input += "]";
        const auto r = run(args << QStringLiteral("--context-date") << QString(), input);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(r.out).array().size(), 0);
        QCOMPARE(r.err, err);
    }

    // The library's log lines only when asked for: warnings with --verbose, everything with --debug.
    void testLogLevels_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("shown");
        QTest::newRow("quiet") << QString() << false;
        QTest::newRow("verbose") << QStringLiteral("--verbose") << true;
        QTest::newRow("debug") << QStringLiteral("--debug") << true;
    }
    void testLogLevels()
    {
        QFETCH(QString, option);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        QFile broken(dir.filePath(QStringLiteral("broken.json")));
        QVERIFY(broken.open(QFile::WriteOnly));
        // A lone brace is an unterminated object, so loading the extractors from this directory
        // logs a warning. It is unrelated to the input, and the run succeeds with each option; the
        // difference lies in whether the line is shown. The exact comparison also means that no
        // other line may appear.
        broken.write("{");
        broken.close();
        QStringList args { QStringLiteral("--additional-search-path"), dir.path(), QStringLiteral("-") };
        if (!option.isEmpty()) {
            args.push_front(option);
        }
        const auto r = run(args, "nothing to see here");
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err,
            shown ? QByteArray("org.yelk.orvane: Extractor loading error: \"") + broken.fileName().toUtf8()
                    + "\" \"unterminated object\"\n"
                  : QByteArray());
    }

    // 0 on success (also when nothing was found), 1 for an input that could not be read or recognised,
    // 2 for a usage error; what went wrong on standard error, named by the program.
    void testExitCodes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");
        const QByteArray tryHelp("\nTry 'orvane-extractor --help' for more information.\n");
        // The asterisk tells the test function not to compare standard error in this case. The
        // other cases state the full text, an empty one meaning that nothing may be printed.
        QTest::newRow("success") << QStringList { example() } << QByteArray() << 0 << QByteArray("*");
        QTest::newRow("empty result") << QStringList { QStringLiteral("-") } << QByteArray("nothing to see here") << 0
                                      << QByteArray();
        QTest::newRow("unknown option") << QStringList { QStringLiteral("--frobnicate") } << QByteArray() << 2
                                        << QByteArray("orvane-extractor: Unknown option 'frobnicate'.") + tryHelp;
        QTest::newRow("option without its value")
            << QStringList { QStringLiteral("--output") } << QByteArray() << 2
            << QByteArray("orvane-extractor: Missing value after '--output'.") + tryHelp;
        QTest::newRow("bad output format")
            << QStringList { QStringLiteral("--output"), QStringLiteral("xml"), example() } << QByteArray() << 2
            << QByteArray("orvane-extractor: unknown output format: xml") + tryHelp;
        QTest::newRow("bad context date")
            << QStringList { QStringLiteral("--context-date"), QStringLiteral("yesterday") }
            << QByteArray("hello world") << 2
            << QByteArray("orvane-extractor: invalid context date: yesterday") + tryHelp;
        QTest::newRow("unknown MIME type")
            << QStringList { QStringLiteral("--mime-type"), QStringLiteral("application/x-nothing") }
            << QByteArray("hello world") << 2
            << QByteArray("orvane-extractor: unknown MIME type: application/x-nothing") + tryHelp;
        QTest::newRow("missing file") << QStringList { QStringLiteral("/nonexistent/file.pdf") } << QByteArray() << 1
                                      << QByteArray(
                                             "orvane-extractor: cannot read /nonexistent/file.pdf: No such file or "
                                             "directory\n");
        QTest::newRow("unreadable file") << QStringList { QStringLiteral("/") } << QByteArray() << 1
                                         << QByteArray("orvane-extractor: cannot read /: is a directory\n");
        QTest::newRow("unrecognised input") << QStringList {} << QByteArray("abc") << 1
                                            << QByteArray("orvane-extractor: standard input: input too small\n");
        QTest::newRow("empty input") << QStringList { QStringLiteral("-") } << QByteArray() << 1
                                     << QByteArray("orvane-extractor: standard input: empty input\n");
        // One byte more than the limit of 10,000,000, so the case fails if the comparison is off
        // by one in the lenient direction.
        QTest::newRow("too long") << QStringList {} << QByteArray(10'000'001, 'a') << 1
                                  << QByteArray(
                                         "orvane-extractor: standard input: input larger than 10,000,000 bytes\n");
    }
    void testExitCodes()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        const auto r = run(args, input);
        QCOMPARE(r.exitCode, exitCode);
        if (message != "*") {
            QCOMPARE(r.err, message);
        }
        // Output and exit code go together: a failed run prints nothing on standard output, and a
        // successful one prints something even when nothing was found, namely an empty array. A
        // script can therefore parse the output whenever the code is 0.
        QCOMPARE(r.out.isEmpty(), exitCode != 0);
    }

    // A file over the size limit is refused before it is read, by its size.
    void testTooLargeFile()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("large.pdf")));
        QVERIFY(f.open(QFile::WriteOnly));
        // Sets the length without passing 200 MB through the test. The content is irrelevant, as
        // the refusal depends on the size, and the message is the same as for oversized standard
        // input apart from the name.
        QVERIFY(f.resize(200'000'000));
        f.close();
        const auto r = run({ f.fileName() });
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(
            r.err, QByteArray("orvane-extractor: ") + f.fileName().toUtf8() + ": input larger than 10,000,000 bytes\n");
    }

    // The usage line names the program; the separate-process options are accepted but not listed.
    void testHelpAndVersion()
    {
        const auto help = run({ QStringLiteral("--help") });
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.startsWith("Usage: orvane-extractor [options] [file...]\n"));
        QVERIFY(help.out.contains("text/plain"));
        QVERIFY(help.out.contains("--context-date"));
        // These two options are accepted by testRaw in the separate-process case, so their absence
        // from the help text is intended and not a sign that they are unsupported.
        QVERIFY(!help.out.contains("--no-validation"));
        QVERIFY(!help.out.contains("--extractors"));

        const auto version = run({ QStringLiteral("--version") });
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.out.startsWith("orvane-extractor "));
    }

    // A type named for the input that it is not yields nothing: what recognition finds is kept.
    void testMimeTypeMismatch()
    {
        using namespace Orvane;
        const auto pass = Test::buildIataBcbp(Test::BcbpPass()).toUtf8();
        const auto r = run({ QStringLiteral("--raw"), QStringLiteral("-t"), QStringLiteral("text/plain") }, pass);
        QCOMPARE(r.exitCode, 0);
        const auto result = QJsonDocument::fromJson(r.out).array();
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.at(0).toObject().value(QLatin1String("@type")).toString(), QLatin1String("FlightReservation"));
    }

    // The refusal line names the limit, whether or not the library's own log line is shown.
    void testLimitNamed_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("refused as a PDF")
            << QStringList { QStringLiteral("--mime-type"), QStringLiteral("application/pdf") } << 1;
        // without the hint the page-less text of the PDF is read as text: what the limit left out is still said
        QTest::newRow("read as something else") << QStringList() << 0;
    }
    void testLimitNamed()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        Orvane::Test::RawPdfWriter pdf;
        // Eleven empty pages are one more than the limit of 10, the smallest document that is
        // refused for its length.
        for (int i = 0; i < 11; ++i) {
            pdf.addPage({});
        }
        const auto r = run(args, pdf.write());
        QCOMPARE(r.exitCode, exitCode);
        // Both cases yield no results but look different: the refused run prints nothing, while
        // the accepted one prints an empty JSON array, which Qt writes as brackets on two lines.
        QCOMPARE(r.out.trimmed().isEmpty() || r.out.trimmed() == "[\n]", true);
        // Just the last line of standard error is compared, since a log line of the library may
        // stand before it. Comparing the whole text would tie the test to the library's logging.
        QCOMPARE(r.err.trimmed().split('\n').last(),
            QByteArray("orvane-extractor: standard input: PDF of 11 pages: more than 10 pages are not read"));
    }

    // The calendar output: the travellers of one flight share its event, a flight known only by its day
    // and by airports of no known zone has no time for an event.
    void testIcal()
    {
        const QByteArray input = R"([
            { "@type": "FlightReservation", "reservationNumber": "AAA111",
              "underName": { "@type": "Person", "name": "Jane Doe" },
              "reservationFor": { "@type": "Flight", "flightNumber": "1234",
                "airline": { "@type": "Airline", "iataCode": "LH" },
                "departureAirport": { "@type": "Airport", "iataCode": "TXL" },
                "arrivalAirport": { "@type": "Airport", "iataCode": "MUC" },
                "departureTime": "2026-03-01T08:30:00+01:00", "arrivalTime": "2026-03-01T09:40:00+01:00" } },
            { "@type": "FlightReservation", "reservationNumber": "BBB222",
              "underName": { "@type": "Person", "name": "John Doe" },
              "reservationFor": { "@type": "Flight", "flightNumber": "1234",
                "airline": { "@type": "Airline", "iataCode": "LH" },
                "departureAirport": { "@type": "Airport", "iataCode": "TXL" },
                "arrivalAirport": { "@type": "Airport", "iataCode": "MUC" },
                "departureTime": "2026-03-01T08:30:00+01:00", "arrivalTime": "2026-03-01T09:40:00+01:00" } },
            { "@type": "FlightReservation", "reservationNumber": "CCC333",
              "reservationFor": { "@type": "Flight", "flightNumber": "99", "departureDay": "2026-03-02",
                "departureAirport": { "@type": "Airport", "name": "Nowhere Field" },
                "arrivalAirport": { "@type": "Airport", "name": "Elsewhere Strip" } } },
            { "@type": "TrainReservation", "reservationNumber": "TRAIN1",
              "reservationFor": { "@type": "TrainTrip", "trainNumber": "ICE 599",
                "departureStation": { "@type": "TrainStation", "name": "München Hbf" },
                "arrivalStation": { "@type": "TrainStation", "name": "Berlin Hbf" },
                "departureTime": "2026-03-04T09:00:00+01:00" } }
        ])";
        // The JSON run comes first to show that the four reservations pass validation. A smaller
        // number of events is then the work of the calendar output and not of reservations dropped
        // earlier.
        const auto json = run({}, input);
        QCOMPARE(json.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(json.out).array().size(), 4);

        const auto r = run({ QStringLiteral("--output"), QStringLiteral("ical") }, input);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith("BEGIN:VCALENDAR"));
        ZuAgenda::Calendar::Ptr calendar(new ZuAgenda::MemoryCalendar(QTimeZone::systemTimeZone()));
        QVERIFY(ZuAgenda::ICalFormat().fromRawString(calendar, r.out));
        const auto events = calendar->events();
        // Four reservations become two events: the two travellers on LH 1234 share one, the flight
        // CCC333 gets none because it has neither a time nor an airport with a known zone, and the
        // train makes the second. The train lacks an arrival time, which does not keep it from
        // having an event.
        QCOMPARE(events.size(), 2);
        QVERIFY(events.at(0)->uid().startsWith(QLatin1String("ORV-")));
        QVERIFY(events.at(0)->uid() != events.at(1)->uid());
        // The prefix "ORV-" is four characters long, so a longer uid has something behind it.
        QVERIFY(events.at(0)->uid().size() > 4 && events.at(1)->uid().size() > 4);

        QCOMPARE(events.at(0)->summary(), QStringLiteral("Flight LH 1234 from TXL to MUC"));
        QVERIFY(events.at(0)->description().contains(QLatin1String("Jane Doe")));
        QVERIFY(events.at(0)->description().contains(QLatin1String("John Doe")));
        // Reads the reservations stored inside the event. Both travellers must be there in input
        // order, or an update would lose one of them.
        const auto stored = Orvane::CalendarHandler::reservationsForEvent(events.at(0));
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(1).value<Orvane::FlightReservation>().reservationNumber(), QStringLiteral("BBB222"));
        QCOMPARE(events.at(1)->summary(), QStringLiteral("Train ICE 599 from München Hbf to Berlin Hbf"));
    }

    // The events of the trip fixture read back: times in their own zones, days as all-day events, and
    // the reservations they keep equal to what the JSON-LD output gives for them.
    void testIcalReadBack_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<bool>("allDay");
        const QTimeZone prague("Europe/Prague");
        QTest::newRow("Los Angeles flight")
            << 0 << QStringLiteral("Flight AS 1204 from LAX to SEA") << QString()
            << QDateTime({ 2026, 5, 4 }, { 20, 15 }, QTimeZone("America/Los_Angeles")) << false;
        QTest::newRow("Tokyo hotel stay") << 1 << QStringLiteral("Hotel reservation: Hotel Kinokuni")
                                          << QStringLiteral("〒160-0023, Tokyo, 2-1-1 Nishi-Shinjuku, JP")
                                          << QDateTime({ 2026, 5, 6 }, { 0, 0 }) << true;
        QTest::newRow("flight known by its day") << 2 << QStringLiteral("Flight LH 908 from FRA to LHR") << QString()
                                                 << QDateTime({ 2026, 5, 12 }, { 0, 0 }) << true;
        QTest::newRow("train, first leg without a number")
            << 3 << QStringLiteral("Train from PRAHA to BRNO") << QStringLiteral("PRAHA")
            << QDateTime({ 2026, 5, 14 }, { 8, 12 }, prague) << false;
        QTest::newRow("train, second leg")
            << 4 << QStringLiteral("Train EC 277 from BRNO to BUDAPEST") << QStringLiteral("BRNO")
            << QDateTime({ 2026, 5, 14 }, { 11, 3 }, prague) << false;
        QTest::newRow("hotel without postal code")
            << 5 << QStringLiteral("Hotel reservation: Gasthaus Limmat") << QStringLiteral("Limmatquai 4, Zürich, CH")
            << QDateTime({ 2026, 5, 20 }, { 0, 0 }) << true;
    }
    void testIcalReadBack()
    {
        QFETCH(int, index);
        QFETCH(QString, summary);
        QFETCH(QString, location);
        QFETCH(QDateTime, start);
        QFETCH(bool, allDay);
        // The test function runs once per data row, but the two process runs are needed just once.
        // Static variables keep their output from the first row for the later ones.
        static const auto json = run({ calendarFixture("trip.jsonld") });
        static const auto ical
            = run({ QStringLiteral("--output"), QStringLiteral("ical"), calendarFixture("trip.jsonld") });
        QCOMPARE(json.exitCode, 0);
        QCOMPARE(ical.exitCode, 0);
        const auto reservations = QJsonDocument::fromJson(json.out).array();
        const auto events = eventsOf(ical.out);
        QCOMPARE(events.size(), 8);
        QCOMPARE(reservations.size(), 8);

        const auto ev = events.at(index);
        QCOMPARE(ev->summary(), summary);
        // Rows that leave the location empty do not check it, so an empty string here does not
        // claim that the event has none.
        if (!location.isEmpty()) {
            QCOMPARE(ev->location(), location);
        }
        QCOMPARE(ev->allDay(), allDay);
        if (allDay) {
            // An all-day event has a date but no meaningful time or zone, so nothing beyond the
            // date is compared.
            QCOMPARE(ev->dtStart().date(), start.date());
        } else {
            QCOMPARE(ev->dtStart(), start);
            // QDateTime compares points in time, so 20:15 in Los Angeles would equal the same
            // instant expressed in UTC. The zone is compared separately to make sure the event
            // keeps the local time of the place.
            QCOMPARE(ev->dtStart().timeZone().id(), start.timeZone().id());
        }
        const auto stored = Orvane::CalendarHandler::reservationsForEvent(ev);
        // Relies on events and reservations having the same order and number, eight each, so that
        // one index addresses both. The comparison shows that storing a reservation in an event
        // and reading it back loses nothing.
        QCOMPARE(Orvane::JsonLdDocument::toJson(stored), QJsonArray { reservations.at(index) });
    }

    // A re-import updates its events: the output of two runs differs in the time stamps only, and
    // every event has a uid of its own.
    void testIcalTwoRuns()
    {
        const QStringList args { QStringLiteral("--output"), QStringLiteral("ical"), calendarFixture("trip.jsonld"),
            calendarFixture("springchange.jsonld") };
        const auto first = run(args);
        QTest::qSleep(1100); // a time stamp of another second
        const auto second = run(args);
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(second.exitCode, 0);
        const auto withoutStamps = [](const QByteArray &text) {
            auto lines = text.split('\n');
            lines.erase(std::remove_if(lines.begin(), lines.end(),
                            [](const QByteArray &line) { return line.startsWith("DTSTAMP:"); }),
                lines.end());
            return lines;
        };
        // Guards the comparison below it: if the outputs were identical, the pause had not changed
        // the time stamps, and removing those lines would prove nothing. DTSTAMP counts whole
        // seconds, hence the pause of a little more than one.
        QVERIFY(first.out != second.out);
        QCOMPARE(withoutStamps(first.out), withoutStamps(second.out));

        const auto uids = uidsOf(first.out);
        QCOMPARE(uids.size(), 13);
        // Putting the uids into a set removes repeated ones, so equal sizes mean that the 13 uids
        // differ from one another.
        QCOMPARE(QSet<QString>(uids.begin(), uids.end()).size(), uids.size());
        // The fixed 5 and the digit out of 8, 9, a and b mark a version 5 UUID, which is a hash of
        // a name. The same booking therefore gets the same uid in another run, with nothing stored
        // in between; a random UUID would turn a re-import into a second event.
        const QRegularExpression nameBased(
            QStringLiteral("^ORV-[0-9a-f]{8}-[0-9a-f]{4}-5[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        for (const auto &uid : uids) {
            QVERIFY2(nameBased.match(uid).hasMatch(), qPrintable(uid));
        }
    }

    // The uid names the booking: its kind, number, and trip with its day, not its state.
    void testUids_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("same");
        const auto booking = flightJson("AAA111", "1234", "2026-03-01");
        QTest::newRow("the same booking") << booking << booking << true;
        QTest::newRow("cancelled later") << booking
                                         << flightJson("AAA111", "1234", "2026-03-01",
                                                "http://schema.org/ReservationCancelled")
                                         << true;
        QTest::newRow("another booking number") << booking << flightJson("AAA112", "1234", "2026-03-01") << false;
        QTest::newRow("another flight") << booking << flightJson("AAA111", "1235", "2026-03-01") << false;
        QTest::newRow("another day") << booking << flightJson("AAA111", "1234", "2026-03-02") << false;
        const QByteArray stay = R"([{ "@type": "LodgingReservation", "reservationNumber": "H1",
            "checkinTime": "2026-03-01T15:00:00+01:00", "checkoutTime": "2026-03-03T11:00:00+01:00",
            "reservationFor": { "@type": "LodgingBusiness", "name": "Adler" } }])";
        QTest::newRow("a stay and a flight") << booking << stay << false;
        const QByteArray dinner
            = R"([{ "@type": "FoodEstablishmentReservation", "startTime": "2026-03-01T19:00:00+01:00",
            "reservationFor": { "@type": "FoodEstablishment", "name": "Zur Linde",
                "address": { "@type": "PostalAddress", "addressLocality": "Berlin" } } }])";
        // QByteArray::replace() changes its object in place, so a copy is taken and the original
        // stays as the first input. The town is the sole difference between the two.
        QTest::newRow("a restaurant of the same name in another town")
            << dinner << QByteArray(dinner).replace("Berlin", "Potsdam") << false;
        // The change from 11:00 to 10:00 stays on the same day, and T11:00 occurs just in the
        // check-out time. The uid must not change, or a corrected hour would add a second event
        // for the same stay.
        QTest::newRow("a stay, later with another check-out time")
            << stay << QByteArray(stay).replace("T11:00", "T10:00") << true;
    }
    void testUids()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(bool, same);
        const QStringList args { QStringLiteral("--output"), QStringLiteral("ical") };
        const auto a = uidsOf(run(args, first).out);
        const auto b = uidsOf(run(args, second).out);
        // Both runs must give exactly one uid. Without this, two empty lists would compare as
        // equal and pass the cases that expect the same uid.
        QCOMPARE(a.size(), 1);
        QCOMPARE(b.size(), 1);
        QCOMPARE(a == b, same);
    }

    // Two bookings that nothing in their names tells apart (two restaurants of one name on one
    // day, far from each other) still get two uids.
    void testUidsOfLookalikes()
    {
        const QByteArray input = R"([
            { "@type": "FoodEstablishmentReservation", "startTime": "2026-03-01T19:00:00+01:00",
              "reservationFor": { "@type": "FoodEstablishment", "name": "Zur Linde",
                "geo": { "@type": "GeoCoordinates", "latitude": 52.5, "longitude": 13.4 } } },
            { "@type": "FoodEstablishmentReservation", "startTime": "2026-03-01T20:00:00+01:00",
              "reservationFor": { "@type": "FoodEstablishment", "name": "Zur Linde",
                "geo": { "@type": "GeoCoordinates", "latitude": 48.1, "longitude": 11.6 } } }
        ])";
        // The two places differ by their coordinates and the hour, while name and day agree and no
        // town is given. With --raw the input reaches the calendar output as written, without
        // post-processing that could add to it or change it.
        const auto uids
            = uidsOf(run({ QStringLiteral("--raw"), QStringLiteral("--output"), QStringLiteral("ical") }, input).out);
        QCOMPARE(uids.size(), 2);
        QVERIFY(uids.at(0) != uids.at(1));
    }

    // Finding the event of a reservation's incidence looks only at those of its type and days: ten
    // times the distinct flights take about ten times as long, not a hundred. Raw, with the day a
    // post-processor would add, so that the time is the calendar output's own.
    void testIcalScaling()
    {
        QTemporaryDir dir;
        // Writes a file with the given number of distinct flights and returns its path. One flight
        // leaves every six hours, so a day has four of them whatever the count: 1,000 flights
        // cover 250 days and 10,000 cover 2,500. A search limited to the days of a flight thus
        // meets the same few events in both files, while a search through everything meets ten
        // times as many.
        const auto write = [&dir](int count) {
            QJsonArray flights;
            const QDateTime first({ 2026, 1, 1 }, { 6, 0 }, Qt::OffsetFromUTC, 3600);
            for (int i = 0; i < count; ++i) {
                const auto departure = first.addSecs(6 * 3600 * i);
                const QJsonObject flight { { QStringLiteral("@type"), QStringLiteral("Flight") },
                    { QStringLiteral("flightNumber"), QString::number(1000 + i) },
                    { QStringLiteral("airline"),
                        QJsonObject { { QStringLiteral("@type"), QStringLiteral("Airline") },
                            { QStringLiteral("iataCode"), QStringLiteral("LH") } } },
                    { QStringLiteral("departureAirport"),
                        QJsonObject { { QStringLiteral("@type"), QStringLiteral("Airport") },
                            { QStringLiteral("iataCode"), i % 2 ? QStringLiteral("TXL") : QStringLiteral("MUC") } } },
                    { QStringLiteral("arrivalAirport"),
                        QJsonObject { { QStringLiteral("@type"), QStringLiteral("Airport") },
                            { QStringLiteral("iataCode"), i % 2 ? QStringLiteral("MUC") : QStringLiteral("TXL") } } },
                    { QStringLiteral("departureDay"), departure.date().toString(Qt::ISODate) },
                    { QStringLiteral("departureTime"), departure.toString(Qt::ISODate) },
                    { QStringLiteral("arrivalTime"), departure.addSecs(4200).toString(Qt::ISODate) } };
                flights.push_back(QJsonObject { { QStringLiteral("@type"), QStringLiteral("FlightReservation") },
                    { QStringLiteral("reservationNumber"), QStringLiteral("R%1").arg(i) },
                    { QStringLiteral("reservationFor"), flight } });
            }
            QFile f(dir.filePath(QStringLiteral("flights-%1.jsonld").arg(count)));
            f.open(QFile::WriteOnly);
            f.write(QJsonDocument(flights).toJson(QJsonDocument::Compact));
            // The file object is destroyed on return, which flushes and closes it before the
            // caller starts a process on the path.
            return f.fileName();
        };
        // the faster of two runs, against the noise of a shared machine
        const auto seconds = [](const QString &file, int events) {
            qint64 best = std::numeric_limits<qint64>::max();
            for (int i = 0; i < 2; ++i) {
                QElapsedTimer timer;
                timer.start();
                const auto r = run(
                    { QStringLiteral("--raw"), QStringLiteral("--output"), QStringLiteral("ical"), file }, {}, 240000);
                best = std::min(best, timer.elapsed());
                // A wrong number of events counts as a failure like a bad exit code, since a run
                // that merges or drops flights would have less work and look fast. The negative
                // result cannot be mistaken for a time.
                if (r.exitCode != 0 || r.out.count("BEGIN:VEVENT") != events) {
                    return -1.0;
                }
            }
            return best / 1000.0;
        };
        const auto small = seconds(write(1000), 1000);
        const auto large = seconds(write(10000), 10000);
        qInfo("--output ical: 1,000 flights %.2f s, 10,000 flights %.2f s (%.1f x)", small, large, large / small);
        // Has to come before the comparison of the two times: with -1 for the large file, the
        // limit below would be met and a failed run would pass.
        QVERIFY(small > 0 && large > 0);
        // Comparing the two runs with each other, not with a fixed number of seconds, keeps the
        // test independent of the machine's speed. If the small file takes 0.2 s, for example, the
        // large one may take 3 s with a factor of 15.
        QVERIFY2(
            large <= maximumScaling * small, qPrintable(QStringLiteral("%1 s against %2 s").arg(large).arg(small)));
    }

    void testCapabilities()
    {
        const auto r = run({ QStringLiteral("--capabilities") });
        QCOMPARE(r.exitCode, 0);
        // The padding before the colon is part of the expected text, so a change of the column
        // width fails here.
        QVERIFY(r.out.startsWith("Engine version      : "));
    }
};

// A QCoreApplication is enough, so the tests run without a display. The include behind it brings
// in the code moc generates for the class, which is needed here because a Q_OBJECT class is
// defined in a source file instead of a header.
QTEST_GUILESS_MAIN(ExtractorToolTest)
#include "extractortooltest.moc"
