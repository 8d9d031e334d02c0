/*
 * Checks how SSB barcode payloads become document nodes and then train reservations. Helpers build
 * payloads bit by bit with SsbBuilder; extractFromNode() wraps one in a node, gives it a context
 * date and runs the processor's extraction step. The data-driven tests compare the resulting
 * reservation with expected values, while testEngine() sends payloads through a whole
 * ExtractorEngine and reads its JSON. Expected warnings have to be announced to QTest before the
 * call that emits them.
 */
#include "support/ssbbuilder.h"
#include "tickets/era/ssbdocumentprocessor.h"
#include "tickets/era/ssbv1ticket.h"
#include "tickets/era/ssbv2ticket.h"
#include "tickets/era/ssbv3ticket.h"

#include "datamodel/jsonlddocument.h"
#include "datamodel/place.h"
#include "datamodel/reservation.h"
#include "datamodel/ticket.h"
#include "datamodel/traintrip.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "engine/extractorfilter.h"
#include "engine/extractorresult.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Expected both as the reservation number and as the ticket number. The helpers below do not pass
// it to SsbBuilder::version3(), so it has to equal the number that function writes by default.
const auto Tcn = QStringLiteral("ABC123DEF456GH");

// Type 1 with numeric stations; the issue date is day 60 of a year ending in 4.
SsbBuilder type1(int numericOrAlpha)
{
    // Positions are bits from the start of the payload, and a character takes six bits: the train
    // at 228 ends at 258, where the coach starts, whose 10 bits end at the seat. The 3 at bit 208
    // counts days after issue, so a ticket issued on 2024-02-29 departs on 2024-03-03. Bit 147 is
    // 0 for numeric stations and 1 for letters; the caller must write the matching form.
    auto builder = SsbBuilder::version3(SSBv3Ticket::IRT_RES_BOA);
    builder.number(147, 1, numericOrAlpha)
        .number(208, 9, 3)
        .characters(228, QStringLiteral("  595"))
        .number(258, 10, 12)
        .characters(268, QStringLiteral("045"));
    return builder;
}

SsbBuilder type2(int issuer, int departure, int arrival)
{
    // The last argument is the class, expected back as seating type "1". The values at 146 and 155
    // count days from the issue date, so 0 and 1 make the ticket valid on that day and the next.
    // The 0 at bit 164 selects the numeric stations.
    auto builder = SsbBuilder::version3(SSBv3Ticket::NRT, issuer, 1);
    builder.number(146, 9, 0)
        .number(155, 9, 1)
        .number(164, 1, 0)
        .number(165, 4, 1)
        .number(169, 28, departure)
        .number(197, 28, arrival);
    return builder;
}

QByteArray ticketWithStations(int departure, int arrival)
{
    // The 4-bit list type and two 28-bit numbers fill the 60 bits from 148 up to the departure day
    // at 208.
    return type1(0).number(148, 4, 1).number(152, 28, departure).number(180, 28, arrival).data();
}

QByteArray ticketWithStationCharacters(const QString &departure, const QString &arrival)
{
    // Two codes of five six-bit characters cover the same 60 bits as the numeric form, so the flag
    // must be 1 here.
    return type1(1).characters(148, departure).characters(178, arrival).data();
}

QByteArray version1Ticket()
{
    // 107 bytes is the smallest size accepted for version 1. The version takes the first 4 bits
    // and the issuer the next 14.
    return SsbBuilder(107).number(0, 4, 1).number(4, 14, 1088).data();
}

QByteArray version2Ticket()
{
    return SsbBuilder(80).number(0, 4, 2).number(4, 14, 1080).data();
}

ExtractorDocumentNode extractFromNode(const QByteArray &data, const QDateTime &context)
{
    ExtractorDocumentNodeFactory factory;
    auto node = factory.createNode(data);
    // A version 3 ticket stores one digit of its year, so extraction needs the context date of the
    // parent node to find the decade. The parent must therefore be set before beforeExtraction()
    // runs.
    ExtractorDocumentNode parent;
    parent.setContextDateTime(context);
    node.setParent(parent);
    // A node without a processor is returned as the factory made it. The null second argument
    // means this path runs without an engine; testEngine() covers the other case.
    if (node.processor()) {
        node.processor()->beforeExtraction(node, nullptr);
    }
    return node;
}
} // namespace

class SsbProcessorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testNodes_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("contentType");

        QTest::addColumn<QString>("issuer");

        QTest::newRow("version 1") << version1Ticket() << qMetaTypeId<SSBv1Ticket>() << QStringLiteral("1088");
        QTest::newRow("version 2") << version2Ticket() << qMetaTypeId<SSBv2Ticket>() << QStringLiteral("1080");
        QTest::newRow("version 3") << SsbBuilder::version3(2).data() << qMetaTypeId<SSBv3Ticket>()
                                   << QStringLiteral("1184");
    }

    void testNodes()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, contentType);
        QFETCH(QString, issuer);

        SsbDocumentProcessor processor;
        QVERIFY(processor.acceptsData(data, {}));
        const auto node = extractFromNode(data, QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
        QCOMPARE(node.mimeType(), QStringLiteral("internal/era-ssb"));
        QCOMPARE(node.content().userType(), contentType);
        // Versions 1 and 2 are left to the scripts.
        QCOMPARE(node.result().size(), contentType == qMetaTypeId<SSBv3Ticket>() ? 1 : 0);

        // Scripts are chosen by the issuer, compared as decimal text.
        ExtractorFilter filter;
        filter.setMimeType(QStringLiteral("internal/era-ssb"));
        filter.setFieldName(QStringLiteral("issuerCode"));
        // The anchors force a match of the whole number; a bare 108 would match both 1080 and
        // 1088.
        filter.setPattern(QLatin1Char('^') + issuer + QLatin1Char('$'));
        QVERIFY(node.processor()->matchesFilter(filter, node));
        filter.setPattern(QStringLiteral("^3018$"));
        QVERIFY(!node.processor()->matchesFilter(filter, node));
    }

    void testRefusedPayloads()
    {
        SsbDocumentProcessor processor;
        QVERIFY(processor.nodeFromData({}).content().isNull());
        // 0x30 carries version 3, but 113 bytes is one short of the smallest version 3 payload.
        QVERIFY(!processor.acceptsData(QByteArray(113, '\x30'), {}));

        // Accepted by the cheap test, refused by the constructor: the factory goes on to the next processor.
        const auto crowded = SsbBuilder(80).number(0, 4, 2).number(29, 7, 120).data();
        // The 7-bit adult count of 120 is above the 99 that the constructor allows, which
        // acceptsData() does not look at.
        QVERIFY(processor.acceptsData(crowded, {}));
        QTest::ignoreMessage(QtWarningMsg, "Trying to construct an SSB ticket from invalid data!");
        QVERIFY(processor.nodeFromData(crowded).content().isNull());
        ExtractorDocumentNodeFactory factory;
        // An announcement covers one warning, and createNode() tries to build the ticket again, so
        // it is repeated.
        QTest::ignoreMessage(QtWarningMsg, "Trying to construct an SSB ticket from invalid data!");
        QCOMPARE(factory.createNode(crowded).mimeType(), QStringLiteral("application/octet-stream"));

        // A UIC 918.3 message of this size would pass for a version 2 ticket of 3 adults and 9 children.
        const auto uic = QByteArray("#UT01108000001") + QByteArray(86, '\x01');
        // "#" is 0x23, so the version reads as 2, and 100 bytes is a valid size. Bits 29 to 35
        // straddle the "0" and the first "1" and give 0000011, which is 3; bits 36 to 42 give
        // 0001001, which is 9.
        QVERIFY(SSBv2Ticket(uic).isValid());
        QVERIFY(!processor.acceptsData(uic, {}));
        QCOMPARE(factory.createNode(uic).mimeType(), QStringLiteral("application/octet-stream"));

        // Text of a ticket's length starting with a digit or "<" passes the cheap test; it stays text.
        for (const QByteArray &text : { QByteArray("2 tickets, Wien Hbf - Graz Hbf, 2nd class\n").repeated(3).left(114),
                 QByteArray("<!DOCTYPE html><html><body>").leftJustified(118, ' ') }) {
            // "2" is 0x32 and "<" is 0x3c, so both carry version 3 in the upper four bits, and 114
            // and 118 bytes are version 3 sizes. acceptsData() has to look at more than maybeSSB()
            // does to refuse them.
            QVERIFY(SSBv3Ticket::maybeSSB(text) || SSBv2Ticket::maybeSSB(text) || SSBv1Ticket::maybeSSB(text));
            QVERIFY(!processor.acceptsData(text, {}));
            QVERIFY(factory.createNode(text).mimeType() != QLatin1String("internal/era-ssb"));
        }
    }

    void testReservation_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("provider");
        // Departure name and identifier, arrival name and identifier.
        QTest::addColumn<QStringList>("stations");
        QTest::addColumn<QDate>("departureDay");
        QTest::addColumn<QString>("trainNumber");
        // Seating type, section and number.
        QTest::addColumn<QStringList>("seat");
        QTest::addColumn<QDateTime>("validFrom");
        QTest::addColumn<QDateTime>("validUntil");

        // Null and empty strings compare equal in Qt, so {} stands for a value the reservation
        // leaves unset.
        const QStringList noStations { {}, {}, {}, {} };
        const QStringList type1Seat { QStringLiteral("2"), QStringLiteral("12"), QStringLiteral("045") };
        const auto type1Day = QDate(2024, 3, 3);
        const auto train = QStringLiteral("  595");

        QTest::newRow("type 0: provider only")
            << SsbBuilder::version3(0).data() << QStringLiteral("uic:1184") << noStations << QDate() << QString()
            << QStringList { QStringLiteral("2"), {}, {} } << QDateTime() << QDateTime();
        QTest::newRow("type 5: provider only")
            << SsbBuilder::version3(5).data() << QStringLiteral("uic:1184") << noStations << QDate() << QString()
            << QStringList { QStringLiteral("2"), {}, {} } << QDateTime() << QDateTime();
        QTest::newRow("type 1, station numbers")
            << ticketWithStations(8000105, 8000261) << QStringLiteral("uic:1184")
            << QStringList { QStringLiteral("8000105"), QStringLiteral("uic:8000105"), QStringLiteral("8000261"),
                   QStringLiteral("uic:8000261") }
            << type1Day << train << type1Seat << QDateTime() << QDateTime();
        // Station numbers count strictly between 1000000 and 9999999: this row has the outermost
        // accepted values, the next one the limits themselves. There both stations are dropped,
        // but day, train and seat remain.
        QTest::newRow("type 1, first and last station numbers")
            << ticketWithStations(1000001, 9999998) << QStringLiteral("uic:1184")
            << QStringList { QStringLiteral("1000001"), QStringLiteral("uic:1000001"), QStringLiteral("9999998"),
                   QStringLiteral("uic:9999998") }
            << type1Day << train << type1Seat << QDateTime() << QDateTime();
        QTest::newRow("type 1, station numbers out of range")
            << ticketWithStations(1000000, 9999999) << QStringLiteral("uic:1184") << noStations << type1Day << train
            << type1Seat << QDateTime() << QDateTime();
        // A letter code becomes a name without an identifier, and only if it consists of letters.
        // The blank in "FR LY" and the digit in "DEFF1" each drop that one station and leave the
        // other.
        QTest::newRow("type 1, station letters")
            << ticketWithStationCharacters(QStringLiteral("FRPNO"), QStringLiteral("FR LY"))
            << QStringLiteral("uic:1184") << QStringList { QStringLiteral("FRPNO"), {}, {}, {} } << type1Day << train
            << type1Seat << QDateTime() << QDateTime();
        QTest::newRow("type 1, station letters and a digit")
            << ticketWithStationCharacters(QStringLiteral("DEFF1"), QStringLiteral("ITMIL"))
            << QStringLiteral("uic:1184") << QStringList { {}, {}, QStringLiteral("ITMIL"), {} } << type1Day << train
            << type1Seat << QDateTime() << QDateTime();
        // Day 60 is 31 + 29, the last of February. Validity spans whole days, up to 23:59:59 on
        // the second, and its first day doubles as the departure day.
        QTest::newRow("type 2, day 60 of a leap year")
            << type2(1080, 8000105, 8000261).data() << QStringLiteral("uic:1080")
            << QStringList { QStringLiteral("8000105"), QStringLiteral("uic:8000105"), QStringLiteral("8000261"),
                   QStringLiteral("uic:8000261") }
            << QDate(2024, 2, 29) << QString() << QStringList { QStringLiteral("1"), {}, {} }
            << QDateTime(QDate(2024, 2, 29), QTime(0, 0)) << QDateTime(QDate(2024, 3, 1), QTime(23, 59, 59));
    }

    void testReservation()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, provider);
        QFETCH(QStringList, stations);
        QFETCH(QDate, departureDay);
        QFETCH(QString, trainNumber);
        QFETCH(QStringList, seat);
        QFETCH(QDateTime, validFrom);
        QFETCH(QDateTime, validUntil);

        const auto node = extractFromNode(data, QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
        const auto results = node.result().result();
        QCOMPARE(results.size(), 1);
        QVERIFY(results[0].canConvert<TrainReservation>());
        const auto res = results[0].value<TrainReservation>();
        QCOMPARE(res.reservationNumber(), Tcn);
        const auto trip = res.reservationFor().value<TrainTrip>();
        QCOMPARE(trip.provider().identifier(), provider);
        QCOMPARE(QStringList({ trip.departureStation().name(), trip.departureStation().identifier(),
                     trip.arrivalStation().name(), trip.arrivalStation().identifier() }),
            stations);
        QCOMPARE(trip.departureDay(), departureDay);
        QCOMPARE(trip.trainNumber(), trainNumber);
        // The trip has a day but no time; midnight would be a wrong answer here, not a neutral
        // one.
        QVERIFY(!trip.departureTime().isValid());

        const auto ticket = res.reservedTicket().value<Ticket>();
        QCOMPARE(ticket.ticketNumber(), Tcn);
        // The token is text, with the payload in base64 behind a prefix, while the token data must
        // give back the same bytes.
        QCOMPARE(ticket.ticketToken(), QLatin1String("aztecbin:") + QString::fromLatin1(data.toBase64()));
        QCOMPARE(ticket.ticketTokenData().toByteArray(), data);
        QCOMPARE(ticket.validFrom(), validFrom);
        QCOMPARE(ticket.validUntil(), validUntil);
        const auto ticketedSeat = ticket.ticketedSeat();
        QCOMPARE(
            QStringList({ ticketedSeat.seatingType(), ticketedSeat.seatSection(), ticketedSeat.seatNumber() }), seat);
    }

    void testUnsupportedTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("group ticket") << int(SSBv3Ticket::GRT);
        QTest::newRow("rail pass") << int(SSBv3Ticket::RPT);
    }

    void testUnsupportedTypes()
    {
        QFETCH(int, type);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Unsupported SSB v3 ticket type: %1").arg(type)));
        const auto node = extractFromNode(SsbBuilder::version3(type).data(), QDateTime(QDate(2024, 6, 1), QTime()));
        // The node keeps its decoded ticket although no reservation is made from it.
        QVERIFY(node.content().canConvert<SSBv3Ticket>());
        QVERIFY(node.result().isEmpty());
    }

    void testEngine()
    {
        ExtractorEngine engine;
        engine.setContextDate(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
        engine.setData(type2(1080, 8000105, 8700014).data());
        const auto json = engine.extract();
        QCOMPARE(json.size(), 1);
        QCOMPARE(json.at(0).toObject().value(QLatin1String("@type")).toString(), QStringLiteral("TrainReservation"));
        // Reading the JSON back into a reservation also checks that stations, day and class
        // survive serialisation.
        const auto res = JsonLdDocument::fromJsonSingular(json.at(0).toObject()).value<TrainReservation>();
        const auto trip = res.reservationFor().value<TrainTrip>();
        QCOMPARE(trip.departureStation().identifier(), QStringLiteral("uic:8000105"));
        QCOMPARE(trip.arrivalStation().identifier(), QStringLiteral("uic:8700014"));
        QCOMPARE(trip.arrivalStation().name(), QStringLiteral("8700014"));
        QCOMPARE(trip.departureDay(), QDate(2024, 2, 29));
        QCOMPARE(res.reservedTicket().value<Ticket>().ticketedSeat().seatingType(), QStringLiteral("1"));

        ExtractorEngine groupEngine;
        // No context date is needed, as a group ticket is turned down with a warning and yields no
        // reservation.
        groupEngine.setData(SsbBuilder::version3(SSBv3Ticket::GRT).data());
        QTest::ignoreMessage(QtWarningMsg, "Unsupported SSB v3 ticket type: 3");
        QCOMPARE(groupEngine.extract(), QJsonArray());
        QCOMPARE(groupEngine.rootDocumentNode().mimeType(), QStringLiteral("internal/era-ssb"));
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc output follows because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(SsbProcessorTest)
#include "ssbprocessortest.moc"
