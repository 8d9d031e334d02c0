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
    static QString example()
    {
        return qEnvironmentVariable("ORVANE_SOURCE_DIR") + QLatin1String("/tests/tools/extractor/example.jsonld");
    }

private Q_SLOTS:
    // --raw, and the arguments of the library's separate-process mode, give the engine's output as it is.
    void testRaw_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("raw") << QStringList { QStringLiteral("--raw") };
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

    void testErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("missing file") << QStringList { QStringLiteral("/nonexistent/file.pdf") } << QByteArray()
                                      << QByteArray();
        QTest::newRow("directory") << QStringList { QStringLiteral("/") } << QByteArray() << QByteArray();
        QTest::newRow("too short") << QStringList {} << QByteArray("abc")
                                   << QByteArray("orvane-extractor: standard input: input too small\n");
        QTest::newRow("too long") << QStringList {} << QByteArray(10'000'001, 'a')
                                  << QByteArray(
                                         "orvane-extractor: standard input: input larger than 10,000,000 bytes\n");
        QTest::newRow("unknown MIME type")
            << QStringList { QStringLiteral("--mime-type"), QStringLiteral("application/x-nothing") }
            << QByteArray("hello world")
            << QByteArray("orvane-extractor: standard input: unknown or unreadable input format\n");
        QTest::newRow("unknown output format") << QStringList { QStringLiteral("--output"), QStringLiteral("xml"),
            example() } << QByteArray() << QByteArray("orvane-extractor: unknown output format: xml\n");
        QTest::newRow("bad context date")
            << QStringList { QStringLiteral("--context-date"), QStringLiteral("yesterday") }
            << QByteArray("hello world") << QByteArray();
    }
    void testErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, message);
        const auto r = run(args, input);
        QVERIFY(r.exitCode > 0);
        QVERIFY(r.out.isEmpty());
        QVERIFY(r.err.startsWith("orvane-extractor: "));
        if (!message.isEmpty()) {
            QCOMPARE(r.err, message);
        }
    }

    // The refusal line names the limit, whether or not the library's own log line is shown.
    void testLimitNamed()
    {
        Orvane::Test::RawPdfWriter pdf;
        for (int i = 0; i < 11; ++i) {
            pdf.addPage({});
        }
        const auto r = run({ QStringLiteral("--mime-type"), QStringLiteral("application/pdf") }, pdf.write());
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.isEmpty());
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
