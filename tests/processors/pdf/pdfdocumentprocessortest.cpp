/*
 * Writes small PDFs in memory and checks the node tree the PDF processor makes of them. A document
 * node gets image nodes first, each located by its page, and one text node at the end; barcode
 * payloads and tickets hang below the images. After extraction the processor uses that text to
 * correct names in the results. Further tests cover the page limit, the choice of the context
 * date, the rules for which pictures become nodes, and the ownership of the document when it comes
 * from data, from a caller or is passed to JavaScript.
 */
#include "processors/pdf/pdfdocumentprocessor.h"
#include "processors/pdf/pdfdocument.h"

#include "datamodel/person.h"
#include "datamodel/reservation.h"
#include "engine/abstractextractor.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "engine/extractorresult.h"
#include "processors/barcode/barcodedecoder.h"

#include "support/barcoderenderer.h"
#include "support/pdffixtures.h"
#include "support/rawpdfwriter.h"
#include "support/testprocessors.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPointer>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Reports a passenger the way a boarding pass barcode spells him.
class CapitalNameExtractor : public AbstractExtractor
{
public:
    QString name() const override { return QStringLiteral("capitals"); }
    // Limited to the document node, so the extractor does not run again for the images and texts
    // below it.
    bool canHandle(const ExtractorDocumentNode &node) const override
    {
        return node.mimeType() == QLatin1String("application/pdf");
    }
    // Looks at neither node nor engine and returns the same passenger each time, so a different
    // spelling in the final result must come from the processor.
    ExtractorResult extract(const ExtractorDocumentNode &, const ExtractorEngine *) const override
    {
        Person person;
        person.setFamilyName(QStringLiteral("MULLER"));
        person.setGivenName(QStringLiteral("HANS"));
        TrainReservation res;
        res.setUnderName(QVariant::fromValue(person));
        return ExtractorResult(QVector<QVariant> { QVariant::fromValue(res) });
    }
};

// QImage pads each line to a multiple of 4 bytes, while PDF samples with 8 bits follow each other
// without padding. A line of 42 pixels takes 44 bytes in the image but must add 42 here, so lines
// are appended one at a time with their width.
QByteArray graySamples(const QImage &image)
{
    const auto gray = image.convertToFormat(QImage::Format_Grayscale8);
    QByteArray samples;
    for (int y = 0; y < gray.height(); ++y) {
        samples.append(reinterpret_cast<const char *>(gray.constScanLine(y)), gray.width());
    }
    return samples;
}

// A raw PDF whose pages draw one barcode image object at the given placements.
QByteArray barcodePdf(const QList<QList<QByteArray>> &pages, const QByteArray &text = {})
{
    const auto barcode = renderBarcode(QByteArray("TESTTICKET 1234"), BarcodeSymbology::Aztec);
    RawPdfWriter w;
    // Added once and shared by the pages, which lets the tests tell repeated drawing of one object
    // from several objects.
    const int obj = w.addImage(barcode.width(), barcode.height(), "/DeviceGray", 8, graySamples(barcode), true);
    for (const auto &placements : pages) {
        RawPdfWriter::Page page;
        for (const auto &m : placements) {
            // The six numbers are a matrix: "150 0 0 150 50 500" draws the unit square of the
            // image 150 points wide and high with its lower left corner at (50, 500). Since cm
            // multiplies onto the current matrix, q and Q are needed to keep one placement from
            // shifting the next.
            page.content += "q " + m + " cm /Im1 Do Q\n";
        }
        if (!text.isEmpty()) {
            page.content += "BT /F1 12 Tf 50 50 Td " + RawPdfWriter::literal(text) + " Tj ET\n";
        }
        // Binds the name /Im1 used in the page content to the image object; without this entry the
        // Do operator would find nothing to draw.
        page.resources = "/XObject << /Im1 " + QByteArray::number(obj) + " 0 R >>";
        w.addPage(page);
    }
    return w.write();
}

// The pages have no text and no images, so tests can vary the page count alone.
QByteArray emptyPages(int count)
{
    RawPdfWriter w;
    for (int i = 0; i < count; ++i) {
        w.addPage({});
    }
    return w.write();
}

// Lists direct children only, in tree order, so a comparison checks order and number as well as
// the types.
QStringList childMimeTypes(const ExtractorDocumentNode &node)
{
    QStringList l;
    for (const auto &child : node.childNodes()) {
        l.push_back(child.mimeType());
    }
    return l;
}
} // namespace

class PdfDocumentProcessorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Needed by the tests that expect a ticket node below a barcode payload.
    void initTestCase() { registerTestTicketProcessor(); }

    void testExtraction()
    {
        const auto barcode = renderBarcode(QByteArray("TESTTICKET 1234"), BarcodeSymbology::Aztec);
        // The creation date is replaced by a fixed one; otherwise the context date would change
        // with each run.
        const auto pdf = pinCreationDate(writeQtPdf(1,
                                             [&barcode](QPainter &p, int) {
                                                 // Printed with the umlaut and in mixed case, unlike
                                                 // the name the extractor reports. This text is the
                                                 // source of the correction checked at the end.
                                                 p.drawText(50, 60, QStringLiteral("Passenger: Müller, Hans"));
                                                 p.drawImage(QRectF(50, 100, 150, 150), barcode);
                                             }),
            "20230412103000");
        // Declared before the engine, which is given its address, so it is still alive when the
        // engine is destroyed.
        CapitalNameExtractor extractor;
        ExtractorEngine engine;
        engine.setAdditionalExtractors({ &extractor });
        engine.setData(pdf, u"ticket.pdf");
        const auto result = engine.extract();

        const auto root = engine.rootDocumentNode();
        QCOMPARE(root.mimeType(), QStringLiteral("application/pdf"));
        // The zone suffix QPdfWriter wrote is the offset of the day the fixture was made.
        QCOMPARE(root.contextDateTime().date(), QDate(2023, 4, 12));
        QCOMPARE(root.contextDateTime().time(), QTime(10, 30));
        // Images come before the text, whatever the order in which the page draws them; here the
        // text is drawn first.
        QCOMPARE(
            childMimeTypes(root), (QStringList { QStringLiteral("internal/qimage"), QStringLiteral("text/plain") }));

        const auto image = root.childNodes()[0];
        // The location is the page number, counted from 0.
        QCOMPARE(image.location(), QVariant(0));
        // The ASCII payload is expected as bytes, with the ticket node one level further down.
        QCOMPARE(childMimeTypes(image), QStringList { QStringLiteral("application/octet-stream") });
        const auto payload = image.childNodes()[0];
        QCOMPARE(payload.content().toByteArray(), QByteArray("TESTTICKET 1234"));
        QCOMPARE(childMimeTypes(payload), QStringList { QStringLiteral("internal/test-ticket") });

        QVERIFY(root.childNodes()[1].content().toString().contains(QStringLiteral("Passenger: Müller, Hans")));

        // The capitals of the barcode became the name as the document prints it.
        QCOMPARE(result.size(), 1);
        // The result is JSON by now, so the correction has reached what the caller of extract()
        // gets and not just the node.
        const auto person = result.at(0).toObject().value(QLatin1String("underName")).toObject();
        QCOMPARE(person.value(QLatin1String("familyName")).toString(), QStringLiteral("Müller"));
        QCOMPARE(person.value(QLatin1String("givenName")).toString(), QStringLiteral("Hans"));
    }

    void testLimits_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("taken");
        // The two rows sit on both sides of the limit: 10 pages are still read, 11 are not.
        QTest::newRow("10 pages") << 10 << true;
        QTest::newRow("11 pages") << 11 << false;
    }
    void testLimits()
    {
        QFETCH(int, pages);
        QFETCH(bool, taken);
        const auto data = emptyPages(pages);
        // The same wording is expected in the log and in limitNotices(), so a change of the
        // message has to keep both alike. It is used only by the row with 11 pages.
        const auto notice = QStringLiteral("PDF of 11 pages: more than 10 pages are not read");
        if (!taken) {
            // once for the node from data, once from content, once for the engine
            for (int i = 0; i < 3; ++i) {
                QTest::ignoreMessage(QtWarningMsg, qPrintable(notice));
            }
        }
        ExtractorDocumentNodeFactory factory;
        // A document over the limit gives a null node, not one with its first 10 pages.
        QCOMPARE(!factory.createNode(data, {}, u"application/pdf").isNull(), taken);

        // the engine's caller learns which limit it was, without the log
        ExtractorEngine engine;
        engine.setData(data, {}, u"application/pdf");
        QCOMPARE(engine.rootDocumentNode().isNull(), !taken);
        // One entry, although three warnings are logged in this test; the other two come from the
        // separate factory.
        QCOMPARE(engine.limitNotices(), taken ? QStringList() : QStringList { notice });
        // Notices belong to the current document and must not survive a reset.
        engine.clear();
        QVERIFY(engine.limitNotices().isEmpty());

        // Loading the document directly is not limited; the limit applies when a node is made from
        // it.
        std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(data));
        // A QPointer becomes null when its object is deleted, so it shows whether the node freed a
        // document it does not own.
        QPointer<PdfDocument> watch(doc.get());
        {
            const auto node = factory.createNode(QVariant::fromValue(doc.get()), u"application/pdf");
            QCOMPARE(!node.isNull(), taken);
            if (taken) {
                // The node refers to the caller's object itself and not to a copy.
                QCOMPARE(PdfDocumentProcessor::contentPointer(node), doc.get());
            }
        }
        // The caller's document is the caller's, taken or not.
        QVERIFY(watch);
        // The refused document stays usable as well, with its 11 pages.
        QCOMPARE(doc->pageCount(), pages);
        // Content of another type is refused with a null node and without a warning about limits.
        QVERIFY(factory.createNode(QVariant::fromValue(QStringLiteral("no document")), u"application/pdf").isNull());
    }

    void testAcceptsData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("accepted");
        // The columns differ on purpose: accepted is the quick look at bytes and name, node tells
        // whether a document could really be loaded.
        QTest::addColumn<bool>("node");
        QTest::newRow("header") << emptyPages(1) << QString() << true << true;
        // The header does not stand at the start here, but the data can still be loaded.
        QTest::newRow("leading garbage, .PDF name")
            << "garbage\n" + emptyPages(1) << QStringLiteral("TICKET.PDF") << true << true;
        // The name alone gets this accepted; loading then fails with a warning.
        QTest::newRow("not a PDF, .pdf name")
            << QByteArray("just some text") << QStringLiteral("x.pdf") << true << false;
        QTest::newRow("not a PDF") << QByteArray("just some text") << QStringLiteral("x.txt") << false << false;
    }
    void testAcceptsData()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, fileName);
        QFETCH(bool, accepted);
        QFETCH(bool, node);
        PdfDocumentProcessor processor;
        QCOMPARE(processor.acceptsData(data, fileName), accepted);
        // The warning is logged only if loading is tried, so it is announced just for the row that
        // passes the quick look and fails afterwards.
        if (accepted && !node) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Got invalid PDF document!")));
        }
        // Probing moves on to the other processors when poppler cannot read the data.
        ExtractorDocumentNodeFactory factory;
        // No type is passed, so the factory has to probe. Only whether the node is a PDF matters;
        // which processor takes the rest is left open.
        QCOMPARE(factory.createNode(data, fileName).mimeType() == QLatin1String("application/pdf"), node);
    }

    void testContextDate_data()
    {
        QTest::addColumn<QByteArray>("producer");
        QTest::addColumn<QByteArray>("creation");
        QTest::addColumn<QByteArray>("modification");
        QTest::addColumn<QDateTime>("expected");
        // An invalid QDateTime stands for rows in which the document must not supply a date.
        const QDateTime none;
        // With this producer a creation date from 2013 is not believed, and the equal modification
        // date does not help.
        QTest::newRow("Amadeus 2013") << QByteArray("(Amadeus)") << QByteArray("(D:20130501120000Z)")
                                      << QByteArray("(D:20130501120000Z)") << none;
        // The same producer one year later is believed, so the rule depends on the date and not on
        // the name alone.
        QTest::newRow("Amadeus 2014") << QByteArray("(Amadeus)") << QByteArray("(D:20140501120000Z)")
                                      << QByteArray("(D:20140501120000Z)")
                                      << QDateTime({ 2014, 5, 1 }, { 12, 0 }, Qt::UTC);
        // A modification date that differs from the creation date is used, even for the producer
        // and year refused above.
        QTest::newRow("Amadeus 2013, modified later")
            << QByteArray("(Amadeus)") << QByteArray("(D:20130501120000Z)") << QByteArray("(D:20130502120000Z)")
            << QDateTime({ 2013, 5, 2 }, { 12, 0 }, Qt::UTC);
        // A date this old is taken as wrong, and there is no creation date to use instead.
        QTest::newRow("modified 1999") << QByteArray("(Writer)") << QByteArray() << QByteArray("(D:19991231120000Z)")
                                       << none;
        // The creation date would be plausible, but a modification date in the future leaves the
        // document without any date. There is no fallback from one to the other in this case.
        QTest::newRow("modified in the future")
            << QByteArray("(Writer)") << QByteArray("(D:20220101120000Z)") << QByteArray("(D:20990101120000Z)") << none;
        // The PDF offset +01'00' is 3600 seconds.
        QTest::newRow("created 2022 only") << QByteArray() << QByteArray("(D:20220301083000+01'00')") << QByteArray()
                                           << QDateTime({ 2022, 3, 1 }, { 8, 30 }, Qt::OffsetFromUTC, 3600);
        // Both dates are plausible, one day apart; the later modification is chosen.
        QTest::newRow("modification wins")
            << QByteArray() << QByteArray("(D:20220301083000Z)") << QByteArray("(D:20220302083000Z)")
            << QDateTime({ 2022, 3, 2 }, { 8, 30 }, Qt::UTC);
        QTest::newRow("no dates") << QByteArray() << QByteArray() << QByteArray() << none;
    }
    void testContextDate()
    {
        QFETCH(QByteArray, producer);
        QFETCH(QByteArray, creation);
        QFETCH(QByteArray, modification);
        QFETCH(QDateTime, expected);
        RawPdfWriter w;
        w.addPage({});
        // Empty columns leave the key out of the file, which is not the same as writing an empty
        // value.
        if (!producer.isEmpty()) {
            w.setInfo("Producer", producer);
        }
        if (!creation.isEmpty()) {
            w.setInfo("CreationDate", creation);
        }
        if (!modification.isEmpty()) {
            w.setInfo("ModDate", modification);
        }
        ExtractorDocumentNodeFactory factory;
        const auto node = factory.createNode(w.write(), {}, u"application/pdf");
        QVERIFY(!node.isNull());
        QCOMPARE(node.contextDateTime(), expected);
        if (expected.isValid()) {
            // Compared on its own, since QDateTime equality looks at the point in time: 08:30 at
            // +01:00 would equal 07:30 UTC.
            QCOMPARE(node.contextDateTime().offsetFromUtc(), expected.offsetFromUtc());
        }
    }

    void testImageNodes_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<QVariantList>("locations");
        // Three placements on one page give one node, so the same barcode is not scanned and
        // reported three times.
        QTest::newRow("one image drawn three times")
            << barcodePdf({ { "150 0 0 150 50 500", "150 0 0 150 250 500", "150 0 0 150 50 200" } })
            << QVariantList { 0 };
        // Repeats are merged per page and not per document, so each page gets its own node.
        QTest::newRow("one image on two pages")
            << barcodePdf({ { "150 0 0 150 50 500" }, { "150 0 0 150 50 500" } }) << QVariantList { 0, 1 };
        // 300 points are about 106 mm, against about 53 mm for the 150 points in the other rows.
        // The limit is on the drawn size; the samples are the same.
        QTest::newRow("too large for a barcode") << barcodePdf({ { "300 0 0 300 50 300" } }) << QVariantList {};
    }
    void testImageNodes()
    {
        QFETCH(QByteArray, pdf);
        QFETCH(QVariantList, locations);
        ExtractorEngine engine;
        engine.setData(pdf);
        engine.extract();
        const auto root = engine.rootDocumentNode();
        // One more than the images, for the text node, which is there although these pages have no
        // text.
        QCOMPARE(int(root.childNodes().size()), locations.size() + 1);
        for (int i = 0; i < locations.size(); ++i) {
            const auto child = root.childNodes()[i];
            QCOMPARE(child.mimeType(), QStringLiteral("internal/qimage"));
            QCOMPARE(child.location(), locations.at(i));
            // The image on the second page must carry its payload too, even though it is the same
            // object as on the first.
            QCOMPARE(child.childNodes().size(), 1u);
            QCOMPARE(child.childNodes()[0].content().toByteArray(), QByteArray("TESTTICKET 1234"));
        }
        QCOMPARE(root.childNodes().back().mimeType(), QStringLiteral("text/plain"));
    }

    void testAspectRatioRetry_data()
    {
        QTest::addColumn<bool>("squashed");
        QTest::newRow("square samples") << false;
        QTest::newRow("samples squashed to half height") << true;
    }
    void testAspectRatioRetry()
    {
        // Squashed samples shown as a square only decode once scaled back to the drawn proportions.
        QFETCH(bool, squashed);
        auto barcode = renderBarcode(QByteArray("TESTTICKET 1234"), BarcodeSymbology::Aztec);
        // Halving the height without smoothing keeps the samples black and white, so the
        // proportions are all that is wrong with the picture.
        if (squashed) {
            barcode
                = barcode.scaled(barcode.width(), barcode.height() / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            BarcodeDecoder decoder;
            // Makes sure the squashed picture is unreadable as it stands; otherwise the row would
            // pass without the second attempt it is meant to test.
            QVERIFY(decoder.decodeBinary(barcode.convertToFormat(QImage::Format_Grayscale8), BarcodeDecoder::Aztec)
                        .isEmpty());
        }
        RawPdfWriter w;
        const int obj = w.addImage(barcode.width(), barcode.height(), "/DeviceGray", 8, graySamples(barcode), true);
        RawPdfWriter::Page page;
        // Drawn as a square of 150 points in both rows. For the squashed samples this is the only
        // hint at the right proportions.
        page.content = "q 150 0 0 150 50 500 cm /Im1 Do Q";
        page.resources = "/XObject << /Im1 " + QByteArray::number(obj) + " 0 R >>";
        w.addPage(page);

        ExtractorEngine engine;
        engine.setData(w.write());
        engine.extract();
        const auto root = engine.rootDocumentNode();
        QCOMPARE(
            childMimeTypes(root), (QStringList { QStringLiteral("internal/qimage"), QStringLiteral("text/plain") }));
        const auto image = root.childNodes()[0];
        // The node keeps the picture as decoded from the file.
        QCOMPARE(image.content().value<QImage>().size(), barcode.size());
        QCOMPARE(image.childNodes().size(), 1u);
        // The payload hangs below the unscaled picture, although it was read from a corrected one.
        QCOMPARE(image.childNodes()[0].content().toByteArray(), QByteArray("TESTTICKET 1234"));
    }

    void testFullPageImage_data()
    {
        QTest::addColumn<bool>("thorough");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("imageNode");
        QTest::newRow("normal scan") << false << QByteArray() << false;
        // The image node needs both the hint and a page without text. Each of the other rows lacks
        // one of the two.
        QTest::newRow("thorough, no text") << true << QByteArray() << true;
        QTest::newRow("thorough, with text") << true << QByteArray("Page text") << false;
    }
    void testFullPageImage()
    {
        QFETCH(bool, thorough);
        QFETCH(QByteArray, text);
        QFETCH(bool, imageNode);

        // A colour photo the size of the page: only the whole-page rule takes it, in colour.
        QImage photo(40, 40, QImage::Format_RGB888);
        photo.fill(QColor(200, 30, 30));
        QByteArray samples;
        for (int y = 0; y < photo.height(); ++y) {
            // Three bytes per pixel, so 120 bytes for each line of 40 pixels.
            samples.append(reinterpret_cast<const char *>(photo.constScanLine(y)), photo.width() * 3);
        }
        RawPdfWriter w;
        const int obj = w.addImage(40, 40, "/DeviceRGB", 8, samples);
        RawPdfWriter::Page page;
        // 500 by 700 points with the lower left corner at (40, 70), far above the size at which a
        // picture is still tried as a barcode.
        page.content = "q 500 0 0 700 40 70 cm /Im1 Do Q\n";
        if (!text.isEmpty()) {
            // The text starts at height 50, below the lower edge of the picture at 70.
            page.content += "BT /F1 12 Tf 50 50 Td " + RawPdfWriter::literal(text) + " Tj ET\n";
        }
        page.resources = "/XObject << /Im1 " + QByteArray::number(obj) + " 0 R >>";
        w.addPage(page);

        ExtractorEngine engine;
        if (thorough) {
            engine.setHints(ExtractorEngine::ThoroughImageScan);
        }
        // The debug message is announced only where the image is taken, since an announced message
        // that does not arrive fails the test.
        if (imageNode) {
            QTest::ignoreMessage(QtDebugMsg, "full page raster image");
        }
        engine.setData(w.write());
        engine.extract();
        const auto root = engine.rootDocumentNode();
        // The text node is there in each row, so the count differs by the image alone.
        QCOMPARE(root.childNodes().size(), imageNode ? 2u : 1u);
        if (imageNode) {
            const auto picture = root.childNodes()[0].content().value<QImage>();
            // The format shows that the picture was not reduced to gray, as might be enough for a
            // barcode.
            QCOMPARE(picture.format(), QImage::Format_RGB888);
            QCOMPARE(picture.pixelColor(5, 5), QColor(200, 30, 30));
            QCOMPARE(root.childNodes()[0].location(), QVariant(0));
        }
        QCOMPARE(root.childNodes().back().mimeType(), QStringLiteral("text/plain"));
    }

    void testAfterExtraction()
    {
        PdfDocumentProcessor processor;
        ExtractorDocumentNodeFactory factory;
        auto node = factory.createNode(emptyPages(1), {}, u"application/pdf");
        QVERIFY(!node.isNull());
        Person person;
        person.setFamilyName(QStringLiteral("MULLER"));
        TrainReservation res;
        res.setUnderName(QVariant::fromValue(person));
        // The result is set by hand, so the step after extraction can be tested without an engine
        // or extractor.
        node.setResult(ExtractorResult(QVector<QVariant> { QVariant::fromValue(res) }));

        // Without children there is no text to learn from.
        processor.afterExtraction(node, nullptr);
        QCOMPARE(node.result().result().at(0).value<TrainReservation>().underName().value<Person>().familyName(),
            QStringLiteral("MULLER"));

        auto text = factory.createNode(QStringLiteral("Reisender: Müller"), u"text/plain");
        // The text node takes the place of the one the processor would add itself; its text has
        // the name with the umlaut.
        node.appendChild(text);
        // The first call left the result as it was, so the same node can be used again now that it
        // has text.
        processor.afterExtraction(node, nullptr);
        QCOMPARE(node.result().result().at(0).value<TrainReservation>().underName().value<Person>().familyName(),
            QStringLiteral("Müller"));
    }

    void testEmptyDocumentText()
    {
        ExtractorEngine engine;
        engine.setData(emptyPages(2));
        engine.extract();
        const auto root = engine.rootDocumentNode();
        // One text node for the whole document, not one for each of its two pages.
        QCOMPARE(childMimeTypes(root), QStringList { QStringLiteral("text/plain") });
        // A null and an empty QString compare equal, so either one passes.
        QCOMPARE(root.childNodes()[0].content().toString(), QString());
    }

    void testContentToJs()
    {
        PdfDocumentProcessor processor;
        ExtractorDocumentNodeFactory factory;
        // Declared outside the block so that it can be checked after the node is gone.
        QPointer<PdfDocument> doc;
        {
            const auto node = factory.createNode(emptyPages(3), {}, u"application/pdf");
            doc = PdfDocumentProcessor::contentPointer(node);
            QVERIFY(doc);
            // Created after the node and so destroyed before it, while the document still exists.
            QJSEngine js;
            auto value = processor.contentToJs(node, &js);
            QVERIFY(value.isQObject());
            // The script sees the document as an object with its properties, not as a copy of its
            // data.
            QCOMPARE(value.property(QStringLiteral("pageCount")).toInt(), 3);
            // A QObject without a parent that is wrapped for JavaScript belongs to the script
            // engine by default, and its garbage collector would delete the document under the
            // node.
            QCOMPARE(QQmlEngine::objectOwnership(doc), QQmlEngine::CppOwnership);
            // Drops the last script reference, so the collection that follows really has the
            // chance to delete the object.
            value = QJSValue();
            js.collectGarbage();
            QVERIFY(doc);
        }
        // The node owned it and freed it with its last handle.
        QVERIFY(!doc);
    }
};

// Drawing text with QPainter needs fonts and so a GUI application, unlike in tests that only
// handle images or bytes.
QTEST_MAIN(PdfDocumentProcessorTest)
#include "pdfdocumentprocessortest.moc"
