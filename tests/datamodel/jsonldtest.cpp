/*
 * Checks that typed travel value objects survive conversion to and from schema.org JSON-LD, and
 * that they can be read, changed, merged and registered through Qt's meta-object system. Table
 * slots ending in _data supply rows, and the slot of the same name fetches one row, runs the
 * conversion and compares. Fixtures and expected texts are written with single quotes, which small
 * helpers swap on the way in and out. The tests share two pieces of process-wide state, the
 * logging filter rules and the type registry. The slot that extends the registry therefore has to
 * run after the one that counts its entries.
 */
#include "datamodel/jsonld_p.h"
#include "datamodel/jsonlddocument.h"
#include "datamodel/valueclasses.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <cstring>

using namespace Orvane;

// A value class of an application, for the registry test.
struct AThing
{
    // Q_GADGET provides the staticMetaObject that registerType() takes. The struct sits outside
    // the Orvane namespace on purpose for the test: registration must work from the meta object
    // and type id alone, without the "Orvane::" prefix that the built-in types share.
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
public:
    // Exposed through MEMBER, so the property system reads and writes the field directly and no
    // accessor pair is needed.
    QString label;
};
// Needed for qMetaTypeId<AThing>() and value<AThing>(); without it the registry test does not
// compile.
Q_DECLARE_METATYPE(AThing)

// Compact JSON text with single quotes, so expected texts read like the fixtures.
static QByteArray compact(const QJsonValue &value)
{
    // QJsonObject keeps its members sorted by key, so the text is deterministic and expected texts
    // must list members in that order. '@' sorts before the letters, which puts '@context' and
    // '@type' first.
    QByteArray text;
    if (value.isObject()) {
        text = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    } else if (value.isArray()) {
        text = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    } else if (value.isNull()) {
        text = "null";
    } else {
        // QJsonDocument takes only an object or an array at the top, so a plain value is wrapped
        // in a one-element array and the brackets are cut off again: abc becomes ["abc"], mid(1)
        // leaves "abc"], chopped(1) leaves "abc".
        text = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    }
    // Swaps every double quote, including escaped ones inside strings, so expected texts suit only
    // values without quotes of their own. Values that contain quotes are compared through the
    // QJsonObject instead.
    return text.replace('"', '\'');
}

// Fixtures are written with single quotes to keep them readable.
static QJsonObject parseObject(const QByteArray &json)
{
    // Every single quote becomes a double quote, so a fixture cannot contain an apostrophe in its
    // text. The copy is needed because replace() changes its object. Text that does not parse
    // yields an empty object without any message, so a typing mistake shows up only in the checks
    // that follow.
    return QJsonDocument::fromJson(QByteArray(json).replace('\'', '"')).object();
}

// Follows a dotted property path through nested value objects.
static QVariant readPath(QVariant value, const QByteArray &path)
{
    // Each step replaces the value with the property just read, so "geo.latitude" first reads geo
    // from the place and then latitude from the coordinates. A path without a dot is a single
    // step.
    for (const auto &name : path.split('.')) {
        value = JsonLdDocument::readProperty(value, name.constData());
    }
    return value;
}

// The result carries the named zone and not just an offset, which is what makes it be written as
// an object with a timezone member. The offset follows the season: 20:00 on 2026-07-01 is +02:00,
// 10:30 on 2026-12-24 is +01:00.
static QDateTime berlin(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone("Europe/Berlin"));
}

// Qt Test calls the private slots in the order of their declaration and treats a slot ending in
// _data as the row source of its namesake. Moving a slot can therefore change results where
// process-wide state is involved.
class JsonLdTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Pins down which values count as unset. Null and empty differ for text, an empty list is
    // unset, and numbers, booleans, enumerations and value objects count as set even at their
    // defaults.
    void valueIsNull_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("isNull");
        QTest::newRow("empty variant") << QVariant() << true;
        QTest::newRow("empty list") << QVariant(QVariantList()) << true;
        QTest::newRow("list") << QVariant(QVariantList { 1 }) << false;
        QTest::newRow("null string") << QVariant(QString()) << true;
        QTest::newRow("empty string") << QVariant(QString(QLatin1String(""))) << false;
        QTest::newRow("invalid date") << QVariant(QDate()) << true;
        QTest::newRow("null date-time") << QVariant(QDateTime()) << true;
        QTest::newRow("empty URL") << QVariant(QUrl()) << true;
        // NaN marks an unset value only as a float, the type used for coordinates. The same NaN as
        // a double is an ordinary value, so the check must look at the type and not just at the
        // number.
        QTest::newRow("NaN double") << QVariant(double(NAN)) << false;
        QTest::newRow("NaN float") << QVariant::fromValue(float(NAN)) << true;
        QTest::newRow("zero float") << QVariant::fromValue(0.0f) << false;
        QTest::newRow("null time") << QVariant(QTime()) << true;
        QTest::newRow("zero") << QVariant(0) << false;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("default value object") << QVariant::fromValue(Person()) << false;
        // As an enumeration is never null, a reservation always writes its status, and in apply()
        // the status of the right side wins even when nobody set it.
        QTest::newRow("default status") << QVariant::fromValue(Reservation::ReservationConfirmed) << false;
    }

    void valueIsNull()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, isNull);
        QCOMPARE(JsonLd::valueIsNull(value), isNull);
    }

    void write_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("expected");

        // A value object none of whose properties are set is written as null and not as an object
        // holding just '@type'.
        QTest::newRow("default person") << QVariant::fromValue(Person()) << QByteArray("null");
        // The status counts as set from the start, so unlike a person a default reservation is
        // never reduced to null.
        QTest::newRow("default train reservation")
            << QVariant::fromValue(TrainReservation())
            << QByteArray("{'@type':'TrainReservation','reservationStatus':'http://schema.org/ReservationConfirmed'}");

        // Covers values that look empty but are set: partySize is left at its 0, and the number is
        // an empty text that is not null. Both must appear in the output. The single list entry
        // stays inside an array and is not unwrapped.
        FoodEstablishmentReservation food;
        food.setReservationStatus(Reservation::ReservationCancelled);
        food.setReservationNumber(QLatin1String(""));
        food.setSubjectOf({ QStringLiteral("cid:1") });
        QTest::newRow("status, zero, empty text, one-element list")
            << QVariant::fromValue(food)
            << QByteArray("{'@type':'FoodEstablishmentReservation','partySize':0,'reservationNumber':'',"
                          "'reservationStatus':'http://schema.org/ReservationCancelled','subjectOf':['cid:1']}");

        // -1 is also what reading an unknown status gives. It has no enumeration key, so only the
        // prefix remains in the written text.
        Reservation::ReservationStatus unknownStatus = static_cast<Reservation::ReservationStatus>(-1);
        BusReservation bus;
        bus.setReservationStatus(unknownStatus);
        QTest::newRow("status without key") << QVariant::fromValue(
            bus) << QByteArray("{'@type':'BusReservation','reservationStatus':'http://schema.org/'}");

        Flight flight;
        flight.setFlightNumber(QStringLiteral("1234"));
        Place place;
        place.setName(QStringLiteral("Tegel"));
        // Default coordinates are NaN floats and so unset. That leaves the whole geo object
        // without content, and it is dropped from the place although it was set explicitly.
        place.setGeo(GeoCoordinates());
        // The airline and both airports of the flight are default objects; they write as null and
        // the enclosing object leaves them out.
        QTest::newRow("defaults nested") << QVariant::fromValue(flight)
                                         << QByteArray("{'@type':'Flight','flightNumber':'1234'}");
        QTest::newRow("NaN coordinates") << QVariant::fromValue(place)
                                         << QByteArray("{'@type':'Place','name':'Tegel'}");

        Airport airport;
        airport.setName(QStringLiteral("Tegel"));
        airport.setIataCode(QStringLiteral("TXL"));
        TaxiReservation taxi;
        // The property holds a Place by value, so only the base part of the airport is kept. The
        // expected text therefore says 'Place' and has no iataCode.
        taxi.setPickupLocation(airport);
        // UTC needs no zone object: it is written as plain text with a trailing Z.
        taxi.setPickupTime(QDateTime(QDate(2026, 12, 24), QTime(8, 0), Qt::UTC));
        QTest::newRow("airport held as place, UTC")
            << QVariant::fromValue(taxi)
            << QByteArray(
                   "{'@type':'TaxiReservation','pickupLocation':{'@type':'Place','name':'Tegel'},"
                   "'pickupTime':'2026-12-24T08:00:00Z','reservationStatus':'http://schema.org/ReservationConfirmed'}");

        Event event;
        // The three times cover three notations. A named zone becomes an object with '@value' and
        // 'timezone', a fixed offset of 3600 seconds becomes text ending in +01:00, and local time
        // becomes text without a suffix. Leaving out the suffix also keeps the expected text
        // independent of the zone of the machine.
        event.setStartDate(berlin(2026, 7, 1, 20, 0));
        event.setEndDate(QDateTime(QDate(2026, 7, 1), QTime(23, 30), Qt::OffsetFromUTC, 3600));
        event.setDoorTime(QDateTime(QDate(2026, 7, 1), QTime(19, 0), Qt::LocalTime));
        // The URL is written in decoded form, so %20 appears as a space. The "url tolerant" row of
        // read_data() covers the way back from such text.
        event.setUrl(QUrl(QStringLiteral("https://e.example/a%20b")));
        QTest::newRow("date-time forms")
            << QVariant::fromValue(event)
            << QByteArray(
                   "{'@type':'Event','doorTime':'2026-07-01T19:00:00','endDate':'2026-07-01T23:30:00+01:00',"
                   "'startDate':{'@type':'QDateTime','@value':'2026-07-01T20:00:00+02:00','timezone':'Europe/Berlin'},"
                   "'url':'https://e.example/a b'}");

        QTest::newRow("text") << QVariant(QStringLiteral("abc")) << QByteArray("'abc'");
        QTest::newRow("date") << QVariant(QDate(2026, 1, 2)) << QByteArray("'2026-01-02'");
        QTest::newRow("time") << QVariant(QTime(9, 5, 7)) << QByteArray("'09:05:07'");
        // Inside a list an empty object becomes null instead of vanishing, so the later entries
        // keep their positions.
        QTest::newRow("list with a default object")
            << QVariant(QVariantList { 1, QVariant::fromValue(Person()), true }) << QByteArray("[1,null,true]");
        QTest::newRow("empty list") << QVariant(QVariantList()) << QByteArray("null");
        QTest::newRow("unknown type") << QVariant(QPoint(1, 2)) << QByteArray("null");
        // The same enumeration is written as a schema.org text when it is a property of a
        // reservation. On its own there is no property to describe it, and the result is null.
        QTest::newRow("enumeration is no value object")
            << QVariant::fromValue(Reservation::ReservationHold) << QByteArray("null");
    }

    void write()
    {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, expected);
        // toJsonValue() writes the bare value without '@context'; toJson() is the form that adds
        // it to top-level objects.
        QCOMPARE(compact(JsonLdDocument::toJsonValue(value)), expected);
    }

    // Values that JSON text carries only with escapes, or not at all, come back exactly as they were set.
    void writeKeepsValues_data()
    {
        // The test compares the QJsonObject in memory and never turns it into text. That is why
        // rows can hold values with no exact JSON notation, such as infinity or an unpaired
        // surrogate.
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("latitude");
        QTest::addColumn<QDateTime>("time");

        const QDateTime time(QDate(2026, 3, 1), QTime(8, 5, 9), Qt::UTC);
        QTest::newRow("quotes, backslashes, control characters")
            << QStringLiteral("a\"b\\c\n\t\x01\x1f/") << 52.5f << time;
        // Covers characters of one, two, three and four UTF-8 bytes in one string, with quotes
        // that need escaping after them.
        QTest::newRow("non-ASCII after ASCII") << QStringLiteral("Zürich → 東京 🚆 \"x\"") << -0.25f << time;
        QTest::newRow("long text with escapes")
            << QString(QStringLiteral("\"\\\x02abc")).repeated(200) + QStringLiteral("ü") << 1.0f << time;
        QTest::newRow("lone surrogate") << QString(QChar(0xd800)) + QStringLiteral("x") << 2.0f << time;
        QTest::newRow("infinite latitude") << QStringLiteral("x") << float(INFINITY) << time;
        QTest::newRow("tiny latitude") << QStringLiteral("x") << 1.0e-30f << time;
        QTest::newRow("year after 9999") << QStringLiteral("x") << 3.0f
                                         << QDateTime(QDate(12026, 1, 1), QTime(0, 0), Qt::UTC);
        // An offset of -5400 seconds is -01:30, so the row combines a negative year with a
        // negative offset that is not a whole hour.
        QTest::newRow("year before 1") << QStringLiteral("x") << 3.0f
                                       << QDateTime(QDate(-5, 1, 1), QTime(0, 0), Qt::OffsetFromUTC, -5400);
        // 3601 seconds is one hour and one second, more than an offset of hours and minutes can
        // express. The test asks only for the same text as Qt gives, not for the offset to come
        // back.
        QTest::newRow("offset with seconds")
            << QStringLiteral("x") << 3.0f << QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::OffsetFromUTC, 3601);
    }

    void writeDates_data()
    {
        // Years 1 and 9999 are the ends of the range that four digits cover; 12026 and -5 lie
        // outside it and need the other path of the writer.
        QTest::addColumn<QDate>("day");
        QTest::newRow("common") << QDate(2026, 3, 1);
        QTest::newRow("first year") << QDate(1, 1, 1);
        QTest::newRow("last year") << QDate(9999, 12, 31);
        QTest::newRow("after 9999") << QDate(12026, 1, 1);
        QTest::newRow("before 1") << QDate(-5, 6, 7);
    }
    void writeDates()
    {
        // Written digit by digit where Qt's text is plain, by Qt elsewhere: the text is Qt's in every case.
        QFETCH(QDate, day);
        Flight flight;
        flight.setDepartureDay(day);
        const QJsonObject obj = JsonLdDocument::toJson(QVariant::fromValue(flight));
        QCOMPARE(obj.value(QLatin1String("departureDay")).toString(), day.toString(Qt::ISODate));
    }

    void writeKeepsValues()
    {
        // The same string is used as the name of the nested place and as the number of the
        // reservation, so it is checked at two depths of the written object.
        QFETCH(QString, name);
        QFETCH(float, latitude);
        QFETCH(QDateTime, time);
        Place place;
        place.setName(name);
        place.setGeo(GeoCoordinates(latitude, 13.0f));
        TaxiReservation taxi;
        taxi.setPickupLocation(place);
        taxi.setPickupTime(time);
        taxi.setReservationNumber(name);

        const QJsonObject obj = JsonLdDocument::toJson(QVariant::fromValue(taxi));
        QCOMPARE(obj.value(QLatin1String("reservationNumber")).toString(), name);
        const QJsonObject pickup = obj.value(QLatin1String("pickupLocation")).toObject();
        QCOMPARE(pickup.value(QLatin1String("name")).toString(), name);
        const QJsonValue lat = pickup.value(QLatin1String("geo")).toObject().value(QLatin1String("latitude"));
        QVERIFY(lat.isDouble());
        QCOMPARE(lat.toDouble(), double(latitude));
        QCOMPARE(obj.value(QLatin1String("pickupTime")).toString(), time.toString(Qt::ISODate));
        // The array form writes the same object.
        QCOMPARE(JsonLdDocument::toJson(QVector<QVariant> { QVariant::fromValue(taxi) }).at(0).toObject(), obj);
    }

    void topLevelWriting()
    {
        Person person;
        person.setName(QStringLiteral("Konqi"));
        // Three inputs give one output object: a bare text is no value object and a default person
        // writes as null, and neither leaves a gap or a null in the array. This differs from a
        // list property, where empty objects keep their place.
        const QVector<QVariant> values { QStringLiteral("bare"), QVariant::fromValue(Person()),
            QVariant::fromValue(person) };
        QCOMPARE(compact(JsonLdDocument::toJson(values)),
            QByteArray("[{'@context':'http://schema.org','@type':'Person','name':'Konqi'}]"));
        // A single value that cannot be written as an object gives an empty object, both for a
        // default person and for a plain number.
        QVERIFY(JsonLdDocument::toJson(QVariant::fromValue(Person())).isEmpty());
        QVERIFY(JsonLdDocument::toJson(QVariant(5)).isEmpty());
    }

    // Writes a nested reservation, compares it with a fixed text, reads it back, compares the
    // parts and writes it again. The second writing must give the same text, which catches members
    // that change or get lost on the way through.
    void flightReservationRoundTrip()
    {
        Airline airline;
        airline.setIataCode(QStringLiteral("LH"));
        airline.setName(QStringLiteral("Lufthansa"));
        Airport departure;
        departure.setIataCode(QStringLiteral("BER"));
        departure.setName(QStringLiteral("Berlin Brandenburg"));
        // 52.375 and 13.5 are sums of powers of two (52 + 3/8, 13 + 1/2), so float and double hold
        // them exactly and the text shows no rounding digits.
        departure.setGeo(GeoCoordinates(52.375f, 13.5f));
        Airport arrival;
        arrival.setIataCode(QStringLiteral("MUC"));
        Flight flight;
        flight.setFlightNumber(QStringLiteral("1234"));
        flight.setAirline(airline);
        flight.setDepartureAirport(departure);
        flight.setArrivalAirport(arrival);
        // Only the departure time is set, yet the expected text also holds
        // 'departureDay':'2026-12-24': the flight derives the day from the time.
        flight.setDepartureTime(berlin(2026, 12, 24, 10, 30));
        Person person;
        person.setName(QStringLiteral("Dr. Konqi"));
        FlightReservation res;
        res.setReservationNumber(QStringLiteral("XKCD42"));
        res.setReservationFor(flight);
        res.setUnderName(person);
        res.setAirplaneSeat(QStringLiteral("12A"));

        const QByteArray expected(
            "{'@context':'http://schema.org','@type':'FlightReservation','airplaneSeat':'12A',"
            "'reservationFor':{'@type':'Flight','airline':{'@type':'Airline','iataCode':'LH','name':'Lufthansa'},"
            "'arrivalAirport':{'@type':'Airport','iataCode':'MUC'},"
            "'departureAirport':{'@type':'Airport','geo':{'@type':'GeoCoordinates','latitude':52.375,'longitude':13.5},"
            "'iataCode':'BER','name':'Berlin Brandenburg'},'departureDay':'2026-12-24',"
            "'departureTime':{'@type':'QDateTime','@value':'2026-12-24T10:30:00+01:00','timezone':'Europe/Berlin'},"
            "'flightNumber':'1234'},'reservationNumber':'XKCD42',"
            "'reservationStatus':'http://schema.org/ReservationConfirmed','underName':{'@type':'Person','name':'Dr. "
            "Konqi'}}");
        // Only the outermost object gets '@context'; the nested ones carry '@type' alone.
        const QJsonObject json = JsonLdDocument::toJson(QVariant::fromValue(res));
        QCOMPARE(compact(json), expected);

        const auto values = JsonLdDocument::fromJson(QJsonArray { json });
        QCOMPARE(values.size(), 1);
        // The type is checked before value<FlightReservation>() is used, because that call returns
        // a default object when the type does not fit.
        QCOMPARE(values.at(0).userType(), qMetaTypeId<FlightReservation>());
        const auto read = values.at(0).value<FlightReservation>();
        QCOMPARE(read.reservationNumber(), res.reservationNumber());
        QCOMPARE(read.airplaneSeat(), res.airplaneSeat());
        QCOMPARE(read.reservationStatus(), Reservation::ReservationConfirmed);
        // Variants compare by record, so compare the nested objects by value.
        QCOMPARE(read.reservationFor().userType(), qMetaTypeId<Flight>());
        const auto readFlight = read.reservationFor().value<Flight>();
        QCOMPARE(readFlight, flight);
        QCOMPARE(readFlight.airline(), airline);
        QCOMPARE(readFlight.departureAirport(), departure);
        // Equality of QDateTime compares the moment and not the zone, so the equal flights above
        // do not prove that the zone name was kept.
        QCOMPARE(readFlight.departureTime().timeZone().id(), QByteArray("Europe/Berlin"));
        QCOMPARE(read.underName().value<Person>(), person);

        QCOMPARE(compact(JsonLdDocument::toJson(values.at(0))), expected);
    }

    // Each row gives a document, the dotted path to read from the resulting object and the value
    // expected there. Most rows describe input of the wrong kind, which should leave the property
    // at a default and not reject the whole object.
    void read_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QVariant>("expected");

        // The prefix is left open; each row appends its member and the closing brace.
        const QByteArray food("{'@type': 'FoodEstablishmentReservation', ");
        QTest::newRow("int from text") << food + "'partySize': '4'}" << QByteArray("partySize") << QVariant(4);
        QTest::newRow("int from letters") << food + "'partySize': 'four'}" << QByteArray("partySize") << QVariant(0);
        // Fractions are rounded, not cut off: 4.6 gives 5.
        QTest::newRow("int from number rounds") << food + "'partySize': 4.6}" << QByteArray("partySize") << QVariant(5);
        // A number outside the range of int gives 0, the same as letters or an object do. After
        // reading, a party size of 0 does not tell these cases apart.
        QTest::newRow("int out of range") << food + "'partySize': 1e300}" << QByteArray("partySize") << QVariant(0);
        QTest::newRow("int from object") << food + "'partySize': {'a': 1}}" << QByteArray("partySize") << QVariant(0);

        QTest::newRow("text from whole number")
            << food + "'reservationNumber': 12}" << QByteArray("reservationNumber") << QVariant(QStringLiteral("12"));
        QTest::newRow("text from fraction")
            << food + "'reservationNumber': 1.5}" << QByteArray("reservationNumber") << QVariant(QStringLiteral("1.5"));
        QTest::newRow("text from negative number")
            << food + "'reservationNumber': -5}" << QByteArray("reservationNumber") << QVariant(QStringLiteral("-5"));
        // The number lies above 2^53, where doubles near it can hold only even integers. The final
        // 7 survives only if the integer reaches the text without passing through a double.
        QTest::newRow("text from 64-bit number")
            << food + "'reservationNumber': 12345678901234567}" << QByteArray("reservationNumber")
            << QVariant(QStringLiteral("12345678901234567"));
        QTest::newRow("text from boolean")
            << food + "'reservationNumber': true}" << QByteArray("reservationNumber") << QVariant(QString());

        // The expected numbers are the values of the enumeration: 1 is cancelled, 3 is pending,
        // and -1 stands for a text that matches no key.
        QTest::newRow("status with prefix") << food + "'reservationStatus': 'http://schema.org/ReservationCancelled'}"
                                            << QByteArray("reservationStatus") << QVariant(1);
        QTest::newRow("status bare") << food + "'reservationStatus': 'ReservationPending'}"
                                     << QByteArray("reservationStatus") << QVariant(3);
        QTest::newRow("status unknown") << food + "'reservationStatus': 'Bogus'}" << QByteArray("reservationStatus")
                                        << QVariant(-1);
        // Only the http prefix is stripped. With https the whole text is looked up as a key, which
        // fails and gives -1.
        QTest::newRow("status https form") << food + "'reservationStatus': 'https://schema.org/ReservationCancelled'}"
                                           << QByteArray("reservationStatus") << QVariant(-1);

        const QByteArray place("{'@type': 'Place', ");
        // The geo object has no '@type', so the class of the property decides what is created. The
        // latitude comes from text and the longitude from a number.
        QTest::newRow("float from text") << place + "'geo': {'latitude': '52.5', 'longitude': 13}}"
                                         << QByteArray("geo.latitude") << QVariant::fromValue(52.5f);
        QTest::newRow("float from letters") << place + "'geo': {'@type': 'GeoCoordinates', 'longitude': 'east'}}"
                                            << QByteArray("geo.isValid") << QVariant(false);
        QTest::newRow("nested without type, wrong kind")
            << place + "'address': 'Main Street'}" << QByteArray("address.isEmpty") << QVariant(true);

        const QByteArray res("{'@type': 'TrainReservation', ");
        // Of the five entries two are kept, the text and the object of a known type. The number,
        // the inner array and the object of an unknown type are left out.
        QTest::newRow("list of text and objects")
            << res + "'subjectOf': ['cid:1', {'@type': 'DigitalDocument', 'name': 'd'}, 5, ['x'], {'@type': 'Nope'}]}"
            << QByteArray("subjectOf") << QVariant(2);
        // A single text is not wrapped into a list; the property stays empty.
        QTest::newRow("list from text") << res + "'subjectOf': 'cid:1'}" << QByteArray("subjectOf") << QVariant(0);
        QTest::newRow("url tolerant") << res + "'url': 'https://x.example/a b'}" << QByteArray("url")
                                      << QVariant(QUrl(QStringLiteral("https://x.example/a%20b")));
        QTest::newRow("variant from text ignored")
            << res + "'underName': 'Konqi'}" << QByteArray("underName") << QVariant();
        // The empty provider sets nothing, so the trip has no content and the property stays null
        // instead of holding a default trip.
        QTest::newRow("variant from type only") << res + "'reservationFor': {'@type': 'TrainTrip', 'provider': {}}}"
                                                << QByteArray("reservationFor") << QVariant();
        QTest::newRow("variant from object")
            << res + "'reservationFor': {'@type': 'http://schema.org/TrainTrip', 'trainNumber': 'ICE 1'}}"
            << QByteArray("reservationFor.trainNumber") << QVariant(QStringLiteral("ICE 1"));
        QTest::newRow("variant of unknown type")
            << res + "'reservationFor': {'@type': 'Train', 'name': 'x'}}" << QByteArray("reservationFor") << QVariant();
        QTest::newRow("members with @ ignored") << res + "'@id': 'x', '@context': 'y', 'reservationNumber': 'Z'}"
                                                << QByteArray("reservationNumber") << QVariant(QStringLiteral("Z"));

        const QByteArray flight("{'@type': 'Flight', ");
        QTest::newRow("nested without type takes the property class")
            << flight + "'departureAirport': {'iataCode': 'TXL'}}" << QByteArray("departureAirport.iataCode")
            << QVariant(QStringLiteral("TXL"));
        // An airport is a place but not the reverse, so a Place object cannot fill an airport
        // property and the name stays null.
        QTest::newRow("base class into subclass refused")
            << flight + "'departureAirport': {'@type': 'Place', 'name': 'Tegel'}}"
            << QByteArray("departureAirport.name") << QVariant(QString());
        QTest::newRow("unrelated class refused") << flight + "'airline': {'@type': 'Person', 'name': 'x'}}"
                                                 << QByteArray("airline.name") << QVariant(QString());
        QTest::newRow("date") << flight + "'departureDay': '2026-02-03'}" << QByteArray("departureDay")
                              << QVariant(QDate(2026, 2, 3));

        // Subclass objects are stored in base-class properties as the value classes store them.
        QTest::newRow("airline as provider")
            << res + "'provider': {'@type': 'Airline', 'name': 'Lufthansa', 'iataCode': 'LH'}}"
            << QByteArray("provider.name") << QVariant(QStringLiteral("Lufthansa"));
        QTest::newRow("airport as pickup location")
            << QByteArray("{'@type': 'TaxiReservation', 'pickupLocation': {'@type': 'Airport', 'name': 'BER', "
                          "'iataCode': 'BER'}}")
            << QByteArray("pickupLocation.name") << QVariant(QStringLiteral("BER"));
        // The conversion to the class of the property has to climb more than one step of the
        // inheritance chain here, not just to the direct base.
        QTest::newRow("food establishment through two levels") << QByteArray(
            "{'@type': 'FoodEstablishmentReservation', 'provider': {'@type': 'Restaurant', 'name': "
            "'Zur Post'}}") << QByteArray("provider.name") << QVariant(QStringLiteral("Zur Post"));
    }

    void read()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, path);
        QFETCH(QVariant, expected);
        const auto value = JsonLdDocument::fromJsonSingular(parseObject(json));
        // Several rows expect a null or default result. Without this check a fixture that fails to
        // parse could pass them unnoticed.
        QVERIFY(!value.isNull());
        const auto actual = readPath(value, path);
        // List rows state the expected length instead of the entries. Status rows compare as int,
        // since the variant holds the enumeration type while the row holds a plain number.
        if (path == "subjectOf") {
            QCOMPARE(actual.toList().size(), expected.toInt());
        } else if (path == "reservationStatus") {
            QCOMPARE(actual.toInt(), expected.toInt());
        } else {
            QCOMPARE(actual, expected);
        }
    }

    void readDateTime_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QDateTime>("expected");

        QTest::newRow("ISO with offset") << QByteArray("'2023-05-01T20:00:00+02:00'")
                                         << QDateTime(QDate(2023, 5, 1), QTime(20, 0), Qt::OffsetFromUTC, 7200);
        QTest::newRow("ISO in UTC") << QByteArray("'2023-05-01T18:00:00Z'")
                                    << QDateTime(QDate(2023, 5, 1), QTime(18, 0), Qt::UTC);
        // Text without an offset is local time, as the expected values built without a time spec
        // show.
        QTest::newRow("ISO with fraction")
            << QByteArray("'2023-05-01T20:00:00.250'") << QDateTime(QDate(2023, 5, 1), QTime(20, 0, 0, 250));
        QTest::newRow("date, space, hours and minutes")
            << QByteArray("'2023-05-01 20:00'") << QDateTime(QDate(2023, 5, 1), QTime(20, 0));
        QTest::newRow("stray white space")
            << QByteArray("'  2023-05-01T 20:00:00 '") << QDateTime(QDate(2023, 5, 1), QTime(20, 0));
        // 05-01-2023 is read as 1 May and not as 5 January.
        QTest::newRow("month first") << QByteArray("'05-01-2023 20:00'") << QDateTime(QDate(2023, 5, 1), QTime(20, 0));
        QTest::newRow("basic form with Z")
            << QByteArray("'20230501T200000Z'") << QDateTime(QDate(2023, 5, 1), QTime(20, 0), Qt::UTC);
        // +0530 is 5 * 3600 + 30 * 60 = 19800 seconds.
        QTest::newRow("basic form with offset") << QByteArray("'20230501T200000+0530'")
                                                << QDateTime(QDate(2023, 5, 1), QTime(20, 0), Qt::OffsetFromUTC, 19800);
        QTest::newRow("a word") << QByteArray("'tonight'") << QDateTime();
        // The digits would be a basic-form date as text, but a JSON number is not taken as a date.
        QTest::newRow("a number") << QByteArray("20230501") << QDateTime();
        QTest::newRow("an array") << QByteArray("['2023-05-01T20:00:00Z']") << QDateTime();

        // At this date New York is at -04:00, so the offset in '@value' agrees with the zone, and
        // the result carries the zone and not just the offset.
        QTest::newRow("zoned") << QByteArray("{'@type': 'QDateTime', '@value': '2023-05-01T14:00:00-04:00', "
                                             "'timezone': 'America/New_York'}")
                               << QDateTime(QDate(2023, 5, 1), QTime(14, 0), QTimeZone("America/New_York"));
        // Without a usable zone the offset of the value decides, not the machine's zone.
        QTest::newRow("zoned, unknown zone")
            << QByteArray("{'@type': 'QDateTime', '@value': '2023-05-01T20:00:00+05:30', 'timezone': 'Mars/Olympus'}")
            << QDateTime(QDate(2023, 5, 1), QTime(20, 0), Qt::OffsetFromUTC, 19800);
        QTest::newRow("zoned, empty zone")
            << QByteArray("{'@type': 'QDateTime', '@value': '2023-05-01T20:00:00+05:30', 'timezone': ''}")
            << QDateTime(QDate(2023, 5, 1), QTime(20, 0), Qt::OffsetFromUTC, 19800);
        // A timezone given as a relative path is handled like an unknown name: the moment and the
        // +05:30 offset of '@value' remain.
        QTest::newRow("zoned, zone outside the zone database") << QByteArray(
            "{'@type': 'QDateTime', '@value': '2023-05-01T20:00:00+05:30', 'timezone': "
            "'../../../../proc/self/fd/0'}") << QDateTime(QDate(2023, 5, 1), QTime(20, 0), Qt::OffsetFromUTC, 19800);
        // Unlike the rows before it, 'UTC+05:30' is a usable zone. The result therefore has the
        // time spec of a zone, not of a plain offset, although both amount to 19800 seconds.
        QTest::newRow("zoned, offset zone") << QByteArray(
            "{'@type': 'QDateTime', '@value': '2023-05-01T20:00:00+05:30', "
            "'timezone': 'UTC+05:30'}") << QDateTime(QDate(2023, 5, 1), QTime(20, 0), QTimeZone(19800));
        QTest::newRow("zoned, no value") << QByteArray("{'@type': 'QDateTime', 'timezone': 'Europe/Berlin'}")
                                         << QDateTime();
        QTest::newRow("object of another type")
            << QByteArray("{'@type': 'Date', '@value': '2023-05-01T20:00:00Z'}") << QDateTime();
    }

    void readDateTime()
    {
        QFETCH(QByteArray, value);
        QFETCH(QDateTime, expected);
        // The value is spliced in unquoted, so rows bring their own quotes and can also supply a
        // number, an array or an object.
        const auto event
            = JsonLdDocument::fromJsonSingular(parseObject("{'@type': 'Event', 'startDate': " + value + "}"));
        const QDateTime actual = JsonLdDocument::readProperty(event, "startDate").toDateTime();
        QCOMPARE(actual.isValid(), expected.isValid());
        // For an unreadable time only the invalid state matters; there is no spec or zone worth
        // comparing.
        if (!expected.isValid()) {
            return;
        }
        // Two date-times are equal when they mean the same moment, so 20:00+02:00 would equal
        // 18:00Z. The checks after this one on spec, offset and zone id tell such forms apart.
        QCOMPARE(actual, expected);
        QCOMPARE(actual.timeSpec(), expected.timeSpec());
        QCOMPARE(actual.offsetFromUtc(), expected.offsetFromUtc());
        QCOMPARE(actual.timeZone().id(), expected.timeZone().id());
    }

    void readTopLevel()
    {
        // A zoned time is accepted at the top level too and gives a plain QDateTime variant rather
        // than a value object.
        const auto dt = JsonLdDocument::fromJsonSingular(
            parseObject("{'@type': 'QDateTime', '@value': '2023-05-01T20:00:00+02:00', 'timezone': 'Europe/Berlin'}"));
        QCOMPARE(dt.userType(), int(QMetaType::QDateTime));
        QCOMPARE(dt.toDateTime(), berlin(2023, 5, 1, 20, 0));
        QCOMPARE(dt.toDateTime().timeSpec(), Qt::TimeZone);

        // Six elements give one value. The number and the text are no objects, Reservation and
        // Thing are not types that can be created, and a type name with the https prefix is not
        // recognised. Each is skipped without stopping the others.
        const auto array = QJsonDocument::fromJson(
            "[{\"@type\": \"FlightReservation\"}, 42, \"text\", {\"@type\": \"Reservation\"}, "
            "{\"@type\": \"https://schema.org/TrainTrip\"}, {\"@type\": \"Thing\"}]")
                               .array();
        const auto values = JsonLdDocument::fromJson(array);
        QCOMPARE(values.size(), 1);
        QCOMPARE(values.at(0).userType(), qMetaTypeId<FlightReservation>());

        // Only the first of the fanned-out reservations.
        const auto first = JsonLdDocument::fromJsonSingular(
            parseObject("{'@type': 'FlightReservation', 'reservationFor': [{'@type': 'Flight', 'flightNumber': '1'}, "
                        "{'@type': 'Flight', 'flightNumber': '2'}]}"));
        QCOMPARE(readPath(first, "reservationFor.flightNumber"), QVariant(QStringLiteral("1")));
        // An array in reservationFor gives one reservation per element, here two, even though the
        // flights themselves are empty.
        QCOMPARE(JsonLdDocument::fromJson(parseObject("{'@type': 'FlightReservation', 'reservationFor': "
                                                      "[{'@type': 'Flight'}, {'@type': 'Flight'}]}"))
                     .size(),
            2);
        QVERIFY(JsonLdDocument::fromJsonSingular(parseObject("{'@type': 'Reservation'}")).isNull());
        QVERIFY(JsonLdDocument::fromJsonSingular(QJsonObject()).isNull());
    }

    void readLogLines()
    {
        // Debug output of this category has to be on, because Qt Test fails the slot when an
        // announced message does not arrive. Both ignoreMessage() calls must come before the
        // reading that triggers them.
        QLoggingCategory::setFilterRules(QStringLiteral("org.yelk.orvane.debug=true"));
        QTest::ignoreMessage(QtDebugMsg, "property \"wingspan\" could not be set on object of type Orvane::Flight");
        QTest::ignoreMessage(QtDebugMsg, "Datetime parsing failed for \"soon\"");
        const auto flight = JsonLdDocument::fromJsonSingular(
            parseObject("{'@type': 'Flight', 'wingspan': 60, 'departureTime': 'soon', 'flightNumber': '7'}"));
        // The filter rules apply to the whole process. They are replaced before the comparison,
        // since a failing QCOMPARE returns from the slot at once.
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(readPath(flight, "flightNumber"), QVariant(QStringLiteral("7")));
    }

    void typeRegistry()
    {
        const auto names = JsonLd::registeredTypeNames();
        // The count has to change with each type added to or taken from the built-in registry,
        // together with the count in registerType(), which expects one more.
        QCOMPARE(names.size(), 45);
        for (int i = 0; i < names.size(); ++i) {
            if (i > 0) {
                // The lookup is a binary search, so the names must be in strcmp order. Demanding
                // strictly less than zero also rules out duplicates.
                QVERIFY2(std::strcmp(names.at(i - 1), names.at(i)) < 0, names.at(i));
            }
            // Every entry is found by the binary search and makes its own class.
            const auto value = JsonLdDocument::fromJsonSingular(
                QJsonObject { { QStringLiteral("@type"), QString::fromUtf8(names.at(i)) } });
            // Relies on each built-in type being known to QMetaType as "Orvane::" followed by its
            // registered name.
            QCOMPARE(value.userType(), QMetaType::type(QByteArray("Orvane::") + names.at(i)));
        }
    }

    void propertyAccess()
    {
        Flight flight;
        flight.setFlightNumber(QStringLiteral("LH 1"));
        FlightReservation res;
        res.setReservationFor(flight);
        QVariant v = QVariant::fromValue(res);

        QCOMPARE(
            JsonLdDocument::readProperty(v, "reservationFor").value<Flight>().flightNumber(), QStringLiteral("LH 1"));
        // An unknown property, a variant holding plain text and a bare enumeration are all
        // answered with a null variant, so callers can read without checking the type first.
        QVERIFY(JsonLdDocument::readProperty(v, "noSuchProperty").isNull());
        QVERIFY(JsonLdDocument::readProperty(QVariant(QStringLiteral("x")), "length").isNull());
        QVERIFY(JsonLdDocument::readProperty(QVariant::fromValue(Reservation::ReservationHold), "reservationStatus")
                    .isNull());

        // The variant's copy changes, the object it was made from does not.
        JsonLdDocument::writeProperty(v, "reservationNumber", QStringLiteral("ABC"));
        QCOMPARE(v.value<FlightReservation>().reservationNumber(), QStringLiteral("ABC"));
        QVERIFY(res.reservationNumber().isNull());
        // Copies of a variant may share their data. Writing through one must detach it first,
        // otherwise v would change to DEF along with the copy.
        QVariant copy = v;
        JsonLdDocument::writeProperty(copy, "reservationNumber", QStringLiteral("DEF"));
        QCOMPARE(v.value<FlightReservation>().reservationNumber(), QStringLiteral("ABC"));

        // An enumeration property accepts both its number and its key: 2 gives hold, the text
        // ReservationPending gives pending.
        JsonLdDocument::writeProperty(v, "reservationStatus", 2);
        QCOMPARE(v.value<FlightReservation>().reservationStatus(), Reservation::ReservationHold);
        JsonLdDocument::writeProperty(v, "reservationStatus", QStringLiteral("ReservationPending"));
        QCOMPARE(v.value<FlightReservation>().reservationStatus(), Reservation::ReservationPending);

        Airline airline;
        airline.setName(QStringLiteral("Lufthansa"));
        JsonLdDocument::writeProperty(v, "provider", QVariant::fromValue(airline));
        QCOMPARE(v.value<FlightReservation>().provider().name(), QStringLiteral("Lufthansa"));
        // A person cannot be converted to the class of the property, so the write is refused and
        // the earlier value stays instead of being reset.
        JsonLdDocument::writeProperty(v, "provider", QVariant::fromValue(Person()));
        QCOMPARE(v.value<FlightReservation>().provider().name(), QStringLiteral("Lufthansa"));
        // Neither a write to className nor one to an unknown property may turn the variant into
        // something else.
        JsonLdDocument::writeProperty(v, "className", QStringLiteral("Other"));
        JsonLdDocument::writeProperty(v, "noSuchProperty", 1);
        QCOMPARE(v.userType(), qMetaTypeId<FlightReservation>());

        Place place;
        place.setName(QStringLiteral("Tegel"));
        QVariant f = QVariant::fromValue(flight);
        // The rule from read_data() holds for direct writes as well: a place does not fill an
        // airport property.
        JsonLdDocument::writeProperty(f, "departureAirport", QVariant::fromValue(place));
        QVERIFY(f.value<Flight>().departureAirport().name().isNull());

        // Removing resets a property to the unset state of its type: a default object for
        // provider, a null text for the number and a null variant for reservationFor.
        JsonLdDocument::removeProperty(v, "provider");
        JsonLdDocument::removeProperty(v, "reservationNumber");
        JsonLdDocument::removeProperty(v, "reservationFor");
        const auto cleared = v.value<FlightReservation>();
        QCOMPARE(cleared.provider(), Organization());
        QVERIFY(cleared.reservationNumber().isNull());
        QVERIFY(cleared.reservationFor().isNull());

        QVariant text(QStringLiteral("x"));
        // Writing to a variant that holds no value object leaves it as it was.
        JsonLdDocument::writeProperty(text, "length", 5);
        QCOMPARE(text, QVariant(QStringLiteral("x")));

        // Takes the meta object and a raw pointer, so res itself changes, in contrast to
        // writeProperty(), which works on the content of a variant. The meta object must match the
        // class behind the pointer.
        JsonLdDocument::writePropertyImpl(
            &FlightReservation::staticMetaObject, &res, "airplaneSeat", QStringLiteral("12A"));
        QCOMPARE(res.airplaneSeat(), QStringLiteral("12A"));
    }

    void apply()
    {
        Person name;
        name.setName(QStringLiteral("Konqi"));
        Person email;
        email.setEmail(QStringLiteral("konqi@example.org"));
        // Each side has a field the other lacks, and the result holds both: unset fields of the
        // right side do not erase those of the left.
        const auto both = JsonLdDocument::apply(QVariant::fromValue(name), QVariant::fromValue(email)).value<Person>();
        QCOMPARE(both.name(), QStringLiteral("Konqi"));
        QCOMPARE(both.email(), QStringLiteral("konqi@example.org"));

        // When one side is null the other is returned as it is, in either order.
        QCOMPARE(JsonLdDocument::apply(QVariant::fromValue(name), QVariant()).value<Person>(), name);
        QCOMPARE(JsonLdDocument::apply(QVariant(), QVariant::fromValue(name)).value<Person>(), name);

        // The expected warning has to be announced before each call that causes it; one
        // announcement covers one message. Only the start is matched, as the rest names the types
        // involved.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^type mismatch during merging:")));
        QVERIFY(JsonLdDocument::apply(QVariant::fromValue(TrainTrip()), QVariant::fromValue(Flight())).isNull());

        // Nested objects merge field by field; a nested type clash keeps the left value.
        Flight lhsFlight;
        lhsFlight.setFlightNumber(QStringLiteral("1234"));
        Flight rhsFlight;
        rhsFlight.setDepartureGate(QStringLiteral("A1"));
        FlightReservation lhs;
        lhs.setReservationFor(lhsFlight);
        lhs.setReservationStatus(Reservation::ReservationCancelled);
        lhs.setUnderName(name);
        Airline airline;
        airline.setName(QStringLiteral("Lufthansa"));
        // The right side leaves its provider at the default, which has no content, so the
        // airline's name must survive the merge.
        lhs.setProvider(airline);
        FlightReservation rhs;
        rhs.setReservationFor(rhsFlight);
        // Even an empty trip counts as a set value, so it meets the person of the left side and
        // causes the type clash and its warning.
        rhs.setUnderName(QVariant::fromValue(TrainTrip()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^type mismatch during merging:")));
        const auto merged
            = JsonLdDocument::apply(QVariant::fromValue(lhs), QVariant::fromValue(rhs)).value<FlightReservation>();
        const auto mergedFlight = merged.reservationFor().value<Flight>();
        QCOMPARE(mergedFlight.flightNumber(), QStringLiteral("1234"));
        QCOMPARE(mergedFlight.departureGate(), QStringLiteral("A1"));
        QCOMPARE(merged.underName().value<Person>(), name);
        QCOMPARE(merged.provider().name(), QStringLiteral("Lufthansa"));
        // Enumerations are never unset, so the right side's default wins.
        QCOMPARE(merged.reservationStatus(), Reservation::ReservationConfirmed);
    }

    void malformed()
    {
        // The parser returns a null document for broken text and object() then gives an empty
        // object, which must produce no values.
        QVERIFY(JsonLdDocument::fromJson(QJsonDocument::fromJson("{not json").object()).isEmpty());
        // Nested arrays are not searched for objects, and numbers, texts and nulls are skipped.
        QVERIFY(JsonLdDocument::fromJson(QJsonDocument::fromJson("[1, \"a\", null, [[[]]]]").array()).isEmpty());

        // Every property of every type, given values of every kind.
        const QByteArrayList badValues { "null", "true", "-7", "-1.5e300", "\"x\"", "\"\"", "[]", "[[1], null, 2]",
            "{}", "{\"@type\": \"Flight\", \"flightNumber\": 1}",
            "{\"@type\": \"QDateTime\", \"@value\": 5, \"timezone\": []}", "{\"@type\": [\"Person\"], \"name\": {}}" };
        // Works from the registry, so newly registered built-in types are covered without changing
        // this loop.
        for (const char *name : JsonLd::registeredTypeNames()) {
            const int typeId = QMetaType::type(QByteArray("Orvane::") + name);
            const QMetaObject *mo = QMetaType::metaObjectForType(typeId);
            // The loop below dereferences the meta object, which is null for a type without one.
            QVERIFY(mo);
            // Starts at 0 and not at propertyOffset(), so inherited properties are tried for each
            // class too.
            for (int i = 0; i < mo->propertyCount(); ++i) {
                for (const auto &bad : badValues) {
                    const QByteArray json
                        = "{\"@type\": \"" + QByteArray(name) + "\", \"" + mo->property(i).name() + "\": " + bad + "}";
                    const auto values = JsonLdDocument::fromJson(QJsonDocument::fromJson(json).object());
                    // An array in "reservationFor" fans out into one value per element.
                    QVERIFY2(!values.isEmpty(), json.constData());
                    for (const auto &value : values) {
                        // A bad property value must not cost the object its type.
                        QCOMPARE(value.userType(), typeId);
                        // The result is of no interest here; the call only has to cope with
                        // whatever the bad value left in the object.
                        JsonLdDocument::toJsonValue(value);
                    }
                }
            }
        }

        // Deep nesting up to the parser's limit, in objects and in arrays.
        QByteArray deep;
        // Each round opens four levels, two objects and two arrays, so 250 rounds give a depth of
        // 1000. The closing loop mirrors this with four brackets per round.
        for (int i = 0; i < 250; ++i) {
            deep += "{\"@type\": \"EventReservation\", \"reservationFor\": [{\"@type\": \"Event\", \"location\": [";
        }
        deep += "1";
        for (int i = 0; i < 250; ++i) {
            deep += "]}]}";
        }
        const auto doc = QJsonDocument::fromJson(deep);
        // Shows that the parser accepted the depth. Otherwise an empty object would be read and
        // the nesting would go untested.
        QVERIFY(doc.isObject());
        // The outermost reservationFor array has one element, so it fans out into a single value.
        QCOMPARE(JsonLdDocument::fromJson(doc.object()).size(), 1);
    }

    // Last, as it changes the process-wide registry.
    void registerType()
    {
        // A name that is already taken is refused with a warning, and the first registration
        // stays: Flight still creates a flight and not a person.
        QTest::ignoreMessage(QtWarningMsg, "Type already registered: Flight");
        JsonLdDocument::registerType("Flight", &Person::staticMetaObject, qMetaTypeId<Person>());
        QCOMPARE(JsonLdDocument::fromJsonSingular(QJsonObject { { QStringLiteral("@type"), QStringLiteral("Flight") } })
                     .userType(),
            qMetaTypeId<Flight>());

        JsonLdDocument::registerType("AThing", &AThing::staticMetaObject, qMetaTypeId<AThing>());
        // The order is by byte value, where upper case comes before lower case. 'T' is less than
        // 'i', so AThing goes ahead of Airline and Airport, to the front. Inserting it anywhere
        // else would break the binary search.
        QCOMPARE(JsonLd::registeredTypeNames().front(), "AThing");
        // The 45 built-in types plus AThing; the refused second Flight added nothing.
        QCOMPARE(JsonLd::registeredTypeNames().size(), 46);
        const auto thing = JsonLdDocument::fromJsonSingular(parseObject("{'@type': 'AThing', 'label': 'x'}"));
        QCOMPARE(thing.value<AThing>().label, QStringLiteral("x"));
        // Without a className property the class name is the type.
        QCOMPARE(compact(JsonLdDocument::toJsonValue(thing)), QByteArray("{'@type':'AThing','label':'x'}"));
    }
};

// Creates a core application without a GUI, so the test runs without a display. The moc include
// after it is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(JsonLdTest)
#include "jsonldtest.moc"
