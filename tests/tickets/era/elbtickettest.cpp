/*
 * Checks recognition, field access and date calculation for a railway ticket barcode made of
 * fixed-width text, and its way through the extraction engine. The fixtures are a 49-character
 * header, one or two 36-character segments and a trailer; tests change single fields by absolute
 * position, so the widths must stay as they are. Recognition has two steps: a cheap look at the
 * length and first letter, then a strict parse. Dates are stored as day numbers with one year
 * digit, so they need a context date to become real dates.
 */
#include "tickets/era/elbticket.h"
#include "tickets/era/elbdocumentprocessor.h"

#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "engine/extractorfilter.h"
#include "engine/extractorresult.h"

#include <QJSEngine>
#include <QMetaProperty>
#include <QTest>

using namespace Orvane;

namespace {
// The 49 characters occupy positions 0 to 48, so the first segment starts at 49. Fields that the
// tests overwrite are the specimen flag at 19, the version at 20, the barcode counters at 21 and
// 22, and the year digit at 39 with three day numbers behind it.
const QByteArray Header = "e"
                          "H"
                          "01"
                          "ABCDEF" // pnr
                          "123456789" // tcn
                          "0" // specimen
                          "2" // barcode version
                          "1" // this barcode
                          "1" // of
                          "SNCF123456" // future use
                          "AD" // traveler type
                          "01" // adults
                          "00" // children
                          "4" // year digit
                          "060" // emission
                          "061" // begin of validity
                          "065"; // end of validity
// Its 36 characters fill positions 49 to 84 of the ticket. The departure day is at 69 and the
// class at 78.
const QByteArray Segment1 = "FRPNO"
                            "FRLYS"
                            "006601" // train
                            "1234" // security code
                            "061" // departure day
                            "012" // coach
                            "045" // seat
                            "2" // class
                            "AB12" // tariff
                            "A1"; // class of service
// Has the same layout as the first segment and starts at 85, which puts its class at 114 and its
// last character at 120.
const QByteArray Segment2 = "FRLYSFRPNO0066025678065011033" // up to the seat
                            "1"
                            "CD34"
                            "B2";
// These characters keep the second segment from ending the data. A field has to be followed by
// another character to be read, so without them its class of service would come out empty.
const QByteArray Trailer = "0000";

QByteArray twoSegments()
{
    return Header + Segment1 + Segment2 + Trailer;
}

// Replaces as many characters as the value has, so the length and the other fields stay put. The
// data is taken by value, which leaves the shared fixtures unchanged.
QByteArray withField(QByteArray data, int position, const QByteArray &value)
{
    return data.replace(position, value.size(), value);
}

// A property path such as "segment1.departureStation" read through the meta-objects.
QVariant readPath(const ELBTicket &ticket, const QString &path)
{
    QVariant value = QVariant::fromValue(ticket);
    for (const auto &name : path.split(QLatin1Char('.'))) {
        // A type without a meta-object, such as a string, ends the path here. A misspelled or
        // overlong path gives an empty variant, and the comparison fails instead of the test
        // crashing.
        const auto mo = QMetaType::metaObjectForType(value.userType());
        const auto idx = mo ? mo->indexOfProperty(name.toLatin1().constData()) : -1;
        if (idx < 0) {
            return {};
        }
        // Each step replaces the value with the property just read, so for "segment1.trainNumber"
        // the second round looks up trainNumber in the segment and not in the ticket.
        value = mo->property(idx).readOnGadget(value.constData());
    }
    return value;
}

QDateTime day(int y, int m, int d)
{
    // Noon leaves almost twelve hours on both sides before the calendar day would change.
    return QDateTime(QDate(y, m, d), QTime(12, 0));
}
} // namespace

class ElbTicketTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before the first test function, also when a single one is selected on the
    // command line.
    void initTestCase()
    {
        // The processor registers the types that the property reads below look up.
        ElbDocumentProcessor processor;
    }

    void testRecognition_data()
    {
        // The two flags separate the steps: "maybe" is the quick check, "parses" the strict one. A
        // row with true and false passes the first and is refused by the second.
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("maybe");
        QTest::addColumn<bool>("parses");

        const auto oneSegment = Header + Segment1;
        // 49 characters of header and 36 of segment are the shortest ticket accepted; one byte
        // less already fails the quick check.
        QTest::newRow("one segment, 85 bytes") << oneSegment << true << true;
        QTest::newRow("two segments") << twoSegments() << true << true;
        QTest::newRow("84 bytes") << oneSegment.left(84) << false << false;
        QTest::newRow("capital E") << withField(oneSegment, 0, "E") << false << false;
        // Position 100 is the last character of the second train number, so the check for
        // printable characters also covers the optional segment.
        QTest::newRow("line break") << withField(twoSegments(), 100, "\n") << true << false;
        QTest::newRow("byte above 0x7e") << withField(twoSegments(), 120, "\x7f") << true << false;
        // The two bytes of the letter replace two characters, so the length stays right and the
        // refusal is due to the bytes themselves.
        QTest::newRow("UTF-8 letter") << withField(twoSegments(), 60, "\xc3\xa9") << true << false;
        // The NUL sits behind the trailer, outside the fields, and still makes the parser refuse
        // the data.
        QTest::newRow("NUL byte") << twoSegments() + QByteArray(1, '\0') << true << false;
        QTest::newRow("specimen") << withField(oneSegment, 19, "1") << true << true;
        QTest::newRow("specimen 2") << withField(oneSegment, 19, "2") << true << false;
        QTest::newRow("barcode version 1") << withField(oneSegment, 20, "1") << true << false;
        // The two characters at 21 are the number of this barcode and how many there are. The
        // first has to lie between 1 and the second, so 12 and 22 pass while 01 and 32 do not.
        QTest::newRow("first of two") << withField(oneSegment, 21, "12") << true << true;
        QTest::newRow("second of two") << withField(oneSegment, 21, "22") << true << true;
        QTest::newRow("zeroth of one") << withField(oneSegment, 21, "01") << true << false;
        QTest::newRow("third of two") << withField(oneSegment, 21, "32") << true << false;
        QTest::newRow("letter in the counts") << withField(oneSegment, 36, "X") << true << false;
        // Position 48 is the last digit of the end of validity, so the field reads "06 " and is no
        // number.
        QTest::newRow("blank in the days") << withField(oneSegment, 48, " ") << true << false;
        QTest::newRow("first segment in class 3") << withField(oneSegment, 78, "3") << true << false;
        QTest::newRow("first segment on day 000") << withField(oneSegment, 69, "000") << true << false;
        // The same class refuses the ticket when it is in the first segment. In the second it
        // costs just that segment, as testShortData() checks.
        QTest::newRow("second segment in class 3") << withField(twoSegments(), 114, "3") << true << true;
        QTest::newRow("text starting with e")
            << QByteArray("each line of this text is plain prose and no ticket at all, however long it may grow to be.")
            << true << false;
    }

    void testRecognition()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, maybe);
        QFETCH(bool, parses);

        QCOMPARE(ELBTicket::maybeELBTicket(data), maybe);
        QCOMPARE(ELBTicket::parse(data).has_value(), parses);
        ElbDocumentProcessor processor;
        // The processor accepts on the quick check alone, so it may be handed data that is no
        // ticket. The strict parse follows in nodeFromData(), which then leaves the node without a
        // ticket.
        QCOMPARE(processor.acceptsData(data, u"ticket.txt"), maybe);
        QCOMPARE(processor.nodeFromData(data).content().canConvert<ELBTicket>(), parses);

        // What is no ticket goes on to the next processor.
        ExtractorDocumentNodeFactory factory;
        QCOMPARE(factory.createNode(data).mimeType() == QLatin1String("internal/era-elb"), parses);
    }

    void testFields_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("id") << "idFormat" << QVariant(QStringLiteral("e"));
        QTest::newRow("ticket code") << "ticketCode" << QVariant(QStringLiteral("01"));
        QTest::newRow("pnr") << "pnr" << QVariant(QStringLiteral("ABCDEF"));
        QTest::newRow("tcn") << "tcnCode" << QVariant(QStringLiteral("123456789"));
        QTest::newRow("specimen") << "specimen" << QVariant(0);
        QTest::newRow("barcode version") << "barcodeVersion" << QVariant(2);
        QTest::newRow("future use") << "futureUse" << QVariant(QStringLiteral("SNCF123456"));
        QTest::newRow("traveler type") << "travelerType" << QVariant(QStringLiteral("AD"));
        QTest::newRow("adults") << "numberAdults" << QVariant(1);
        QTest::newRow("children") << "numberChildren" << QVariant(0);
        QTest::newRow("year") << "year" << QVariant(4);
        // Day numbers and counts come out as integers, so "060" gives 60. Train, coach and seat
        // numbers stay text and keep their leading zeros.
        QTest::newRow("emission day") << "emissionDay" << QVariant(60);
        QTest::newRow("end of validity") << "endValidityDay" << QVariant(65);
        QTest::newRow("first departure") << "segment1.departureStation" << QVariant(QStringLiteral("FRPNO"));
        QTest::newRow("first arrival") << "segment1.arrivalStation" << QVariant(QStringLiteral("FRLYS"));
        QTest::newRow("first train") << "segment1.trainNumber" << QVariant(QStringLiteral("006601"));
        QTest::newRow("first security code") << "segment1.securityCode" << QVariant(QStringLiteral("1234"));
        QTest::newRow("first day") << "segment1.departureDay" << QVariant(61);
        QTest::newRow("first coach") << "segment1.coachNumber" << QVariant(QStringLiteral("012"));
        QTest::newRow("first seat") << "segment1.seatNumber" << QVariant(QStringLiteral("045"));
        QTest::newRow("first class") << "segment1.classOfTransport" << QVariant(QStringLiteral("2"));
        QTest::newRow("first tariff") << "segment1.tariffCode" << QVariant(QStringLiteral("AB12"));
        QTest::newRow("first class of service") << "segment1.classOfService" << QVariant(QStringLiteral("A1"));
        QTest::newRow("second departure") << "segment2.departureStation" << QVariant(QStringLiteral("FRLYS"));
        QTest::newRow("second class of service") << "segment2.classOfService" << QVariant(QStringLiteral("B2"));
        QTest::newRow("second valid") << "segment2.isValid" << QVariant(true);
        QTest::newRow("raw data") << "rawData" << QVariant(QString::fromLatin1(twoSegments()));
    }

    void testFields()
    {
        QFETCH(QString, path);
        QFETCH(QVariant, value);

        const auto ticket = ELBTicket::parse(twoSegments());
        QVERIFY(ticket);
        QCOMPARE(readPath(*ticket, path), value);
    }

    void testShortData()
    {
        // A field has to be followed by one more character to be read.
        const auto ticket = ELBTicket::parse(Header + Segment1);
        QVERIFY(ticket);
        QCOMPARE(ticket->segment1().tariffCode(), QStringLiteral("AB12"));
        // The class of service is at 83 and 84, the end of the 85 bytes, so no character follows
        // it. The tariff code before it can still be read.
        QCOMPARE(ticket->segment1().classOfService(), QString());
        // A field out of reach gives -1, while one that is in reach but not numeric gives 0, as
        // the next check shows.
        QCOMPARE(ticket->readNumber(83, 2), -1);
        QCOMPARE(ticket->readNumber(82, 2), 0); // "2A" is no number
        QCOMPARE(ticket->readString(-1, 2), QString());
        QCOMPARE(ticket->readNumber(10, -1), -1);
        // Positions in a segment count from its own start: 49 + 30 is 79, where the tariff code of
        // the first segment begins.
        QCOMPARE(ticket->segment1().readString(30, 4), QStringLiteral("AB12"));

        const auto segment2 = ticket->segment2();
        // A one-segment ticket still returns a segment object. It is marked invalid, and its
        // fields read as they do on missing data: empty text, -1 or no date.
        QVERIFY(!segment2.isValid());
        QCOMPARE(segment2.departureStation(), QString());
        QCOMPARE(segment2.departureDay(), -1);
        QVERIFY(!segment2.departureDate(day(2024, 3, 1)).isValid());

        // A second segment that is not valid is not handed out, even where its fields can be read.
        const auto refused = ELBTicket::parse(withField(twoSegments(), 114, "3"));
        QVERIFY(refused);
        QVERIFY(!refused->segment2().isValid());
        QCOMPARE(refused->segment2().departureStation(), QString());

        // A default-constructed ticket has no data, and its getters have to cope with that in the
        // same way.
        const ELBTicket empty;
        QCOMPARE(empty.pnr(), QString());
        QCOMPARE(empty.year(), -1);
        QVERIFY(!empty.emissionDate(day(2024, 3, 1)).isValid());
    }

    void testDates_data()
    {
        QTest::addColumn<QByteArray>("days"); // year digit, emission, begin and end of validity
        QTest::addColumn<QByteArray>("departureDay");
        QTest::addColumn<QDateTime>("context");
        QTest::addColumn<QDate>("emission");
        QTest::addColumn<QDate>("validFrom");
        QTest::addColumn<QDate>("validUntil");
        QTest::addColumn<QDate>("departure");

        // Day 1 is the first of January, so in the leap year 2024 day 60 is the 29th of February
        // and 61 the first of March.
        QTest::newRow("emitted this year")
            << QByteArray("4060061065") << QByteArray("061") << day(2024, 3, 15) << QDate(2024, 2, 29)
            << QDate(2024, 3, 1) << QDate(2024, 3, 5) << QDate(2024, 3, 1);
        // The digit 5 would mean 2025, which is after the context year 2024, so 2015 is taken.
        // That is no leap year, and day 60 becomes the first of March.
        QTest::newRow("digit after the context's: the decade before")
            << QByteArray("5060061065") << QByteArray("061") << day(2024, 3, 15) << QDate(2015, 3, 1)
            << QDate(2015, 3, 2) << QDate(2015, 3, 6) << QDate(2015, 3, 2);
        // Days 5 and 10 are smaller than the emission day 360 and so belong to the year after it.
        // The departure on day 4 follows the same rule.
        QTest::newRow("validity into the next year, read in January")
            << QByteArray("4360005010") << QByteArray("004") << day(2025, 1, 10) << QDate(2024, 12, 25)
            << QDate(2025, 1, 5) << QDate(2025, 1, 10) << QDate(2025, 1, 4);
        // The same ticket read before the turn of the year has to give the same dates: the next
        // year follows from the emission day and not from the context.
        QTest::newRow("validity into the next year, read in December")
            << QByteArray("4360005010") << QByteArray("004") << day(2024, 12, 30) << QDate(2024, 12, 25)
            << QDate(2025, 1, 5) << QDate(2025, 1, 10) << QDate(2025, 1, 4);
        // The year is chosen for each date on its own: 350 and 360 are after the emission day 300
        // and stay in 2024, while 10 moves to 2025.
        QTest::newRow("end of validity in the next year")
            << QByteArray("4300350010") << QByteArray("360") << day(2024, 11, 1) << QDate(2024, 10, 26)
            << QDate(2024, 12, 15) << QDate(2025, 1, 10) << QDate(2024, 12, 25);
        // With an invalid context the year cannot be settled, so the dates are invalid and no
        // current time is used in its place.
        QTest::newRow("no context") << QByteArray("4060061065") << QByteArray("061") << QDateTime() << QDate()
                                    << QDate() << QDate() << QDate();
    }

    void testDates()
    {
        QFETCH(QByteArray, days);
        QFETCH(QByteArray, departureDay);
        QFETCH(QDateTime, context);
        QFETCH(QDate, emission);
        QFETCH(QDate, validFrom);
        QFETCH(QDate, validUntil);
        QFETCH(QDate, departure);

        // Ten characters go in at 39, the year digit and three day numbers, and three at 69 for
        // the departure day of the first segment.
        const auto ticket = ELBTicket::parse(withField(withField(twoSegments(), 39, days), 69, departureDay));
        QVERIFY(ticket);
        QCOMPARE(ticket->emissionDate(context), emission);
        QCOMPARE(ticket->validFromDate(context), validFrom);
        QCOMPARE(ticket->validUntilDate(context), validUntil);
        QCOMPARE(ticket->segment1().departureDate(context), departure);
    }

    void testProcessor()
    {
        ExtractorEngine engine;
        engine.setContextDate(day(2024, 3, 1));
        engine.setData(twoSegments());
        // The reservations are the scripts' work.
        QVERIFY(engine.extract().isEmpty());
        const auto node = engine.rootDocumentNode();
        QCOMPARE(node.mimeType(), QStringLiteral("internal/era-elb"));
        QCOMPARE(node.content().value<ELBTicket>().tcnCode(), QStringLiteral("123456789"));
        ExtractorFilter filter;
        filter.setMimeType(QStringLiteral("internal/era-elb"));
        filter.setFieldName(QStringLiteral("futureUse"));
        filter.setPattern(QStringLiteral("^SNCF"));
        // The filter looks the field up by name on the ticket in the node; the second filter
        // checks that a dotted path reaches into a segment.
        QVERIFY(node.processor()->matchesFilter(filter, node));
        filter.setFieldName(QStringLiteral("segment1.trainNumber"));
        filter.setPattern(QStringLiteral("^006601$"));
        QVERIFY(node.processor()->matchesFilter(filter, node));

        QJSEngine js;
        // Scripts see the ticket through the same properties and can call its date methods, also
        // on a nested segment.
        js.globalObject().setProperty(QStringLiteral("elb"), node.processor()->contentToJs(node, &js));
        QCOMPARE(js.evaluate(QStringLiteral("elb.futureUse")).toString(), QStringLiteral("SNCF123456"));
        QCOMPARE(js.evaluate(QStringLiteral("elb.segment1.arrivalStation")).toString(), QStringLiteral("FRLYS"));
        // Months count from 0 in JavaScript, so this context is the 15th of March. Day 65 of the
        // leap year 2024 is the 5th of March.
        QCOMPARE(js.evaluate(QStringLiteral("elb.segment2.departureDate(new Date(2024, 2, 15))")).toVariant().toDate(),
            QDate(2024, 3, 5));
        QCOMPARE(js.evaluate(QStringLiteral("elb.validUntilDate(new Date(2024, 2, 15))")).toVariant().toDate(),
            QDate(2024, 3, 5));
        // Without a context the clock decides the year; the last digit stays.
        QCOMPARE(js.evaluate(QStringLiteral("elb.emissionDate()")).toVariant().toDate().year() % 10, 4);
    }
};

QTEST_GUILESS_MAIN(ElbTicketTest)
#include "elbtickettest.moc"
