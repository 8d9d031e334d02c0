#include "support/iatabcbpbuilder.h"
#include "support/pkpassbuilder.h"
#include "support/rawpdfwriter.h"

#include "calendar/calendarhandler.h"
#include "datamodel/reservation.h"
#include "platform/zuagenda/calendar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

class ExtractorToolTest : public QObject
{
    Q_OBJECT
private:
    struct Run
    {
        int exitCode;
        QByteArray out;
        QByteArray err;
    };
    static Run run(const QStringList &args, const QByteArray &input = {})
    {
        QProcess proc;
        proc.start(QStringLiteral(ORVANE_EXTRACTOR_BINARY), args);
        proc.write(input);
        proc.closeWriteChannel();
        proc.waitForFinished(30000);
        return { proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1, proc.readAllStandardOutput(),
            proc.readAllStandardError() };
    }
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
        QCOMPARE(QJsonDocument::fromJson(r.out), QJsonDocument::fromJson(f.readAll()));
    }

    // By default the result is post-processed (the airport completed from the knowledge database)
    // and what the validator rejects (an event without a start) is dropped.
    void testPostprocessed()
    {
        const auto r = run({ example() });
        QCOMPARE(r.exitCode, 0);
        const auto result = QJsonDocument::fromJson(r.out).array();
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
        const auto r = run({ dir + QLatin1String("later.jsonld"), dir + QLatin1String("example.eml"),
            dir + QLatin1String("example.eml") });
        QCOMPARE(r.exitCode, 0);
        const auto result = QJsonDocument::fromJson(r.out).array();
        QCOMPARE(result.size(), 2);
        QCOMPARE(result.at(0).toObject().value(QLatin1String("reservationNumber")).toString(), QLatin1String("XKCD42"));
        QCOMPARE(result.at(1).toObject().value(QLatin1String("reservationNumber")).toString(), QLatin1String("LATER1"));

        const auto failed = run({ dir + QLatin1String("later.jsonld"), QStringLiteral("/nonexistent/file.pdf"),
            dir + QLatin1String("example.eml") });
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
        QVERIFY(f.flush());
        QVERIFY(f.setFileTime(QDateTime({ 2026, 2, 20 }, { 10, 0 }, Qt::UTC), QFileDevice::FileModificationTime));
        f.close();

        const auto fromFile = run({ f.fileName() });
        QCOMPARE(fromFile.exitCode, 0);
        QCOMPARE(fromFile.err, QByteArray());
        QCOMPARE(departureDay(fromFile.out), QStringLiteral("2026-04-10"));

        const auto now = QDateTime::currentDateTimeUtc();
        const auto fromStdin = run({ QStringLiteral("-") }, pass);
        QCOMPARE(fromStdin.exitCode, 0);
        const auto expected
            = run({ QStringLiteral("--context-date"), now.toString(Qt::ISODate), QStringLiteral("-") }, pass);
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
        for (const auto number : { "1", "2", "3" }) {
            input += "{\"@type\": \"FlightReservation\", \"reservationFor\": {\"@type\": \"Flight\", "
                     "\"airline\": {\"@type\": \"Airline\", \"iataCode\": \"LH\"}, \"flightNumber\": \""
                + QByteArray(number) + "\"}},";
        }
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
        QCOMPARE(r.out.isEmpty(), exitCode != 0);
    }

    // A file over the size limit is refused before it is read, by its size.
    void testTooLargeFile()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("large.pdf")));
        QVERIFY(f.open(QFile::WriteOnly));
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
        for (int i = 0; i < 11; ++i) {
            pdf.addPage({});
        }
        const auto r = run(args, pdf.write());
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(r.out.trimmed().isEmpty() || r.out.trimmed() == "[\n]", true);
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
        const auto json = run({}, input);
        QCOMPARE(json.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(json.out).array().size(), 4);

        const auto r = run({ QStringLiteral("--output"), QStringLiteral("ical") }, input);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith("BEGIN:VCALENDAR"));
        ZuAgenda::Calendar::Ptr calendar(new ZuAgenda::MemoryCalendar(QTimeZone::systemTimeZone()));
        QVERIFY(ZuAgenda::ICalFormat().fromRawString(calendar, r.out));
        const auto events = calendar->events();
        QCOMPARE(events.size(), 2);
        QVERIFY(events.at(0)->uid().startsWith(QLatin1String("ORV-")));
        QVERIFY(events.at(0)->uid() != events.at(1)->uid());
        QVERIFY(events.at(0)->uid().size() > 4 && events.at(1)->uid().size() > 4);

        QCOMPARE(events.at(0)->summary(), QStringLiteral("Flight LH 1234 from TXL to MUC"));
        QVERIFY(events.at(0)->description().contains(QLatin1String("Jane Doe")));
        QVERIFY(events.at(0)->description().contains(QLatin1String("John Doe")));
        const auto stored = Orvane::CalendarHandler::reservationsForEvent(events.at(0));
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(1).value<Orvane::FlightReservation>().reservationNumber(), QStringLiteral("BBB222"));
        QCOMPARE(events.at(1)->summary(), QStringLiteral("Train ICE 599 from München Hbf to Berlin Hbf"));
    }

    void testCapabilities()
    {
        const auto r = run({ QStringLiteral("--capabilities") });
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith("Engine version      : "));
    }
};

QTEST_GUILESS_MAIN(ExtractorToolTest)
#include "extractortooltest.moc"
