/*
 * Checks the way from a UIC 918.3 barcode message to the JSON reservations and tickets that the
 * engine returns. The helpers build records as bytes, wrap them into a message, hand it to a fresh
 * engine and read the result by key path. The slots go from recognition and filters on the
 * document node to flexible content, the RCT2 layout and the two together. After that come the
 * context date taken from the message, a flexible record of another version, and a message drawn
 * as an Aztec code inside a PDF.
 */
#include "tickets/uic9183/uic9183documentprocessor.h"
#include "tickets/uic9183/uic9183parser.h"

#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractordocumentprocessor.h"
#include "engine/extractorengine.h"
#include "engine/extractorfilter.h"

#include "support/barcoderenderer.h"
#include "support/fcbbuilder.h"
#include "support/logcapture.h"
#include "support/rawpdfwriter.h"
#include "support/uic9183builder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// The time is written as day, month, year, hour and minute, so the default is 31 December 2023,
// 15:45. It differs from the dates in the flexible content, which lets tests tell which record a
// value came from.
QByteArray head(const QByteArray &key = "ABC123", const QByteArray &issued = "311220231545")
{
    return uic9183Record("U_HEAD", 1, uic9183HeadContent("1080", key, issued));
}

// Version 13 is one the processor reads; testOtherFlexibleContentVersion wraps the same kind of
// content as version 3 and gets nothing from it.
QByteArray flex(const FcbTicket &ticket)
{
    return uic9183Record("U_FLEX", 13, fcbContent(ticket));
}

QByteArray message(const QByteArray &payload)
{
    Uic9183Message m;
    m.payload = payload;
    return buildUic9183(m);
}

// A new engine for each call keeps documents and context dates from carrying over. The default
// QDateTime is invalid, which means no context.
QJsonArray extract(const QByteArray &data, const QDateTime &context = {})
{
    ExtractorEngine engine;
    if (context.isValid()) {
        engine.setContextDate(context);
    }
    engine.setData(data);
    return engine.extract();
}

QJsonObject trip(const QJsonValue &reservation)
{
    return reservation.toObject().value(QLatin1String("reservationFor")).toObject();
}

// Follows the keys from object to object. A missing key turns into an empty object on the next
// step, so the result is an empty string whether the key is absent or its value is not a string.
// Where that difference matters, the tests ask contains().
QString path(const QJsonValue &value, std::initializer_list<const char *> keys)
{
    auto v = value;
    for (const auto key : keys) {
        v = v.toObject().value(QLatin1String(key));
    }
    return v.isString() ? v.toString() : QString();
}

} // namespace

class Uic9183ProcessorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testRecognition()
    {
        Uic9183DocumentProcessor processor;
        const auto data = message(head());
        QVERIFY(processor.acceptsData(data, {}));
        QVERIFY(!processor.acceptsData("#UT01", {}));
        QCOMPARE(processor.nodeFromData(data).content().value<Uic9183Parser>().rawData(), data);
        // A header whose payload does not inflate gives no node content.
        Uic9183Message broken;
        broken.stream = "xxxx";
        QVERIFY(processor.nodeFromData(buildUic9183(broken)).content().isNull());
    }

    void testFilter_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::newRow("carrier") << QStringLiteral("carrierId") << QStringLiteral("^1080$") << true;
        // The part before the dot names a property of the content, and the part behind it is
        // looked up in the value held there.
        QTest::newRow("layout type through the variant")
            << QStringLiteral("ticketLayout.type") << QStringLiteral("RCT2") << true;
        QTest::newRow("other layout type") << QStringLiteral("ticketLayout.type") << QStringLiteral("PLAI") << false;
        // The pattern .* matches even an empty string, so a false here can only come from the
        // property not being found.
        QTest::newRow("unknown property") << QStringLiteral("nothing") << QStringLiteral(".*") << false;
    }
    void testFilter()
    {
        QFETCH(QString, field);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        ExtractorDocumentNodeFactory factory;
        const auto node = factory.createNode(message(head() + uic9183Rct2Record({ { 0, 18, "FAHRKARTE" } })));
        QCOMPARE(node.mimeType(), QStringLiteral("internal/uic9183"));
        ExtractorFilter filter;
        filter.setMimeType(QStringLiteral("internal/uic9183"));
        filter.setFieldName(field);
        filter.setPattern(pattern);
        QCOMPARE(node.processor()->matchesFilter(filter, node), matches);
    }

    void testFcbReservation()
    {
        FcbTicket t;
        t.issuingTime = 480; // 29 February 2024, 08:00 UTC
        t.issuerNum = 1185;
        t.issuerPNR = "Q7PNR";
        t.travelers = { { QStringLiteral("Erika"), QStringLiteral("Mustermann") } };
        t.documents.push_back(fcbDocument(fcbSeatReservationSample()));
        const auto data = message(flex(t));
        const auto result = extract(data);
        QCOMPARE(result.size(), 1);
        const auto res = result.at(0).toObject();
        QCOMPARE(res.value(QLatin1String("@type")).toString(), QStringLiteral("TrainReservation"));
        // This message has no U_HEAD, so the number has to be the issuerPNR set above.
        QCOMPARE(path(res, { "reservationNumber" }), QStringLiteral("Q7PNR"));
        QCOMPARE(path(res, { "underName", "familyName" }), QStringLiteral("Mustermann"));
        QCOMPARE(path(res, { "programMembershipUsed", "programName" }), QStringLiteral("BahnCard 50"));
        QCOMPARE(path(res, { "programMembershipUsed", "membershipNumber" }), QStringLiteral("7081411"));
        const auto t1 = trip(res);
        QCOMPARE(path(t1, { "trainNumber" }), QStringLiteral("ICE 1234"));
        QCOMPARE(path(t1, { "provider", "identifier" }), QStringLiteral("uic:1185"));
        QCOMPARE(path(t1, { "departureStation", "name" }), QStringLiteral("Basel SBB"));
        QCOMPARE(path(t1, { "departureStation", "identifier" }), QStringLiteral("uic:8500010"));
        // German stations are left to the station database by their country.
        QCOMPARE(path(t1, { "arrivalStation", "identifier" }), QString());
        QCOMPARE(path(t1, { "arrivalStation", "address", "addressCountry" }), QStringLiteral("DE"));
        // QDateTime compares points in time, so the same moment written with another offset, such
        // as 09:00 UTC, would pass as well.
        QCOMPARE(QDateTime::fromString(path(t1, { "departureTime" }), Qt::ISODate),
            QDateTime({ 2024, 3, 2 }, { 10, 0 }, Qt::OffsetFromUTC, 3600));
        QCOMPARE(QDateTime::fromString(path(t1, { "arrivalTime" }), Qt::ISODate),
            QDateTime({ 2024, 3, 2 }, { 13, 0 }, Qt::OffsetFromUTC, 3600));
        const auto ticket = res.value(QLatin1String("reservedTicket")).toObject();
        QCOMPARE(path(ticket, { "name" }), QStringLiteral("Flexpreis"));
        // The token holds the whole message and not just the flexible record, in base64 because
        // the bytes are binary, so the same barcode can be drawn from it again.
        QCOMPARE(path(ticket, { "ticketToken" }), QLatin1String("aztecbin:") + QString::fromLatin1(data.toBase64()));
        QCOMPARE(path(ticket, { "ticketedSeat", "seatingType" }), QStringLiteral("1"));
        QCOMPARE(path(ticket, { "ticketedSeat", "seatSection" }), QStringLiteral("11"));
        QCOMPARE(path(ticket, { "ticketedSeat", "seatNumber" }), QStringLiteral("12A, 12B, 15"));
    }

    void testFcbTrainNumbers_data()
    {
        QTest::addColumn<int>("trainNum");
        QTest::addColumn<QByteArray>("trainIA5");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("expected");
        // The name is the brand, a blank and the number. The blank stays when the brand is empty,
        // hence the one in front of 1234.
        QTest::newRow("number without brand") << 1234 << QByteArray() << QString() << QStringLiteral(" 1234");
        // With -1 there is no number to use, and the text RJX 60 takes its place behind the brand.
        QTest::newRow("text with brand") << -1 << QByteArray("RJX 60") << QStringLiteral("ÖBB")
                                         << QStringLiteral("ÖBB RJX 60");
    }
    void testFcbTrainNumbers()
    {
        QFETCH(int, trainNum);
        QFETCH(QByteArray, trainIA5);
        QFETCH(QString, brand);
        QFETCH(QString, expected);
        auto r = fcbSeatReservationSample();
        r.trainNum = trainNum;
        r.trainIA5 = trainIA5;
        r.serviceBrandAbr = brand;
        r.places = false;
        FcbTicket t;
        t.documents.push_back(fcbDocument(r));
        const auto result = extract(message(flex(t)));
        QCOMPARE(result.size(), 1);
        QCOMPARE(path(trip(result.at(0)), { "trainNumber" }), expected);
        // Without places the seat has only its class.
        const auto seat = result.at(0)
                              .toObject()
                              .value(QLatin1String("reservedTicket"))
                              .toObject()
                              .value(QLatin1String("ticketedSeat"))
                              .toObject();
        QVERIFY(!seat.contains(QLatin1String("seatNumber")));
        QCOMPARE(path(seat, { "seatingType" }), QStringLiteral("1"));
    }

    void testOpenTicket()
    {
        FcbOpenTicket o;
        o.classCode = 2;
        // An entry gives the train number, its text form, the day, the minute of that day and the
        // two stations. Minute 480 of day 0 is 08:00 on the issuing day, 29 February. The second
        // link has -1 as its number, so the text IC 8 names the train.
        o.trainLinks = { { 101, {}, 0, 480, QStringLiteral("Zürich HB"), QStringLiteral("Bern") },
            { -1, "IC 8", 1, 600, QStringLiteral("Bern"), QStringLiteral("Brig") } };
        o.tariffs = { { QStringLiteral("Halbtax"), QStringLiteral("Halbtax"), -1, "H123" } };
        FcbTicket t;
        t.documents.push_back(fcbDocument(o));
        const auto result = extract(message(flex(t)));
        QCOMPARE(result.size(), 2);
        QCOMPARE(path(trip(result.at(0)), { "trainNumber" }), QStringLiteral("101"));
        QCOMPARE(path(trip(result.at(0)), { "departureStation", "name" }), QStringLiteral("Zürich HB"));
        // The expected value is in local time, so on machines in different time zones it matches
        // only if the string carries no offset.
        QCOMPARE(QDateTime::fromString(path(trip(result.at(0)), { "departureTime" }), Qt::ISODate),
            QDateTime({ 2024, 2, 29 }, { 8, 0 }));
        QVERIFY(!trip(result.at(0)).contains(QLatin1String("arrivalTime")));
        QCOMPARE(path(trip(result.at(1)), { "trainNumber" }), QStringLiteral("IC 8"));
        QCOMPARE(path(trip(result.at(1)), { "arrivalStation", "name" }), QStringLiteral("Brig"));
        QCOMPARE(path(result.at(1), { "programMembershipUsed", "membershipNumber" }), QStringLiteral("H123"));
        QCOMPARE(path(result.at(1), { "reservedTicket", "ticketedSeat", "seatingType" }), QStringLiteral("2"));

        // Without usable train links the open ticket's own stations and first day make the trip.
        FcbOpenTicket plain;
        plain.fromName = QStringLiteral("Luzern");
        plain.toName = QStringLiteral("Olten");
        // Days count from the issuing day, 29 February 2024: 1 is 1 March, so 3 is 3 March.
        plain.validFromDay = 3;
        // The empty destination alone makes this link unusable, although its train number and its
        // start are set.
        plain.trainLinks = { { 1, {}, 0, 0, QStringLiteral("Luzern"), QString() } };
        FcbTicket p;
        p.documents.push_back(fcbDocument(plain));
        const auto fallback = extract(message(flex(p)));
        QCOMPARE(fallback.size(), 1);
        QCOMPARE(path(trip(fallback.at(0)), { "departureStation", "name" }), QStringLiteral("Luzern"));
        QCOMPARE(path(trip(fallback.at(0)), { "arrivalStation", "name" }), QStringLiteral("Olten"));
        QCOMPARE(path(trip(fallback.at(0)), { "departureDay" }), QStringLiteral("2024-03-03"));
        QVERIFY(!fallback.at(0)
                     .toObject()
                     .value(QLatin1String("programMembershipUsed"))
                     .toObject()
                     .contains(QLatin1String("programName")));
    }

    void testPlainTicket()
    {
        // A reservation without names gives no trip; the pass contributes nothing.
        FcbReservation unnamed;
        FcbTicket t;
        // The flexible content says 1185 and head() writes 1080, so the issuer expected below
        // shows that the U_HEAD value is the one taken.
        t.issuerNum = 1185;
        t.documents.push_back(fcbDocument(unnamed));
        t.documents.push_back(fcbPassDocument());
        const auto data = message(head("PNR0042") + flex(t));
        const auto result = extract(data);
        // Without a trip the message still gives one result, a plain Ticket made from what the
        // message itself says.
        QCOMPARE(result.size(), 1);
        const auto ticket = result.at(0).toObject();
        QCOMPARE(ticket.value(QLatin1String("@type")).toString(), QStringLiteral("Ticket"));
        QCOMPARE(path(ticket, { "ticketToken" }), QLatin1String("aztecbin:") + QString::fromLatin1(data.toBase64()));
        QCOMPARE(path(ticket, { "ticketNumber" }), QStringLiteral("PNR0042"));
        QCOMPARE(path(ticket, { "issuedBy", "identifier" }), QStringLiteral("uic:1080"));
        QVERIFY(ticket.contains(QLatin1String("validFrom")));
        // Two documents: the class comes from elsewhere, here from nowhere.
        QVERIFY(!ticket.value(QLatin1String("ticketedSeat")).toObject().contains(QLatin1String("seatingType")));
    }

    void testRct2_data()
    {
        // Just the type text differs between the rows, as testRct2 prints the same other fields
        // for all of them. An empty list of departures stands for a plain ticket without a trip.
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QStringList>("departures");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("trainNumber");
        QTest::addColumn<QString>("seatNumber");
        // The return line is used, so the way back from Köln Hbf becomes a second trip. The train
        // line is not: number and seat stay empty although ZUG 1234 and PLATZ 45 are printed.
        QTest::newRow("transport with return")
            << QByteArray("FAHRKARTE") << QStringList { QStringLiteral("Mainz Hbf"), QStringLiteral("Köln Hbf") }
            << QStringLiteral("FAHRKARTE") << QString() << QString();
        // With a reservation in the type it is the other way round: train and seat are read, and
        // the printed return line gives no trip.
        QTest::newRow("transport and reservation, no return")
            << QByteArray("TICKET+RESERVATION") << QStringList { QStringLiteral("Mainz Hbf") }
            << QStringLiteral("TICKET+RESERVATION") << QStringLiteral("ICE 1234") << QStringLiteral("45");
        // UPGRADE here and RESERVIERUNG below get a fixed name, while the other rows keep the
        // printed type as the name.
        QTest::newRow("upgrade") << QByteArray("UPGRADE") << QStringList { QStringLiteral("Mainz Hbf") }
                                 << QStringLiteral("Upgrade") << QString() << QString();
        QTest::newRow("reservation") << QByteArray("RESERVIERUNG") << QStringList { QStringLiteral("Mainz Hbf") }
                                     << QStringLiteral("Reservation") << QStringLiteral("ICE 1234")
                                     << QStringLiteral("45");
        QTest::newRow("rail pass: plain ticket")
            << QByteArray("INTERRAIL") << QStringList() << QStringLiteral("INTERRAIL") << QString() << QString();
    }
    void testRct2()
    {
        QFETCH(QByteArray, type);
        QFETCH(QStringList, departures);
        QFETCH(QString, name);
        QFETCH(QString, trainNumber);
        QFETCH(QString, seatNumber);
        // The triples are row, column and text. Row 6 has the way out with departure, stations,
        // arrival and class, row 7 the way back, and row 8 the reservation. The dates in row 6
        // have no year; the 2024 expected below is printed in row 3, while the head was issued in
        // 2023.
        const auto data = message(head()
            + uic9183Rct2Record({ { 0, 18, type }, { 3, 1, "10.03.2024" }, { 6, 1, "10.03" }, { 6, 7, "08:05" },
                { 6, 13, "Mainz Hbf" }, { 6, 34, "Köln Hbf" }, { 6, 52, "10.03" }, { 6, 58, "09:55" }, { 6, 66, "2" },
                { 7, 12, "Köln Hbf" }, { 7, 34, "Mainz Hbf" }, { 8, 0, "ZUG 1234 ICE WAGEN 12 PLATZ 45" } }));
        const auto result = extract(data);
        if (departures.isEmpty()) {
            QCOMPARE(result.size(), 1);
            QCOMPARE(result.at(0).toObject().value(QLatin1String("@type")).toString(), QStringLiteral("Ticket"));
            QCOMPARE(path(result.at(0), { "name" }), name);
            return;
        }
        QCOMPARE(result.size(), departures.size());
        for (int i = 0; i < result.size(); ++i) {
            QCOMPARE(path(trip(result.at(i)), { "departureStation", "name" }), departures.at(i));
            QCOMPARE(path(result.at(i), { "reservedTicket", "name" }), name);
            QCOMPARE(path(result.at(i), { "reservedTicket", "ticketedSeat", "seatingType" }), QStringLiteral("2"));
            QCOMPARE(path(result.at(i), { "reservedTicket", "ticketedSeat", "seatNumber" }), seatNumber);
            // The layout prints no booking number, so this is the default key of head().
            QCOMPARE(path(result.at(i), { "reservationNumber" }), QStringLiteral("ABC123"));
        }
        const auto outbound = trip(result.at(0));
        QCOMPARE(path(outbound, { "trainNumber" }), trainNumber);
        QCOMPARE(path(outbound, { "departureDay" }), QStringLiteral("2024-03-10"));
        QCOMPARE(QDateTime::fromString(path(outbound, { "arrivalTime" }), Qt::ISODate),
            QDateTime({ 2024, 3, 10 }, { 9, 55 }));
        if (departures.size() == 2) {
            // The return has no times printed: only its day.
            QCOMPARE(path(trip(result.at(1)), { "departureDay" }), QStringLiteral("2024-03-10"));
            QVERIFY(!trip(result.at(1)).contains(QLatin1String("departureTime")));
        }
    }

    void testRct2AndFcb()
    {
        FcbTicket t;
        t.documents.push_back(fcbDocument(fcbSeatReservationSample()));
        const auto result = extract(message(head() + flex(t)
            + uic9183Rct2Record({ { 0, 18, "FAHRKARTE" }, { 3, 1, "02.03.2024" }, { 6, 13, "Basel SBB" },
                { 6, 34, "Frankfurt(Main)Hbf" } })));
        // The FAHRKARTE layout gives a trip of its own and the seat reservation another, so the
        // two are not merged into one.
        QCOMPARE(result.size(), 2);
        // The flexible content decides the stations for both.
        QCOMPARE(path(trip(result.at(0)), { "departureStation", "identifier" }), QStringLiteral("uic:8500010"));
        QCOMPARE(path(trip(result.at(0)), { "departureDay" }), QStringLiteral("2024-03-02"));
        QCOMPARE(path(trip(result.at(1)), { "trainNumber" }), QStringLiteral("ICE 1234"));
    }

    void testContextDate()
    {
        FcbTicket t;
        t.issuingTime = 480;
        // Both records carry a time, 2023 in the head and 2024 in the flexible content, so the
        // check below shows that the flexible content takes precedence.
        const auto data = message(head() + flex(t));
        ExtractorEngine engine;
        engine.setData(data);
        engine.extract();
        QCOMPARE(engine.rootDocumentNode().contextDateTime(), QDateTime({ 2024, 2, 29 }, { 8, 0 }, Qt::UTC));

        // Without a valid flexible content the U_HEAD time; a context given by the caller stays.
        ExtractorEngine headOnly;
        headOnly.setData(message(head()));
        headOnly.extract();
        QCOMPARE(headOnly.rootDocumentNode().contextDateTime(), QDateTime({ 2023, 12, 31 }, { 15, 45 }));
        ExtractorEngine given;
        // The caller's date is set ahead of the data and ranks first; the flexible content comes
        // next and the U_HEAD time last.
        given.setContextDate(QDateTime({ 2020, 1, 1 }, { 0, 0 }));
        given.setData(data);
        given.extract();
        QCOMPARE(given.rootDocumentNode().contextDateTime(), QDateTime({ 2020, 1, 1 }, { 0, 0 }));
    }

    // A record of another version is laid out otherwise: the ticket reads as one without flexible content.
    void testOtherFlexibleContentVersion()
    {
        FcbTicket t;
        t.issuingTime = 480;
        t.issuerPNR = "Q7PNR";
        t.documents.push_back(fcbDocument(fcbSeatReservationSample()));
        const WarningCapture warnings;
        ExtractorEngine engine;
        // The content itself is encoded like that of the other slots, so nothing but the version
        // number 3 can cause the record to be left out.
        engine.setData(message(head("PNR0042") + uic9183Record("U_FLEX", 3, fcbContent(t))));
        const auto result = engine.extract();
        // Comparing the whole list asks for exactly one warning, not just for this text among
        // others.
        QCOMPARE(warnings.warnings(), QStringList { QStringLiteral("Unsupported U_FLEX record version: 03") });
        QCOMPARE(engine.rootDocumentNode().contextDateTime(), QDateTime({ 2023, 12, 31 }, { 15, 45 }));
        QCOMPARE(result.size(), 1);
        const auto ticket = result.at(0).toObject();
        QCOMPARE(ticket.value(QLatin1String("@type")).toString(), QStringLiteral("Ticket"));
        QCOMPARE(path(ticket, { "ticketNumber" }), QStringLiteral("PNR0042"));
        QCOMPARE(QDateTime::fromString(path(ticket, { "modifiedTime" }), Qt::ISODate),
            QDateTime({ 2023, 12, 31 }, { 15, 45 }));
    }

    void testPdfImage()
    {
        FcbTicket t;
        t.documents.push_back(fcbDocument(fcbSeatReservationSample()));
        const auto data = message(flex(t));
        // One byte per pixel is what /DeviceGray with 8 bits takes as samples.
        const auto barcode = renderBarcode(data, BarcodeSymbology::Aztec).convertToFormat(QImage::Format_Grayscale8);
        QVERIFY(!barcode.isNull());
        QByteArray samples;
        // QImage pads its lines to a multiple of 4 bytes, so copying the buffer in one go would
        // shift the rows whenever the width is not such a multiple. Taking width() bytes from each
        // line leaves the padding out.
        for (int y = 0; y < barcode.height(); ++y) {
            samples.append(reinterpret_cast<const char *>(barcode.constScanLine(y)), barcode.width());
        }
        RawPdfWriter w;
        // The image goes in before the page because the page's resources refer to it by the number
        // returned here.
        const int image = w.addImage(barcode.width(), barcode.height(), "/DeviceGray", 8, samples, true);
        RawPdfWriter::Page page;
        // The matrix draws the image 150 by 150 points large with its lower left corner at 50,
        // 500. The name /Im1 has to match the one in the resources.
        page.content = "BT /F1 12 Tf 50 780 Td (Ihr Ticket) Tj ET q 150 0 0 150 50 500 cm /Im1 Do Q";
        page.resources = "/XObject << /Im1 " + QByteArray::number(image) + " 0 R >>";
        w.addPage(page);
        // The engine gets nothing but the PDF, whose text is just Ihr Ticket, so train and seats
        // can only come from the barcode in the image.
        const auto result = extract(w.write());
        QCOMPARE(result.size(), 1);
        QCOMPARE(path(trip(result.at(0)), { "trainNumber" }), QStringLiteral("ICE 1234"));
        QCOMPARE(
            path(result.at(0), { "reservedTicket", "ticketedSeat", "seatNumber" }), QStringLiteral("12A, 12B, 15"));
        // The token equals the one of the original bytes, so drawing, embedding and decoding the
        // barcode must not change a single byte.
        QCOMPARE(path(result.at(0), { "reservedTicket", "ticketToken" }),
            QLatin1String("aztecbin:") + QString::fromLatin1(data.toBase64()));
    }
};

// QImage works without a QGuiApplication, so the guiless main is enough even though a barcode is
// drawn.
QTEST_GUILESS_MAIN(Uic9183ProcessorTest)
#include "uic9183processortest.moc"
