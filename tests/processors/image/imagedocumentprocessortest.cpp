/*
 * Renders barcodes with known payloads, hands them to an engine as PNG bytes or as a ready QImage,
 * and compares the document nodes that come out. The expected chain is an internal/qimage node, a
 * payload node below it and, for the TESTTICKET payloads, a ticket node below that, which depends
 * on the processor registered before the first test. The remaining tests cover images that must
 * give no child or no image at all: blank, misshapen or tiny pictures, broken data and oversized
 * headers.
 */
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractordocumentprocessor.h"
#include "engine/extractorengine.h"
#include "processors/barcode/barcodechildnodes.h"
#include "processors/barcode/barcodedecoder_p.h"
#include "support/barcoderenderer.h"
#include "support/testprocessors.h"

#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

#include <cstring>
#include <functional>

using namespace Orvane;
using namespace Orvane::Test;

// QTest stores column values in QVariant, so the enum needs a metatype before addColumn and QFETCH
// can use it. The macro has to stand outside any namespace and take the fully qualified name.
Q_DECLARE_METATYPE(Orvane::Test::BarcodeEncoding)

namespace {
// A valid small PNG whose header claims @p width x @p height pixels.
QByteArray pngClaimingSize(quint32 width, quint32 height)
{
    auto png = toPng(renderBarcode(QStringLiteral("x"), BarcodeSymbology::QRCode));
    // Signature (8), chunk length (4), "IHDR", then width and height, big-endian.
    qToBigEndian(width, png.data() + 16);
    // Four bytes after the width: 8 + 4 + 4 + 4 = 20.
    qToBigEndian(height, png.data() + 20);
    // A chunk's checksum covers its type and data but not its length field: 4 bytes of type plus
    // 13 of header data, starting at offset 12. The stored checksum follows at 12 + 17 = 29.
    const auto chunk = png.mid(12, 17);
    // With the old checksum left in place the header would count as corrupt, and a reader could
    // give up before the claimed size matters.
    qToBigEndian(
        quint32(::crc32(0, reinterpret_cast<const Bytef *>(chunk.constData()), uInt(chunk.size()))), png.data() + 29);
    return png;
}
} // namespace

class ImageDocumentProcessorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests; without it no internal/test-ticket node could appear below a
    // payload.
    void initTestCase() { registerTestTicketProcessor(); }

    void testQrCodeWithUrl()
    {
        const auto png
            = toPng(renderBarcode(QStringLiteral("https://example.org/checkin?pnr=XYZ123"), BarcodeSymbology::QRCode));
        ExtractorEngine engine;
        engine.setData(png);
        engine.extract();

        const auto root = engine.rootDocumentNode();
        QCOMPARE(root.mimeType(), QStringLiteral("internal/qimage"));
        QCOMPARE(root.childNodes().size(), 1u);
        const auto child = root.childNodes()[0];
        QCOMPARE(child.mimeType(), QStringLiteral("text/plain"));
        QCOMPARE(child.content().toString(), QStringLiteral("https://example.org/checkin?pnr=XYZ123"));
        // A URL is no ticket, so the text node stays a leaf.
        QVERIFY(child.childNodes().empty());
    }

    void testTicketPayload_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<BarcodeEncoding>("encoding");
        QTest::addColumn<QString>("payloadMimeType");

        // The length 14 is 10 letters plus 4 raw bytes. 0x80 cannot start a UTF-8 sequence, so
        // this payload has no reading as text.
        QTest::newRow("binary") << QByteArray("TESTTICKET\x01\x02\x80\xff", 14) << BarcodeEncoding::Binary
                                << QStringLiteral("application/octet-stream");
        // Although encoded as text, a pure ASCII payload is expected as a byte array node, unlike
        // the row with an umlaut.
        QTest::newRow("ASCII") << QByteArray("TESTTICKET 1234") << BarcodeEncoding::Utf8
                               << QStringLiteral("application/octet-stream");
        // Only text: the payload node holds the text, the probe its UTF-8 bytes.
        QTest::newRow("non-ASCII text") << QStringLiteral("TESTTICKET K\u00f6ln").toUtf8() << BarcodeEncoding::Utf8
                                        << QStringLiteral("text/plain");
    }

    void testTicketPayload()
    {
        QFETCH(QByteArray, payload);
        QFETCH(BarcodeEncoding, encoding);
        QFETCH(QString, payloadMimeType);

        ExtractorEngine engine;
        engine.setData(toPng(renderBarcode(payload, BarcodeSymbology::Aztec, encoding)), u"ticket.png");
        engine.extract();

        const auto root = engine.rootDocumentNode();
        QCOMPARE(root.mimeType(), QStringLiteral("internal/qimage"));
        QCOMPARE(root.childNodes().size(), 1u);
        const auto payloadNode = root.childNodes()[0];
        QCOMPARE(payloadNode.mimeType(), payloadMimeType);
        // The two node types hold different content, a QString or a QByteArray, so each is
        // compared in its own form.
        if (payloadMimeType == QLatin1String("text/plain")) {
            QCOMPARE(payloadNode.content().toString(), QString::fromUtf8(payload));
        } else {
            QCOMPARE(payloadNode.content().toByteArray(), payload);
        }
        QCOMPARE(payloadNode.childNodes().size(), 1u);
        const auto ticket = payloadNode.childNodes()[0];
        QCOMPARE(ticket.mimeType(), QStringLiteral("internal/test-ticket"));
        // The height is the number of bytes the ticket processor was given: 14, 15 and 16 for the
        // three rows. In the last one the umlaut counts as two bytes, which shows that UTF-8 is
        // probed and not the QString.
        QCOMPARE(ticket.content().toSize(), QSize(42, payload.size()));
    }

    void testMimeTypes_data()
    {
        QTest::addColumn<QString>("mimeType");
        QTest::newRow("canonical") << QStringLiteral("internal/qimage");
        QTest::newRow("png alias") << QStringLiteral("image/png");
        // PNG bytes under a JPEG type must still decode, so the declared type may choose the
        // processor but must not fix the image format.
        QTest::newRow("jpeg alias, PNG data") << QStringLiteral("image/jpeg");
    }

    void testMimeTypes()
    {
        QFETCH(QString, mimeType);
        const auto img = renderBarcode(QStringLiteral("https://example.org"), BarcodeSymbology::QRCode);
        ExtractorDocumentNodeFactory factory;
        const auto node = factory.createNode(toPng(img), {}, mimeType);
        QCOMPARE(node.mimeType(), QStringLiteral("internal/qimage"));
        // Equal sizes show that the picture was really decoded and not scaled on the way.
        QCOMPARE(node.content().value<QImage>().size(), img.size());
    }

    void testNoBarcode_data()
    {
        QTest::addColumn<QImage>("image");
        QImage blank(200, 200, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels; the fill makes the row the same on each run.
        blank.fill(Qt::white);
        QTest::newRow("blank") << blank;
        // A QR code squeezed into a wide image is no plausible square symbol: never decoded.
        QTest::newRow("implausible shape")
            << renderBarcode(QStringLiteral("https://example.org"), BarcodeSymbology::QRCode).scaled(600, 150);
        // Scaled to exactly 26 by 26 pixels, whatever margin the renderer adds.
        QTest::newRow("too small") << renderBarcode(QStringLiteral("A"), BarcodeSymbology::QRCode, 1).scaled(26, 26);
    }

    void testNoBarcode()
    {
        QFETCH(QImage, image);
        ExtractorEngine engine;
        // Setting content instead of data skips PNG decoding, so the test depends only on the
        // barcode scan.
        engine.setContent(image, u"internal/qimage");
        engine.extract();
        QVERIFY(engine.rootDocumentNode().childNodes().empty());
    }

    void testThoroughScan()
    {
        // A barcode in a corner of a photo-sized image is only found when whole images are scanned.
        const auto code = renderBarcode(QStringLiteral("https://example.org/photo"), BarcodeSymbology::QRCode, 4);
        // One byte per pixel, which the row copy below relies on: it moves width bytes per line
        // and so needs the rendered code in an 8-bit format too.
        QImage photo(2400, 1600, QImage::Format_Grayscale8);
        photo.fill(255);
        for (int y = 0; y < code.height(); ++y) {
            // Copied line by line because the two images differ in bytes per line. The code lands
            // with its top left corner at (100, 100).
            std::memcpy(photo.scanLine(y + 100) + 100, code.constScanLine(y), std::size_t(code.width()));
        }

        ExtractorEngine engine;
        engine.setContent(photo, u"internal/qimage");
        engine.extract();
        QVERIFY(engine.rootDocumentNode().childNodes().empty());

        // A second engine gets the same photo, so the hint is the one difference between the two
        // runs.
        ExtractorEngine thorough;
        thorough.setHints(ExtractorEngine::ThoroughImageScan);
        thorough.setContent(photo, u"internal/qimage");
        thorough.extract();
        QCOMPARE(thorough.rootDocumentNode().childNodes().size(), 1u);
        QCOMPARE(thorough.rootDocumentNode().childNodes()[0].content().toString(),
            QStringLiteral("https://example.org/photo"));
    }

    void testScannedOnce()
    {
        const auto img = renderBarcode(QStringLiteral("https://example.org/once"), BarcodeSymbology::QRCode);
        ExtractorEngine engine;
        engine.setContent(img, u"internal/qimage");
        engine.extract();
        // Not const, because addChildNodes below takes the node to modify it.
        auto root = engine.rootDocumentNode();
        QCOMPARE(root.childNodes().size(), 1u);

        // Visiting the subtree again adds no second child and decodes nothing.
        const int runs = Internal::barcodeDecoderRunCount();
        root.processor()->addChildNodes(root, &engine);
        QCOMPARE(root.childNodes().size(), 1u);
        // The counter is not tied to an engine and has already counted earlier scans, so only the
        // difference across the repeated call says anything.
        QCOMPARE(Internal::barcodeDecoderRunCount(), runs);
    }

    void testBadData_data()
    {
        QTest::addColumn<QByteArray>("data");
        // Tells whether the size warning is expected; the other rows must fail without it.
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("not an image") << QByteArray("this is not a PNG file at all") << false;
        // 60 bytes keep the signature and the whole header chunk (8 + 25 = 33), so the size is
        // readable and only the later chunks are cut.
        QTest::newRow("truncated PNG")
            << toPng(renderBarcode(QStringLiteral("https://example.org"), BarcodeSymbology::QRCode)).left(60) << false;
        QTest::newRow("PNG claiming 20000x20000") << pngClaimingSize(20000, 20000) << true;
        // 100,010,000 pixels, just over 100 million, while the row above has 400 million. Changing
        // the limit in the processor may need new numbers here.
        QTest::newRow("PNG claiming 10001x10000") << pngClaimingSize(10001, 10000) << true;
        // A zero height makes the pixel count 0, which is not too large; the image must still come
        // out null.
        QTest::newRow("PNG claiming 5000x0") << pngClaimingSize(5000, 0) << false;
        // Found by fuzzing: the reader reports 23818x0, then allocates the 10799x22560 screen of the header.
        QTest::newRow("GIF with a huge logical screen")
            << QByteArray::fromBase64("R0lGODlhLyogWFBNGiwKXQAAAAAAAAAAAAAAAAAAAABJ//////+C") << true;
    }

    void testBadData()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, tooLarge);
        // Each ignoreMessage call covers one message, and one that never arrives fails the test.
        // The data is read twice, by the factory and by the engine, hence two calls, both made
        // before the first read.
        if (tooLarge) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Image too large to scan")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Image too large to scan")));
        }
        ExtractorDocumentNodeFactory factory;
        // The explicit type leads even unrecognisable bytes to the image processor, where probing
        // might have chosen another one.
        const auto node = factory.createNode(data, {}, u"image/png");
        QVERIFY(node.content().value<QImage>().isNull());
        ExtractorEngine engine;
        engine.setData(data, {}, u"image/png");
        // Broken data ends in an empty result, not in an error the caller has to handle.
        QCOMPARE(engine.extract(), QJsonArray());
    }

    void testHtmlMailWithDataUrlImage()
    {
        // The payload has to travel through mail, HTML, data URL, PNG and barcode, so a break in
        // any of these stages shows up here.
        const auto png = toPng(renderBarcode(QByteArray("TESTTICKET 9876"), BarcodeSymbology::Aztec));
        const QByteArray mail = "From: tickets@example.org\r\n"
                                "To: someone@example.org\r\n"
                                "Subject: Your ticket\r\n"
                                "MIME-Version: 1.0\r\n"
                                "Content-Type: text/html; charset=utf-8\r\n"
                                "\r\n"
                                "<html><body><p>Your ticket:</p><img src=\"data:image/png;base64,"
            + png.toBase64() + "\"></body></html>\r\n";
        ExtractorEngine engine;
        engine.setData(mail);
        engine.extract();

        // Walk down to the image; the payload node sits below it, the ticket below the payload.
        std::vector<ExtractorDocumentNode> images;
        // The lambda calls itself through its own name, which needs a declared std::function type;
        // with auto the name could not be used inside. It searches the whole tree, so the test
        // does not fix how deep the HTML processor puts the image.
        std::function<void(const ExtractorDocumentNode &)> collect = [&](const ExtractorDocumentNode &n) {
            if (n.mimeType() == QLatin1String("internal/qimage")) {
                images.push_back(n);
            }
            for (const auto &c : n.childNodes()) {
                collect(c);
            }
        };
        collect(engine.rootDocumentNode());
        // Exactly one, so the data URL must not produce the same picture twice.
        QCOMPARE(images.size(), 1u);
        QCOMPARE(images[0].childNodes().size(), 1u);
        const auto payload = images[0].childNodes()[0];
        QCOMPARE(payload.mimeType(), QStringLiteral("application/octet-stream"));
        QCOMPARE(payload.content().toByteArray(), QByteArray("TESTTICKET 9876"));
        QCOMPARE(payload.childNodes().size(), 1u);
        QCOMPARE(payload.childNodes()[0].mimeType(), QStringLiteral("internal/test-ticket"));
    }

    void testWithoutEngine()
    {
        ExtractorDocumentNode node;
        // The barcode itself is readable; the null engine is what makes the expected return value
        // false.
        QVERIFY(!addBarcodeChildNodes(
            renderBarcode(QStringLiteral("x"), BarcodeSymbology::QRCode), BarcodeDecoder::AnyBarcode, node, nullptr));
    }
};

// QImage works without a GUI application, so a core application is enough. The moc include after
// it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(ImageDocumentProcessorTest)
#include "imagedocumentprocessortest.moc"
