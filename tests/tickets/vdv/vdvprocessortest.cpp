/*
 * Runs signed VDV barcodes through the whole extractor engine and checks what comes out at the
 * end: the "internal/vdv" document node, the Ticket built from it, and the properties a filter can
 * match on. The barcodes are built from field values and signed with the test keys, so a test
 * changes one field and looks at its effect on the Ticket. Unwrapping them needs the root CA
 * reference to point at the test root, which is set once before the first test.
 */
#include "support/barcoderenderer.h"
#include "support/vdvbuilder.h"

#include "datamodel/ticket.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractorengine.h"
#include "engine/extractorfilter.h"
#include "engine/extractorresult.h"
#include "tickets/vdv/cvcertificate.h"
#include "tickets/vdv/vdvticket.h"

#include <QJsonObject>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

class VdvProcessorTest : public QObject
{
    Q_OBJECT
private:
    static QByteArray barcode(const VdvTicketFields &fields) { return testPkiVdvBarcode(fields); }

private Q_SLOTS:
    // A failure here keeps QtTest from running the test functions, so absent test keys show up as
    // one clear error instead of as many failed extractions. The root reference is process-wide
    // state that the later tests rely on.
    void initTestCase()
    {
        QVERIFY(testPkiKey(QStringLiteral("ticket")).size() > 0);
        QVERIFY(!testPkiTicketCertificate().isEmpty());
        CvCertificate::setRootCaReference(testPkiRootCar);
    }

    void testTicket_data()
    {
        QTest::addColumn<int>("productId");
        QTest::addColumn<int>("serviceClass");
        QTest::addColumn<bool>("validDates");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("seatingType");

        QTest::newRow("Deutschlandticket") << 9999 << 2 << true << "Deutschlandticket"
                                           << "2";
        QTest::newRow("first class") << 1 << 1 << true << "Ticket"
                                     << "1";
        // The service class decides before the product does: 9999 with class 2 is named
        // "Deutschlandticket", but 9999 with class 3 becomes "Upgrade" with seating type 1. A
        // class outside 1 to 3, such as 0, leaves the seating type empty.
        QTest::newRow("upgrade of a Deutschlandticket") << 9999 << 3 << true << "Upgrade"
                                                        << "1";
        QTest::newRow("unknown class") << 1 << 0 << true << "Ticket" << QString();
        QTest::newRow("no validity") << 1 << 2 << false << "Ticket"
                                     << "2";
    }
    void testTicket()
    {
        QFETCH(int, productId);
        QFETCH(int, serviceClass);
        QFETCH(bool, validDates);
        QFETCH(QString, name);
        QFETCH(QString, seatingType);

        VdvTicketFields fields;
        // The columns are int because QFETCH needs the exact type the column was added with; the
        // narrowing to the field widths happens here.
        fields.productId = uint16_t(productId);
        fields.serviceClass = uint8_t(serviceClass);
        if (!validDates) {
            fields.validityBegin = {};
            fields.validityEnd = {};
        }
        const auto data = barcode(fields);

        ExtractorEngine engine;
        engine.setData(data);
        engine.extract();
        const auto node = engine.rootDocumentNode();
        QCOMPARE(node.mimeType(), QStringLiteral("internal/vdv"));
        QVERIFY(node.content().canConvert<VdvTicket>());
        const auto results = node.result().result();
        QCOMPARE(results.size(), 1);
        const auto ticket = results.at(0).value<Ticket>();
        QCOMPARE(ticket.name(), name);
        QCOMPARE(ticket.ticketedSeat().seatingType(), seatingType);
        QCOMPARE(ticket.ticketNumber(), QStringLiteral("123456789"));
        QCOMPARE(ticket.validFrom(), validDates ? QDateTime({ 2024, 5, 1 }, { 0, 0 }) : QDateTime());
        QCOMPARE(ticket.validUntil(), validDates ? QDateTime({ 2024, 6, 1 }, { 3, 0 }) : QDateTime());
        QCOMPARE(ticket.underName().givenName(), QStringLiteral("Erika"));
        QCOMPARE(ticket.underName().familyName(), QStringLiteral("Mustermann"));
        QVERIFY(ticket.ticketToken().startsWith(QLatin1String("aztecbin:")));
        // The token is the prefix "aztecbin:", 9 characters long, followed by the Base64 form of
        // the complete barcode. Decoding it must give back the signed bytes, not the recovered
        // ticket data.
        QCOMPARE(QByteArray::fromBase64(ticket.ticketToken().mid(9).toLatin1()), data);
    }

    void testFilter()
    {
        ExtractorEngine engine;
        engine.setData(barcode({}));
        engine.extract();
        ExtractorFilter filter;
        filter.setMimeType(QStringLiteral("internal/vdv"));
        filter.setFieldName(QStringLiteral("issuerId"));
        // The issuer is a number in the ticket, yet the filter matches it as text. The anchors
        // make the pattern cover the whole value 6262, so the second pattern, differing in one
        // digit, has to fail.
        filter.setPattern(QStringLiteral("^6262$"));
        QVERIFY(filter.matches(engine.rootDocumentNode()));
        filter.setPattern(QStringLiteral("^6260$"));
        QVERIFY(!filter.matches(engine.rootDocumentNode()));
    }

    void testBrokenChain()
    {
        // looks like a VDV barcode, but its authority is unknown: no ticket node and no Ticket
        const auto data = vdvBarcode(vdvTicketData({}), testPkiKey(QStringLiteral("ticket")),
            testPkiTicketCertificate(), QByteArray("ORVTX\x01\x24\x01", 8));
        QVERIFY(VdvTicketParser::maybeVdvTicket(data));
        ExtractorEngine engine;
        engine.setData(data);
        QVERIFY(engine.extract().isEmpty());
        QVERIFY(engine.rootDocumentNode().mimeType() != QLatin1String("internal/vdv"));

        // an empty ticket handed in as content gives no Ticket either
        ExtractorEngine contentEngine;
        contentEngine.setContent(QVariant::fromValue(VdvTicket()), u"internal/vdv");
        // Here the node keeps its MIME type because the content was set directly; just the result
        // stays empty.
        QVERIFY(contentEngine.extract().isEmpty());
        QCOMPARE(contentEngine.rootDocumentNode().mimeType(), QStringLiteral("internal/vdv"));
    }

    void testImage()
    {
        // Starts from pixels instead of bytes: the engine has to find the Aztec code in the PNG,
        // decode its binary content and then process it like a barcode passed in directly. Default
        // fields are product 9999, hence the name.
        const auto image = renderBarcode(barcode({}), BarcodeSymbology::Aztec, BarcodeEncoding::Binary, 3);
        QVERIFY(!image.isNull());
        ExtractorEngine engine;
        engine.setData(toPng(image), u"ticket.png");
        const auto result = engine.extract();
        QCOMPARE(result.size(), 1);
        const auto obj = result.at(0).toObject();
        QCOMPARE(obj.value(QLatin1String("@type")).toString(), QLatin1String("Ticket"));
        QCOMPARE(obj.value(QLatin1String("name")).toString(), QLatin1String("Deutschlandticket"));
        QCOMPARE(obj.value(QLatin1String("ticketNumber")).toString(), QLatin1String("123456789"));
    }
};

QTEST_GUILESS_MAIN(VdvProcessorTest)
#include "vdvprocessortest.moc"
