/*
 * Builds wallet passes in memory and checks what the pass processor and the extractor engine make
 * of them. The helpers at the top assemble pass JSON, some of it around a boarding-pass string,
 * and extract() sends the zipped bytes through a fresh engine and hands back JSON-LD. Most tests
 * follow that path and compare reservations; a few go to the processor or the node factory
 * directly to check recognition, ownership of the pass object, context dates and the script view.
 * The data-driven tests pair a _data slot with a test slot of the same name, which runs once per
 * row.
 */
#include "support/iatabcbpbuilder.h"
#include "support/pkpassbuilder.h"

#include "datamodel/event.h"
#include "datamodel/flight.h"
#include "datamodel/jsonlddocument.h"
#include "datamodel/place.h"
#include "datamodel/reservation.h"
#include "datamodel/ticket.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "engine/extractorfilter.h"
#include "engine/extractorresult.h"
#include "platform/zuwallet/pass.h"
#include "tickets/pkpass/pkpassdocumentprocessor.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QPointer>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <memory>

using namespace Orvane;

namespace {
// Uses BER and FCO because the pass fields in flightPassJson describe the same two airports, so
// names from the fields can be joined to the codes from the barcode. Repeated calls must give the
// same string, since testOneLegFlight rebuilds it to check the ticket token.
QString oneLegBcbp()
{
    Test::BcbpPass bcbp;
    bcbp.legs[0].from = QStringLiteral("BER");
    bcbp.legs[0].to = QStringLiteral("FCO");
    return Test::buildIataBcbp(bcbp);
}

// The second leg is appended to the builder's default first one, which gives two reservations from
// one barcode. The pass fields still describe a single trip, so they fit neither leg for certain.
QString twoLegBcbp()
{
    Test::BcbpPass bcbp;
    bcbp.legs[0].from = QStringLiteral("BER");
    Test::BcbpLeg second;
    second.from = QStringLiteral("MUC");
    second.to = QStringLiteral("JFK");
    bcbp.legs.push_back(second);
    return Test::buildIataBcbp(bcbp);
}

// Shortens the field lists below. The value stays a QJsonValue so that a caller is not tied to
// strings.
QJsonObject field(const char *key, const char *label, const QJsonValue &value)
{
    return Test::pkPassField(QString::fromUtf8(key), QString::fromUtf8(label), value);
}

// An airline boarding pass whose Aztec barcode is a boarding-pass string.
QJsonObject flightPassJson(const QString &barcode, const QJsonArray &auxiliaryFields = {})
{
    // The airport name sits in the label and the code in the value. The destination carries "Rom"
    // instead of FCO on purpose, so testOneLegFlight can show that the arrival name is matched
    // through the label.
    auto json = Test::pkPassJson(QStringLiteral("boardingPass"),
        QJsonObject {
            { QStringLiteral("transitType"), QStringLiteral("PKTransitTypeAir") },
            { QStringLiteral("primaryFields"),
                QJsonArray { field("origin", "Berlin Brandenburg", QStringLiteral("BER")),
                    field("destination", "Rome Fiumicino", QStringLiteral("Rom")) } },
            { QStringLiteral("auxiliaryFields"), auxiliaryFields },
            { QStringLiteral("backFields"),
                QJsonArray { field("passenger", "Passenger", QStringLiteral("John Doe")) } },
        });
    // This date plays two parts: it is the boarding time when no boarding field gives one, and the
    // pass's own context date is taken one day before it, here 2024-04-08T07:30+02:00.
    json.insert(QStringLiteral("relevantDate"), QStringLiteral("2024-04-09T07:30+02:00"));
    json.insert(QStringLiteral("organizationName"), QStringLiteral("Example Air"));
    // An empty barcode leaves the key out altogether, which is the "no barcode" row of
    // testNoOverlay. Otherwise a second barcode follows, so a test that expects the boarding-pass
    // token would fail if the last barcode were used.
    if (!barcode.isEmpty()) {
        json.insert(QStringLiteral("barcodes"),
            QJsonArray { Test::pkPassBarcode(QStringLiteral("Aztec"), barcode),
                Test::pkPassBarcode(QStringLiteral("QR"), QStringLiteral("second barcode")) });
    }
    return json;
}

// Describes a concert whose start is the relevant date. An empty expiration leaves out the key
// instead of writing an empty string, so the "none" row of testEvent covers a pass that has no end
// at all.
QJsonObject eventPassJson(const QString &relevant, const QString &expiration)
{
    auto json = Test::pkPassJson(QStringLiteral("eventTicket"));
    json.insert(QStringLiteral("description"), QStringLiteral("Concert"));
    json.insert(QStringLiteral("relevantDate"), relevant);
    if (!expiration.isEmpty()) {
        json.insert(QStringLiteral("expirationDate"), expiration);
    }
    json.insert(QStringLiteral("barcodes"),
        QJsonArray { Test::pkPassBarcode(QStringLiteral("PDF417"), QStringLiteral("TICKET-42")) });
    // The relevantText is what testEvent expects as the name of the place, and the coordinates as
    // its position.
    json.insert(QStringLiteral("locations"),
        QJsonArray { QJsonObject { { QStringLiteral("latitude"), 52.5 }, { QStringLiteral("longitude"), 13.25 },
            { QStringLiteral("relevantText"), QStringLiteral("Concert hall") } } });
    return json;
}

// Each call gets its own engine, so no context date or document carries over between rows. The
// default argument is an invalid date, which means no context is set and the pass's own date is
// what remains to stamp the result.
QJsonArray extract(const QByteArray &data, const QDateTime &contextDate = {})
{
    ExtractorEngine engine;
    if (contextDate.isValid()) {
        engine.setContextDate(contextDate);
    }
    engine.setData(data, u"pass.pkpass");
    return engine.extract();
}

// Looks at the first reservation only. On an empty array QJsonArray::at gives an undefined value
// and this returns an empty object, so callers should compare the result size first.
QJsonObject flightOf(const QJsonArray &result)
{
    return result.at(0).toObject().value(QLatin1String("reservationFor")).toObject();
}
} // namespace

// QCOMPARE and QVERIFY return from the slot on failure, so the size checks placed before
// result.at(0) also keep the later lines from reading a missing entry.
class PkPassProcessorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testRecognition_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("hasPass");

        // One valid archive serves two rows, whole and cut in half. A ZIP file keeps its directory
        // at the end, so the front half still begins like an archive but can't be opened.
        const auto pass = Test::buildPkPass(Test::pkPassJson(QStringLiteral("generic")));
        QTest::newRow("pass") << pass << QString() << true << true;
        QTest::newRow("any ZIP archive") << Test::buildPkPass(QByteArray("not json")) << QString() << true << false;
        QTest::newRow("broken archive") << pass.left(pass.size() / 2) << QString() << true << false;
        // The upper-case extension shows that the name test ignores case, and that a matching name
        // is enough for acceptance even when the bytes are no archive. Acceptance therefore
        // doesn't promise a pass, which is why hasPass is a column of its own.
        QTest::newRow("name only") << QByteArray("just text") << QStringLiteral("TICKET.PKPASS") << true << false;
        QTest::newRow("neither") << QByteArray("just text") << QStringLiteral("ticket.zip") << false << false;
    }
    void testRecognition()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, fileName);
        QFETCH(bool, accepted);
        QFETCH(bool, hasPass);
        PkPassDocumentProcessor processor;
        QCOMPARE(processor.acceptsData(data, fileName), accepted);
        // Called for rejected data too: the node must then come back with null content, and
        // pkPassFromNode must answer with a null pointer.
        auto node = processor.nodeFromData(data);
        QCOMPARE(!node.content().isNull(), hasPass);
        QCOMPARE(PkPassDocumentProcessor::pkPassFromNode(node) != nullptr, hasPass);
        // This node came straight from the processor, so its content is released by hand. Nodes
        // made by the factory free an owned pass when they go out of scope, as testContent checks.
        processor.releaseContent(node);

        ExtractorDocumentNodeFactory factory;
        const auto created = factory.createNode(data, fileName);
        QCOMPARE(PkPassDocumentProcessor::pkPassFromNode(created) != nullptr, hasPass);
    }

    // Covers the two ways a pass gets into a node, which differ in who deletes it. Mixing them up
    // would either leak the pass or delete it twice.
    void testContent()
    {
        // a pass read from bytes belongs to the node
        auto json = Test::pkPassJson(QStringLiteral("generic"));
        json.insert(QStringLiteral("relevantDate"), QStringLiteral("2024-05-10T08:00:00"));
        ExtractorDocumentNodeFactory factory;
        // QPointer turns null when the object it watches is deleted, so it can tell after the
        // inner scope whether the node took the pass with it.
        QPointer<ZuWallet::Pass> owned;
        {
            const auto node = factory.createNode(Test::buildPkPass(json));
            // The context date lies one day before the relevant date: 2024-05-10 08:00 becomes
            // 2024-05-09 08:00.
            QCOMPARE(node.contextDateTime(), QDateTime(QDate(2024, 5, 9), QTime(8, 0)));
            owned = PkPassDocumentProcessor::pkPassFromNode(node);
            QVERIFY(owned);
            QCOMPARE(owned->passTypeIdentifier(), QStringLiteral("pass.org.example.test"));
        }
        QVERIFY(!owned);

        // a pass the caller hands in stays the caller's
        std::unique_ptr<ZuWallet::Pass> pass(ZuWallet::Pass::fromData(Test::buildPkPass(json)));
        QVERIFY(pass);
        {
            // The content is a plain Pass pointer with an explicit MIME type. The node must keep
            // exactly that type and address, so that it can be told apart from a pass it owns.
            const auto node = factory.createNode(QVariant::fromValue(pass.get()), u"application/vnd.apple.pkpass");
            QCOMPARE(node.content().userType(), qMetaTypeId<ZuWallet::Pass *>());
            QCOMPARE(PkPassDocumentProcessor::pkPassFromNode(node), pass.get());
            QCOMPARE(node.contextDateTime(), QDateTime(QDate(2024, 5, 9), QTime(8, 0)));

            ExtractorFilter filter;
            filter.setFieldName(QStringLiteral("passTypeIdentifier"));
            filter.setPattern(QStringLiteral("^pass\\.org\\.example\\."));
            QVERIFY(node.processor()->matchesFilter(filter, node));
        }
        // Reads through the pointer after the node is gone; had the node deleted the pass, this
        // would touch freed memory and the unique_ptr would delete it again.
        QCOMPARE(pass->serialNumber(), QStringLiteral("SN-0001"));

        // without a relevant date the node inherits its parent's; other content gives no node
        const auto plain = factory.createNode(Test::buildPkPass(Test::pkPassJson(QStringLiteral("generic"))));
        QVERIFY(!plain.contextDateTime().isValid());
        QObject other;
        PkPassDocumentProcessor processor;
        QVERIFY(processor.nodeFromContent(QVariant::fromValue(&other)).content().isNull());
        QVERIFY(processor.nodeFromContent(QStringLiteral("text")).content().isNull());
    }

    // The full overlay case: one leg in the barcode, so the pass fields can be joined to it. Codes
    // and the token come from the barcode, while the gate, terminal, boarding time and names come
    // from the pass.
    void testOneLegFlight()
    {
        const QJsonArray aux { field("gate", "Gate", QStringLiteral("B 12")),
            field("boardingTime", "Boarding", QStringLiteral("Boarding 07:45")),
            field("terminal", "Terminal", QStringLiteral("1")) };
        // The context date differs from the pass's own (2024-04-08T07:30+02:00), so the
        // modifiedTime check below shows which of the two was used.
        const auto result = extract(
            Test::buildPkPass(flightPassJson(oneLegBcbp(), aux)), QDateTime(QDate(2024, 4, 1), QTime(12, 0), Qt::UTC));
        QCOMPARE(result.size(), 1);
        const auto res = result.at(0).toObject();
        QCOMPARE(res.value(QLatin1String("@type")).toString(), QStringLiteral("FlightReservation"));
        QCOMPARE(res.value(QLatin1String("reservationNumber")).toString(), QStringLiteral("ABC123"));
        QCOMPARE(res.value(QLatin1String("reservedTicket")).toObject().value(QLatin1String("ticketToken")).toString(),
            QString(QLatin1String("aztecCode:") + oneLegBcbp()));
        QCOMPARE(
            res.value(QLatin1String("pkpassPassTypeIdentifier")).toString(), QStringLiteral("pass.org.example.test"));
        QCOMPARE(res.value(QLatin1String("pkpassSerialNumber")).toString(), QStringLiteral("SN-0001"));
        // the date of the context the pass came in, not the pass's own
        QCOMPARE(res.value(QLatin1String("modifiedTime")).toString(), QStringLiteral("2024-04-01T12:00:00Z"));

        const auto flight = res.value(QLatin1String("reservationFor")).toObject();
        QCOMPARE(flight.value(QLatin1String("flightNumber")).toString(), QStringLiteral("123"));
        QCOMPARE(flight.value(QLatin1String("departureDay")).toString(), QStringLiteral("2024-04-09"));
        QCOMPARE(flight.value(QLatin1String("departureGate")).toString(), QStringLiteral("B 12"));
        QCOMPARE(flight.value(QLatin1String("departureTerminal")).toString(), QStringLiteral("1"));
        QCOMPARE(flight.value(QLatin1String("airline")).toObject().value(QLatin1String("iataCode")).toString(),
            QStringLiteral("LH"));
        QCOMPARE(flight.value(QLatin1String("airline")).toObject().value(QLatin1String("name")).toString(),
            QStringLiteral("Example Air"));

        // Reading the JSON back into typed objects lets the boarding time be compared as a date. A
        // field with a bare clock time gets the placeholder date 1 January of year 1, so "Boarding
        // 07:45" becomes 0001-01-01 07:45.
        const auto read = JsonLdDocument::fromJsonSingular(res).value<FlightReservation>();
        const auto f = read.reservationFor().value<Flight>();
        QCOMPARE(f.boardingTime(), QDateTime(QDate(1, 1, 1), QTime(7, 45)));
        QCOMPARE(f.departureAirport().iataCode(), QStringLiteral("BER"));
        QCOMPARE(f.departureAirport().name(), QStringLiteral("Berlin Brandenburg"));
        // the value "Rom" would match the airport, but is too short to be taken
        QCOMPARE(f.arrivalAirport().iataCode(), QStringLiteral("FCO"));
        QCOMPARE(f.arrivalAirport().name(), QStringLiteral("Rome Fiumicino"));
        // the written form of the name from the pass's fields
        QCOMPARE(read.underName().value<Person>().familyName(), QStringLiteral("Doe"));
        QCOMPARE(read.underName().value<Person>().givenName(), QStringLiteral("John"));
    }

    // In these cases the pass fields must not be laid over the barcode's result. With two legs it
    // would be unclear which leg a gate or airport name belongs to, and without a reservation
    // there is nothing to complete.
    void testNoOverlay_data()
    {
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<int>("results");
        QTest::newRow("two legs") << twoLegBcbp() << 2;
        QTest::newRow("no barcode") << QString() << 0;
        // The space after \x02 matters: a hex escape takes every hex digit that follows, so a
        // directly following "b" would become part of the number.
        QTest::newRow("barcode without a reservation") << QStringLiteral("\x01\x02 binary data") << 0;
    }
    void testNoOverlay()
    {
        QFETCH(QString, barcode);
        QFETCH(int, results);
        const auto result = extract(Test::buildPkPass(flightPassJson(barcode)));
        // For the rows that expect 0 this is the whole check, as the loop then has no entries to
        // visit.
        QCOMPARE(result.size(), results);
        for (const auto &v : result) {
            const auto res = v.toObject();
            // the legs as the barcode gives them, stamped with the pass identity
            const auto flight = res.value(QLatin1String("reservationFor")).toObject();
            // isUndefined asks for a missing key; an empty string or a JSON null would fail here.
            QVERIFY(flight.value(QLatin1String("airline")).toObject().value(QLatin1String("name")).isUndefined());
            QVERIFY(
                flight.value(QLatin1String("departureAirport")).toObject().value(QLatin1String("name")).isUndefined());
            QCOMPARE(res.value(QLatin1String("pkpassSerialNumber")).toString(), QStringLiteral("SN-0001"));
        }
    }

    // Each row gives the auxiliary fields of a one-leg pass and the four flight values they should
    // lead to. An empty string or invalid date means the value must stay unset.
    void testFieldRules_data()
    {
        QTest::addColumn<QJsonArray>("fields");
        QTest::addColumn<QString>("gate");
        QTest::addColumn<QDateTime>("boarding");
        QTest::addColumn<QDateTime>("departure");
        QTest::addColumn<QString>("terminal");

        // without a boarding field, the relevant date in the departure airport's zone
        const QDateTime relevant
            = QDateTime(QDate(2024, 4, 9), QTime(5, 30), Qt::UTC).toTimeZone(QTimeZone("Europe/Berlin"));
        // The expected result for a field that holds only a time of day: year1(10, 30) is 10:30 on
        // 1 January of year 1, clearly no real travel date.
        const auto year1 = [](int h, int m) { return QDateTime(QDate(1, 1, 1), QTime(h, m)); };

        QTest::newRow("gate 12") << QJsonArray { field("gate", "Gate", QStringLiteral("12")) } << QStringLiteral("12")
                                 << relevant << QDateTime() << QString();
        // Together with the lower-case key above, this shows that the key is matched without
        // regard to case and that a single space inside the value is allowed.
        QTest::newRow("gate with a space") << QJsonArray { field("GATE", "Gate", QStringLiteral("B 12")) }
                                           << QStringLiteral("B 12") << relevant << QDateTime() << QString();
        QTest::newRow("gate with a hyphen") << QJsonArray { field("gate", "Gate", QStringLiteral("A-12")) } << QString()
                                            << relevant << QDateTime() << QString();
        QTest::newRow("gate with three spaces") << QJsonArray { field("gate", "Gate", QStringLiteral("A 1 2 3")) }
                                                << QString() << relevant << QDateTime() << QString();
        QTest::newRow("gate of eleven characters")
            << QJsonArray { field("gate", "Gate", QStringLiteral("ABCDEFGHIJK")) } << QString() << relevant
            << QDateTime() << QString();
        // The key contains both "departure" and "gate". The text is refused as a gate because of
        // its form, and the same field is then read as a departure time, giving 10:30. Stopping
        // after the failed gate would lose that time.
        QTest::newRow("failed gate goes on to departure")
            << QJsonArray { field("departureGate", "Gate", QStringLiteral("A-12 at 10:30")) } << QString() << relevant
            << year1(10, 30) << QString();
        QTest::newRow("boarding time") << QJsonArray { field(
            "boardingTime", "Boarding", QStringLiteral("Boarding 07:45")) }
                                       << QString() << year1(7, 45) << QDateTime() << QString();
        // Both keys start with "boarding" and both hold a valid time, so the row fixes the order:
        // 07:45 is kept and the later 08:05 must not overwrite it.
        QTest::newRow("first boarding field wins")
            << QJsonArray { field("boarding", "Boarding", QStringLiteral("07:45")),
                   field("boardingEnd", "Boarding ends", QStringLiteral("08:05")) }
            << QString() << year1(7, 45) << QDateTime() << QString();
        // A boarding field without a readable time counts as none, so the relevant date fills in.
        QTest::newRow("boarding without one time")
            << QJsonArray { field("boarding", "Boarding", QStringLiteral("soon")) } << QString() << relevant
            << QDateTime() << QString();
        QTest::newRow("one terminal") << QJsonArray { field("depTerminal", "Terminal", QStringLiteral("2")) }
                                      << QString() << relevant << QDateTime() << QStringLiteral("2");
        // Two candidates leave the terminal unset, even though the first key alone is accepted in
        // the row above.
        QTest::newRow("two terminals") << QJsonArray { field("depTerminal", "Terminal", QStringLiteral("2")),
            field("arrTerminal", "Terminal", QStringLiteral("1")) }
                                       << QString() << relevant << QDateTime() << QString();
        // Three fields guard against code that clears the value at the second match and then takes
        // the third as if it were the first, which would give "3".
        QTest::newRow("three terminals") << QJsonArray { field("terminal1", "T", QStringLiteral("2")),
            field("terminal2", "T", QStringLiteral("1")), field("terminal3", "T", QStringLiteral("3")) }
                                         << QString() << relevant << QDateTime() << QString();
    }
    void testFieldRules()
    {
        QFETCH(QJsonArray, fields);
        QFETCH(QString, gate);
        QFETCH(QDateTime, boarding);
        QFETCH(QDateTime, departure);
        QFETCH(QString, terminal);

        const auto result = extract(Test::buildPkPass(flightPassJson(oneLegBcbp(), fields)));
        QCOMPARE(result.size(), 1);
        const auto flight = JsonLdDocument::fromJsonSingular(result.at(0).toObject())
                                .value<FlightReservation>()
                                .reservationFor()
                                .value<Flight>();
        QCOMPARE(flight.departureGate(), gate);
        QCOMPARE(flight.boardingTime(), boarding);
        // QDateTime equality compares the instant, so 07:30 in Berlin equals 05:30 UTC. The zone
        // needs its own check, and it applies only to rows that expect the relevant date; the year
        // 1 values are in local time.
        if (boarding.timeSpec() == Qt::TimeZone) {
            QCOMPARE(flight.boardingTime().timeZone().id(), QByteArray("Europe/Berlin"));
        }
        QCOMPARE(flight.departureTime(), departure);
        QCOMPARE(flight.departureTerminal(), terminal);
    }

    // An expiration date counts as the end of the event only when it falls on the start's day and
    // after the start. One at 01:00 the next day, or exactly at 19:00, leaves the end unset.
    void testEvent_data()
    {
        QTest::addColumn<QString>("expiration");
        QTest::addColumn<QDateTime>("end");
        const QDateTime start(QDate(2024, 6, 1), QTime(19, 0), Qt::OffsetFromUTC, 7200);
        // Four hours after 19:00+02:00 is 23:00+02:00, the instant written in the expiration text.
        QTest::newRow("same day, later") << QStringLiteral("2024-06-01T23:00+02:00") << start.addSecs(4 * 3600);
        QTest::newRow("next day") << QStringLiteral("2024-06-02T01:00+02:00") << QDateTime();
        QTest::newRow("at the start") << QStringLiteral("2024-06-01T19:00+02:00") << QDateTime();
        QTest::newRow("none") << QString() << QDateTime();
    }
    void testEvent()
    {
        QFETCH(QString, expiration);
        QFETCH(QDateTime, end);
        const auto result
            = extract(Test::buildPkPass(eventPassJson(QStringLiteral("2024-06-01T19:00+02:00"), expiration)));
        QCOMPARE(result.size(), 1);
        const auto res = JsonLdDocument::fromJsonSingular(result.at(0).toObject()).value<EventReservation>();
        QCOMPARE(res.pkpassSerialNumber(), QStringLiteral("SN-0001"));
        // a PDF417 barcode gives the bare message as token
        QCOMPARE(res.reservedTicket().value<Ticket>().ticketToken(), QStringLiteral("TICKET-42"));
        const auto event = res.reservationFor().value<Event>();
        QCOMPARE(event.name(), QStringLiteral("Concert"));
        // Written in UTC on purpose: 17:00 UTC is the same instant as 19:00+02:00, and the
        // comparison looks at the instant.
        QCOMPARE(event.startDate(), QDateTime(QDate(2024, 6, 1), QTime(17, 0), Qt::UTC));
        QCOMPARE(event.endDate(), end);
        const auto place = event.location().value<Place>();
        QCOMPARE(place.name(), QStringLiteral("Concert hall"));
        // 52.5 and 13.25 have exact binary forms, so nothing is lost between the JSON double and
        // the float.
        QCOMPARE(place.geo().latitude(), 52.5f);
        QCOMPARE(place.geo().longitude(), 13.25f);
    }

    // An empty type stands for a transit kind that has no reservation type, and the test uses it
    // to choose between its two expectations.
    void testTransitTypes_data()
    {
        QTest::addColumn<QString>("transitType");
        QTest::addColumn<QString>("type");
        QTest::newRow("train") << QStringLiteral("PKTransitTypeTrain") << QStringLiteral("TrainReservation");
        QTest::newRow("bus") << QStringLiteral("PKTransitTypeBus") << QStringLiteral("BusReservation");
        QTest::newRow("boat") << QStringLiteral("PKTransitTypeBoat") << QString();
        QTest::newRow("generic") << QStringLiteral("PKTransitTypeGeneric") << QString();
    }
    void testTransitTypes()
    {
        QFETCH(QString, transitType);
        QFETCH(QString, type);
        auto json = Test::pkPassJson(
            QStringLiteral("boardingPass"), QJsonObject { { QStringLiteral("transitType"), transitType } });
        json.insert(QStringLiteral("barcodes"),
            QJsonArray { Test::pkPassBarcode(QStringLiteral("QR"), QStringLiteral("RAIL-TICKET-0815")) });

        // a kind without a reservation type gets one null value, which has no JSON-LD form
        ExtractorEngine engine;
        auto node = engine.documentNodeFactory()->createNode(Test::buildPkPass(json));
        // Runs the processor's step by hand, because the null placeholder can be seen on the node
        // but no longer in the engine's output.
        node.processor()->beforeExtraction(node, &engine);
        QCOMPARE(node.result().size(), 1);
        QCOMPARE(node.result().result().at(0).isNull(), type.isEmpty());

        // The same pass through the whole engine: the null value is dropped, so boat and generic
        // passes end with an empty array, while train and bus give one reservation.
        engine.setData(Test::buildPkPass(json));
        const auto result = engine.extract();
        QCOMPARE(result.size(), type.isEmpty() ? 0 : 1);
        if (!type.isEmpty()) {
            const auto res = result.at(0).toObject();
            QCOMPARE(res.value(QLatin1String("@type")).toString(), type);
            QCOMPARE(
                res.value(QLatin1String("reservedTicket")).toObject().value(QLatin1String("ticketToken")).toString(),
                QStringLiteral("qrCode:RAIL-TICKET-0815"));
        }
    }

    void testOtherPassesAndIdentity()
    {
        // a store card gets no reservation of its own; one without a serial number no identity
        auto json = Test::pkPassJson(QStringLiteral("storeCard"));
        QCOMPARE(extract(Test::buildPkPass(json)).size(), 0);

        json = eventPassJson(QStringLiteral("2024-06-01T19:00+02:00"), QString());
        // Without the serial number the pass type identifier must be missing from the result as
        // well; the two are written together or not at all.
        json.remove(QStringLiteral("serialNumber"));
        const auto result = extract(Test::buildPkPass(json), QDateTime(QDate(2024, 5, 1), QTime(9, 0), Qt::UTC));
        QCOMPARE(result.size(), 1);
        QVERIFY(!result.at(0).toObject().contains(QLatin1String("pkpassPassTypeIdentifier")));
        // only the engine's own stamp: the pass node's date, not the context's
        QCOMPARE(result.at(0).toObject().value(QLatin1String("modifiedTime")).toString(),
            QStringLiteral("2024-05-31T19:00:00+02:00"));
    }

    // Binary ticket data is carried as Latin-1 text; UTF-8 would change its bytes.
    void testBarcodeEncoding_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QByteArray>("payload");
        // Twelve characters, three of them above 0x7f. Latin-1 gives 12 bytes and UTF-8 gives 15,
        // so a wrong choice of encoding can't pass unnoticed. The space after \xff ends the hex
        // escape.
        const auto message = QString::fromLatin1("\x01\x02\xe9\xfc\xff ticket");
        QTest::newRow("iso-8859-1") << QStringLiteral("iso-8859-1") << message.toLatin1();
        QTest::newRow("upper case") << QStringLiteral("ISO-8859-1") << message.toLatin1();
        QTest::newRow("utf-8") << QStringLiteral("utf-8") << message.toUtf8();
        // An encoding name other than the Latin-1 one falls back to UTF-8; it is not decoded by
        // its own table.
        QTest::newRow("anything else") << QStringLiteral("windows-1252") << message.toUtf8();
    }
    void testBarcodeEncoding()
    {
        QFETCH(QString, encoding);
        QFETCH(QByteArray, payload);
        auto json = Test::pkPassJson(QStringLiteral("generic"));
        json.insert(QStringLiteral("barcodes"),
            QJsonArray {
                Test::pkPassBarcode(QStringLiteral("QR"), QString::fromLatin1("\x01\x02\xe9\xfc\xff ticket"), encoding),
                Test::pkPassBarcode(QStringLiteral("QR"), QStringLiteral("second barcode")) });
        ExtractorEngine engine;
        engine.setData(Test::buildPkPass(json));
        engine.extract();
        const auto root = engine.rootDocumentNode();
        // The pass has two barcodes but one child node, made from the first. The payload is read
        // from the node tree because a generic pass offers no reservation to look at.
        QCOMPARE(root.childNodes().size(), size_t(1));
        QCOMPARE(root.childNodes()[0].content().toByteArray(), payload);
    }

    // Checks what extractor scripts see of a pass: fields by key or by list, dates as Date
    // objects, and a pass object that stays with its node.
    void testScriptView()
    {
        const QJsonArray aux { field("gate", "Gate", QStringLiteral("B 12")),
            field("departs", "Departure", QStringLiteral("2024-04-09T08:15+02:00")) };
        auto json = flightPassJson(oneLegBcbp(), aux);
        json.insert(QStringLiteral("logoText"), QStringLiteral("Example"));
        json.insert(QStringLiteral("locations"),
            QJsonArray {
                QJsonObject { { QStringLiteral("latitude"), 52.36 }, { QStringLiteral("longitude"), 13.5 } } });
        ExtractorDocumentNodeFactory factory;
        QPointer<ZuWallet::Pass> pass;
        {
            const auto node = factory.createNode(Test::buildPkPass(json));
            pass = PkPassDocumentProcessor::pkPassFromNode(node);
            QJSEngine js;
            js.globalObject().setProperty(QStringLiteral("pass"), node.processor()->contentToJs(node, &js));
            // A script error is turned into its message text here, so a missing property or a typo
            // in the code shows up as a failed comparison.
            const auto eval = [&js](const char *code) { return js.evaluate(QString::fromUtf8(code)).toString(); };
            QCOMPARE(eval("pass.field['gate'].label + '/' + pass.field['gate'].value"), QStringLiteral("Gate/B 12"));
            QCOMPARE(eval("pass.field['departs'].value instanceof Date"), QStringLiteral("true"));
            QCOMPARE(
                eval("pass.auxiliaryFields.length + ' ' + pass.auxiliaryFields[1].key"), QStringLiteral("2 departs"));
            QCOMPARE(eval("pass.backFields[0].value"), QStringLiteral("John Doe"));
            QCOMPARE(eval("pass.secondaryFields.length"), QStringLiteral("0"));
            // Joins the first two characters of the message, "M1", with the barcode count 2, hence
            // "M12".
            QCOMPARE(eval("pass.barcodes[0].message.substring(0, 2) + pass.barcodes.length"), QStringLiteral("M12"));
            QCOMPARE(eval("pass.locations[0].latitude"), QStringLiteral("52.36"));
            // The transit type reaches scripts as a number, and an air pass reads 0.
            QCOMPARE(eval("pass.transitType + ' ' + pass.logoText + ' ' + pass.serialNumber"),
                QStringLiteral("0 Example SN-0001"));
            QCOMPARE(eval("pass.relevantDate.toISOString()"), QStringLiteral("2024-04-09T05:30:00.000Z"));
            // The engine may delete objects that belong to it during garbage collection, so the
            // pass must outlive this call and go only with the node at the end of the scope.
            js.collectGarbage();
            QVERIFY(pass); // the script engine does not own the pass
        }
        QVERIFY(!pass);
    }

    // The same pass attached to an e-mail: its date stamps the reservation.
    void testMailAttachment()
    {
        // The pass's own context date would be 2024-04-08T07:30+02:00 and the mail header says
        // 18:00 on that day, so the last check can tell which date stamped the reservation.
        const auto pass = Test::buildPkPass(flightPassJson(oneLegBcbp())).toBase64();
        QByteArray mail = "From: Example Air <noreply@example.org>\r\n"
                          "To: john@example.net\r\n"
                          "Subject: Your boarding pass\r\n"
                          "Date: Mon, 08 Apr 2024 18:00:00 +0200\r\n"
                          "MIME-Version: 1.0\r\n"
                          "Content-Type: multipart/mixed; boundary=\"b1\"\r\n"
                          "\r\n"
                          "--b1\r\n"
                          "Content-Type: text/plain; charset=utf-8\r\n"
                          "\r\n"
                          "Have a nice flight.\r\n"
                          "--b1\r\n"
                          "Content-Type: application/vnd.apple.pkpass; name=\"boarding.pkpass\"\r\n"
                          "Content-Disposition: attachment; filename=\"boarding.pkpass\"\r\n"
                          "Content-Transfer-Encoding: base64\r\n"
                          "\r\n";
        // MIME limits base64 lines to 76 characters. The last piece may be shorter, as mid() stops
        // at the end of the data.
        for (int i = 0; i < pass.size(); i += 76) {
            mail += pass.mid(i, 76) + "\r\n";
        }
        mail += "--b1--\r\n";

        ExtractorEngine engine;
        engine.setData(mail);
        const auto result = engine.extract();
        QCOMPARE(result.size(), 1);
        const auto res = result.at(0).toObject();
        QCOMPARE(res.value(QLatin1String("@type")).toString(), QStringLiteral("FlightReservation"));
        QCOMPARE(flightOf(result).value(QLatin1String("flightNumber")).toString(), QStringLiteral("123"));
        QCOMPARE(
            res.value(QLatin1String("pkpassPassTypeIdentifier")).toString(), QStringLiteral("pass.org.example.test"));
        QCOMPARE(res.value(QLatin1String("modifiedTime")).toString(), QStringLiteral("2024-04-08T18:00:00+02:00"));
    }
};

// Runs the tests without a GUI application. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(PkPassProcessorTest)
#include "pkpassprocessortest.moc"
