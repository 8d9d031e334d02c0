/*
 * Checks what Uic9183Parser reports for PNR, carrier, validity, person, stations and class when
 * several record types in one payload could supply the answer. The helpers in the anonymous
 * namespace build single records, the tests join them with +, and parse() wraps the result in a
 * message and hands back a parser. In the table-driven tests the row name tells which source is
 * expected to win, and the payload often carries a losing source next to it. Later tests count
 * warnings over repeated reads, feed damaged flexible content and look records up by name.
 */
#include "tickets/fcb/uicrailticketdata.h"
#include "tickets/uic9183/uic9183head.h"
#include "tickets/uic9183/uic9183parser.h"
#include "tickets/uic9183/vendor0080blblock.h"

#include "datamodel/postaladdress.h"

#include "support/fcbbuilder.h"
#include "support/gadgetproperty.h"
#include "support/logcapture.h"
#include "support/uic9183builder.h"

#include <QMetaProperty>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Other tests lean on these defaults: testDecodedOnce expects ABC123 as the PNR and testBlock
// expects 1080 as the issuer. The issuer also equals the default signer in parse(), so a test that
// must tell the two apart has to pass a different code for one of them.
QByteArray head(const QByteArray &issuer = "1080", const QByteArray &key = "ABC123")
{
    return uic9183Record("U_HEAD", 1, uic9183HeadContent(issuer, key));
}

// The record version is fixed at 13 here. To get the warning about an unsupported version,
// testDecodedOnce builds its own U_FLEX record with version 3 around the same kind of content.
QByteArray flex(const FcbTicket &ticket)
{
    return uic9183Record("U_FLEX", 13, fcbContent(ticket));
}

// A version 3 record with the given order blocks (from, to as "ddMMyyyy") and S sub-blocks.
QByteArray bl(const QList<QPair<QByteArray, QByteArray>> &orders, const QByteArray &subBlocks)
{
    // The count is written without padding, so it takes one digit for the zero to two orders used
    // in these tests. Ten orders would make it two digits wide and shift everything behind it.
    QByteArray content = "xx" + QByteArray::number(orders.size());
    for (const auto &order : orders) {
        // Each order adds 26 bytes: two dates of 8 digits and a serial of 10 characters. Dates of
        // another length would move the start of the next order.
        content += order.first + order.second + "SER0000001";
    }
    return uic9183Record("0080BL", 3, content + "yy" + subBlocks);
}

// The signer belongs to the message around the payload, not to any record in it, and
// testCarrierAndIssuer uses it as the last fallback for the carrier. Nothing is checked here, so a
// test that depends on a valid parser has to call isValid() itself.
Uic9183Parser parse(const QByteArray &payload, const QByteArray &signer = "1080")
{
    Uic9183Message m;
    m.payload = payload;
    m.signerCompanyCode = signer;
    Uic9183Parser parser;
    parser.parse(buildUic9183(m));
    return parser;
}

// Gives a ticket with exactly one document, which matters to the tests for class and validity.
// testSeatingType adds a second document to such a ticket to show that the class then comes from
// another record.
FcbTicket withDocument(const FcbDocument &doc)
{
    FcbTicket t;
    t.documents.push_back(doc);
    return t;
}
} // namespace

class Uic9183PropertiesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testPnr_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("pnr");
        // For issuer 0080 a known suffix is dropped from the key: a dash and digit turn "ABCDEF-1"
        // into "ABCDEF", and 0101 turns "ABCDEFGHI0101" into "ABCDEFGHI". "ABCDEF-X" has a letter
        // after the dash, matches neither form and stays whole.
        QTest::newRow("80, dash and digit") << head("0080", "ABCDEF-1") << QStringLiteral("ABCDEF");
        QTest::newRow("80, 0101 suffix") << head("0080", "ABCDEFGHI0101") << QStringLiteral("ABCDEFGHI");
        QTest::newRow("80, other key") << head("0080", "ABCDEF-X") << QStringLiteral("ABCDEF-X");
        QTest::newRow("1184, underscore and digit") << head("1184", "ABCDEFG_1") << QStringLiteral("ABCDEFG");
        // The same key as in the first row, but from another issuer. It stays whole, which ties
        // the trimming to the issuer code and not to the look of the key.
        QTest::newRow("1080, whole key") << head("1080", "ABCDEF-1") << QStringLiteral("ABCDEF-1");
        FcbTicket withPnr;
        withPnr.issuerPNR = "FCBPNR";
        // The presence of U_HEAD decides, not whether its key holds any text. Falling through to
        // the FCB on an empty key would return "FCBPNR" here.
        QTest::newRow("blank key wins over the FCB") << head("1080", "") + flex(withPnr) << QString();
        QTest::newRow("FCB issuer PNR") << flex(withPnr) << QStringLiteral("FCBPNR");
        FcbReservation r;
        r.referenceNum = 4711;
        QTest::newRow("FCB reference number") << flex(withDocument(fcbDocument(r))) << QStringLiteral("4711");
        // The reference number 4711 is still set from the row before, so this row shows that the
        // text is preferred when a document has both.
        r.referenceIA5 = "REF";
        QTest::newRow("FCB reference text first") << flex(withDocument(fcbDocument(r))) << QStringLiteral("REF");
        // A record with an unknown id is still enough for a valid parser, because testPnr requires
        // isValid() for every row, including this one.
        QTest::newRow("nothing") << uic9183Record("XXXXXX", 1, "x") << QString();
    }
    void testPnr()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, pnr);
        const auto parser = parse(payload);
        QVERIFY(parser.isValid());
        QCOMPARE(parser.pnr(), pnr);
        // Reads the value a second time by property name, so that the property and the getter
        // cannot drift apart unnoticed.
        QCOMPARE(gadgetProperty(parser, "pnr").toString(), pnr);
    }

    void testCarrierAndIssuer()
    {
        // The sources are tried in turn: U_HEAD, then the FCB issuer number, then the FCB issuer
        // text, then the signer. The signer is 1080 by default, so getting 1184 here shows that
        // the header beats it.
        QCOMPARE(parse(head("1184")).carrierId(), QStringLiteral("1184"));
        FcbTicket fcb;
        fcb.issuerNum = 1088;
        fcb.issuerName = QStringLiteral("SNCB");
        const auto fromFcb = parse(flex(fcb));
        QCOMPARE(fromFcb.carrierId(), QStringLiteral("1088"));
        QCOMPARE(fromFcb.issuer().identifier(), QStringLiteral("uic:1088"));
        QCOMPARE(fromFcb.issuer().name(), QStringLiteral("SNCB"));
        // A number of -1 counts as not given, so the text "SBB" is used although the number field
        // comes first in the order.
        fcb.issuerNum = -1;
        fcb.issuerIA5 = "SBB";
        QCOMPARE(parse(flex(fcb)).carrierId(), QStringLiteral("SBB"));
        // Neither a header nor flexible content is present, which leaves only the signer. It
        // supplies a code but no name, so the issuer has an identifier and an empty name.
        const auto signer = parse(uic9183Record("XXXXXX", 1, "x"), "9999");
        QCOMPARE(signer.carrierId(), QStringLiteral("9999"));
        QCOMPARE(signer.issuer().identifier(), QStringLiteral("uic:9999"));
        QCOMPARE(signer.issuer().name(), QString());
    }

    void testValidity_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("until");
        FcbReservation r;
        // The date is an offset in days from the issuing day and the times are minutes after
        // midnight. With issue on 29 February, offset 1 is 1 March, 600 is 10:00 and 720 is 12:00.
        // No arrival date is set, and the arrival still falls on the departure day.
        r.departureDate = 1;
        r.departureTime = 600;
        r.arrivalTime = 720;
        // Issued on day 60 of 2024: 29 February.
        QTest::newRow("FCB reservation") << flex(withDocument(fcbDocument(r))) + bl({ { "01032024", "31032024" } }, {})
                                         << QDateTime({ 2024, 3, 1 }, { 10, 0 })
                                         << QDateTime({ 2024, 3, 1 }, { 12, 0 });
        // The pass gives no dates of its own, so it covers the issuing day from its first to its
        // last second.
        QTest::newRow("FCB pass") << flex(withDocument(fcbPassDocument())) << QDateTime({ 2024, 2, 29 }, { 0, 0 })
                                  << QDateTime({ 2024, 2, 29 }, { 23, 59, 59 });
        QTest::newRow("one order block") << bl({ { "01032024", "31032024" } }, {})
                                         << QDateTime({ 2024, 3, 1 }, { 0, 0 })
                                         << QDateTime({ 2024, 3, 31 }, { 23, 59, 59 });
        // With two order blocks there is no single period to report, so 0080BL is passed over and
        // the next source is used. Its times read as year, month, day, hour and minute: 2403151200
        // is 15 March 2024, 12:00. They are in UTC, while the other rows expect local time.
        QTest::newRow("two order blocks, then 118199")
            << bl({ { "01032024", "31032024" }, { "01042024", "30042024" } }, {})
                + uic9183Record("118199", 1, R"({"V":"2403151200","B":"2403161800"})")
            << QDateTime({ 2024, 3, 15 }, { 12, 0 }, Qt::UTC) << QDateTime({ 2024, 3, 16 }, { 18, 0 }, Qt::UTC);
        QTest::newRow("1154UT") << uic9183Record(
            "1154UT", 1, uic9183UTSubBlock("OD", "15.03.2024 08:10") + uic9183UTSubBlock("DO", "16.03.2024 09:20"))
                                << QDateTime({ 2024, 3, 15 }, { 8, 10 }) << QDateTime({ 2024, 3, 16 }, { 9, 20 });
        QTest::newRow("RCT2, until from the validity line")
            << uic9183Rct2Record({ { 3, 1, "01.03.2024 - 31.03.2024" } }) << QDateTime({ 2024, 3, 1 }, { 0, 0 })
            << QDateTime({ 2024, 3, 31 }, { 23, 59, 59 });
        // "2024" alone is not a range, so the validity falls back to the trip itself. The
        // departure fields "05.03" and "07:00" give 5 March at 07:00 and the arrival fields give
        // 09:00 as the end. The payload has no U_HEAD, which leaves the validity line as the one
        // place where a year appears.
        QTest::newRow("RCT2, only a year: the departure")
            << uic9183Rct2Record(
                   { { 3, 1, "2024" }, { 6, 1, "05.03" }, { 6, 7, "07:00" }, { 6, 52, "05.03" }, { 6, 58, "09:00" } })
            << QDateTime({ 2024, 3, 5 }, { 7, 0 }) << QDateTime({ 2024, 3, 5 }, { 9, 0 });
        QTest::newRow("nothing") << uic9183Record("XXXXXX", 1, "x") << QDateTime() << QDateTime();
    }
    void testValidity()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, until);
        const auto parser = parse(payload);
        QCOMPARE(parser.validFrom(), from);
        // QDateTime's == compares the instant only. On a machine set to UTC, a local time would
        // therefore equal a UTC time with the same digits, so the time specification is compared
        // separately.
        QCOMPARE(parser.validFrom().timeSpec(), from.timeSpec());
        QCOMPARE(parser.validUntil(), until);
        QCOMPARE(parser.validUntil().timeSpec(), until.timeSpec());
    }

    void testPerson_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("givenName");
        QTest::addColumn<QString>("familyName");
        FcbTicket fcb;
        fcb.travelers = { { QStringLiteral("Erika"), QStringLiteral("Mustermann") } };
        // One traveller in the FCB beats the S 023 text "Other". Given and family name are known
        // separately here, so the full name stays empty; sources that hold a single text do it the
        // other way round.
        QTest::newRow("FCB traveller") << flex(fcb) + bl({}, uic9183BLSubBlock("023", "Other")) << QString()
                                       << QStringLiteral("Erika") << QStringLiteral("Mustermann");
        fcb.travelers.push_back({ QStringLiteral("Max"), QString() });
        // The hash splits the S 028 text: what stands before it is the given name and what follows
        // is the family name.
        QTest::newRow("two FCB travellers: S 028")
            << flex(fcb) + bl({}, uic9183BLSubBlock("028", "Erika#Mustermann")) << QString() << QStringLiteral("Erika")
            << QStringLiteral("Mustermann");
        // Without a hash S 028 cannot be split and is skipped, although it comes first in the
        // record. S 023 then supplies the whole text as the full name, and no attempt is made to
        // cut "E. Mustermann" into parts.
        QTest::newRow("S 028 without hash: S 023")
            << bl({}, uic9183BLSubBlock("028", "Erika Mustermann") + uic9183BLSubBlock("023", "E. Mustermann"))
            << QStringLiteral("E. Mustermann") << QString() << QString();
        QTest::newRow("1154UT") << uic9183Record("1154UT", 1, uic9183UTSubBlock("KJ", "Jan Novak"))
                                << QStringLiteral("Jan Novak") << QString() << QString();
        QTest::newRow("RCT2") << uic9183Rct2Record({ { 0, 52, "Jan Novak" } }) << QStringLiteral("Jan Novak")
                              << QString() << QString();
    }
    void testPerson()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, name);
        QFETCH(QString, givenName);
        QFETCH(QString, familyName);
        const auto person = parse(payload).person();
        QCOMPARE(person.name(), name);
        QCOMPARE(person.givenName(), givenName);
        QCOMPARE(person.familyName(), familyName);
    }

    void testStations_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("departureName");
        QTest::addColumn<QString>("departureId");
        QTest::addColumn<QString>("departureCountry");
        QTest::addColumn<QString>("arrivalId");
        QTest::addColumn<QString>("returnDepartureId");
        FcbReservation r;
        r.fromStationNum = 8000105;
        r.fromName = QStringLiteral("Frankfurt(Main)Hbf");
        r.toStationNum = 5400014;
        // A station number starting with 80 yields the country DE and no identifier, while 5400014
        // is reported as uic:5400014. The departure then has to be recognised by its name and
        // country.
        QTest::newRow("FCB: uic:80 becomes a country")
            << flex(withDocument(fcbDocument(r))) << QStringLiteral("Frankfurt(Main)Hbf") << QString()
            << QStringLiteral("DE") << QStringLiteral("uic:5400014") << QString();
        // r keeps the name from the first row. With this code table the number is passed on
        // without a prefix, as "4711", and the arrival number -1 gives no identifier at all.
        r.stationCodeTable = 2; // stationERA
        r.fromStationNum = 4711;
        r.toStationNum = -1;
        QTest::newRow("FCB: other code table, bare number")
            << flex(withDocument(fcbDocument(r))) << QStringLiteral("Frankfurt(Main)Hbf") << QStringLiteral("4711")
            << QString() << QString() << QString();
        // Seven digits are taken as they are: 8000207 becomes ibnr:8000207. Five digits get 80 in
        // front, so 08000 becomes ibnr:8008000.
        QTest::newRow("S 035 with seven digits") << bl({},
            uic9183BLSubBlock("015", "Köln Hbf") + uic9183BLSubBlock("035", "8000207")
                + uic9183BLSubBlock("016", "Bonn Hbf") + uic9183BLSubBlock("036", "08000"))
                                                 << QStringLiteral("Köln Hbf") << QStringLiteral("ibnr:8000207")
                                                 << QString() << QStringLiteral("ibnr:8008000") << QString();
        // Eight characters fit neither accepted length, so the value is dropped instead of being
        // cut to seven digits.
        QTest::newRow("S 035 with eight characters") << bl({}, uic9183BLSubBlock("035", "80002070")) << QString()
                                                     << QString() << QString() << QString() << QString();
        // The return leaves from the outbound arrival: same name, same identifier.
        QTest::newRow("return takes the outbound arrival's identifier")
            << bl({},
                   uic9183BLSubBlock("016", "Bonn Hbf") + uic9183BLSubBlock("036", "8000044")
                       + uic9183BLSubBlock("017", "Bonn Hbf"))
            << QString() << QString() << QString() << QStringLiteral("ibnr:8000044") << QStringLiteral("ibnr:8000044");
        QTest::newRow("RCT2 names") << uic9183Rct2Record({ { 0, 14, "FAHRKARTE" }, { 6, 13, "Wien Hbf" } })
                                    << QStringLiteral("Wien Hbf") << QString() << QString() << QString() << QString();
    }
    void testStations()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, departureName);
        QFETCH(QString, departureId);
        QFETCH(QString, departureCountry);
        QFETCH(QString, arrivalId);
        QFETCH(QString, returnDepartureId);
        const auto parser = parse(payload);
        // Each ignoreMessage() call covers one message and has to be made before that message is
        // logged; a message that never arrives fails the test. The departure and arrival stations
        // are each read once and each logs the warning, even though the arrival has no number. The
        // return station is not read for this row, so that the count of two holds.
        if (departureId == QLatin1String("4711")) {
            QTest::ignoreMessage(QtWarningMsg, "Unhandled station code table: stationERA");
            QTest::ignoreMessage(QtWarningMsg, "Unhandled station code table: stationERA");
        }
        const auto departure = parser.outboundDepartureStation();
        QCOMPARE(departure.name(), departureName);
        QCOMPARE(departure.identifier(), departureId);
        QCOMPARE(departure.address().addressCountry(), departureCountry);
        QCOMPARE(parser.outboundArrivalStation().identifier(), arrivalId);
        if (departureId != QLatin1String("4711")) {
            QCOMPARE(parser.returnDepartureStation().identifier(), returnDepartureId);
        }
    }

    void testOpenTicketReturn()
    {
        // The return route has names but no numbers of its own. Only the outbound arrival B
        // carries a number, which is the one the second half of the test looks for.
        FcbOpenTicket o;
        o.returnIncluded = true;
        o.fromName = QStringLiteral("A");
        o.toName = QStringLiteral("B");
        o.toStationNum = 8500010;
        o.returnFromName = QStringLiteral("B");
        o.returnToName = QStringLiteral("A");
        const auto parser = parse(flex(withDocument(fcbDocument(o))));
        QCOMPARE(parser.returnDepartureStation().name(), QStringLiteral("B"));
        QCOMPARE(parser.returnArrivalStation().name(), QStringLiteral("A"));
        QCOMPARE(parser.outboundArrivalStation().identifier(), QStringLiteral("uic:8500010"));

        // Without a route of its own the return takes the identifier of the outbound station of the same name.
        o.returnFromName.clear();
        o.returnToName.clear();
        // Here the return name comes from S 017 in 0080BL and the identifier from the FCB
        // document, so two record types are joined by nothing but the equal name "B".
        const auto plain = parse(flex(withDocument(fcbDocument(o))) + bl({}, uic9183BLSubBlock("017", "B")));
        QCOMPARE(plain.returnDepartureStation().name(), QStringLiteral("B"));
        QCOMPARE(plain.returnDepartureStation().identifier(), QStringLiteral("uic:8500010"));
    }

    void testSeatingType_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("seatingType");
        FcbReservation first;
        first.classCode = 1;
        QTest::newRow("one FCB document")
            << flex(withDocument(fcbDocument(first))) + bl({}, uic9183BLSubBlock("014", "S2")) << QStringLiteral("1");
        // A second document leaves no single class to report, so the FCB is passed over even
        // though only one of its documents had a class set. S 014 holds "S2", and the leading S is
        // removed to give "2"; a plain "1" is accepted as well.
        auto two = withDocument(fcbDocument(first));
        two.documents.push_back(fcbPassDocument());
        QTest::newRow("two FCB documents: S 014")
            << flex(two) + bl({}, uic9183BLSubBlock("014", "S2")) << QStringLiteral("2");
        QTest::newRow("S 014 without S") << bl({}, uic9183BLSubBlock("014", "1")) << QStringLiteral("1");
        QTest::newRow("RCT2") << uic9183Rct2Record({ { 6, 66, "2" } }) << QStringLiteral("2");
        QTest::newRow("nothing") << head() << QString();
    }
    void testSeatingType()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, seatingType);
        QCOMPARE(parse(payload).seatingType(), seatingType);
    }

    void testLayouts()
    {
        // The departure "03.01" has neither year nor time. In 2023 that day would lie long before
        // the issue in December, so it becomes 3 January 2024, at midnight.
        const auto parser = parse(head() + uic9183Rct2Record({ { 6, 1, "03.01" } }));
        QCOMPARE(gadgetProperty(parser, "ticketLayout").value<Uic9183TicketLayout>().type(), QStringLiteral("RCT2"));
        const auto ticket = gadgetProperty(parser, "rct2Ticket").value<Rct2Ticket>();
        QVERIFY(ticket.isValid());
        // Completed from the U_HEAD issuing time, 31 December 2023.
        QCOMPARE(ticket.outboundDepartureTime(), QDateTime({ 2024, 1, 3 }, { 0, 0 }));
        // Without a layout record both properties give an invalid QVariant, not an empty layout or
        // ticket that a caller would have to test further.
        const auto none = parse(head());
        QVERIFY(!gadgetProperty(none, "ticketLayout").isValid());
        QVERIFY(!gadgetProperty(none, "rct2Ticket").isValid());
    }

    // Every property reads the records decoded by the first read: a broken record is reported once per parse.
    void testDecodedOnce_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<QString>("warning");
        // Both kinds of source are filled with different data. The layout names Mainz Hbf, while
        // the ticket has its own PNR, traveller and document, so any use of the rejected flexible
        // content would show in the checks below.
        const auto layout = uic9183Rct2Record({ { 0, 18, "FAHRKARTE" }, { 6, 13, "Mainz Hbf" } });
        FcbTicket t;
        t.issuerPNR = "FCBPNR";
        t.travelers = { { QStringLiteral("Erika"), QStringLiteral("Mustermann") } };
        t.documents.push_back(fcbDocument(fcbSeatReservationSample()));
        // The size 4 is needed because of the zero bytes: without it QByteArray would stop at the
        // first of them and hold one byte. The first bit, the extension bit, is set, and the
        // decoder gives up right behind it, at offset 1.
        QTest::newRow("extension bit set") << uic9183Record("U_FLEX", 13, QByteArray("\x80\0\0\0", 4)) + layout
                                           << QStringLiteral("uPER decoding error at offset 1:");
        QTest::newRow("version 3") << uic9183Record("U_FLEX", 3, fcbContent(t)) + layout
                                   << QStringLiteral("Unsupported U_FLEX record version: 03");
        QTest::newRow("junk byte between layout fields") << uic9183Record("U_TLAY", 1,
            uic9183LayoutContent("RCT2", 2,
                uic9183LayoutField(0, 18, 1, 9, "FAHRKARTE") + "#" + uic9183LayoutField(6, 13, 1, 9, "Mainz Hbf")))
                                                         << QStringLiteral("Found U_TLAY field with invalid format");
    }
    void testDecodedOnce()
    {
        QFETCH(QByteArray, records);
        QFETCH(QString, warning);
        // Set up before the parser exists, so that warnings logged while parsing are counted
        // together with those logged by later reads.
        const WarningCapture warnings;
        Uic9183Parser parser;
        const auto data = [&] {
            Uic9183Message m;
            m.payload = head() + records;
            return buildUic9183(m);
        }();
        // Parsing again must drop the earlier results and decode anew, so the count goes from 1 to
        // 2. Within a round everything is read twice, and the second read must not add a warning.
        // Expecting exactly the round number checks both.
        for (int round = 1; round <= 2; ++round) {
            parser.parse(data);
            const auto &mo = Uic9183Parser::staticMetaObject;
            for (int read = 0; read < 2; ++read) {
                // Goes through the meta-object instead of a list of getters, so a property added
                // later is covered without changing this test.
                for (int i = 0; i < mo.propertyCount(); ++i) {
                    mo.property(i).readOnGadget(&parser);
                }
                QVERIFY(!parser.block(QStringLiteral("U_FLEX")).isValid());
                QVERIFY(!parser.flexibleContent().isValid());
            }
            QCOMPARE(warnings.count(warning), round);
            // Read as a ticket without flexible content.
            QCOMPARE(parser.pnr(), QStringLiteral("ABC123"));
            QCOMPARE(parser.person().name(), QString());
            QCOMPARE(parser.outboundDepartureStation().name(), QStringLiteral("Mainz Hbf"));
        }
    }

    void testMalformedFlexibleContent()
    {
        // Cut and damaged payloads: the flexible content counts as absent or decodes to something, never more.
        FcbReservation r;
        r.fromName = QStringLiteral("Basel SBB");
        r.toName = QStringLiteral("Bern");
        r.places = true;
        r.placeIA5 = { "12A" };
        r.tariffs = { { QStringLiteral("Flex"), QStringLiteral("Card"), 1, {} } };
        FcbTicket t;
        t.travelers = { { QStringLiteral("A"), QStringLiteral("B") } };
        t.documents.push_back(fcbDocument(r));
        const auto content = fcbContent(t);
        // Damaged content may log a great many warnings in this loop, so they are discarded. The
        // handler is set for the whole process, which is why the previous one is put back before
        // the last check.
        QtMessageHandler previous
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        // Each length from empty to complete is tried nine times: once unchanged, for flip -1, and
        // once for each bit of the middle byte. With cut 10 and flip 3, byte 5 is changed by XOR
        // with 8. The index cut / 2 is below cut for any length of 1 or more, and the empty case
        // is skipped.
        for (int cut = 0; cut <= content.size(); ++cut) {
            for (int flip = -1; flip < 8; ++flip) {
                auto damaged = content.left(cut);
                if (flip >= 0 && !damaged.isEmpty()) {
                    damaged[cut / 2] = char(damaged[cut / 2] ^ (1 << flip));
                }
                const auto parser = parse(head() + uic9183Record("U_FLEX", 13, damaged));
                // The header is intact in each variant, so the parser has to stay valid however
                // bad the flexible content is. The values read below are not compared; the reads
                // only have to finish.
                QVERIFY(parser.isValid());
                const auto &mo = Uic9183Parser::staticMetaObject;
                for (int i = 0; i < mo.propertyCount(); ++i) {
                    mo.property(i).readOnGadget(&parser);
                }
            }
        }
        qInstallMessageHandler(previous);
        // The same ticket without damage decodes as expected, which shows that the loop started
        // from content the decoder really understands.
        QCOMPARE(parse(head() + flex(t)).outboundArrivalStation().name(), QStringLiteral("Bern"));
    }

    void testBlock()
    {
        const auto parser = parse(head() + flex(FcbTicket()) + uic9183Record("118199", 1, "{}"));
        // Names have to match in full: the first five characters of U_HEAD find nothing. A parser
        // that has parsed nothing also answers with an invalid value.
        QVERIFY(!parser.block(QStringLiteral("U_HEA")).isValid());
        QVERIFY(!Uic9183Parser().block(QStringLiteral("U_HEAD")).isValid());
        QCOMPARE(parser.block(QStringLiteral("U_HEAD")).value<Uic9183Head>().issuerCompanyCodeString(),
            QStringLiteral("1080"));
        QCOMPARE(parser.block(QStringLiteral("U_FLEX")).value<Fcb::UicRailTicketData>().issuingDetail.issuingDay, 60);
        // Absence shows in two ways. For a record type with a class of its own the QVariant is
        // invalid, while an id without one yields a Uic9183Block, which is null if no such record
        // exists. Callers have to test accordingly.
        QVERIFY(!parser.block(QStringLiteral("U_TLAY")).isValid());
        QVERIFY(!parser.block(QStringLiteral("0080BL")).isValid());
        const auto generic = parser.block(QStringLiteral("118199"));
        QCOMPARE(generic.userType(), qMetaTypeId<Uic9183Block>());
        QCOMPARE(generic.value<Uic9183Block>().contentText(), QStringLiteral("{}"));
        const auto missing = parser.block(QStringLiteral("XXXXXX"));
        QCOMPARE(missing.userType(), qMetaTypeId<Uic9183Block>());
        QVERIFY(missing.value<Uic9183Block>().isNull());
        // Scripts reach it by name.
        const auto &mo = Uic9183Parser::staticMetaObject;
        // The lookup uses the normalised signature, in which a const reference parameter appears
        // as plain QString.
        QVERIFY(mo.indexOfMethod("block(QString)") >= 0);
    }
};

// The test needs no windows, so it runs with a QCoreApplication. As the class with Q_OBJECT is
// defined in a .cpp file, its moc output has to be included below it.
QTEST_GUILESS_MAIN(Uic9183PropertiesTest)
#include "uic9183propertiestest.moc"
