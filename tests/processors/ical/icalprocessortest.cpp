/*
 * Tests how iCalendar data is recognised, split into one node per event and turned into results. A
 * result can come from JSON-LD stored in a custom property, from an embedded property list, or
 * from the event's own fields as a plain Event. The helpers nest: property lines go into vevent(),
 * its output into calendar(), and the text then into an ExtractorEngine. Plain events are
 * withdrawn unless the KeepGenericEvents hint is set, so the tests for them run with and without
 * it.
 */
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentprocessor.h"
#include "engine/extractorengine.h"
#include "engine/extractorfilter.h"
#include "engine/extractorresult.h"
#include "processors/icalcalendarprocessor.h"
#include "support/plistbuilder.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Orvane;

// The body has to be empty or end with a line feed, since END:VCALENDAR is appended directly. The
// product name in PRODID is what the productId filter in testTree() looks for.
static QByteArray calendar(const QByteArray &body)
{
    return "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Example Airline//Booking//EN\n" + body + "END:VCALENDAR\n";
}

// As above, the properties must end with a line feed. UID, summary and location are fixed, and the
// expected values "Concert" and "Hall" in the tests below come from here. A second event in one
// calendar needs its own UID, so testTree() writes it by hand.
static QByteArray vevent(const QByteArray &props)
{
    return "BEGIN:VEVENT\nUID:e1\nSUMMARY:Concert\nLOCATION:Hall\n" + props + "END:VEVENT\n";
}

// what the calendar mapping stores: compact JSON-LD written into the custom property
static QByteArray storedProperty(const QByteArray &json)
{
    // the value is written the way the calendar layer writes it, folded at 75 octets
    QByteArray line = "X-ORVANE-RESERVATION:" + json;
    QByteArray folded;
    // Cuts after 75 bytes and starts the next line with a blank, which the reader removes again. A
    // line of 160 bytes becomes pieces of 75, 75 and 10. The cut counts bytes and may fall inside
    // a UTF-8 sequence, so lines must be joined before the text is decoded.
    while (line.size() > 75) {
        folded += line.left(75) + "\n ";
        line = line.mid(75);
    }
    // The last piece, at most 75 bytes long, gets the line feed that vevent() relies on.
    return folded + line + '\n';
}

class IcalProcessorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testAcceptsData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("accepted");
        // Recognised by content alone: there is no file name, and blank lines and spaces before
        // BEGIN are skipped.
        QTest::newRow("leading blank lines") << QByteArray("\n\r\n  BEGIN:VCALENDAR\n") << QString() << true;
        // Recognised by name alone, whatever the data, and regardless of the case of the
        // extension.
        QTest::newRow(".ICS") << QByteArray("whatever") << QStringLiteral("invite.ICS") << true;
        QTest::newRow(".ical") << QByteArray("whatever") << QStringLiteral("x.ical") << true;
        QTest::newRow("other") << QByteArray("BEGIN:VCARD\n") << QStringLiteral("x.vcf") << false;
    }
    void testAcceptsData()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, fileName);
        QFETCH(bool, accepted);
        // Asks the processor directly, without an engine. Acceptance is just a first test and does
        // not mean that the data can be parsed, as the broken calendar in testTree() shows.
        QCOMPARE(IcalCalendarProcessor().acceptsData(data, fileName), accepted);
    }

    void testTree()
    {
        ExtractorEngine engine;
        // Two events with a to-do between them: the to-do gets no node, which leaves two children.
        engine.setData(calendar(vevent("DTSTART:20260710T083000Z\n") + "BEGIN:VTODO\nUID:t\nEND:VTODO\n"
            + "BEGIN:VEVENT\nUID:e2\nDTSTART:20260711T083000Z\nEND:VEVENT\n"));
        auto root = engine.rootDocumentNode();
        QCOMPARE(root.mimeType(), QStringLiteral("text/calendar"));
        engine.extract();
        QCOMPARE(root.childNodes().size(), 2u);
        QCOMPARE(root.childNodes()[0].mimeType(), QStringLiteral("internal/event"));

        ExtractorFilter filter;
        filter.setMimeType(QStringLiteral("text/calendar"));
        filter.setFieldName(QStringLiteral("productId"));
        filter.setPattern(QStringLiteral("Example Airline"));
        QVERIFY(root.processor()->matchesFilter(filter, root));

        engine.clear();
        // Both name and first line look like a calendar, but parsing fails, so the root must not
        // end up as text/calendar.
        engine.setData("BEGIN:VCALENDAR\ngarbage", u"broken.ics");
        QVERIFY(engine.rootDocumentNode().mimeType() != QLatin1String("text/calendar"));
    }

    // An empty "expected" object means that no plain event may be built, even with the hint set.
    void testGenericEvent_data()
    {
        QTest::addColumn<QByteArray>("props");
        QTest::addColumn<QJsonObject>("expected");

        // GEO holds latitude before longitude, so 52.5 is the latitude. UTC times keep their Z
        // suffix.
        QTest::newRow("timed, with geo")
            << QByteArray(
                   "DTSTART:20260710T190000Z\nDTEND:20260710T220000Z\nGEO:52.5;13.25\nURL:https://example.com/c\n")
            << QJsonObject {
                   { QStringLiteral("@type"), QStringLiteral("Event") },
                   { QStringLiteral("name"), QStringLiteral("Concert") },
                   { QStringLiteral("url"), QStringLiteral("https://example.com/c") },
                   { QStringLiteral("startDate"), QStringLiteral("2026-07-10T19:00:00Z") },
                   { QStringLiteral("endDate"), QStringLiteral("2026-07-10T22:00:00Z") },
                   { QStringLiteral("location"),
                       QJsonObject { { QStringLiteral("@type"), QStringLiteral("Place") },
                           { QStringLiteral("name"), QStringLiteral("Hall") },
                           { QStringLiteral("geo"),
                               QJsonObject { { QStringLiteral("@type"), QStringLiteral("GeoCoordinates") },
                                   { QStringLiteral("latitude"), 52.5 }, { QStringLiteral("longitude"), 13.25 } } } } }
               };
        // DTEND of an all-day event is exclusive: 4 July as end means that the last day is 3 July,
        // written as 23:59:59. Such dates carry no time zone.
        QTest::newRow("all day") << QByteArray("DTSTART;VALUE=DATE:20260701\nDTEND;VALUE=DATE:20260704\n")
                                 << QJsonObject { { QStringLiteral("@type"), QStringLiteral("Event") },
                                        { QStringLiteral("name"), QStringLiteral("Concert") },
                                        { QStringLiteral("startDate"), QStringLiteral("2026-07-01T00:00:00") },
                                        { QStringLiteral("endDate"), QStringLiteral("2026-07-03T23:59:59") },
                                        { QStringLiteral("location"),
                                            QJsonObject { { QStringLiteral("@type"), QStringLiteral("Place") },
                                                { QStringLiteral("name"), QStringLiteral("Hall") } } } };
        // Neither a recurring event nor a single occurrence of one is turned into a plain Event.
        QTest::newRow("recurring") << QByteArray("DTSTART:20260710T190000Z\nRRULE:FREQ=WEEKLY\n") << QJsonObject();
        QTest::newRow("occurrence") << QByteArray("DTSTART:20260710T190000Z\nRECURRENCE-ID:20260710T190000Z\n")
                                    << QJsonObject();
    }
    void testGenericEvent()
    {
        QFETCH(QByteArray, props);
        QFETCH(QJsonObject, expected);
        ExtractorEngine engine;
        engine.setData(calendar(vevent(props)));
        // Without the hint no row may give a result, including those that do describe a usable
        // event.
        QVERIFY(engine.extract().isEmpty());

        engine.clear();
        engine.setHints(ExtractorEngine::KeepGenericEvents);
        engine.setData(calendar(vevent(props)));
        const auto result = engine.extract();
        if (expected.isEmpty()) {
            QVERIFY(result.isEmpty());
            return;
        }
        QCOMPARE(result.size(), 1);
        auto obj = result.at(0).toObject();
        // The rows leave out @context, and the comparison is exact: an additional key in the
        // result would fail it.
        obj.remove(QLatin1String("@context"));
        QCOMPARE(obj, expected);
    }

    void testStoredReservations()
    {
        // The reservation number contains a semicolon and a comma, which iCalendar text values
        // would escape. The JSON is written unescaped and has to come back unchanged.
        const QByteArray flight
            = "[{\"@context\":\"http://schema.org\",\"@type\":\"FlightReservation\","
              "\"reservationNumber\":\"XYZ;1,2\",\"underName\":{\"@type\":\"Person\",\"name\":\"Jörg\"}}]";
        ExtractorEngine engine;
        engine.setData(calendar(vevent("DTSTART:20260710T083000Z\n" + storedProperty(flight))));
        // No hint is set: a stored reservation survives, since withdrawal concerns plain events.
        auto result = engine.extract();
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.at(0).toObject().value(QLatin1String("@type")).toString(), QStringLiteral("FlightReservation"));
        QCOMPARE(
            result.at(0).toObject().value(QLatin1String("reservationNumber")).toString(), QStringLiteral("XYZ;1,2"));

        // a stored plain event is withdrawn like a generated one
        const QByteArray plain = "[{\"@context\":\"http://schema.org\",\"@type\":\"Event\",\"name\":\"Party\"}]";
        engine.clear();
        engine.setData(calendar(vevent("DTSTART:20260710T083000Z\n" + storedProperty(plain))));
        QVERIFY(engine.extract().isEmpty());
        engine.clear();
        engine.setHints(ExtractorEngine::KeepGenericEvents);
        engine.setData(calendar(vevent("DTSTART:20260710T083000Z\n" + storedProperty(plain))));
        result = engine.extract();
        // One result named "Party", not a second one named "Concert": a stored event takes the
        // place of the one built from the fields.
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.at(0).toObject().value(QLatin1String("name")).toString(), QStringLiteral("Party"));

        // one stored object that reads back as no value object at all is kept, not mistaken for an event
        engine.clear();
        // clear() leaves the hints alone, so KeepGenericEvents from the previous step has to be
        // reset by hand.
        engine.setHints({});
        engine.setData(calendar(vevent("DTSTART:20260710T083000Z\n" + storedProperty("[{\"@type\":\"NoSuchType\"}]"))));
        engine.extract();
        // Looks at the result held by the event node itself; what extract() returns for the
        // unknown type is not checked.
        const auto kept = engine.rootDocumentNode().childNodes().at(0).result().jsonLdResult();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.at(0).toObject().value(QLatin1String("@type")).toString(), QStringLiteral("NoSuchType"));
        // Stays in force across the clear() below, where the plain event has to be kept.
        engine.setHints(ExtractorEngine::KeepGenericEvents);

        // not an array: nothing stored, the plain event is built instead
        engine.clear();
        engine.setData(calendar(vevent("DTSTART:20260710T083000Z\n" + storedProperty("{\"@type\":\"Event\"}"))));
        result = engine.extract();
        QCOMPARE(result.size(), 1);
        // The name comes from SUMMARY, which proves that the event was built from its fields and
        // the stored object was ignored.
        QCOMPARE(result.at(0).toObject().value(QLatin1String("name")).toString(), QStringLiteral("Concert"));
    }

    void testStructuredData()
    {
        const auto b64 = Test::PListBuilder::flightArchive().toBase64();
        // The parameters mark the value as base64-encoded binary. It is folded below in the same
        // way as in storedProperty().
        QByteArray prop = "X-APPLE-STRUCTURED-DATA;VALUE=BINARY;ENCODING=BASE64:" + b64;
        QByteArray folded;
        while (prop.size() > 75) {
            folded += prop.left(75) + "\n ";
            prop = prop.mid(75);
        }
        folded += prop + '\n';
        ExtractorEngine engine;
        engine.setData(calendar(vevent("DTSTART:20260710T083000Z\n" + folded)));
        const auto result = engine.extract();
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.at(0).toObject().value(QLatin1String("@type")).toString(), QStringLiteral("FlightReservation"));
        const auto eventNode = engine.rootDocumentNode().childNodes().at(0);
        // The property list becomes a child node of the event, and its reservation travels up from
        // there to the engine's result.
        QCOMPARE(eventNode.childNodes().size(), 1u);
        QCOMPARE(eventNode.childNodes()[0].mimeType(), QStringLiteral("application/x-plist"));
    }

    void testEventFilterAndScript()
    {
        ExtractorEngine engine;
        engine.setData(
            calendar(vevent("DTSTART:20260710T083000Z\nORGANIZER;CN=Box Office:mailto:tickets@example.com\n")));
        // Called to have the event nodes in place; the result itself does not matter here.
        engine.extract();
        const auto node = engine.rootDocumentNode().childNodes().at(0);
        ExtractorFilter filter;
        filter.setMimeType(QStringLiteral("internal/event"));
        filter.setFieldName(QStringLiteral("summary"));
        // The anchors demand the whole summary, whereas the unanchored address pattern below
        // matches a part of the field.
        filter.setPattern(QStringLiteral("^Concert$"));
        QVERIFY(node.processor()->matchesFilter(filter, node));
        // A dotted field name steps into a nested object: first the organizer, then its address.
        filter.setFieldName(QStringLiteral("organizer.email"));
        filter.setPattern(QStringLiteral("@example\\.com"));
        QVERIFY(node.processor()->matchesFilter(filter, node));
        filter.setPattern(QStringLiteral("@other"));
        QVERIFY(!node.processor()->matchesFilter(filter, node));

        QJSEngine js;
        // The value is created for this script engine and must be evaluated in the same one.
        js.globalObject().setProperty(QStringLiteral("ev"), node.processor()->contentToJs(node, &js));
        // The organizer's name comes from the CN parameter of the ORGANIZER line, the address from
        // its value.
        QCOMPARE(js.evaluate(QStringLiteral("ev.summary + '/' + ev.organizer.name + '/' + ev.location")).toString(),
            QStringLiteral("Concert/Box Office/Hall"));
    }
};

QTEST_GUILESS_MAIN(IcalProcessorTest)
#include "icalprocessortest.moc"
