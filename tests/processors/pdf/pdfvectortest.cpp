/*
 * Checks how filled and stroked paths on a PDF page are gathered into vector images that may be
 * barcodes. The tests feed hand-written page content through a parsed document and mainly compare
 * the element counts of the resulting images, because a path that was dropped, or a group that was
 * split, shows up there. Further tests render such an image, decode a symbol from it, and hold a
 * page with very many paths against the recording budgets. A rectangle counts as 5 elements
 * throughout, the basis of the expected numbers.
 */
#include "processors/barcode/barcodedecoder.h"
#include "processors/pdf/pdfdocument.h"
#include "processors/pdf/pdfpathgroup_p.h"

#include "support/pdffixtures.h"
#include "support/rawpdfwriter.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Keeps the document alive next to the page taken from it; page is destroyed before doc.
struct Loaded
{
    std::unique_ptr<PdfDocument> doc;
    PdfPage page;
};

// Wraps @p content in a PDF with one page and opens it. If parsing fails, doc is null and page
// stays default-constructed, so callers check doc first.
Loaded load(const QByteArray &content)
{
    RawPdfWriter w;
    RawPdfWriter::Page page;
    page.content = content;
    w.addPage(page);
    Loaded l;
    l.doc.reset(PdfDocument::fromData(w.write()));
    if (l.doc) {
        l.page = l.doc->page(0);
    }
    return l;
}

// @p count black 2 x 20 rectangles in a row, without save or restore around them.
QByteArray rects(int count, double x = 50, double y = 500)
{
    QByteArray content;
    for (int i = 0; i < count; ++i) {
        // Rectangles start 4 points apart and are 2 wide, which leaves gaps of 2. Each has its own
        // f and so is a path of its own.
        content += QByteArray::number(x + i * 4) + ' ' + QByteArray::number(y) + " 2 20 re f\n";
    }
    return content;
}

// Lists the element count of each vector image in the order of the page and skips raster images.
// An empty list means that no group of paths was accepted.
QList<int> elementCounts(const PdfPage &page)
{
    QList<int> counts;
    for (int i = 0; i < page.imageCount(); ++i) {
        if (page.image(i).isVectorImage()) {
            counts.push_back(page.image(i).pathElementsCount());
        }
    }
    return counts;
}
} // namespace

class PdfVectorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // At 5 elements per rectangle the rows give 300, 100 and 6000 elements. Only the first count
    // lies within the accepted range; the other two are also put to the rule directly at the end
    // of the test.
    void testElementCountRule_data()
    {
        QTest::addColumn<int>("rectangles");
        QTest::addColumn<QList<int>>("images");
        QTest::newRow("60 rectangles") << 60 << QList<int> { 300 };
        QTest::newRow("20 rectangles") << 20 << QList<int> {};
        QTest::newRow("1200 rectangles") << 1200 << QList<int> {};
    }
    void testElementCountRule()
    {
        QFETCH(int, rectangles);
        QFETCH(QList<int>, images);
        auto l = load(rectangleRowContent(rectangles));
        QVERIFY(l.doc);
        QCOMPARE(elementCounts(l.page), images);
        if (!images.isEmpty()) {
            const auto img = l.page.image(0);
            QVERIFY(!img.hasObjectId());
            QVERIFY(!img.hasAspectRatioTransform());
            QCOMPARE(plausibleBarcodeTypesForElementCount(img.pathElementsCount(), BarcodeDecoder::AnyBarcode),
                BarcodeDecoder::BarcodeTypes(BarcodeDecoder::AnyBarcode));
        }
        QCOMPARE(plausibleBarcodeTypesForElementCount(100, BarcodeDecoder::AnyBarcode), BarcodeDecoder::BarcodeTypes());
        QCOMPARE(
            plausibleBarcodeTypesForElementCount(6000, BarcodeDecoder::AnyBarcode), BarcodeDecoder::BarcodeTypes());
    }

    // Each extra path sits in the group of 60 rectangles: it shows in the element count only when recorded.
    void testRecordedPaths_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("elements");
        // A stroke of one line adds a move and a line, 2 elements, to the 300 of the rectangles.
        // Rows that stay at 300 show paths that are ignored.
        QTest::newRow("black horizontal stroke") << QByteArray("0 0 0 RG 1 w 10 10 m 50 10 l S") << 302;
        QTest::newRow("black diagonal stroke") << QByteArray("0 0 0 RG 1 w 10 10 m 50 50 l S") << 300;
        QTest::newRow("curved stroke") << QByteArray("0 0 0 RG 1 w 10 10 m 20 30 30 30 40 10 c S") << 300;
        QTest::newRow("stroke of width 0") << QByteArray("0 0 0 RG 0 w 10 10 m 50 10 l S") << 300;
        QTest::newRow("red stroke") << QByteArray("1 0 0 RG 1 w 10 10 m 50 10 l S") << 300;
        QTest::newRow("dark grey fill") << QByteArray("0.2 g 10 10 5 5 re f 0 g") << 300;
        // One move, three elements for the curve and one line to close the shape make 5. A curve
        // is thus accepted in a fill, though not in the stroke above.
        QTest::newRow("curved black fill") << QByteArray("0 g 10 10 m 20 30 30 30 40 10 c h f") << 305;
        // The shape has no height, so there is no area to fill and nothing is recorded.
        QTest::newRow("flat fill") << QByteArray("0 g 10 10 m 50 10 l h f") << 300;
        QTest::newRow("even-odd fill") << QByteArray("0 g 10 10 5 5 re f*") << 305;
    }
    void testRecordedPaths()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, elements);
        // The extra path comes before the closing Q, in the same group as the rectangles. Exactly
        // one image is expected, so a path that opened a group of its own would fail the test too.
        auto l = load("q 0 g\n" + rects(60) + path + "\nQ\n");
        QVERIFY(l.doc);
        QCOMPARE(elementCounts(l.page), QList<int> { elements });
    }

    void testGrouping_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<int>>("images");
        QByteArray triples;
        for (int i = 0; i < 60; ++i) {
            // Each rectangle is enclosed in its own q and Q. Taken as separate groups they would
            // have 5 elements each; collapsed into one they reach 60 x 5 = 300.
            triples += "q " + rects(1, 50 + 4 * i) + "Q\n";
        }
        QTest::newRow("save, path, restore triples collapse") << triples << QList<int> { 300 };
        QTest::newRow("two groups, two transforms")
            << "q " + rects(40) + "Q q 1 0 0 1 0 -100 cm " + rects(40) + "Q" << QList<int> { 200, 200 };
        // Groups of several paths stay apart even with an equal transform: 40 x 5 = 200 elements
        // each and not 400 together.
        QTest::newRow("two groups, one transform")
            << "q " + rects(40) + "Q q " + rects(40) + "Q" << QList<int> { 200, 200 };
        // The second 40 rectangles follow a cm without a save or restore in between. One group has
        // one transform, so they are left out and the first 200 elements remain.
        QTest::newRow("transform change without marker drops paths")
            << "q " + rects(40) + "1 0 0 1 0 -100 cm " + rects(40) + "Q" << QList<int> { 200 };
        QTest::newRow("empty save and restore leave no marker")
            << "q " + rects(30) + "q Q " + rects(30) + "Q" << QList<int> { 300 };
    }
    void testGrouping()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, images);
        auto l = load(content);
        QVERIFY(l.doc);
        QCOMPARE(elementCounts(l.page), images);
    }

    void testRendering_data()
    {
        QTest::addColumn<QByteArray>("matrix");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("upright");
        QTest::newRow("unscaled") << QByteArray("1 0 0 1 0 0") << 1.0 << true;
        // The offsets keep the corner (50, 500) in place: 2 x 50 - 50 = 50 and 2 x 500 - 500 =
        // 500. The next matrix does the same with 3 x 500 - 1000.
        QTest::newRow("scale 2") << QByteArray("2 0 0 2 -50 -500") << 2.0 << true;
        // Not supported: drawn at scale 1, and the y axis is not flipped back.
        QTest::newRow("asymmetric") << QByteArray("2 0 0 3 -50 -1000") << 1.0 << false;
    }
    void testRendering()
    {
        QFETCH(QByteArray, matrix);
        QFETCH(double, scale);
        QFETCH(bool, upright);
        // A tall bar at the left end rises above the row: upright, it is at the top of the picture.
        auto l = load("q " + matrix + " cm 0 g " + rects(60) + "50 520 2 40 re f Q");
        QVERIFY(l.doc);
        if (matrix.startsWith("2 0 0 3")) {
            // The expected message has to be announced before it is emitted, and the test fails if
            // it never comes. The page content must therefore not be read before this point.
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^asymmetric scale not supported yet")));
        }
        QCOMPARE(l.page.imageCount(), 1);
        const auto img = l.page.image(0);
        // The drawing spans 238 x 60 points, grown by the default pen's width on each side.
        QCOMPARE(QSize(img.width(), img.height()), QSize(int(240 * scale), int(62 * scale)));
        // The source size is taken at 150 / 72 pixels per point and leaves the scale of the matrix
        // out: 240 gives 500 and 62 gives 129, cut from 129.17.
        QCOMPARE(QSize(img.sourceWidth(), img.sourceHeight()), QSize(int(240 * 150 / 72.0), int(62 * 150 / 72.0)));

        const auto picture = img.image();
        // Pixels per point of the drawing. The picture is rounded up, not cut: at scale 1 the
        // height is 130, and at scale 2 it is 259.
        const double s = scale * 150 / 72;
        QCOMPARE(picture.format(), QImage::Format_Grayscale8);
        QCOMPARE(picture.size(), QSize(int(std::ceil(240 * s)), int(std::ceil(62 * s))));
        // The probes are in points from the top left corner, with a margin of 1. The tall bar
        // covers x 1 to 3 over the full height, so this pixel is black either way up.
        QCOMPARE(qGray(picture.pixel(int(2 * s), int(4 * s))), 0);
        // At x = 22 lies the middle of the sixth rectangle, which is only 20 points high. Upright,
        // the row fills the lower third and y = 55 is black; upside down it fills the upper third
        // and y = 5 is.
        QCOMPARE(qGray(picture.pixel(int(22 * s), int(55 * s))), upright ? 0 : 255);
        QCOMPARE(qGray(picture.pixel(int(22 * s), int(5 * s))), upright ? 255 : 0);
        // Rendered once, then shared.
        QCOMPARE(img.image().cacheKey(), picture.cacheKey());
    }

    void testVectorBarcode()
    {
        const QByteArray payload = "ORVANE VECTOR AZTEC 0123456789";
        auto l = load(vectorBarcodeContent(payload, BarcodeSymbology::Aztec, 100, 700, 3));
        QVERIFY(l.doc);
        QCOMPARE(l.page.imageCount(), 1);
        const auto img = l.page.image(0);
        QVERIFY(img.isVectorImage());
        // The kinds found plausible are passed on to the decoder, so the symbol is read only if
        // the check lets Aztec through.
        const auto types = plausibleBarcodeTypes(img, BarcodeDecoder::AnyBarcode);
        QVERIFY(types & BarcodeDecoder::Aztec);
        BarcodeDecoder decoder;
        QCOMPARE(decoder.decodeString(img.image(), types), QString::fromLatin1(payload));
    }

    // A form of 40 rectangles drawn 1000 times is 5 kB of PDF but 40,000 recorded paths per page, which grew
    // without bound before. Each page records up to its budget, the document up to its own.
    void testPathBudget()
    {
        RawPdfWriter w;
        const int form
            = w.addStream("/Type /XObject /Subtype /Form /BBox [0 0 595 842]", "q 0 g\n" + rects(40) + "Q\n");
        RawPdfWriter::Page page;
        for (int i = 0; i < 1000; ++i) {
            page.content += "/Fm1 Do\n";
        }
        page.resources = "/XObject << /Fm1 " + QByteArray::number(form) + " 0 R >>";
        constexpr int pages = 12;
        for (int i = 0; i < pages; ++i) {
            w.addPage(page);
        }
        const auto pdf = w.write();
        std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(pdf));
        QVERIFY(doc);
        QCOMPARE(doc->pageCount(), pages);

        const QRegularExpression warning(QStringLiteral("^PDF page draws more vector paths than the budget"));
        // Each drawing records 44 elements: its 40 paths and the markers of two saves and two restores (the
        // form's own and poppler's around it).
        const int groupsPerPage = 20000 / 44;
        // A page budget of 20000 elements holds 454 whole drawings, 454 x 44 = 19976, and a
        // cut-off one must not appear. The document budget of 200000 is used up after 10 pages, so
        // the last two of the 12 have no images.
        const int fullPages = 200000 / 20000;
        for (int i = 0; i < pages; ++i) {
            // Expected for each page, also for the last two, which record nothing but still have
            // to warn.
            QTest::ignoreMessage(QtWarningMsg, warning);
            const auto counts = elementCounts(doc->page(i));
            QCOMPARE(counts.size(), i < fullPages ? groupsPerPage : 0);
            // 40 rectangles of 5 elements: the groups that are kept must be complete.
            QVERIFY(std::all_of(counts.begin(), counts.end(), [](int c) { return c == 200; }));
        }
    }

    void testTransformScale()
    {
        bool flipped = false;
        // The mirrored y axis is reported through the flag, while the scale itself stays positive.
        QCOMPARE(transformScale(QTransform(2, 0, 0, -2, 10, 10), &flipped), 2.0);
        QVERIFY(flipped);
        flipped = false;
        // A quarter turn has zeros on the diagonal; the scale then comes from the other two
        // entries.
        QCOMPARE(transformScale(QTransform(0, 3, -3, 0, 0, 0), &flipped), 3.0);
        QTest::ignoreMessage(QtDebugMsg, "non-90° rotation, likely not a barcode");
        QTransform rotated;
        rotated.rotate(30);
        // At 30 degrees there is no usable scale, so the result falls back to 1. The flag pointer
        // is optional and left out here.
        QCOMPARE(transformScale(rotated), 1.0);
    }
};

QTEST_GUILESS_MAIN(PdfVectorTest)
#include "pdfvectortest.moc"
