/*
 * Checks how images drawn on a PDF page are recorded, decoded to a QImage and judged as possible
 * barcode carriers. The document tests write a small PDF in memory, parse it again and compare
 * what the page reports with the samples and matrices that went in. The plausibility rows skip the
 * document and fill image records by hand, so that size and element count can be set directly. No
 * state is shared between the tests: each one that needs a document builds its own, and they can
 * run in any order.
 */
#include "processors/pdf/pdfdocument.h"
#include "processors/pdf/pdfimage_p.h"

#include "support/rawpdfwriter.h"

#include <QTest>

#include <limits>
#include <memory>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// One page drawing image object @p image with each of @p placements ("a b c d e f" matrices).
QByteArray imagePdf(RawPdfWriter &w, int image, const QList<QByteArray> &placements)
{
    RawPdfWriter::Page page;
    for (const auto &m : placements) {
        // The q and Q around the drawing keep its matrix from piling up on the next one, as cm
        // multiplies into the current matrix. Two placements thus give two independent drawings of
        // the same object.
        page.content += "q " + m + " cm /Im1 Do Q\n";
    }
    page.resources = "/XObject << /Im1 " + QByteArray::number(image) + " 0 R >>";
    w.addPage(page);
    return w.write();
}

// Packs the pixels row by row with three bytes each and no row padding, as an 8-bit /DeviceRGB
// stream wants them: 4 x 2 pixels give 24 bytes. The default special position of (-1, -1) matches
// no x and y of the loops, so without one the picture has a single colour.
QByteArray rgbSamples(int w, int h, QRgb fill, QPoint special = { -1, -1 }, QRgb specialColor = 0)
{
    QByteArray s;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb c = QPoint(x, y) == special ? specialColor : fill;
            s += char(qRed(c));
            s += char(qGreen(c));
            s += char(qBlue(c));
        }
    }
    return s;
}

// Holds the document next to a page taken from it, so that the document stays alive while a test
// uses the page. Members are destroyed in reverse order: page goes first, then doc.
struct Loaded
{
    std::unique_ptr<PdfDocument> doc;
    PdfPage page;
};

// Takes ownership of the document that fromData() returns. If that is null, page stays
// default-constructed, which is why the tests check l.doc before they touch the page.
Loaded load(const QByteArray &data)
{
    Loaded l;
    l.doc.reset(PdfDocument::fromData(data));
    if (l.doc) {
        l.page = l.doc->page(0);
    }
    return l;
}

// Builds a vector image record by hand with exactly @p elements path elements, which must be at
// least 1: moveTo() is the first and the loop adds a lineTo() for each further one, so 180 comes
// from 1 + 179. As x grows with each step, no line ends where it starts; QPainterPath would drop
// such a line and the count would fall short.
PdfImage vectorImage(int displayWidth, int displayHeight, int elements)
{
    auto d = new PdfImagePrivate;
    // The fields are filled through d after the handle was made, so this counts on img referring
    // to that same record and not to a copy.
    const auto img = PdfImagePrivate::make(d);
    d->pathGroup = new PdfPathGroup;
    QPainterPath path;
    path.moveTo(0, 0);
    for (int i = 1; i < elements; ++i) {
        path.lineTo(i, i % 2);
    }
    d->pathGroup->paths.push_back({ path, QPen(), QBrush(Qt::black) });
    d->displayWidth = displayWidth;
    d->displayHeight = displayHeight;
    // Integer arithmetic from left to right: a width of 200 gives 30000 / 72 = 416. Multiplying by
    // a ready-made 150 / 72 would use 2 as the factor and give 400.
    d->sourceWidth = displayWidth * 150 / 72;
    d->sourceHeight = displayHeight * 150 / 72;
    return img;
}

// Builds a raster image record without any document or samples behind it, which is enough for
// checks that look at sizes and never decode. Width and height are the size on the page and go
// into the transform, while the sample counts are set apart from them, so a row can pair a large
// drawing with a coarse picture.
PdfImage rasterImage(int width, int height, int samplesWidth, int samplesHeight)
{
    auto d = new PdfImagePrivate;
    const auto img = PdfImagePrivate::make(d);
    d->objectNumber = 5;
    d->generationNumber = 0;
    d->format = QImage::Format_Grayscale8;
    d->transform = QTransform(width, 0, 0, -height, 10, 500);
    d->sourceWidth = d->displayWidth = samplesWidth;
    d->sourceHeight = d->displayHeight = samplesHeight;
    return img;
}

constexpr BarcodeDecoder::BarcodeTypes TwoD(
    BarcodeDecoder::Aztec | BarcodeDecoder::QRCode | BarcodeDecoder::PDF417 | BarcodeDecoder::DataMatrix);
constexpr BarcodeDecoder::BarcodeTypes Linear(
    BarcodeDecoder::Code39 | BarcodeDecoder::Code93 | BarcodeDecoder::Code128);
} // namespace

// QTest::addColumn() and QFETCH() need the flags type to be known to the meta type system. The
// macro has to stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(Orvane::BarcodeDecoder::BarcodeTypes)

class PdfImageTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The same 100 x 100 image is placed by different matrices. The expected display size follows
    // the aspect ratio on the page without shrinking a side: 200 x 100 points widen the picture to
    // 200 x 100, and 50 x 100 points make it 100 x 200 instead of 50 x 100.
    void testGeometry_data()
    {
        QTest::addColumn<QByteArray>("matrix");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("displaySize");
        QTest::addColumn<bool>("aspectTransform");
        QTest::newRow("stretched") << QByteArray("200 0 0 100 50 500") << 200 << 100 << QSize(200, 100) << true;
        QTest::newRow("square") << QByteArray("150 0 0 150 50 500") << 150 << 150 << QSize(100, 100) << false;
        QTest::newRow("tall") << QByteArray("50 0 0 100 50 500") << 50 << 100 << QSize(100, 200) << true;
        // The image's x axis points up by 100 and its y axis left by 200, so from x = 250 it
        // covers x 50 to 250 and y 500 to 600, the same area as the stretched row. Width and
        // height describe that area, but no aspect ratio transform is reported for a rotated
        // image.
        QTest::newRow("rotated 90") << QByteArray("0 100 -200 0 250 500") << 200 << 100 << QSize(100, 100) << false;
    }
    void testGeometry()
    {
        QFETCH(QByteArray, matrix);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, displaySize);
        QFETCH(bool, aspectTransform);

        RawPdfWriter w;
        const int obj = w.addImage(100, 100, "/DeviceGray", 8, QByteArray(10000, '\x80'));
        auto l = load(imagePdf(w, obj, { matrix }));
        QVERIFY(l.doc);
        QCOMPARE(l.page.imageCount(), 1);
        const auto img = l.page.image(0);
        QCOMPARE(img.width(), width);
        QCOMPARE(img.height(), height);
        QCOMPARE(img.sourceWidth(), 100);
        QCOMPARE(img.sourceHeight(), 100);
        QCOMPARE(img.hasAspectRatioTransform(), aspectTransform);
        QVERIFY(img.hasObjectId());
        QCOMPARE(img.objectId().objectNumber, obj);
        QVERIFY(!img.isVectorImage());

        const auto picture = img.image();
        // The decoded picture keeps the size of its samples whatever the matrix says; the display
        // size comes in only through applyAspectRatioTransform().
        QCOMPARE(picture.size(), QSize(100, 100));
        QCOMPARE(picture.format(), QImage::Format_Grayscale8);
        QCOMPARE(img.applyAspectRatioTransform(picture).size(), displaySize);

        // Origins in page coordinates, y downward: the stretched image lies at (50, 342).
        QCOMPARE(l.page.imagesInRect(0, 0, 1, 1).size(), 1);
        // Rectangles are given as fractions of the page. The full page finds the image, while a
        // strip of 5 % of the page width ends left of x = 50, where the image begins.
        QCOMPARE(l.page.imagesInRect(0, 0, 0.05, 1).size(), 0);
    }

    void testHugeMatrix()
    {
        // Sizes past the int range are clamped, not converted with undefined behaviour.
        RawPdfWriter w;
        const int obj = w.addImage(10, 10, "/DeviceGray", 8, QByteArray(100, '\x80'));
        // Both placements draw the same object. The first is huge in both directions, the second
        // has a side ratio of 99999999999 to 1, for which no aspect ratio transform may be
        // offered.
        auto l = load(imagePdf(w, obj, { "99999999999 0 0 99999999999 0 0", "99999999999 0 0 1 0 0" }));
        QVERIFY(l.doc);
        QCOMPARE(l.page.imageCount(), 2);
        QCOMPARE(l.page.image(0).width(), std::numeric_limits<int>::max());
        QCOMPARE(l.page.image(1).sourceWidth(), 10);
        QCOMPARE(l.page.image(1).hasAspectRatioTransform(), false);
        // The clamped size must still count as too large for a barcode, so the result is the empty
        // set. Decoding does not depend on the matrix and gives the 10 x 10 samples as usual.
        QCOMPARE(plausibleBarcodeTypes(l.page.image(0), BarcodeDecoder::AnyBarcode), BarcodeDecoder::BarcodeTypes());
        QCOMPARE(l.page.image(0).image().size(), QSize(10, 10));
    }

    // Format_Invalid in the format column marks a kind of image that must not be recorded at all.
    // The byte arrays are built with explicit lengths because many contain zero bytes: without the
    // 8, the samples of the first row would end before their first byte.
    void testFormats_data()
    {
        QTest::addColumn<QByteArray>("colorSpace");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("samples");
        QTest::addColumn<bool>("flate");
        QTest::addColumn<QByteArray>("extraDict");
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("firstRow");

        // 4 x 2 images; the expected first row is in the decoded picture's own format.
        QTest::newRow("gray 8") << QByteArray("/DeviceGray") << 8 << QByteArray("\x00\x40\x80\xff\x00\x00\x00\x00", 8)
                                << false << QByteArray() << int(QImage::Format_Grayscale8)
                                << QByteArray("\x00\x40\x80\xff", 4);
        QTest::newRow("gray 8 flate") << QByteArray("/DeviceGray") << 8
                                      << QByteArray("\x00\x40\x80\xff\x00\x00\x00\x00", 8) << true << QByteArray()
                                      << int(QImage::Format_Grayscale8) << QByteArray("\x00\x40\x80\xff", 4);
        // /Decode [1 0] swaps the ends of the range, so each sample v becomes 255 - v: 0x40 turns
        // into 0xbf and 0x80 into 0x7f.
        QTest::newRow("gray 8 inverted by Decode")
            << QByteArray("/DeviceGray") << 8 << QByteArray("\x00\x40\x80\xff\x00\x00\x00\x00", 8) << false
            << QByteArray("/Decode [1 0]") << int(QImage::Format_Grayscale8) << QByteArray("\xff\xbf\x7f\x00", 4);
        // One-bit rows are padded to whole bytes, so each row of 4 pixels takes one byte. 0xa0
        // starts with the bits 1010, which widen to ff 00 ff 00.
        QTest::newRow("gray 1") << QByteArray("/DeviceGray") << 1 << QByteArray("\xa0\x00", 2) << false << QByteArray()
                                << int(QImage::Format_Grayscale8) << QByteArray("\xff\x00\xff\x00", 4);
        QTest::newRow("rgb") << QByteArray("/DeviceRGB") << 8 << rgbSamples(4, 2, qRgb(255, 0, 0)) << false
                             << QByteArray() << int(QImage::Format_RGB888)
                             << QByteArray("\xff\x00\x00\xff\x00\x00\xff\x00\x00\xff\x00\x00", 12);
        // The palette has two entries, 0 for green and 1 for white. The indices 0 1 0 1 of the
        // first row must come out as their colours, three bytes per pixel.
        QTest::newRow("indexed") << QByteArray("[/Indexed /DeviceRGB 1 <00ff00ffffff>]") << 8
                                 << QByteArray("\x00\x01\x00\x01\x00\x00\x00\x00", 8) << false << QByteArray()
                                 << int(QImage::Format_RGB888)
                                 << QByteArray("\x00\xff\x00\xff\xff\xff\x00\xff\x00\xff\xff\xff", 12);
        // Indexed images have at most 8 bits; poppler's colour map copy overruns its tables with more.
        QTest::newRow("indexed 16") << QByteArray("[/Indexed /DeviceRGB 1 <00ff00ffffff>]") << 16
                                    << QByteArray(16, '\0') << false << QByteArray() << int(QImage::Format_Invalid)
                                    << QByteArray();
        QTest::newRow("rgb 16") << QByteArray("/DeviceRGB") << 16 << QByteArray(48, '\0') << false << QByteArray()
                                << int(QImage::Format_Invalid) << QByteArray();
        QTest::newRow("cmyk") << QByteArray("/DeviceCMYK") << 8 << QByteArray(32, '\0') << false << QByteArray()
                              << int(QImage::Format_Invalid) << QByteArray();
        // A stencil mask drawn on its own has no colour space and is not recorded, unlike a mask
        // that belongs to an image, which testMaskedImage() expects as a record.
        QTest::newRow("image mask") << QByteArray() << 1 << QByteArray("\xf0\xf0", 2) << false
                                    << QByteArray("/ImageMask true") << int(QImage::Format_Invalid) << QByteArray();
    }
    void testFormats()
    {
        QFETCH(QByteArray, colorSpace);
        QFETCH(int, bits);
        QFETCH(QByteArray, samples);
        QFETCH(bool, flate);
        QFETCH(QByteArray, extraDict);
        QFETCH(int, format);
        QFETCH(QByteArray, firstRow);

        RawPdfWriter w;
        const int obj = w.addImage(4, 2, colorSpace, bits, samples, flate, extraDict);
        auto l = load(imagePdf(w, obj, { "100 0 0 50 50 500" }));
        QVERIFY(l.doc);
        // Unsupported images are left out when the page is read, so the count is 0; they are not
        // recorded with a picture that fails later.
        if (format == QImage::Format_Invalid) {
            QCOMPARE(l.page.imageCount(), 0);
            return;
        }
        QCOMPARE(l.page.imageCount(), 1);
        const auto picture = l.page.image(0).image();
        QCOMPARE(int(picture.format()), format);
        QCOMPARE(picture.size(), QSize(4, 2));
        // Compares as many bytes as the expected row has and no more, because a QImage scan line
        // may carry alignment padding behind its pixels.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(picture.constScanLine(0)), firstRow.size()), firstRow);
    }

    void testMaskedImage()
    {
        RawPdfWriter w;
        // Ten one-bit pixels need two bytes per row, the last six bits being padding. The mask is
        // 10 x 2 while its image is 4 x 4, which shows that it keeps a size of its own.
        const int mask = w.addImage(10, 2, {}, 1, QByteArray("\xf0\x0f\x00\xff", 4), false, "/ImageMask true");
        const int obj = w.addImage(
            4, 4, "/DeviceGray", 8, QByteArray(16, '\x20'), false, "/Mask " + QByteArray::number(mask) + " 0 R");
        auto l = load(imagePdf(w, obj, { "100 0 0 100 50 500" }));
        QVERIFY(l.doc);
        QCOMPARE(l.page.imageCount(), 2);
        const auto image = l.page.image(0);
        const auto maskImage = l.page.image(1);
        QCOMPARE(image.objectId().objectNumber, obj);
        QCOMPARE(image.objectId().kind, 0);
        // The mask is found through its image, so both references carry the image's object number,
        // not that of the mask. Only the kind, 0 or 1, tells them apart.
        QCOMPARE(maskImage.objectId().objectNumber, obj);
        QCOMPARE(maskImage.objectId().kind, 1);
        QCOMPARE(maskImage.sourceWidth(), 10);
        QCOMPARE(maskImage.sourceHeight(), 2);

        QCOMPARE(image.image().format(), QImage::Format_Grayscale8);
        const auto bits = maskImage.image();
        QCOMPARE(bits.format(), QImage::Format_Mono);
        QCOMPARE(bits.size(), QSize(10, 2));
        // The bits arrive inverted, padding included: f0 0f in the stream is 0f f0 in the picture,
        // and 00 ff becomes ff 00.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(bits.constScanLine(0)), 2), QByteArray("\x0f\xf0", 2));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(bits.constScanLine(1)), 2), QByteArray("\xff\x00", 2));
    }

    void testLoadingHints()
    {
        RawPdfWriter w;
        // White with a single red pixel, so decoding has to look at the pixels themselves to find
        // a reason to give up.
        const int colourful
            = w.addImage(40, 40, "/DeviceRGB", 8, rgbSamples(40, 40, qRgb(255, 255, 255), { 7, 3 }, qRgb(255, 0, 0)));
        const int blackWhite
            = w.addImage(40, 40, "/DeviceRGB", 8, rgbSamples(40, 40, qRgb(250, 20, 250), { 1, 1 }, qRgb(0, 0, 0)));
        RawPdfWriter::Page page;
        page.content = "q 40 0 0 40 50 500 cm /Im1 Do Q q 40 0 0 40 150 500 cm /Im2 Do Q";
        page.resources = "/XObject << /Im1 " + QByteArray::number(colourful) + " 0 R /Im2 "
            + QByteArray::number(blackWhite) + " 0 R >>";
        w.addPage(page);
        auto l = load(w.write());
        QVERIFY(l.doc);
        QCOMPARE(l.page.imageCount(), 2);

        // Given up on at the red pixel, nothing cached: a later call without hints decodes in full colour.
        auto red = l.page.image(0);
        red.setLoadingHints(PdfImage::AbortOnColor);
        QVERIFY(red.image().isNull());
        // The hints are cleared through a second handle to the image, yet the next decode goes
        // through the first one. It succeeds only if both handles share one record.
        auto sameRecord = l.page.image(0);
        sameRecord.setLoadingHints({});
        const auto full = red.image();
        QCOMPARE(full.format(), QImage::Format_RGB888);
        QCOMPARE(full.pixel(7, 3), qRgb(255, 0, 0));
        QCOMPARE(full.pixel(0, 0), qRgb(255, 255, 255));

        // Magenta passes as grey only through its green channel; the grey picture is what stays cached.
        auto bw = l.page.image(1);
        // The colour check wins over the conversion: with both hints set, a coloured pixel still
        // yields a null image.
        bw.setLoadingHints(PdfImage::AbortOnColor | PdfImage::ConvertToGrayscale);
        QVERIFY(bw.image().isNull());
        bw.setLoadingHints(PdfImage::ConvertToGrayscale);
        const auto gray = bw.image();
        QCOMPARE(gray.format(), QImage::Format_Grayscale8);
        // The grey value is the green sample of (250, 20, 250) taken as it is. A weighted mean
        // such as qGray() would give 135.
        QCOMPARE(gray.pixelColor(0, 0).red(), 20);
        QCOMPARE(gray.pixelColor(1, 1).red(), 0);
        bw.setLoadingHints({});
        // Clearing the hints does not lead to a new decode. Once a picture is cached its format
        // stays, and the equal cache keys show that it is the same image data.
        QCOMPARE(bw.image().format(), QImage::Format_Grayscale8);
        QCOMPARE(bw.image().cacheKey(), gray.cacheKey());
    }

    void testInlineImage()
    {
        // Inline images have no object to decode later: not recorded, and the content after them still counts.
        RawPdfWriter w;
        RawPdfWriter::Page page;
        // The eight samples of the 4 x 2 image contain 45 49 20 51, the bytes of "EI Q". A reader
        // that looked for the first EI instead of counting samples would stop inside the data and
        // take the rest for page content.
        page.content = "q 100 0 0 100 50 500 cm BI /W 4 /H 2 /CS /G /BPC 8 ID "
            + QByteArray("\x00\x45\x49\x20\x51\x00\xff\x00", 8)
            + " EI Q BT /F1 12 Tf 50 300 Td (After the image) Tj ET";
        w.addPage(page);
        auto l = load(w.write());
        QVERIFY(l.doc);
        QCOMPARE(l.page.imageCount(), 0);
        QVERIFY(l.page.text().contains(QLatin1String("After the image")));
    }

    void testCacheAcrossPages()
    {
        RawPdfWriter w;
        const int obj = w.addImage(30, 30, "/DeviceGray", 8, QByteArray(900, '\x10'));
        RawPdfWriter::Page page;
        page.content = "q 60 0 0 60 50 500 cm /Im1 Do Q";
        page.resources = "/XObject << /Im1 " + QByteArray::number(obj) + " 0 R >>";
        w.addPage(page);
        w.addPage(page);
        std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(w.write()));
        QVERIFY(doc);
        // Both pages draw the same image object. The first picture is still held while the second
        // is fetched, and equal cache keys mean shared image data, not just equal pixels.
        const auto a = doc->page(0).image(0).image();
        const auto b = doc->page(1).image(0).image();
        QVERIFY(!a.isNull());
        QCOMPARE(a.cacheKey(), b.cacheKey());
    }

    void testMalformedStreams_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QByteArray>("colorSpace");
        QTest::addColumn<QByteArray>("samples");
        QTest::addColumn<QByteArray>("extraDict");
        QTest::addColumn<bool>("decoded");
        // The image needs 50 x 50 x 3 = 7500 bytes and has 10. Missing data must still give a
        // picture of full size, whose pixels are not checked here.
        QTest::newRow("truncated rgb") << 50 << 50 << QByteArray("/DeviceRGB") << QByteArray(10, '\0') << QByteArray()
                                       << true;
        QTest::newRow("empty gray") << 50 << 50 << QByteArray("/DeviceGray") << QByteArray() << QByteArray() << true;
        // The filter is named by hand and the flate argument stays false, so the writer does not
        // compress the bytes and the stream claims a compression it does not have.
        QTest::newRow("corrupt flate") << 50 << 50 << QByteArray("/DeviceGray") << QByteArray("not zlib at all")
                                       << QByteArray("/Filter /FlateDecode") << true;
        // 20000 x 20000 is 400 million pixels. The image is recorded like the others, as the check
        // of the count expects, but asking for its picture gives a null image.
        QTest::newRow("over pixel budget")
            << 20000 << 20000 << QByteArray("/DeviceGray") << QByteArray(16, '\0') << QByteArray() << false;
    }
    void testMalformedStreams()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QByteArray, colorSpace);
        QFETCH(QByteArray, samples);
        QFETCH(QByteArray, extraDict);
        QFETCH(bool, decoded);
        RawPdfWriter w;
        const int obj = w.addImage(width, height, colorSpace, 8, samples, false, extraDict);
        auto l = load(imagePdf(w, obj, { "100 0 0 100 50 500" }));
        QVERIFY(l.doc);
        QCOMPARE(l.page.imageCount(), 1);
        const auto picture = l.page.image(0).image();
        QCOMPARE(!picture.isNull(), decoded);
        if (decoded) {
            QCOMPARE(picture.size(), QSize(width, height));
        }
    }

    // The raster rows name the size on the page first and the sample count second; the vector rows
    // name size and element count. The limits show in neighbouring rows: a length of 260 points
    // still allows linear codes, 280 does not.
    void testPlausibleTypes_data()
    {
        QTest::addColumn<PdfImage>("image");
        QTest::addColumn<BarcodeDecoder::BarcodeTypes>("types");
        const BarcodeDecoder::BarcodeTypes none;
        QTest::newRow("300x300 points") << rasterImage(300, 300, 300, 300) << none;
        QTest::newRow("30x30 points") << rasterImage(30, 30, 300, 300) << none;
        QTest::newRow("100x25 points") << rasterImage(100, 25, 400, 100) << Linear;
        QTest::newRow("260x40 points") << rasterImage(260, 40, 520, 80) << Linear;
        QTest::newRow("280x40 points") << rasterImage(280, 40, 560, 80) << none;
        QTest::newRow("150x150 points") << rasterImage(150, 150, 150, 150)
                                        << BarcodeDecoder::BarcodeTypes(BarcodeDecoder::Aztec | BarcodeDecoder::QRCode
                                               | BarcodeDecoder::DataMatrix);
        // The same 150 x 150 points as in the row before, but 20 x 20 samples are too few for any
        // symbol, so the size on the page alone does not decide.
        QTest::newRow("tiny samples") << rasterImage(150, 150, 20, 20) << none;
        // For vector images the element count narrows the kinds further. At 200 x 60 points, 180
        // elements leave the linear codes, 1000 leave PDF417 and 300 allow both.
        QTest::newRow("vector 180") << vectorImage(200, 60, 180) << Linear;
        QTest::newRow("vector 1000") << vectorImage(200, 60, 1000)
                                     << BarcodeDecoder::BarcodeTypes(BarcodeDecoder::PDF417);
        QTest::newRow("vector 300") << vectorImage(200, 60, 300) << (Linear | BarcodeDecoder::PDF417);
    }
    void testPlausibleTypes()
    {
        QFETCH(PdfImage, image);
        QFETCH(BarcodeDecoder::BarcodeTypes, types);
        QCOMPARE(plausibleBarcodeTypes(image, BarcodeDecoder::AnyBarcode), types);
    }

    void testRecords()
    {
        const PdfImage empty;
        QVERIFY(empty.image().isNull());
        QVERIFY(!empty.hasObjectId());
        QVERIFY(!empty.isVectorImage());
        QVERIFY(!empty.hasAspectRatioTransform());

        // The parts are object number, generation and kind. These two differ in the kind alone, as
        // an image and its mask do, and have to stay distinct both in comparison and as hash keys.
        const PdfImageRef a { 12, 0, 0 };
        const PdfImageRef b { 12, 0, 1 };
        QVERIFY(a != b);
        QVERIFY(a == (PdfImageRef { 12, 0, 0 }));
        QCOMPARE(qHash(a), qHash(PdfImageRef { 12, 0, 0 }));
        QVERIFY(qHash(a) != qHash(b));
        // Worked out, 3 << 1 is 6, 5 ^ 6 is 3 and 3 ^ 1 is 2. In the check below, -1 ^ -2 gives 1.
        QCOMPARE(qHash(PdfImageRef { 5, 3, 1 }), qHash(qint64(5 ^ (3 << 1) ^ 1)));
        // The reference of an image without an object (-1, -1): the shifted generation is negative.
        QCOMPARE(qHash(empty.objectId()), qHash(qint64(-1 ^ -2 ^ 0)));
    }
};

// A QCoreApplication is enough, as the tests work with QImage and need no window system.
QTEST_GUILESS_MAIN(PdfImageTest)
#include "pdfimagetest.moc"
