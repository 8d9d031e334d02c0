/*
 * Checks the JSON-LD import filter at three levels: the order of its static tables, the generic
 * engine driven by small tables of its own, and the complete filter run on whole objects. Fixtures
 * go through one parsing helper, so input and expected output are written in the same notation and
 * compared as JSON values, where object key order does not matter but array order does. The engine
 * test uses callbacks that leave marks in the objects, which makes the order of processing visible
 * in the result. The complete filter is driven by a data table with one input and one expected
 * array per row, and a last test feeds it very deep nesting.
 */
#include "datamodel/jsonldfilterengine.h"
#include "datamodel/jsonldimportfilter.h"
#include "datamodel/jsonldimportfilter_p.h"

#include <QJsonDocument>
#include <QTest>

#include <cstring>

using namespace Orvane;

// Fixtures are written with single quotes to keep them readable.
static QJsonValue parse(const char *json)
{
    // The replacement hits each single quote in the text, so a fixture value cannot contain an
    // apostrophe. Text that does not parse gives a null document and therefore an empty object,
    // not an error.
    const auto doc = QJsonDocument::fromJson(QByteArray(json).replace('\'', '"'));
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

static QByteArray compact(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Field is a pointer to a member of Row, which lets one helper check tables with different row
// types by the chosen key. With unique set, equal neighbours fail as well.
template <typename Row, typename Field>
static bool isSorted(const Row *rows, std::size_t count, Field field, bool unique)
{
    // Starts at 1 because each row is compared with the one before it; a table with no rows or one
    // row passes.
    for (std::size_t i = 1; i < count; ++i) {
        // strcmp compares by character code, so uppercase letters sort before lowercase ones. New
        // rows have to be placed in that order, not in dictionary order.
        const int c = std::strcmp(rows[i - 1].*field, rows[i].*field);
        if (c > 0 || (unique && c == 0)) {
            // Names the offending pair, since the caller's QVERIFY would only report that the
            // result was false.
            qWarning() << "out of order:" << rows[i - 1].*field << rows[i].*field;
            return false;
        }
    }
    return true;
}

// Callbacks of the engine test: they record the order in which objects are finished.
static void markVisited(QJsonObject &obj)
{
    obj.insert(QStringLiteral("visited"), true);
}
// Copies the mark from the child, so it only finds something if the child was finished before its
// parent.
static void markParent(QJsonObject &obj)
{
    // If the child has no mark yet, value() returns an undefined value, and inserting that leaves
    // the key out. A parent handled too early would thus lack childVisited and fail the
    // comparison.
    obj.insert(
        QStringLiteral("childVisited"), obj.value(QLatin1String("child")).toObject().value(QLatin1String("visited")));
}

// Qt Test runs the private slots as test functions in the order they are declared. A slot whose
// name ends in _data is not a test itself but supplies the rows for the slot it is named after.
class JsonLdImportTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void importTablesAreOrdered()
    {
        using Engine = JsonLdFilterEngine;
        // The row counts are pinned, so adding or removing a table row means changing the number
        // here too.
        QCOMPARE(JsonLdImportFilter::typeMappingsCount, std::size_t(44));
        QVERIFY(isSorted(JsonLdImportFilter::typeMappings, JsonLdImportFilter::typeMappingsCount,
            &Engine::TypeMapping::fromType, true));
        QCOMPARE(JsonLdImportFilter::typeFiltersCount, std::size_t(4));
        QVERIFY(isSorted(
            JsonLdImportFilter::typeFilters, JsonLdImportFilter::typeFiltersCount, &Engine::TypeFilter::type, true));
        // Several rows share a type and apply in table order, so only non-decreasing.
        QCOMPARE(JsonLdImportFilter::propertyMappingsCount, std::size_t(9));
        // The unique flag is false here, so rows with the same type may be neighbours, but they
        // still have to stand together in one block.
        QVERIFY(isSorted(JsonLdImportFilter::propertyMappings, JsonLdImportFilter::propertyMappingsCount,
            &Engine::PropertyMapping::type, false));
    }

    void filterEngine()
    {
        static const JsonLdFilterEngine::TypeMapping types[] = { { "Child", "Kid" }, { "Old", "Parent" } };
        static const JsonLdFilterEngine::TypeFilter filters[] = { { "Kid", markVisited }, { "Parent", markParent } };
        // Rows of one type chain: a moves to b, then b to c.
        static const JsonLdFilterEngine::PropertyMapping properties[]
            = { { "Parent", "a", "b" }, { "Parent", "b", "c" }, { "Parent", "x", "y" } };

        // Since y already holds 3, the row from x to y must not overwrite it, and x keeps its 2.
        // The value 1 travels from a through b to c. The list holds an array within an array, to
        // show that objects are reached at that depth and plain text is passed over.
        const QJsonObject input = parse("{'@type': 'http://schema.org/Old', 'a': 1, 'x': 2, 'y': 3,"
                                        " 'child': {'@type': 'Child'}, 'list': [[{'@type': 'Child'}], 'text']}")
                                      .toObject();

        // With no tables set, the engine has to leave the object as it was, including the prefix
        // in its type.
        QJsonObject unchanged = input;
        JsonLdFilterEngine().filterRecursive(unchanged);
        QCOMPARE(unchanged, input);

        JsonLdFilterEngine engine;
        engine.setTypeMappings(types, std::size(types));
        engine.setTypeFilters(filters, std::size(filters));
        engine.setPropertyMappings(properties, std::size(properties));
        QJsonObject obj = input;
        engine.filterRecursive(obj);
        // childVisited being true proves that children are finished before their parent. The Kid
        // inside the nested list is marked too, so the callbacks are not limited to direct
        // property values.
        QCOMPARE(obj,
            parse("{'@type': 'Parent', 'c': 1, 'x': 2, 'y': 3, 'child': {'@type': 'Kid', 'visited': true},"
                  " 'childVisited': true, 'list': [[{'@type': 'Kid', 'visited': true}], 'text']}")
                .toObject());
    }

    // The column names and types must match the QFETCH calls in filterObject. The expected value
    // is written as an array even for one object, because the filter returns a list.
    void filterObject_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");

        // The object is copied once per type name and the number 5 is skipped. Restaurant is
        // renamed, while the prefixed Place comes out with its prefix intact.
        QTest::newRow("type array, one object per type")
            << QByteArray("{'@type': ['Restaurant', 'http://schema.org/Place', 5], 'name': 'Zur Post'}")
            << QByteArray("[{'@type': 'FoodEstablishment', 'name': 'Zur Post'},"
                          " {'@type': 'http://schema.org/Place', 'name': 'Zur Post'}]");
        // Results keep the order of the graph. The 7 is dropped because it is not an object, and
        // the surrounding @context is not copied into the results.
        QTest::newRow("graph, each element on its own")
            << QByteArray("{'@context': 'http://schema.org', '@graph': [{'@type': 'FlightReservation', "
                          "'reservationId': 'X1'}, {'@type': 'WebSite', 'name': 'w'}, 7]}")
            << QByteArray("[{'@type': 'FlightReservation', 'reservationNumber': 'X1'}, {'@type': 'WebSite', 'name': "
                          "'w'}]");
        QTest::newRow("prefixed type mapped, https form not")
            << QByteArray("{'@graph': [{'@type': 'http://schema.org/MusicEvent'}, {'@type': "
                          "'https://schema.org/MusicEvent'}]}")
            << QByteArray("[{'@type': 'Event'}, {'@type': 'https://schema.org/MusicEvent'}]");
        // Three events give three reservations, each repeating the reservation number and holding
        // one event. Within the first event, the location array is cut down to its first place,
        // p1.
        QTest::newRow("reservationFor of three events")
            << QByteArray("{'@type': 'EventReservation', 'reservationNumber': 'E', 'reservationFor': ["
                          "{'@type': 'MusicEvent', 'name': 'a', 'location': [{'@type': 'Place', 'name': 'p1'}, "
                          "{'@type': 'Place', 'name': 'p2'}]}, {'@type': 'Event', 'name': 'b'}, {'@type': "
                          "'Festival', 'name': 'c'}]}")
            << QByteArray("[{'@type': 'EventReservation', 'reservationNumber': 'E', 'reservationFor': {'@type': "
                          "'Event', 'name': 'a', 'location': {'@type': 'Place', 'name': 'p1'}}},"
                          " {'@type': 'EventReservation', 'reservationNumber': 'E', 'reservationFor': {'@type': "
                          "'Event', 'name': 'b'}},"
                          " {'@type': 'EventReservation', 'reservationNumber': 'E', 'reservationFor': {'@type': "
                          "'Event', 'name': 'c'}}]");
        // One result per event would give no results here, so the reservation has to be passed
        // through with its empty array.
        QTest::newRow("empty reservationFor array")
            << QByteArray("{'@type': 'EventReservation', 'reservationFor': []}")
            << QByteArray("[{'@type': 'EventReservation', 'reservationFor': []}]");
        // An existing action of the same type wins: its target is kept, no second check-in action
        // is added, and checkinUrl stays in place so its differing address is not lost.
        QTest::newRow("checkinUrl next to an existing check-in action")
            << QByteArray("{'@type': 'FlightReservation', 'checkinUrl': 'https://c.example/', 'potentialAction': "
                          "[{'@type': 'CheckInAction', 'target': 'https://a.example/'}]}")
            << QByteArray("[{'@type': 'FlightReservation', 'checkinUrl': 'https://c.example/', 'potentialAction': "
                          "[{'@type': 'CheckInAction', 'target': 'https://a.example/'}]}]");
        // The single action object is first turned into an array so that the new action can be
        // appended. The URL property disappears once it has become an action.
        QTest::newRow("cancel URL joins a single action object")
            << QByteArray("{'@type': 'LodgingReservation', 'cancelReservationUrl': 'https://x.example/c', "
                          "'potentialAction': {'@type': 'ViewAction', 'target': 'https://x.example/v'}}")
            << QByteArray("[{'@type': 'LodgingReservation', 'potentialAction': [{'@type': 'ViewAction', 'target': "
                          "'https://x.example/v'}, {'@type': 'CancelAction', 'target': 'https://x.example/c'}]}]");
        // Array comparison depends on order, so this also fixes the sequence update, download,
        // view. Unlike the other two properties, url is still wanted by itself and is kept.
        QTest::newRow("url gains a view action and stays")
            << QByteArray("{'@type': 'TrainReservation', 'url': 'https://x.example/b', 'ticketDownloadUrl': "
                          "'https://x.example/t', 'modifyReservationUrl': 'https://x.example/m'}")
            << QByteArray("[{'@type': 'TrainReservation', 'url': 'https://x.example/b', 'potentialAction': ["
                          "{'@type': 'UpdateAction', 'target': 'https://x.example/m'}, {'@type': 'DownloadAction', "
                          "'target': 'https://x.example/t'}, {'@type': 'ViewAction', 'target': "
                          "'https://x.example/b'}]}]");
        // The second entry point is chosen although the mobile one comes first, and its
        // actionPlatform may be an array that merely contains the desktop platform. The target
        // ends up as the plain URL text.
        QTest::newRow("desktop entry point after a mobile one")
            << QByteArray("{'@type': 'FoodEstablishmentReservation', 'potentialAction': {'@type': 'CancelAction', "
                          "'target': [{'@type': 'EntryPoint', 'urlTemplate': 'https://m.example/', 'actionPlatform': "
                          "'http://schema.org/MobileWebPlatform'}, {'@type': 'EntryPoint', 'urlTemplate': "
                          "'https://d.example/', 'actionPlatform': ['http://schema.org/IOSPlatform', "
                          "'http://schema.org/DesktopWebPlatform']}]}}")
            << QByteArray("[{'@type': 'FoodEstablishmentReservation', 'potentialAction': [{'@type': "
                          "'CancelAction', 'target': 'https://d.example/'}]}]");
        // The second entry point names no platform and must not displace the desktop one already
        // found. The text entry turns into an empty object, so the array keeps its length.
        QTest::newRow("desktop entry point first stays")
            << QByteArray("{'@type': 'Event', 'potentialAction': [{'@type': 'ViewAction', 'target': [{'urlTemplate': "
                          "'https://d.example/', 'actionPlatform': 'http://schema.org/DesktopWebPlatform'}, "
                          "{'urlTemplate': 'https://m.example/'}]}, 'text']}")
            << QByteArray("[{'@type': 'Event', 'potentialAction': [{'@type': 'ViewAction', 'target': "
                          "'https://d.example/'}, {}]}]");
        // An empty urlTemplate and a bare string both yield no URL, so the target array is left
        // alone. As a target exists, url is not moved over it either, in contrast to the next row.
        QTest::newRow("action renamed, no usable entry point, target kept")
            << QByteArray("{'@type': 'BusReservation', 'action': {'@type': 'ViewAction', 'url': 'https://v.example/', "
                          "'target': [{'urlTemplate': ''}, 'https://t.example/']}}")
            << QByteArray("[{'@type': 'BusReservation', 'potentialAction': [{'@type': 'ViewAction', 'url': "
                          "'https://v.example/', 'target': [{'urlTemplate': ''}, 'https://t.example/']}]}]");
        QTest::newRow("action url becomes its target")
            << QByteArray("{'@type': 'TaxiReservation', 'potentialAction': {'@type': 'ViewAction', 'url': "
                          "'https://v.example/'}}")
            << QByteArray("[{'@type': 'TaxiReservation', 'potentialAction': [{'@type': 'ViewAction', 'target': "
                          "'https://v.example/'}]}]");
        // Only the last part of the address changes: 'Cancelled' becomes 'ReservationCancelled'
        // behind the same prefix.
        QTest::newRow("status without its Reservation part")
            << QByteArray("{'@type': 'FoodEstablishmentReservation', 'reservationStatus': "
                          "'http://schema.org/Cancelled'}")
            << QByteArray("[{'@type': 'FoodEstablishmentReservation', 'reservationStatus': "
                          "'http://schema.org/ReservationCancelled'}]");
        // A value that already has the Reservation part must not get it twice, and a bare
        // 'Cancelled' without the schema.org prefix is not touched.
        QTest::newRow("complete status untouched")
            << QByteArray("{'@graph': [{'@type': 'BoatReservation', 'reservationStatus': "
                          "'http://schema.org/ReservationHold'}, {'@type': 'BoatReservation', 'reservationStatus': "
                          "'Cancelled'}]}")
            << QByteArray("[{'@type': 'BoatReservation', 'reservationStatus': 'http://schema.org/ReservationHold'}, "
                          "{'@type': 'BoatReservation', 'reservationStatus': 'Cancelled'}]");
        // Covers renaming on two levels: programMembership is renamed on the reservation, and its
        // program and memberNumber are renamed inside the nested object. The url that comes from
        // 'Url' gains no view action.
        QTest::newRow("reservationId and Url renamed")
            << QByteArray("{'@type': 'RentalCarReservation', 'reservationId': 'R1', 'Url': 'https://r.example/', "
                          "'programMembership': {'@type': 'ProgramMembership', 'program': 'Miles', 'memberNumber': "
                          "'9'}}")
            << QByteArray("[{'@type': 'RentalCarReservation', 'reservationNumber': 'R1', 'url': 'https://r.example/', "
                          "'programMembershipUsed': {'@type': 'ProgramMembership', 'programName': 'Miles', "
                          "'membershipNumber': '9'}}]");
        // With no ticket present, one is created with its own @type to hold the token. The
        // check-in and check-out dates are renamed with their values unchanged.
        QTest::newRow("ticket token moved into a new ticket")
            << QByteArray("{'@type': 'LodgingReservation', 'ticketToken': 'qrCode:123', 'checkinDate': '2024-01-01', "
                          "'checkoutDate': '2024-01-03'}")
            << QByteArray("[{'@type': 'LodgingReservation', 'checkinTime': '2024-01-01', 'checkoutTime': "
                          "'2024-01-03', 'reservedTicket': {'@type': 'Ticket', 'ticketToken': 'qrCode:123'}}]");
        QTest::newRow("ticket token moved into an existing ticket")
            << QByteArray("{'@type': 'TrainReservation', 'ticketToken': 'a', 'reservedTicket': {'@type': 'Ticket', "
                          "'name': 'x'}}")
            << QByteArray("[{'@type': 'TrainReservation', 'reservedTicket': {'@type': 'Ticket', 'name': 'x', "
                          "'ticketToken': 'a'}}]");
        // Neither token may be lost when they differ, so 'a' stays on the reservation and 'b' on
        // the ticket.
        QTest::newRow("ticket token stays when the ticket has one")
            << QByteArray("{'@type': 'TrainReservation', 'ticketToken': 'a', 'reservedTicket': {'ticketToken': 'b'}}")
            << QByteArray("[{'@type': 'TrainReservation', 'ticketToken': 'a', 'reservedTicket': {'ticketToken': "
                          "'b'}}]");
        // These same properties are moved, renamed or turned into actions on reservation types; on
        // a Flight they have to come out unchanged.
        QTest::newRow("fix-ups only on reservations")
            << QByteArray("{'@type': 'Flight', 'ticketToken': 'a', 'reservationId': 'X', 'url': 'https://f.example/'}")
            << QByteArray("[{'@type': 'Flight', 'ticketToken': 'a', 'reservationId': 'X', 'url': "
                          "'https://f.example/'}]");
        // A departureTime holding only a date moves to departureDay. It stays when it carries a
        // time of day, as in the second flight, or when departureDay is already filled, as in the
        // third.
        QTest::newRow("flight departure date and provider")
            << QByteArray("{'@graph': [{'@type': 'Flight', 'departureTime': '2024-05-01', 'provider': {'name': 'A'}}, "
                          "{'@type': 'Flight', 'departureTime': '2024-05-01T10:00:00'}, {'@type': 'Flight', "
                          "'departureTime': '2024-05-01', 'departureDay': '2024-05-02'}]}")
            << QByteArray("[{'@type': 'Flight', 'departureDay': '2024-05-01', 'airline': {'name': 'A'}}, "
                          "{'@type': 'Flight', 'departureTime': '2024-05-01T10:00:00'}, {'@type': 'Flight', "
                          "'departureTime': '2024-05-01', 'departureDay': '2024-05-02'}]");
        // The departure side has both names, so the existing departureBusStop is kept and
        // departureStation remains beside it. The arrival side has only the old name and is
        // renamed, and its BusStop type becomes BusStation.
        QTest::newRow("bus trip keeps an existing target")
            << QByteArray("{'@type': 'BusTrip', 'departureStation': {'name': 'a'}, 'departureBusStop': {'name': 'b'}, "
                          "'arrivalStation': {'@type': 'BusStop', 'name': 'c'}, 'busCompany': {'name': 'd'}}")
            << QByteArray("[{'@type': 'BusTrip', 'departureStation': {'name': 'a'}, 'departureBusStop': {'name': "
                          "'b'}, 'arrivalBusStop': {'@type': 'BusStation', 'name': 'c'}, 'provider': {'name': "
                          "'d'}}]");
        QTest::newRow("train trip company") << QByteArray("{'@type': 'TrainTrip', 'trainCompany': {'name': 'DB'}}")
                                            << QByteArray("[{'@type': 'TrainTrip', 'provider': {'name': 'DB'}}]");
        // 'Yes' and 'No' become booleans, and a URL is replaced by a reserve action. In the last
        // object the lowercase 'yes' remains text, and its existing action is only wrapped in an
        // array.
        QTest::newRow("accepts reservations")
            << QByteArray("{'@graph': [{'@type': 'Restaurant', 'acceptsReservations': 'Yes'}, {'@type': 'Winery', "
                          "'acceptsReservations': 'No'}, {'@type': 'FoodEstablishment', 'acceptsReservations': "
                          "'https://book.example/'}, {'@type': 'Bakery', 'acceptsReservations': 'yes', "
                          "'potentialAction': {'@type': 'ReserveAction', 'target': 'https://b.example/'}}]}")
            << QByteArray("[{'@type': 'FoodEstablishment', 'acceptsReservations': true}, {'@type': "
                          "'FoodEstablishment', 'acceptsReservations': false}, {'@type': 'FoodEstablishment', "
                          "'potentialAction': [{'@type': 'ReserveAction', 'target': 'https://book.example/'}]}, "
                          "{'@type': 'FoodEstablishment', 'acceptsReservations': 'yes', 'potentialAction': "
                          "[{'@type': 'ReserveAction', 'target': 'https://b.example/'}]}]");
        // The country object is replaced by its name. Without a name there is nothing to put in
        // its place, so the property is removed. Both cases sit in an array of addresses, which
        // itself is kept.
        QTest::newRow("address country object")
            << QByteArray("{'@type': 'Place', 'address': [{'@type': 'PostalAddress', 'addressCountry': {'@type': "
                          "'Country', 'name': 'DE'}}, {'@type': 'PostalAddress', 'addressCountry': {'@type': "
                          "'Country'}}]}")
            << QByteArray("[{'@type': 'Place', 'address': [{'@type': 'PostalAddress', 'addressCountry': 'DE'}, "
                          "{'@type': 'PostalAddress'}]}]");
        // The first image wins and is reduced to its URL. An image object without a URL leads to
        // the property being removed.
        QTest::newRow("image array of image objects")
            << QByteArray("{'@graph': [{'@type': 'Event', 'image': [{'@type': 'ImageObject', 'url': "
                          "'https://i.example/1.png'}, 'https://i.example/2.png']}, {'@type': 'Event', 'image': "
                          "{'@type': 'ImageObject'}}]}")
            << QByteArray("[{'@type': 'Event', 'image': 'https://i.example/1.png'}, {'@type': 'Event'}]");
        // Only what the event lacks is taken over: its own name 'a' beats 'b', and url is added.
        // The page's @type and @id must not replace or extend the identity of the event.
        QTest::newRow("main entity of page merged")
            << QByteArray("{'@type': 'Event', 'name': 'a', 'mainEntityOfPage': {'@type': 'WebPage', '@id': 'x', "
                          "'name': 'b', 'url': 'https://p.example/'}}")
            << QByteArray("[{'@type': 'Event', 'name': 'a', 'url': 'https://p.example/'}]");
        QTest::newRow("main entity of page as text stays")
            << QByteArray("{'@type': 'Event', 'mainEntityOfPage': 'https://p.example/'}")
            << QByteArray("[{'@type': 'Event', 'mainEntityOfPage': 'https://p.example/'}]");
        // A graph that is a single object instead of an array is not searched, and an object
        // without a type gives no result.
        QTest::newRow("no type, no graph")
            << QByteArray("{'name': 'x', '@graph': {'@type': 'Event'}}") << QByteArray("[]");
        QTest::newRow("type of the wrong kind") << QByteArray("{'@type': {'@type': 'Event'}}") << QByteArray("[]");
    }

    void filterObject()
    {
        QFETCH(QByteArray, input);

        QFETCH(QByteArray, expected);
        // The input is always an object, while the filter returns an array: empty for unusable
        // input, several entries for graphs, multiple types or multiple events.
        const auto result = JsonLdImportFilter::filterObject(parse(input.constData()).toObject());
        const auto expectedArray = parse(expected.constData()).toArray();
        // Printed before the comparison because a failing QCOMPARE returns from the function at
        // once. The output shows the complete result as JSON, which can be copied into a fixture
        // after checking.
        if (result != expectedArray) {
            qWarning().noquote() << compact(result);
        }
        QCOMPARE(result, expectedArray);
    }

    void deepNesting()
    {
        // The parser stops at its nesting limit; up to there the filter has to cope.
        QByteArray json = "{\"@type\": \"Event\", \"a\": ";
        // Each round opens an array and an object, so 500 rounds add 1000 levels to the outer
        // object. Raising the count can push the text past the parser's limit.
        for (int i = 0; i < 500; ++i) {
            json += "[{\"@type\": \"MusicEvent\", \"b\": ";
        }
        json += "1";
        // Closes the levels in reverse, object before array, with the same count as the opening
        // loop.
        for (int i = 0; i < 500; ++i) {
            json += "}]";
        }
        json += "}";
        const auto doc = QJsonDocument::fromJson(json);
        // Beyond its nesting limit the parser returns a null document. Checking here keeps the
        // test from running the filter on an empty object instead.
        QVERIFY(doc.isObject());
        const auto result = JsonLdImportFilter::filterObject(doc.object());
        QCOMPARE(result.size(), 1);
        // The renamed type of the first nested object shows that the filter really descended. For
        // the deeper levels the test only requires that the call returns.
        QCOMPARE(
            result.at(0).toObject().value(QLatin1String("a")).toArray().at(0).toObject().value(QLatin1String("@type")),
            QJsonValue(QStringLiteral("Event")));
    }
};

// Supplies main() with a core application only, so the test needs no display. The moc include
// below is required because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(JsonLdImportTest)
#include "jsonldimporttest.moc"
