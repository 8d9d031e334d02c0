/*
 * Tests the helper objects that extractor scripts see as JsonLd and ByteArray, partly by direct
 * C++ calls and partly by evaluating JavaScript, since the conversion between both sides can go
 * wrong on its own. One QJSEngine serves the whole test object; initTestCase() puts both helpers
 * into its global object, and the later tests build on that. Globals set by one test stay for the
 * next, and so does the context date in the JsonLd helper, so a test that depends on either has to
 * set it first. Dates, coordinates and bit reads are driven by tables of rows.
 */
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/scriptapi/bitarray.h"
#include "engine/scriptapi/bytearray.h"
#include "engine/scriptapi/jsonld.h"

#include "datamodel/traintrip.h"
#include "support/deflate.h"
#include "support/vdvbuilder.h"
#include "tickets/rsp6/protobufstreamreader.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QTest>
#include <QTimeZone>

using namespace Orvane;

class ScriptApiTest : public QObject
{
    Q_OBJECT
private:
    QJSEngine m_engine;
    JsApi::JsonLd *m_jsonLd = nullptr;
    JsApi::ByteArray *m_byteArray = nullptr;

    // evaluate() does not throw on the C++ side: a script exception comes back as the returned
    // value. It is printed here because the caller's comparison would otherwise fail without
    // showing why.
    QJSValue eval(const QString &code)
    {
        const auto v = m_engine.evaluate(code);
        if (v.isError()) {
            qWarning() << v.toString();
        }
        return v;
    }
    // The name is split at the dot, so "ByteArray.inflate" looks up the global "ByteArray" and
    // then its property "inflate"; a name without a dot would index past the list. Unlike eval(),
    // this passes C++ values as arguments without writing them as script text, and it prints
    // nothing when the call throws.
    QJSValue call(const char *func, const QJSValueList &args)
    {
        const auto path = QString::fromLatin1(func).split(QLatin1Char('.'));
        return m_engine.globalObject().property(path[0]).property(path[1]).call(args);
    }
    // An ArrayBuffer passes through QVariant as a QByteArray. Undefined ends up as an empty array
    // too, so tests that need the difference also check isUndefined() or instanceof.
    QByteArray bytes(const QJSValue &v) { return v.toVariant().toByteArray(); }

private Q_SLOTS:
    void initTestCase()
    {
        m_jsonLd = new JsApi::JsonLd(&m_engine);
        m_byteArray = new JsApi::ByteArray(&m_engine);
        // The parent has to be set before newQObject(), which leaves an object without a parent to
        // the engine's garbage collector.
        m_byteArray->setParent(&m_engine);
        m_engine.globalObject().setProperty(QStringLiteral("JsonLd"), m_engine.newQObject(m_jsonLd));
        m_engine.globalObject().setProperty(QStringLiteral("ByteArray"), m_engine.newQObject(m_byteArray));
        // Scripts get values of these two types from ByteArray.toBitArray() and
        // ByteArray.toProtobufStreamReader().
        qRegisterMetaType<JsApi::BitArray>();
        qRegisterMetaType<ProtobufStreamReader>();
    }

    // An invalid context stands for no context date, and an invalid expected value means that the
    // text must not give a date.
    void testToDateTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("context");
        QTest::addColumn<QDateTime>("expected");

        // A day close to the end of the year, so that most day and month pairs without a year have
        // already passed and belong to the next one.
        const QDateTime ctx(QDate(2024, 12, 20), QTime(0, 0));
        QTest::newRow("two-digit year 24") << "01.02.24"
                                           << "dd.MM.yy"
                                           << "de" << ctx << QDateTime({ 2024, 2, 1 }, { 0, 0 });
        // Two-digit years land in the 2000s even when that is far ahead: 99 becomes 2099, not
        // 1999.
        QTest::newRow("two-digit year 99") << "01.02.99"
                                           << "dd.MM.yy"
                                           << "de" << ctx << QDateTime({ 2099, 2, 1 }, { 0, 0 });
        // 12 March 2024 lies before the context of 20 December 2024, so the year moves on to 2025.
        QTest::newRow("no year, next spring") << "12.03."
                                              << "dd.MM."
                                              << "de" << ctx << QDateTime({ 2025, 3, 12 }, { 0, 0 });
        QTest::newRow("no year, context day") << "20.12."
                                              << "dd.MM."
                                              << "de" << ctx << QDateTime({ 2024, 12, 20 }, { 0, 0 });
        // One day of tolerance: 19 December is before the context but keeps its year, while 18
        // December in the next row is taken as 2025.
        QTest::newRow("no year, day before") << "19.12."
                                             << "dd.MM."
                                             << "de" << ctx << QDateTime({ 2024, 12, 19 }, { 0, 0 });
        QTest::newRow("no year, two days before") << "18.12."
                                                  << "dd.MM."
                                                  << "de" << ctx << QDateTime({ 2025, 12, 18 }, { 0, 0 });
        // With neither a year in the text nor a context to derive one from, the year comes out as
        // 2000.
        QTest::newRow("no year, no context") << "12.03."
                                             << "dd.MM."
                                             << "de" << QDateTime() << QDateTime({ 2000, 3, 12 }, { 0, 0 });
        QTest::newRow("29 Feb, leap context year")
            << "29.02."
            << "dd.MM."
            << "de" << QDateTime({ 2024, 1, 15 }, { 0, 0 }) << QDateTime({ 2024, 2, 29 }, { 0, 0 });
        // The context's own year, 2023, has no 29 February. The row expects no date at all,
        // although 2024 would have that day.
        QTest::newRow("29 Feb, non-leap context year") << "29.02."
                                                       << "dd.MM."
                                                       << "de" << QDateTime({ 2023, 12, 20 }, { 0, 0 }) << QDateTime();
        // 29 February 2024 has passed by 20 December, and the year it would move on to, 2025, does
        // not have that day.
        QTest::newRow("29 Feb, passed in leap year") << "29.02."
                                                     << "dd.MM."
                                                     << "de" << ctx << QDateTime();
        QTest::newRow("29 Feb with year") << "29.02.2024 10:00"
                                          << "dd.MM.yyyy hh:mm"
                                          << "de" << QDateTime() << QDateTime({ 2024, 2, 29 }, { 10, 0 });
        // A format without any date part must not take the day from the context: the result stays
        // on 1 January 1970.
        QTest::newRow("time only") << "14:35"
                                   << "hh:mm"
                                   << "en" << ctx << QDateTime({ 1970, 1, 1 }, { 14, 35 });
        // The text lacks the dot of the German short form "Dez.", so the month name has to be
        // repaired before it can be read.
        QTest::newRow("short month without dot") << "12 Dez 2024"
                                                 << "d MMM yyyy"
                                                 << "de" << QDateTime() << QDateTime({ 2024, 12, 12 }, { 0, 0 });
        QTest::newRow("short month, lower case") << "3 sep 2024"
                                                 << "d MMM yyyy"
                                                 << "de" << QDateTime() << QDateTime({ 2024, 9, 3 }, { 0, 0 });
        // "Dzmbr" is "Dezember" without its vowels: the letters that are left still appear in the
        // right order.
        QTest::newRow("month letters left out") << "12 Dzmbr 2024"
                                                << "d MMM yyyy"
                                                << "de" << QDateTime() << QDateTime({ 2024, 12, 12 }, { 0, 0 });
        // 20 December 2024 is a Friday, so weekday and context year agree.
        QTest::newRow("weekday, context year") << "Fri 20.12."
                                               << "ddd dd.MM."
                                               << "en" << ctx << QDateTime({ 2024, 12, 20 }, { 0, 0 });
        // The same day and month with another weekday: 20 December falls on a Saturday in 2025, so
        // the weekday overrules the year of the context.
        QTest::newRow("weekday, next year") << "Sat 20.12."
                                            << "ddd dd.MM."
                                            << "en" << ctx << QDateTime({ 2025, 12, 20 }, { 0, 0 });
        // "MM" asks for digits. Month names are repaired for "MMM" only, so this text has to fail.
        QTest::newRow("no month repair without MMM") << "12 Dez 2024"
                                                     << "d MM yyyy"
                                                     << "de" << QDateTime() << QDateTime();
        QTest::newRow("garbage") << "no date"
                                 << "dd.MM.yyyy"
                                 << "de" << ctx << QDateTime();
    }
    void testToDateTime()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(QString, locale);
        QFETCH(QDateTime, context);
        QFETCH(QDateTime, expected);
        // Set for each row, also when it is invalid, because the helper keeps the date of the
        // previous row otherwise.
        m_jsonLd->setContextDate(context);
        const auto dt = m_jsonLd->toDateTime(text, QJSValue(format), QJSValue(locale));
        // Validity is compared first, so a row that expects no date fails as soon as one is
        // returned, and the values are compared only where there is one to expect.
        QCOMPARE(dt.isValid(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(dt, expected);
        }
    }

    void testToDateTimeLists()
    {
        // Clears the date that the table rows above left in the shared helper.
        m_jsonLd->setContextDate({});
        // each format with every locale in turn, format by format
        const auto dt
            = eval(QStringLiteral("JsonLd.toDateTime('12 déc. 2024', ['yyyy-MM-dd', 'd MMM yyyy'], ['de', 'fr'])"));
        // Only the second format fits the text, and "déc." is a French month name, so this date
        // needs both lists to be walked past their first entries.
        QCOMPARE(dt.toDateTime().date(), QDate(2024, 12, 12));
        // The format fits, but a number is neither a locale name nor a list of them, and that
        // gives an invalid date instead of a fallback to some default locale.
        QVERIFY(!eval(QStringLiteral("JsonLd.toDateTime('12.12.2024', 'dd.MM.yyyy', 42)")).toDateTime().isValid());

        // an array holding itself ends: the inner copy is skipped, the other formats are still tried
        QCOMPARE(eval(QStringLiteral("var f = ['yyyy']; f.push(f); f.push('dd.MM.yyyy'); f.push([f, [[f]]]);"
                                     "JsonLd.toDateTime('12.12.2024', f, 'de')"))
                     .toDateTime()
                     .date(),
            QDate(2024, 12, 12));
        // These lists contain each other and no string at all. Following every reference would
        // multiply the work at each level, so the call has to return, and with no format to try it
        // returns no date.
        QVERIFY(!eval(QStringLiteral("var g = [[]]; g[0].push(g); g.push(g, g, g); JsonLd.toDateTime('x', g, 'de')"))
                     .toDateTime()
                     .isValid());
    }

    // A node's parent chain never ends (a root's parent is a fresh null node with a parent of its own):
    // serialising a node walks down its tree only.
    void testNodeToJson()
    {
        ExtractorDocumentNodeFactory factory;
        auto root = factory.createNode(QStringLiteral("root text"), u"text/plain");
        auto child = factory.createNode(QStringLiteral("child text"), u"text/plain");
        root.appendChild(child);
        // The child is exposed, not the root, so that the script can climb from it: node.parent is
        // the root and node.parent.parent.parent lies above the root.
        m_engine.globalObject().setProperty(QStringLiteral("node"), m_engine.toScriptValue(child));
        const auto json = eval(QStringLiteral("JSON.stringify(JsonLd.toJson(node)) + JSON.stringify(JsonLd.toJson("
                                              "[node.parent, node.parent.parent.parent]))"))
                              .toString();
        QVERIFY2(json.contains(QLatin1String("\"mimeType\":\"text/plain\"")), qPrintable(json));
        // Only two short texts are involved. A walk that also followed the parents would exceed
        // this limit or not return.
        QVERIFY(json.size() < 2000);
    }

    void testBuilders()
    {
        // The assignment reaches through three nested objects. It works only if the builder has
        // created all of them, as setting a member of undefined throws a TypeError.
        const auto v = eval(QStringLiteral("var r = JsonLd.newTrainReservation();"
                                           "r.reservationFor.departureStation.address.addressLocality = 'Berlin';"
                                           "r"));
        const auto obj = QJsonValue::fromVariant(v.toVariant()).toObject();
        const auto trip = obj.value(QLatin1String("reservationFor")).toObject();
        QCOMPARE(trip.value(QLatin1String("departureStation"))
                     .toObject()
                     .value(QLatin1String("address"))
                     .toObject()
                     .value(QLatin1String("addressLocality"))
                     .toString(),
            QLatin1String("Berlin"));
        // Compared as a whole object: an untouched address holds its type and nothing else. It
        // also shows that both stations have addresses of their own, or "Berlin" would appear here
        // too.
        QCOMPARE(trip.value(QLatin1String("arrivalStation")).toObject().value(QLatin1String("address")).toObject(),
            QJsonObject({ { QStringLiteral("@type"), QStringLiteral("PostalAddress") } }));
        QCOMPARE(obj.value(QLatin1String("reservedTicket"))
                     .toObject()
                     .value(QLatin1String("ticketedSeat"))
                     .toObject()
                     .value(QLatin1String("@type"))
                     .toString(),
            QLatin1String("Seat"));
        // Airports, unlike the stations above, start without an address object.
        const auto flight
            = QJsonValue::fromVariant(eval(QStringLiteral("JsonLd.newFlightReservation()")).toVariant()).toObject();
        QVERIFY(!flight.value(QLatin1String("reservationFor"))
                     .toObject()
                     .value(QLatin1String("departureAirport"))
                     .toObject()
                     .contains(QLatin1String("address")));
    }

    // Converting renames members as well as types. From train to bus, trainNumber becomes
    // busNumber and departureStation becomes departureBusStop, while the provider keeps its name
    // and value.
    void testTrainBusConversion()
    {
        auto v = eval(QStringLiteral("var r = JsonLd.newTrainReservation();"
                                     "r.reservationFor.trainNumber = 'ICE 1'; r.reservationFor.provider.name = 'DB';"
                                     "JsonLd.trainToBusReservation(r)"));
        auto obj = QJsonValue::fromVariant(v.toVariant()).toObject();
        QCOMPARE(obj.value(QLatin1String("@type")).toString(), QLatin1String("BusReservation"));
        auto trip = obj.value(QLatin1String("reservationFor")).toObject();
        QCOMPARE(trip.value(QLatin1String("@type")).toString(), QLatin1String("BusTrip"));
        QCOMPARE(trip.value(QLatin1String("busNumber")).toString(), QLatin1String("ICE 1"));
        QCOMPARE(trip.value(QLatin1String("provider")).toObject().value(QLatin1String("name")).toString(),
            QLatin1String("DB"));
        QCOMPARE(trip.value(QLatin1String("departureBusStop")).toObject().value(QLatin1String("@type")).toString(),
            QLatin1String("BusStation"));

        // The way back accepts input that was not made by the builder: busCompany ends up as
        // provider, and a stop of type BusStop becomes a TrainStation just as a BusStation would
        // have come from one.
        v = eval(QStringLiteral(
            "JsonLd.busToTrainReservation({'@type': 'BusReservation', reservationFor: {'@type': 'BusTrip',"
            "busCompany: {'@type': 'Organization', name: 'Flix'}, arrivalBusStop: {'@type': 'BusStop', name: 'X'}}})"));
        trip = QJsonValue::fromVariant(v.toVariant()).toObject().value(QLatin1String("reservationFor")).toObject();
        QCOMPARE(trip.value(QLatin1String("@type")).toString(), QLatin1String("TrainTrip"));
        QCOMPARE(trip.value(QLatin1String("provider")).toObject().value(QLatin1String("name")).toString(),
            QLatin1String("Flix"));
        QCOMPARE(trip.value(QLatin1String("arrivalStation")).toObject().value(QLatin1String("@type")).toString(),
            QLatin1String("TrainStation"));
    }

    void testGeoCoordinates_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("found");
        // Coordinates behind an "@" are not picked up, while those directly after a slash in the
        // next row are.
        QTest::newRow("path") << "https://www.google.com/maps/place/x/@48.1374,11.5755,17z" << false;
        QTest::newRow("path with slash") << "https://www.google.com/maps/place/48.1374,11.5755" << true;
        QTest::newRow("query") << "https://maps.google.de/maps?q=48.1374,11.5755" << true;
        // Two whole numbers are not enough to count as coordinates; both need a decimal part.
        QTest::newRow("no decimal point") << "https://maps.google.de/maps?q=48,11" << false;
        QTest::newRow("other host") << "https://example.com/maps?q=48.1374,11.5755" << false;
    }
    void testGeoCoordinates()
    {
        QFETCH(QString, url);
        QFETCH(bool, found);
        const auto geo = m_jsonLd->toGeoCoordinates(url);
        // Undefined is the sign for "no coordinates", so found has to be the opposite of
        // isUndefined().
        QCOMPARE(!geo.isUndefined(), found);
        if (found) {
            QCOMPARE(geo.property(QStringLiteral("latitude")).toNumber(), 48.1374);
            QCOMPARE(geo.property(QStringLiteral("longitude")).toNumber(), 11.5755);
        }
    }

    void testValueObjects()
    {
        TrainTrip trip;
        trip.setTrainNumber(QStringLiteral("RE 7"));
        trip.setDepartureTime(QDateTime({ 2024, 5, 1 }, { 8, 30 }, QTimeZone("Europe/Berlin")));
        // The result is an object that carries the zone next to the time, as a JavaScript Date has
        // no place for "Europe/Berlin".
        const auto dt = m_jsonLd->readQDateTime(QVariant::fromValue(trip), QStringLiteral("departureTime"));
        QCOMPARE(dt.property(QStringLiteral("timezone")).toString(), QLatin1String("Europe/Berlin"));
        // Expected messages have to be announced before the call. QTest also fails the test if an
        // announced message never arrives.
        QTest::ignoreMessage(QtWarningMsg, "Unknown property name: Orvane::TrainTrip \"nothing\"");
        QVERIFY(m_jsonLd->readQDateTime(QVariant::fromValue(trip), QStringLiteral("nothing")).isUndefined());
        QVERIFY(m_jsonLd->readQDateTime(QVariant(5), QStringLiteral("x")).isUndefined());
        // objects (a PDF document, a wallet pass) are read as objects, not as gadgets
        QObject object;
        object.setObjectName(QStringLiteral("pass"));
        // Here the object comes from the script side. If the property were not read, the text
        // would be "undefined" and the comparison would fail.
        QCOMPARE(eval(QStringLiteral("JsonLd.readQDateTime(JsonLd, 'objectName')")).toString(), QString());
        QCOMPARE(m_jsonLd->readQDateTime(QVariant::fromValue(&object), QStringLiteral("objectName")).toString(),
            QLatin1String("pass"));
        // A typed null pointer still says that it holds a QObject, so the pointer itself has to be
        // checked before a property is read.
        QVERIFY(m_jsonLd->readQDateTime(QVariant::fromValue<QObject *>(nullptr), QStringLiteral("x")).isUndefined());

        const auto json = m_jsonLd->toJson(QVariant::fromValue(trip));
        QCOMPARE(json.property(QStringLiteral("trainNumber")).toString(), QLatin1String("RE 7"));

        const auto applied
            = eval(QStringLiteral("JsonLd.apply({'@type': 'TrainTrip', trainNumber: 'RE 7', trainName: 'A'},"
                                  "{'@type': 'TrainTrip', trainName: 'B'})"));
        // Only the first object has trainNumber, so it is kept; trainName is in both, and the
        // second object's "B" wins.
        QCOMPARE(applied.property(QStringLiteral("trainNumber")).toString(), QLatin1String("RE 7"));
        QCOMPARE(applied.property(QStringLiteral("trainName")).toString(), QLatin1String("B"));

        const auto cloned = eval(QStringLiteral("var o = {a: {b: 1}}; var c = JsonLd.clone(o); c.a.b = 2; o.a.b"));
        // The write goes to the nested object of the clone. A shallow copy would share that object
        // and give 2 here.
        QCOMPARE(cloned.toInt(), 1);
        // buffers are copied too, also inside objects and arrays
        const auto buffers = eval(QStringLiteral(
            "var b = ByteArray.fromBase64('AAEC'); var k = JsonLd.clone(b); var ko = JsonLd.clone({x: [b]});"
            "new Uint8Array(k)[0] = 9; new Uint8Array(ko.x[0])[1] = 9;"
            "[k instanceof ArrayBuffer, ko.x[0] instanceof ArrayBuffer, new Uint8Array(b).join(',')].join(' ')"));
        // 'AAEC' holds the bytes 0, 1 and 2. The script writes 9 into byte 0 of one clone and byte
        // 1 of the other, and the source still has to read 0,1,2.
        QCOMPARE(buffers.toString(), QLatin1String("true true 0,1,2"));
    }

    void testInflate()
    {
        QByteArray data;
        // The letters repeat every 26 bytes and shift every 997, so a block that is lost, doubled
        // or out of order changes the result. 10000 bytes need more than two output blocks of
        // 4096.
        for (int i = 0; i < 10000; ++i) {
            data.append(char('a' + i % 26 + (i / 997) % 3));
        }
        // 15 and 31 are window bits as zlib counts them: 15 gives a zlib header, and the added 16
        // gives a gzip header. inflate() is not told which one it gets.
        const auto zlib = m_engine.toScriptValue(Test::deflated(data, 15, 9));
        const auto gzip = m_engine.toScriptValue(Test::deflated(data, 31, 9));
        // the whole stream, not only the first 4096 bytes
        QCOMPARE(bytes(call("ByteArray.inflate", { zlib })), data);
        QCOMPARE(bytes(call("ByteArray.inflate", { gzip })), data);

        const auto cut = Test::deflated(data, 15, 9);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^zlib decompression incomplete")));
        const auto partial = bytes(call("ByteArray.inflate", { m_engine.toScriptValue(cut.left(cut.size() / 2)) }));
        // A stream that breaks off still gives what was unpacked so far, and that has to be an
        // exact beginning of the original.
        QVERIFY(!partial.isEmpty() && data.startsWith(partial));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^zlib decompression failed ")));
        // Without any output the result is undefined. This holds for empty input as well as for
        // bytes that do not start with a valid header.
        QVERIFY(call("ByteArray.inflate", { m_engine.toScriptValue(QByteArray()) }).isUndefined());
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^zlib decompression failed incorrect header check 10$")));
        QVERIFY(call("ByteArray.inflate", { m_engine.toScriptValue(QByteArray("not deflated")) }).isUndefined());
    }

    void testInflateCap()
    {
        // 20 MiB of zeros compress to a few kB; the result stops at 16 MiB
        const auto bomb = Test::deflated(QByteArray(20 * 1024 * 1024, '\0'), 15, 9);
        // Hitting the limit is reported in the same way as a stream that breaks off, and the data
        // up to the limit is returned.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^zlib decompression incomplete")));
        QCOMPARE(bytes(call("ByteArray.inflate", { m_engine.toScriptValue(bomb) })).size(), 16 * 1024 * 1024);
    }

    void testBytes()
    {
        // "ü" takes two bytes in UTF-8, so there are 7 bytes of text, the zero byte and 4 more, 12
        // in all. The length is passed because QByteArray would otherwise stop at the zero byte,
        // which is where decoding is supposed to stop.
        const auto text = m_engine.toScriptValue(QByteArray("Zürich\0tail", 12));
        QCOMPARE(call("ByteArray.decodeUtf8", { text }).toString(), QStringLiteral("Zürich"));
        QCOMPARE(call("ByteArray.decodeLatin1", { m_engine.toScriptValue(QByteArray("ab\xe9\0c", 5)) }).toString(),
            QStringLiteral("ab\u00e9"));
        QCOMPARE(eval(QStringLiteral("ByteArray.toBase64(ByteArray.fromBase64('SGFsbG8gV2VsdA=='))")).toString(),
            QLatin1String("SGFsbG8gV2VsdA=="));
        QVERIFY(eval(QStringLiteral("ByteArray.fromBase64('AAE=') instanceof ArrayBuffer")).toBool());

        // a buffer handed out is a copy: writing into it leaves the source alone
        QCOMPARE(eval(QStringLiteral("var src = ByteArray.fromBase64('AAE='); var cp = ByteArray.toArrayBuffer(src);"
                                     "new Uint8Array(cp)[0] = 9; new Uint8Array(src)[0]"))
                     .toInt(),
            0);
    }

    // The rows read from the byte 0xA5, which is 165 or 10100101 in binary. Bit 0 is the most
    // significant one, so 4 bits from position 4 are 0101, or 5. Reads that leave the byte, exceed
    // 64 bits or cover no bits give 0, not a shortened value.
    void testBitArray_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("size");
        QTest::addColumn<qulonglong>("value");
        QTest::newRow("whole byte") << 0 << 8 << 165ull;
        QTest::newRow("low nibble") << 4 << 4 << 5ull;
        QTest::newRow("past the end") << 4 << 8 << 0ull;
        QTest::newRow("65 bits") << 0 << 65 << 0ull;
        QTest::newRow("negative start") << -1 << 4 << 0ull;
        QTest::newRow("no bits") << 0 << 0 << 0ull;
    }
    void testBitArray()
    {
        QFETCH(int, start);
        QFETCH(int, size);
        QFETCH(qulonglong, value);
        const auto bitArray = m_byteArray->toBitArray(QByteArray("\xA5", 1));
        m_engine.globalObject().setProperty(QStringLiteral("bits"), m_engine.toScriptValue(bitArray));
        QCOMPARE(qulonglong(eval(QStringLiteral("bits.readNumberMSB(%1, %2)").arg(start).arg(size)).toNumber()), value);
    }

    // The first field is 08 96 01: the key for field 1, then 0x16 plus 1 shifted by 7 bits, 22 +
    // 128 = 150. The last check uses the same three bytes as 'CJYB'. Overwriting the second one
    // with 1 would turn the value into 1 if the reader shared the buffer.
    void testProtobuf()
    {
        // field 1 = 150, field 2 = { field 1 = "abc" }, a fixed 32-bit field 3, field 4 = 7
        const QByteArray data = QByteArray::fromHex("089601"
                                                    "12050a03616263"
                                                    "1d01020304"
                                                    "2007");
        m_engine.globalObject().setProperty(QStringLiteral("data"), m_engine.toScriptValue(data));
        QTest::ignoreMessage(QtWarningMsg, "encountered deprecated or unsupported protobuf wire type! I32");
        // Each branch has to move the reader on, or the loop would not end. The sub-message is a
        // reader of its own, and the outer one continues behind it. Skipping field 3 causes the
        // announced warning.
        const auto result = eval(QStringLiteral("var r = ByteArray.toProtobufStreamReader(data); var out = [];"
                                                "while (!r.atEnd()) {"
                                                "  if (r.fieldNumber() == 1) { out.push(r.readVarintField()); }"
                                                "  else if (r.wireType() == 2) { var s = r.readSubMessage(); "
                                                "out.push(s.fieldNumber() + ':' + s.readString()); }"
                                                "  else { r.skip(); }"
                                                "}"
                                                "out.join(',')"));
        // the I32 field ends the reading, so field 4 is not reached
        QCOMPARE(result.toString(), QStringLiteral("150,1:abc"));
        // the reader keeps its own copy
        QCOMPARE(
            eval(QStringLiteral("var b = ByteArray.fromBase64('CJYB'); var p = ByteArray.toProtobufStreamReader(b);"
                                "new Uint8Array(b)[1] = 1; p.readVarintField()"))
                .toInt(),
            150);
    }

    void testRsp6()
    {
        const auto key = Test::testPkiKey(QStringLiteral("rsp6"));
        // Checked on its own, so that a key that could not be made is not mistaken for a decoding
        // error.
        QVERIFY(key.size() > 0);
        const auto text = QString::fromLatin1(Test::rsp6Ticket(QByteArray("\x01\x02payload", 9), key, "ZZ"));
        const auto decoded = call("ByteArray.decodeRsp6Ticket", { text });
        QVERIFY(decoded.toVariant().canConvert<QByteArray>());
        QCOMPARE(bytes(decoded), QByteArray("\x01\x02payload", 9));
        // failure is an empty buffer, not undefined
        const auto failed = call("ByteArray.decodeRsp6Ticket", { QStringLiteral("06 too short") });
        // This differs from inflate(), which returns undefined on failure: callers have to look at
        // the size of the buffer.
        QVERIFY(!failed.isUndefined());
        QCOMPARE(eval(QStringLiteral("ByteArray.decodeRsp6Ticket('nothing') instanceof ArrayBuffer")).toBool(), true);
        QCOMPARE(bytes(failed), QByteArray());
    }
};

// A QCoreApplication is enough here. The moc output is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ScriptApiTest)
#include "scriptapitest.moc"
