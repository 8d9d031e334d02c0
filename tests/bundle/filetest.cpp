/*
 * Runs File through writing and reading bundles, held in memory buffers or in a temporary
 * directory, and compares what comes back. Members are checked from two sides: entryPaths() lists
 * an archive through ZuPackerZip alone, so File's own lookup cannot hide a misplaced entry, and
 * handMadeBundle() builds archives that have not passed through File's naming rules. Expected
 * warnings are registered with QTest::ignoreMessage() before the call that logs them, since a
 * registered message that does not arrive fails the test. The test methods share nothing but the
 * temporary directory, in which they use different file names.
 */
#include "bundle/file.h"

#include "datamodel/creativework.h"
#include "datamodel/flight.h"
#include "datamodel/jsonlddocument.h"
#include "datamodel/person.h"
#include "datamodel/reservation.h"
#include "platform/zupacker/zupackerzip.h"
#include "platform/zuwallet/pass.h"
#include "support/pkpassbuilder.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <functional>
#include <memory>

using namespace Orvane;

namespace {
// The reservation number is the one part that varies, so tests tell records apart by it. The
// flight and the traveller are wrapped in variants, as the reservation stores them.
FlightReservation flightRes(const char *number)
{
    Flight flight;
    flight.setFlightNumber(QStringLiteral("123"));
    flight.setDepartureTime(QDateTime({ 2026, 7, 10 }, { 10, 0 }, QTimeZone("Europe/Berlin")));
    Person jane;
    jane.setName(QStringLiteral("Jane Doe"));
    FlightReservation res;
    res.setReservationNumber(QString::fromLatin1(number));
    res.setReservationFor(QVariant::fromValue(flight));
    res.setUnderName(QVariant::fromValue(jane));
    return res;
}

// Takes a list, so one reservation becomes an array of one element, the shape File reads back as a
// reservation. Two values give an array of two, which testReadingForeignEntries() expects to be
// turned down.
QByteArray json(const QVector<QVariant> &values)
{
    return QJsonDocument(JsonLdDocument::toJson(values)).toJson();
}

// Every file entry of an archive, as the ZIP layer lists it.
QStringList entryPaths(const QByteArray &zip)
{
    // Declared before the archive that points to it, so the buffer is destroyed after the archive.
    QBuffer buffer;
    buffer.setData(zip);
    ZuPackerZip archive(&buffer);
    // An unreadable archive gives an empty list, which then fails the comparison in the calling
    // test.
    if (!archive.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList paths;
    // A std::function, because a lambda held in an auto variable cannot name itself in its own
    // initialiser. It captures itself and the result list by reference, which holds as long as it
    // is called inside this function.
    std::function<void(const ZuPackerDirectory *, const QString &)> walk
        = [&](const ZuPackerDirectory *dir, const QString &prefix) {
              for (const auto &name : dir->entries()) {
                  const auto e = dir->entry(name);
                  if (e->isDirectory()) {
                      // The prefix grows by one folder per level: "documents/" and then
                      // "documents/d1/" lead to the path "documents/d1/meta.json". Folders
                      // themselves add nothing to the list.
                      walk(static_cast<const ZuPackerDirectory *>(e), prefix + name + QLatin1Char('/'));
                  } else {
                      paths.push_back(prefix + name);
                      // QCOMPARE leaves the enclosing function with a plain return, so it fits in
                      // this void lambda but would not compile directly in entryPaths(). A
                      // mismatch ends the walk of the current folder and is still recorded as a
                      // test failure.
                      QCOMPARE(e->permissions(), 0100644u);
                  }
              }
          };
    walk(archive.directory(), QString());
    // Sorted, so that a caller can compare with a literal list whatever order the archive keeps.
    paths.sort();
    return paths;
}

// An archive with members as a foreign or older writer may have left them.
QByteArray handMadeBundle(const QMap<QString, QByteArray> &members)
{
    QBuffer buffer;
    ZuPackerZip archive(&buffer);
    archive.open(QIODevice::WriteOnly);
    // A QMap iterates by key, so members are written in sorted order and a path can occur once at
    // most.
    for (auto it = members.begin(); it != members.end(); ++it) {
        archive.writeFile(it.key(), it.value());
    }
    // A ZIP file ends with its central directory, so the archive has to be closed before the bytes
    // are taken from the buffer.
    archive.close();
    return buffer.data();
}

// A device whose writes all fail, as on a full disk.
class FullDisk : public QIODevice
{
protected:
    // Pure virtual in QIODevice, so it has to be defined even though the test that uses this
    // device just writes.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override
    {
        // testErrors() expects exactly this text from File::errorString(), which shows that the
        // device's own reason is passed on.
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
};
} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills a
// table first, and the slot of the same name then runs once per row. The temporary directory and
// its contents go away with this object.
class FileTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    // The expected names follow three steps: the part after the last "/" is kept, odd characters
    // turn into "_", and a name that is then empty or reserved becomes "file". For "docs/My
    // Ticket?.pdf" the folder goes, then the blank and the "?" are replaced, which leaves
    // "My_Ticket_.pdf".
    void testNormalizeDocumentFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::newRow("path and odd characters") << "docs/My Ticket?.pdf"
                                                 << "My_Ticket_.pdf";
        QTest::newRow("folder only") << "folder/"
                                     << "file";
        QTest::newRow("empty") << ""
                               << "file";
        // Reserved because a document is stored beside a member of this name that describes it, as
        // in documents/d1/meta.json. A document keeping the name would collide with its own
        // description.
        QTest::newRow("meta.json") << "meta.json"
                                   << "file";
        QTest::newRow("meta.json in a folder") << "a/meta.json"
                                               << "file";
        // The name is a\b*c.pdf once the C++ escape is resolved. The backslash is replaced like
        // the asterisk; as a separator it would have cut the result down to "b_c.pdf".
        QTest::newRow("backslash is no separator") << "a\\b*c.pdf"
                                                   << "a_b_c.pdf";
        // Cutting the folder leaves "..", which as a path part would point to the parent folder.
        QTest::newRow("parent") << "x/.."
                                << "file";
        QTest::newRow("current") << "."
                                 << "file";
        QTest::newRow("plain") << "ticket.pdf"
                               << "ticket.pdf";
    }
    void testNormalizeDocumentFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, result);
        QCOMPARE(File::normalizeDocumentFileName(name), result);
    }

    void testPassId_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("id");
        // The serial is base64 encoded in the URL alphabet with its padding kept: "A1?" gives
        // "QTE_" and ">" gives "Pg==". The ordinary alphabet has "/" in place of "_", which would
        // add a second separator to the id.
        QTest::newRow("URL-safe alphabet") << "pass.x"
                                           << "A1?>"
                                           << "pass.x/QTE_Pg==";
        QTest::newRow("a slash in the serial stays inside") << "pass.x"
                                                            << "../a"
                                                            << "pass.x/Li4vYQ==";
        // Without a type or a serial there is no id. QString treats null and empty as equal, so
        // the comparison accepts either.
        QTest::newRow("no type") << ""
                                 << "A1" << QString();
        QTest::newRow("no serial") << "pass.x"
                                   << "" << QString();
    }
    void testPassId()
    {
        QFETCH(QString, type);
        QFETCH(QString, serial);
        QFETCH(QString, id);
        QCOMPARE(File::passId(type, serial), id);
    }

    void testRoundTrip()
    {
        const auto passBytes = Test::buildPkPass(Test::pkPassJson(QStringLiteral("eventTicket")));
        // fromData() returns a plain pointer that the test takes ownership of. The check that
        // follows must stay ahead of the uses of pass.
        std::unique_ptr<ZuWallet::Pass> pass(ZuWallet::Pass::fromData(passBytes));
        QVERIFY(pass);
        QCOMPARE(File::passId(pass.get()), QStringLiteral("pass.org.example.test/U04tMDAwMQ=="));
        // No pass means an empty id, which is why adding a null pass further down is refused with
        // "" in the message.
        QCOMPARE(File::passId(nullptr), QString());

        DigitalDocument doc;
        doc.setName(QStringLiteral("docs/My Ticket?.pdf"));
        doc.setEncodingFormat(QStringLiteral("application/pdf"));

        QBuffer buffer;
        {
            // The scope ends the writing File before the buffer is examined, first as a raw
            // archive and then through a second File.
            File file(&buffer);
            QVERIFY(file.open(File::Write));
            file.addReservation(QStringLiteral("r1"), QVariant::fromValue(flightRes("ABC")));
            // No identifier is passed here, so File has to make one up; the pattern further down
            // recognises it as a UUID.
            file.addReservation(QVariant::fromValue(flightRes("DEF")));
            file.addReservation(QVariant::fromValue(flightRes("GHI")));
            file.addPass(pass.get(), passBytes);
            QTest::ignoreMessage(QtWarningMsg, "Refusing an invalid pass id: \"\"");
            // Refused without leaving a trace: no ninth member appears and errorString() stays
            // empty after close().
            file.addPass(nullptr, passBytes);
            file.addDocument(QStringLiteral("d1"), QVariant::fromValue(doc), "%PDF-1.4");
            file.addCustomData(QStringLiteral("app"), QStringLiteral("settings"), "a=1");
            // Unlike a reservation identifier, a custom data scope and name may contain "/", so
            // this entry ends up two folders below "app".
            file.addCustomData(QStringLiteral("app/cache"), QStringLiteral("2026/07"), "b");
            file.close();
            QCOMPARE(file.errorString(), QString());
        }

        auto paths = entryPaths(buffer.data());
        // Three reservations, one pass, two members for the document (description and content) and
        // two pieces of custom data.
        QCOMPARE(paths.size(), 8);
        QVERIFY(paths.contains(QStringLiteral("reservations/r1.json")));
        QVERIFY(paths.contains(QStringLiteral("passes/pass.org.example.test/U04tMDAwMQ==.pkpass")));
        QVERIFY(paths.contains(QStringLiteral("documents/d1/meta.json")));
        QVERIFY(paths.contains(QStringLiteral("documents/d1/My_Ticket_.pdf")));
        QVERIFY(paths.contains(QStringLiteral("custom/app/settings")));
        QVERIFY(paths.contains(QStringLiteral("custom/app/cache/2026/07")));
        // Hexadecimal digits in groups of 8, 4, 4, 4 and 12, lower case and without braces. "r1"
        // does not fit, so the two matches are the reservations added without an identifier.
        const QRegularExpression uuidEntry(
            QStringLiteral("^reservations/[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\.json$"));
        QCOMPARE(paths.filter(uuidEntry).size(), 2);

        File file(&buffer);
        QVERIFY(file.open(File::Read));
        QCOMPARE(file.errorString(), QString());
        // No order is assumed for the identifiers: "r1" is looked up and removed, and the other
        // two are compared by their sorted reservation numbers because their identifiers are not
        // known beforehand.
        auto ids = file.reservations();
        QCOMPARE(ids.size(), 3);
        QVERIFY(ids.contains(QStringLiteral("r1")));
        // value objects holding value objects in variants compare by record, their JSON-LD by content
        QCOMPARE(JsonLdDocument::toJson(file.reservation(QStringLiteral("r1"))),
            JsonLdDocument::toJson(QVariant::fromValue(flightRes("ABC"))));
        ids.removeOne(QStringLiteral("r1"));
        QStringList numbers;
        for (const auto &id : ids) {
            numbers.push_back(file.reservation(id).value<FlightReservation>().reservationNumber());
        }
        numbers.sort();
        QCOMPARE(numbers, (QStringList { QStringLiteral("DEF"), QStringLiteral("GHI") }));

        QCOMPARE(file.passes(), QStringList { File::passId(pass.get()) });
        QCOMPARE(file.passData(File::passId(pass.get())), passBytes);

        QCOMPARE(file.documents(), QStringList { QStringLiteral("d1") });
        const auto info = file.documentInfo(QStringLiteral("d1"));
        // The description carries the normalised name and not the one passed in, so that it leads
        // to the member that really holds the content.
        QCOMPARE(info.value<DigitalDocument>().name(), QStringLiteral("My_Ticket_.pdf"));
        QCOMPARE(info.value<DigitalDocument>().encodingFormat(), QStringLiteral("application/pdf"));
        QCOMPARE(file.documentData(QStringLiteral("d1")), QByteArray("%PDF-1.4"));

        // Lists just the direct children of a scope: the entry "settings" and the folder "cache",
        // but not "2026/07" below it. The order is part of the comparison.
        QCOMPARE(file.listCustomData(QStringLiteral("app")),
            (QStringList { QStringLiteral("settings"), QStringLiteral("cache") }));
        QCOMPARE(file.customData(QStringLiteral("app"), QStringLiteral("settings")), QByteArray("a=1"));
        QCOMPARE(file.customData(QStringLiteral("app/cache"), QStringLiteral("2026/07")), QByteArray("b"));

        // looked up and not there
        QVERIFY(file.reservation(QStringLiteral("nope")).isNull());
        QVERIFY(file.passData(QStringLiteral("pass.x/nope")).isEmpty());
        QVERIFY(file.documentInfo(QStringLiteral("nope")).isNull());
        QVERIFY(file.customData(QStringLiteral("app"), QStringLiteral("nope")).isEmpty());
        QVERIFY(file.listCustomData(QStringLiteral("nope")).isEmpty());
    }

    void testReadingForeignEntries()
    {
        const auto one = json({ QVariant::fromValue(flightRes("ONE")) });
        const auto two = json({ QVariant::fromValue(flightRes("A")), QVariant::fromValue(flightRes("B")) });
        DigitalDocument missing;
        missing.setName(QStringLiteral("gone.pdf"));
        QBuffer buffer;
        // Beside usable members there are some to be passed over: a suffix in capitals, a pass
        // without a type folder, a file in a type folder that is no pass, and a file directly
        // below documents.
        buffer.setData(handMadeBundle({
            { QStringLiteral("reservations/one.json"), one },
            { QStringLiteral("reservations/two.json"), two },
            { QStringLiteral("reservations/scalar.json"), "42" },
            { QStringLiteral("reservations/x.JSON"), one },
            { QStringLiteral("passes/loose.pkpass"), "x" },
            { QStringLiteral("passes/pass.x/a.pkpass"), "pass" },
            { QStringLiteral("passes/pass.x/notes.txt"), "x" },
            { QStringLiteral("documents/stray.txt"), "x" },
            { QStringLiteral("documents/d1/meta.json"),
                QJsonDocument(JsonLdDocument::toJson(QVariant::fromValue(missing))).toJson() },
            { QStringLiteral("documents/d2/meta.json"), json({ QVariant::fromValue(flightRes("X")) }) },
        }));

        File file(&buffer);
        QVERIFY(file.open(File::Read));
        auto ids = file.reservations();
        ids.sort();
        // Identifiers come from the member names alone. "two" and "scalar" are therefore listed
        // although reading them gives a null value; "x" is not, as the suffix is matched by case.
        QCOMPARE(ids, (QStringList { QStringLiteral("one"), QStringLiteral("scalar"), QStringLiteral("two") }));
        QCOMPARE(file.reservation(QStringLiteral("one")).value<FlightReservation>().reservationNumber(),
            QStringLiteral("ONE"));
        QTest::ignoreMessage(QtWarningMsg, "reservation file for \"two\" contains 2 elements!");
        QVERIFY(file.reservation(QStringLiteral("two")).isNull());
        QVERIFY(file.reservation(QStringLiteral("scalar")).isNull());

        // The identifier joins the type folder and the file name without its suffix, in the form
        // that passId() produces.
        QCOMPARE(file.passes(), QStringList { QStringLiteral("pass.x/a") });

        auto docs = file.documents();
        docs.sort();
        QCOMPARE(docs, (QStringList { QStringLiteral("d1"), QStringLiteral("d2") }));
        // The description of d1 names gone.pdf, but the archive has no such member.
        QTest::ignoreMessage(QtWarningMsg, "document data not found \"d1\" \"gone.pdf\"");
        QVERIFY(file.documentData(QStringLiteral("d1")).isEmpty());
        // a description that is no creative work names no data
        QVERIFY(file.documentInfo(QStringLiteral("d2")).isValid());
        QVERIFY(file.documentData(QStringLiteral("d2")).isEmpty());
    }

    // The limit is inclusive: 10000000 bytes are read and one byte more is refused, for
    // reservations and document descriptions alike.
    void testJsonMemberLimit_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("reservation at the limit") << QStringLiteral("reservations/r.json") << 10000000 << true;
        QTest::newRow("reservation above") << QStringLiteral("reservations/r.json") << 10000001 << false;
        QTest::newRow("meta data at the limit") << QStringLiteral("documents/d/meta.json") << 10000000 << true;
        QTest::newRow("meta data above") << QStringLiteral("documents/d/meta.json") << 10000001 << false;
    }
    void testJsonMemberLimit()
    {
        QFETCH(QString, path);
        QFETCH(int, size);
        QFETCH(bool, read);
        DigitalDocument doc;
        doc.setName(QStringLiteral("t.pdf"));
        auto data = path.startsWith(QLatin1String("documents"))
            ? QJsonDocument(JsonLdDocument::toJson(QVariant::fromValue(doc))).toJson()
            : json({ QVariant::fromValue(flightRes("ONE")) });
        // JSON allows white space after the value, so blanks bring the member to the exact size
        // without changing what it says. The count must not be negative, so a row's size has to
        // exceed the length of the bare JSON.
        data += QByteArray(size - data.size(), ' ');
        QBuffer buffer;
        buffer.setData(handMadeBundle({ { path, data } }));
        File file(&buffer);
        QVERIFY(file.open(File::Read));
        // Registered for refused rows alone, as an expected message that stays away would fail the
        // others. Both refused rows use 10000001 bytes, which the text spells out.
        if (!read) {
            QTest::ignoreMessage(QtWarningMsg,
                qPrintable(QStringLiteral("refusing bundle member \"%1\" of 10000001 bytes, above the limit of "
                                          "10000000 bytes")
                               .arg(path)));
        }
        const auto value = path.startsWith(QLatin1String("documents")) ? file.documentInfo(QStringLiteral("d"))
                                                                       : file.reservation(QStringLiteral("r"));
        QCOMPARE(value.isNull(), !read);
    }

    void testUnsafeNames()
    {
        const auto res = QVariant::fromValue(flightRes("ABC"));
        DigitalDocument doc;
        doc.setName(QStringLiteral(".."));
        QBuffer buffer;
        File file(&buffer);
        QVERIFY(file.open(File::Write));
        // One registration absorbs one message, so there are five for the five reservations that
        // follow.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refusing")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refusing")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refusing")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refusing")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refusing")));
        file.addReservation(QStringLiteral("../../x"), res);
        file.addReservation(QStringLiteral("sub/x"), res);
        file.addReservation(QStringLiteral("a\\b"), res);
        file.addReservation(QString(), res);
        // QString stores its length, so the NUL is a real second character of the identifier and
        // not its end.
        file.addReservation(QStringLiteral("x") + QChar(0), res);
        // A pass id needs exactly two usable parts around one "/". These have a part that is ".."
        // or ".", a leading "/", no "/" at all, three parts, or an empty part in the middle.
        for (const auto &id : { "../x", "/abs/x", "noslash", "a/b/c", "a//b", "./x" }) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refusing")));
            file.addPass(QString::fromLatin1(id), "p");
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refusing")));
        file.addPass(nullptr, "p");
        // Pairs of scope and name. Further "/" are allowed in both, but not "..", a leading or
        // trailing "/", or an empty string.
        for (const auto &name : { std::make_pair("..", "x"), std::make_pair("s", "a/../b"), std::make_pair("s", "/abs"),
                 std::make_pair("s/", "x"), std::make_pair("", "x"), std::make_pair("s", "") }) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refusing")));
            file.addCustomData(QString::fromLatin1(name.first), QString::fromLatin1(name.second), "c");
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refusing")));
        file.addDocument(QStringLiteral(".."), QVariant::fromValue(doc), "d");
        QTest::ignoreMessage(QtWarningMsg, "Trying to add a document with an empty identifier!");
        file.addDocument(QString(), QVariant::fromValue(doc), "d");
        // A reservation is a valid value but does not describe a document, so it is turned down as
        // meta data.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Invalid document meta data")));
        file.addDocument(QStringLiteral("d0"), res, "d");
        // what is allowed: a document named "..", which becomes "file", and a pass id's one "/"
        file.addDocument(QStringLiteral("d1"), QVariant::fromValue(doc), "d");
        file.addPass(QStringLiteral("pass.x/s"), "p");
        file.close();
        QCOMPARE(file.errorString(), QString());

        // The complete list shows that the refused calls left nothing behind, not even an empty
        // member.
        QCOMPARE(entryPaths(buffer.data()),
            (QStringList { QStringLiteral("documents/d1/file"), QStringLiteral("documents/d1/meta.json"),
                QStringLiteral("passes/pass.x/s.pkpass") }));
    }

    void testSecondEntryReplacesFirst()
    {
        QBuffer buffer;
        File file(&buffer);
        QVERIFY(file.open(File::Write));
        file.addReservation(QStringLiteral("r"), QVariant::fromValue(flightRes("OLD")));
        file.addReservation(QStringLiteral("r"), QVariant::fromValue(flightRes("NEW")));
        file.addCustomData(QStringLiteral("s"), QStringLiteral("x"), "old");
        file.addCustomData(QStringLiteral("s"), QStringLiteral("x"), "new");
        // Opened for reading without close(), so this also relies on open() finishing the pending
        // archive first.
        QVERIFY(file.open(File::Read));
        // One identifier, so the second call replaced the member and did not add another of the
        // same name.
        QCOMPARE(file.reservations(), QStringList { QStringLiteral("r") });
        QCOMPARE(file.reservation(QStringLiteral("r")).value<FlightReservation>().reservationNumber(),
            QStringLiteral("NEW"));
        QCOMPARE(file.customData(QStringLiteral("s"), QStringLiteral("x")), QByteArray("new"));
    }

    void testErrors()
    {
        // The parent folders do not exist, so opening fails for writing here and for reading
        // further down.
        const auto missing = m_dir.filePath(QStringLiteral("no/such/dir/bundle.zip"));
        File file(missing);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no/such/dir/bundle.zip")));
        QVERIFY(!file.open(File::Write));
        const auto error = file.errorString();
        QVERIFY(!error.isEmpty());
        // After the failed open there is no archive: adding logs a warning, close() does no harm,
        // and the error remains readable.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^bundle not open for writing")));
        file.addReservation(QStringLiteral("r"), QVariant::fromValue(flightRes("ABC")));
        file.close();
        QVERIFY(!file.errorString().isEmpty());
        QVERIFY(file.reservations().isEmpty());

        // the archive is put out on close: a device that takes nothing fails there
        FullDisk disk;
        File full(&disk);
        // Succeeds although the device takes no data, because nothing is written to it yet.
        QVERIFY(full.open(File::Write));
        full.addReservation(QStringLiteral("r"), QVariant::fromValue(flightRes("ABC")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^writing the bundle failed")));
        full.close();
        QCOMPARE(full.errorString(), QStringLiteral("No space left on device"));

        // a successful open forgets earlier failures
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no/such/dir/bundle.zip")));
        QVERIFY(!file.open(File::Read));
        // The same object goes on with another path, so the error left by the failed open has to
        // be cleared by the next one.
        file.setFileName(m_dir.filePath(QStringLiteral("ok.zip")));
        QVERIFY(file.open(File::Write));
        QCOMPARE(file.errorString(), QString());
        file.close();
        QCOMPARE(file.errorString(), QString());

        QBuffer garbage;
        garbage.setData("not a zip archive");
        File broken(&garbage);
        // The pattern matches any text that is not empty: a warning is required, its wording is
        // not.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QVERIFY(!broken.open(File::Read));
        QVERIFY(!broken.errorString().isEmpty());
        QVERIFY(broken.documents().isEmpty());
    }

    void testLifecycle()
    {
        const auto path = m_dir.filePath(QStringLiteral("lifecycle.zip"));
        // Opens the path anew, so it sees what has reached the disk and not the state of the File
        // under test. If opening fails it returns an empty string, which differs from the expected
        // numbers. The blocks below reuse one path but store different numbers, so data left by an
        // earlier block cannot pass for a later one.
        auto readBack = [&path](const QString &id) {
            File file(path);
            return file.open(File::Read) ? file.reservation(id).value<FlightReservation>().reservationNumber()
                                         : QString();
        };

        // never opened, and a moved-from file: empty results, no crash
        File none;
        QVERIFY(none.reservations().isEmpty());
        QVERIFY(none.customData(QStringLiteral("s"), QStringLiteral("x")).isEmpty());
        QVERIFY(none.errorString().isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^bundle not open for writing")));
        none.addCustomData(QStringLiteral("s"), QStringLiteral("x"), "x");

        // destroyed without close
        {
            File file(path);
            QVERIFY(file.open(File::Write));
            file.addReservation(QStringLiteral("r"), QVariant::fromValue(flightRes("DESTROYED")));
        }
        QCOMPARE(readBack(QStringLiteral("r")), QStringLiteral("DESTROYED"));

        // re-opened without close: written before it is read again
        {
            File file(path);
            QVERIFY(file.open(File::Write));
            file.addReservation(QStringLiteral("r"), QVariant::fromValue(flightRes("REOPENED")));
            QVERIFY(file.open(File::Read));
            QCOMPARE(file.reservation(QStringLiteral("r")).value<FlightReservation>().reservationNumber(),
                QStringLiteral("REOPENED"));
        }

        // moved over without close
        {
            File file(path);
            QVERIFY(file.open(File::Write));
            file.addReservation(QStringLiteral("r"), QVariant::fromValue(flightRes("MOVED OVER")));
            // The assignment drops the archive held so far, so it has to be written out before the
            // empty File takes its place.
            file = File();
        }
        QCOMPARE(readBack(QStringLiteral("r")), QStringLiteral("MOVED OVER"));

        // moved: the new owner keeps the open archive, the old one does nothing
        {
            File file(path);
            QVERIFY(file.open(File::Write));
            // Declared last and therefore destroyed first: it writes the archive while the
            // moved-from file still exists.
            File other(std::move(file));
            other.addReservation(QStringLiteral("r"), QVariant::fromValue(flightRes("MOVED")));
            QVERIFY(file.reservations().isEmpty());
            file.addReservation(QStringLiteral("r"), QVariant::fromValue(flightRes("FROM THE MOVED-FROM")));
            // A moved-from File cannot be opened again, so it does not touch the path that the new
            // owner is still writing to.
            QVERIFY(!file.open(File::Read));
        }
        QCOMPARE(readBack(QStringLiteral("r")), QStringLiteral("MOVED"));
    }
};

// Needs a QCoreApplication but no display. The moc output is included after the class because the
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(FileTest)
#include "filetest.moc"
