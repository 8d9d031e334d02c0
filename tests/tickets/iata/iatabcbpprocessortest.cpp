/*
 * Takes IataBcbpDocumentProcessor through its work on a boarding pass: recognising bytes, building
 * a node, extracting reservations, matching filters and giving the content to scripts. The
 * extraction, filter and script cases get a node from ExtractorDocumentNodeFactory and call its
 * processor directly, while the image case lets ExtractorEngine find the pass inside a barcode.
 * Passes are encoded by the builder, either as its default single leg or as the two-leg pass
 * defined first. The test functions share no state, and the ones ending in _data fill the rows
 * that their namesakes fetch.
 */
#include "support/barcoderenderer.h"
#include "support/iatabcbpbuilder.h"
#include "tickets/iata/iatabcbp.h"
#include "tickets/iata/iatabcbpdocumentprocessor.h"

#include "datamodel/flight.h"
#include "datamodel/reservation.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "engine/extractorfilter.h"
#include "engine/extractorresult.h"

#include <QJSEngine>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Encodes a pass whose first leg keeps the builder's default route and carrier and whose second
// leg overrides them. The issuer LX is the carrier of neither leg, so the issuer row in
// testFilter_data can match only through the issuer's own field.
QString twoLegPass()
{
    BcbpPass pass;
    pass.passengerName = QStringLiteral("MUSTERMANN/ERIKA");
    pass.uniqueConditional = bcbpUniqueConditional(QLatin1Char('4'), QStringLiteral("095"), QStringLiteral("LX"));
    BcbpLeg first;
    first.conditional = bcbpRepeatedConditional(QStringLiteral("220"), QString(), QStringLiteral("LH"),
        QStringLiteral("LH"), QStringLiteral("992000123456789"));
    BcbpLeg second;
    second.from = QStringLiteral("MUC");
    second.to = QStringLiteral("JFK");
    second.carrier = QStringLiteral("UA");
    second.conditional = bcbpRepeatedConditional(
        QStringLiteral("016"), QString(), QStringLiteral("UA"), QStringLiteral("UA"), QStringLiteral("AB1234"));
    // The order here is the leg index that repeatedMandatorySection takes and the order of the
    // extracted reservations.
    pass.legs = { first, second };
    pass.securityData = QStringLiteral("SIGNATURE");
    return buildIataBcbp(pass);
}
} // namespace

class IataBcbpProcessorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testRecognition_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("content");

        const auto pass = buildIataBcbp(BcbpPass());
        QTest::newRow("valid") << pass.toLatin1() << true << pass;
        // One byte short of the 47 that a pass needs at least.
        QTest::newRow("46 bytes") << pass.left(46).toLatin1() << false << QString();
        // The explicit length of 9 is needed because QByteArray would otherwise stop at the
        // leading NUL. The trailing control character would make the pass invalid if it were not
        // cut off with the rest.
        QTest::newRow("NUL ends the pass") << pass.toLatin1() + QByteArray("\0garbage\x01", 9) << true << pass;
        // Acceptance only looks at the general shape, so M0 passes it. The full validation in
        // nodeFromData then leaves the node without content, as in the two rows after this one.
        QTest::newRow("zero legs") << (QStringLiteral("M0") + pass.mid(2)).toLatin1() << true << QString();
        QTest::newRow("lower-case airport") << pass.toLatin1().replace("TXL", "txl") << true << QString();
        // Three bytes replace three, so the length stays the same and only the encoding can be at
        // fault.
        QTest::newRow("invalid UTF-8") << pass.toLatin1().replace("DOE", "D\xff\xfe") << true << QString();
    }

    // Calls nodeFromData even for data that acceptsData turned down, so it has to cope with such
    // input and return a node with null content.
    void testRecognition()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, accepted);
        QFETCH(QString, content);

        IataBcbpDocumentProcessor processor;
        QCOMPARE(processor.acceptsData(data, {}), accepted);
        const auto node = processor.nodeFromData(data);
        QCOMPARE(node.content().isNull(), content.isEmpty());
        // A null content converts to a default-constructed IataBcbp, whose raw data is empty like
        // the expected string.
        QCOMPARE(node.content().value<IataBcbp>().rawData(), content);
    }

    void testExtraction()
    {
        ExtractorDocumentNodeFactory factory;
        auto node = factory.createNode(buildIataBcbp(BcbpPass()).toLatin1());
        QCOMPARE(node.mimeType(), QStringLiteral("internal/iata-bcbp"));
        // A pass without an issue date takes the day of the year from the context its parent has.
        ExtractorDocumentNode parent;
        parent.setContextDateTime(QDateTime(QDate(2024, 6, 15), QTime(8, 0)));
        node.setParent(parent);
        // The parent has to be set before this call, which completes the flight day from the
        // inherited context. The second argument is null, so this path must work without it.
        node.processor()->beforeExtraction(node, nullptr);

        const auto results = node.result().result();
        QCOMPARE(results.size(), 1);
        QVERIFY(results[0].canConvert<FlightReservation>());
        const auto flight = results[0].value<FlightReservation>().reservationFor().value<Flight>();
        QCOMPARE(flight.flightNumber(), QStringLiteral("123"));
        QCOMPARE(flight.departureAirport().iataCode(), QStringLiteral("TXL"));
        // Day 100 of 2024 is 9 April, already past on 15 June, so the next year is taken, where
        // day 100 is 10 April.
        QCOMPARE(flight.departureDay(), QDate(2025, 4, 10));
    }

    void testFromImage()
    {
        // Image, then the raw payload, then the boarding pass.
        const auto pass = twoLegPass();
        ExtractorEngine engine;
        engine.setData(
            toPng(renderBarcode(pass.toLatin1(), BarcodeSymbology::Aztec, BarcodeEncoding::Utf8)), u"pass.png");
        engine.extract();
        const auto root = engine.rootDocumentNode();
        // QCOMPARE leaves the test function on a failure, so these size checks also guard the
        // index accesses after them.
        QCOMPARE(root.childNodes().size(), 1u);
        const auto payload = root.childNodes()[0];
        QCOMPARE(payload.mimeType(), QStringLiteral("application/octet-stream"));
        QCOMPARE(payload.childNodes().size(), 1u);
        QCOMPARE(payload.childNodes()[0].mimeType(), QStringLiteral("internal/iata-bcbp"));
        // Both legs reach the image node's result.
        const auto results = root.result().result();
        QCOMPARE(results.size(), 2);
        QCOMPARE(results[1].value<FlightReservation>().reservationFor().value<Flight>().arrivalAirport().iataCode(),
            QStringLiteral("JFK"));
    }

    void testFilter_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");

        // The anchored pattern matches only if the padding of the carrier field is removed and the
        // legs are tested one by one.
        QTest::newRow("first leg's carrier") << "operatingCarrierDesignator"
                                             << "^LH$" << true;
        QTest::newRow("second leg's carrier") << "operatingCarrierDesignator"
                                              << "^UA$" << true;
        QTest::newRow("no leg's carrier") << "operatingCarrierDesignator"
                                          << "^AF$" << false;
        QTest::newRow("issuer") << "airlineDesignatorOfBoardingPassIssuer"
                                << "^LX$" << true;
        QTest::newRow("passenger") << "passengerName"
                                   << "MUSTERMANN" << true;
        QTest::newRow("second leg's frequent flyer airline") << "frequentFlyerAirlineDesignator"
                                                             << "^UA$" << true;
        QTest::newRow("second leg's arrival") << "toCityAirportCode"
                                              << "JFK" << true;
        // The encoded pass does begin with M2, so a match here would mean that the raw data had
        // been searched.
        QTest::newRow("raw data is not matched") << "rawData"
                                                 << "M2" << false;
        QTest::newRow("security section is not matched") << "securityData"
                                                         << "SIGNATURE" << false;
        // The pattern matches even an empty string, so a field that does not exist must not be
        // treated as an empty one.
        QTest::newRow("unknown field") << "noSuchField"
                                       << ".*" << false;
    }

    void testFilter()
    {
        QFETCH(QString, field);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);

        ExtractorDocumentNodeFactory factory;
        const auto node = factory.createNode(twoLegPass().toLatin1());
        QCOMPARE(node.mimeType(), QStringLiteral("internal/iata-bcbp"));
        ExtractorFilter filter;
        filter.setMimeType(QStringLiteral("internal/iata-bcbp"));
        filter.setFieldName(field);
        filter.setPattern(pattern);
        QCOMPARE(node.processor()->matchesFilter(filter, node), matches);
    }

    void testScriptAccess()
    {
        ExtractorDocumentNodeFactory factory;
        const auto node = factory.createNode(twoLegPass().toLatin1());
        QJSEngine engine;
        // The script sees the sections as properties of this object, and methods such as
        // repeatedMandatorySection can be called with a leg index counted from 0.
        engine.globalObject().setProperty(QStringLiteral("bcbp"), node.processor()->contentToJs(node, &engine));
        QCOMPARE(engine.evaluate(QStringLiteral("bcbp.uniqueMandatorySection.passengerName")).toString(),
            QStringLiteral("MUSTERMANN/ERIKA"));
        QCOMPARE(
            engine.evaluate(QStringLiteral("bcbp.repeatedMandatorySection(1).operatingCarrierDesignator")).toString(),
            QStringLiteral("UA"));
        QCOMPARE(engine.evaluate(QStringLiteral("bcbp.repeatedConditionalSection(0).frequenFlyerNumber")).toString(),
            QStringLiteral("992000123456789"));
        // JavaScript counts months from 0, so the context is 15 June 2024. Year digit 4 gives
        // 2024, and day 95 of that leap year is 4 April, after the 91 days up to the end of March.
        QCOMPARE(engine.evaluate(QStringLiteral("bcbp.uniqueConditionalSection.dateOfIssue(new Date(2024, 5, 15))"))
                     .toVariant()
                     .toDate(),
            QDate(2024, 4, 4));
    }
};

QTEST_GUILESS_MAIN(IataBcbpProcessorTest)
#include "iatabcbpprocessortest.moc"
