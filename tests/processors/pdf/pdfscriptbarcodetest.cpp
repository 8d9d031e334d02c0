/*
 * Checks the barcode functions offered to extractor scripts when they are handed images from a
 * PDF. One document is built and opened before the first test, and its two images, with the same
 * Aztec symbol at different sizes, serve the later tests as shared input. The functions are called
 * first from C++, then from a script through objects registered by hand, and last through the
 * global that an engine provides itself. Together this covers the way from image record through
 * the plausibility check to the decoded text or bytes.
 */
#include "engine/extractorengine.h"
#include "engine/scriptapi/barcode.h"
#include "engine/scriptruntime_p.h"
#include "processors/barcode/barcodedecoder.h"
#include "processors/pdf/pdfdocument.h"

#include "support/barcoderenderer.h"
#include "support/rawpdfwriter.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QTest>

#include <memory>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Plain ASCII answers both the text and the bytes decoders.
const QByteArray Payload("TESTTICKET SCRIPT 1234");

// One Aztec image object drawn as a 150-point square (plausible) and as a 300-point one (too large).
QByteArray aztecPdf()
{
    // Grayscale8 stores one byte per pixel, which is what the 8-bit /DeviceGray image below
    // expects.
    const auto barcode = renderBarcode(Payload, BarcodeSymbology::Aztec).convertToFormat(QImage::Format_Grayscale8);
    QByteArray samples;
    for (int y = 0; y < barcode.height(); ++y) {
        // Copies width() bytes per row and not the whole scan line. QImage aligns its lines to 4
        // bytes, so a width of 27 would bring one padding byte per row and skew the symbol.
        samples.append(reinterpret_cast<const char *>(barcode.constScanLine(y)), barcode.width());
    }
    RawPdfWriter w;
    const int obj = w.addImage(barcode.width(), barcode.height(), "/DeviceGray", 8, samples, true);
    // The samples are the same as in the first image, so differing results for the two can come
    // only from their size on the page.
    const int big = w.addImage(barcode.width(), barcode.height(), "/DeviceGray", 8, samples, true);
    RawPdfWriter::Page page;
    page.content = "q 150 0 0 150 50 600 cm /Im1 Do Q q 300 0 0 300 50 100 cm /Im2 Do Q";
    page.resources = "/XObject << /Im1 " + QByteArray::number(obj) + " 0 R /Im2 " + QByteArray::number(big) + " 0 R >>";
    w.addPage(page);
    return w.write();
}
} // namespace

class PdfScriptBarcodeTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<PdfDocument> m_doc;
    PdfImage m_small;
    PdfImage m_large;

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before the test functions. The document is kept in a member so that it
        // outlives the two images taken from it.
        m_doc.reset(PdfDocument::fromData(aztecPdf()));
        QVERIFY(m_doc);
        QCOMPARE(m_doc->page(0).imageCount(), 2);
        m_small = m_doc->page(0).image(0);
        m_large = m_doc->page(0).image(1);
    }

    void testDecoding()
    {
        QJSEngine js;
        BarcodeDecoder decoder;
        JsApi::Barcode barcode(&js);
        // The decoder is declared before barcode and so is destroyed after it; the pointer handed
        // over here stays valid for as long as barcode exists.
        barcode.setDecoder(&decoder);
        const auto small = QVariant::fromValue(m_small);
        const auto large = QVariant::fromValue(m_large);

        QCOMPARE(barcode.decodeAztec(small), QString::fromLatin1(Payload));
        QCOMPARE(barcode.decodeAnyBarcode(small), QString::fromLatin1(Payload));
        // Plausible for square symbols, but there is none of these kinds.
        QVERIFY(barcode.decodeQR(small).isEmpty());
        // isEmpty() accepts a null string as well as an empty one. The isNull() checks are
        // stricter and are used where the image must be turned away.
        QVERIFY(barcode.decodeDataMatrix(small).isEmpty());
        // A square is no shape for PDF417.
        QVERIFY(barcode.decodePdf417(small).isNull());

        const auto bytes = barcode.decodeAztecBinary(small);
        // Either way of wrapping the bytes for the script engine is accepted. What counts is that
        // they convert back to the payload.
        QVERIFY(bytes.isVariant() || bytes.isObject());
        QCOMPARE(js.fromScriptValue<QByteArray>(bytes), Payload);

        // Too large to be plausible: only decodeAnyBarcode looks at it.
        QVERIFY(barcode.decodeAztec(large).isNull());
        // Where the text functions return a null string, the binary one returns undefined, so a
        // script can tell a refusal from data.
        QVERIFY(barcode.decodeAztecBinary(large).isUndefined());
        QCOMPARE(barcode.decodeAnyBarcode(large), QString::fromLatin1(Payload));
    }

    // Values that are not PDF images: a string that merely spells the type name, a QImage with a
    // perfectly readable symbol, and an invalid variant. The type decides, not the content.
    void testNoPdfImage_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("string") << QVariant(QStringLiteral("PdfImage"));
        QTest::newRow("QImage") << QVariant::fromValue(renderBarcode(Payload, BarcodeSymbology::Aztec));
        QTest::newRow("invalid") << QVariant();
    }
    void testNoPdfImage()
    {
        QFETCH(QVariant, value);
        QJSEngine js;
        BarcodeDecoder decoder;
        JsApi::Barcode barcode(&js);
        barcode.setDecoder(&decoder);
        QVERIFY(barcode.decodePdf417(value).isNull());
        QVERIFY(barcode.decodeAztec(value).isNull());
        QVERIFY(barcode.decodeQR(value).isNull());
        QVERIFY(barcode.decodeDataMatrix(value).isNull());
        QVERIFY(barcode.decodeAnyBarcode(value).isNull());
        QVERIFY(barcode.decodeAztecBinary(value).isUndefined());
    }

    void testFromScript()
    {
        QJSEngine js;
        BarcodeDecoder decoder;
        JsApi::Barcode barcode(&js);
        barcode.setDecoder(&decoder);
        // The object lives on the stack and has no QML parent. Without this call, newQObject()
        // could hand it to the garbage collector, which would then delete it; the ownership must
        // be set before the object is wrapped.
        QQmlEngine::setObjectOwnership(&barcode, QQmlEngine::CppOwnership);
        js.globalObject().setProperty(QStringLiteral("Barcode"), js.newQObject(&barcode));
        js.globalObject().setProperty(QStringLiteral("page"), js.toScriptValue(QVariant::fromValue(m_doc->page(0))));

        const auto text = js.evaluate(QStringLiteral("Barcode.decodeAztec(page.images[0])"));
        QVERIFY2(!text.isError(), qPrintable(text.toString()));
        QCOMPARE(text.toString(), QString::fromLatin1(Payload));

        // The script yields the first byte if it gets a real ArrayBuffer and -1 otherwise. That
        // byte must be the T the payload starts with.
        const auto binary = js.evaluate(QStringLiteral("var b = Barcode.decodeAztecBinary(page.images[0]);"
                                                       "b instanceof ArrayBuffer ? new Uint8Array(b)[0] : -1"));
        QCOMPARE(binary.toInt(), int('T'));
        QVERIFY(js.evaluate(QStringLiteral("Barcode.decodeAztecBinary('text')")).isUndefined());
        // The first image is 150 points wide and lies at y 600 to 750, the second at y 100 to 400,
        // counted from the bottom. The upper half of the page, queried next, therefore holds one
        // image.
        QCOMPARE(js.evaluate(QStringLiteral("page.images[0].width")).toInt(), 150);
        // Pages reach scripts as gadgets whose invokables can be called.
        QCOMPARE(js.evaluate(QStringLiteral("page.imagesInRect(0, 0, 1, 0.5).length")).toInt(), 1);
        QCOMPARE(
            js.evaluate(QStringLiteral("typeof page.textInRect(0, 0, 1, 1)")).toString(), QStringLiteral("string"));
    }

    void testRuntimeGlobal()
    {
        // Scripts of an engine decode with that engine's decoder.
        ExtractorEngine engine;
        // No Barcode object or decoder is set up here: the script below finds both through the
        // engine, and only the image is added.
        auto js = engine.scriptEngine()->jsEngine();
        QVERIFY(js);
        js->globalObject().setProperty(QStringLiteral("img"), js->toScriptValue(QVariant::fromValue(m_small)));
        QCOMPARE(js->evaluate(QStringLiteral("Barcode.decodeAztec(img)")).toString(), QString::fromLatin1(Payload));
    }
};

QTEST_GUILESS_MAIN(PdfScriptBarcodeTest)
#include "pdfscriptbarcodetest.moc"
