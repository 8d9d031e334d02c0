/*
 * Runs PdfDocument and its page, link and image types against PDFs built in memory, either drawn
 * through QPainter or written object by object with RawPdfWriter when a test needs exact control
 * of page entries. Each test hands the bytes to PdfDocument::fromData, which returns an owned
 * document or null, and reads the results back through page(). Slots ending in _data feed rows to
 * the slot of the same name. The process-wide poppler globalParams is the state shared between
 * tests, so those that install their own reset it before they finish. The remaining tests cover
 * pages kept after their document is gone, the Qt properties, and parsing from several threads.
 */
#include "processors/pdf/pdfdocument.h"
#include "processors/pdf/popplerutils_p.h"

#include "support/pdffixtures.h"
#include "support/rawpdfwriter.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <GlobalParams.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Builds a one-page PDF with a single line of text. The baseline starts at (50, 700) in PDF space,
// where y grows upward, so on an unrotated page 842 high it lies 142 below the top edge. rotate
// goes into the page as degrees and leaves the content stream unchanged.
QByteArray textPdf(const QByteArray &text, int rotate = 0)
{
    RawPdfWriter w;
    RawPdfWriter::Page page;
    page.content = "BT /F1 12 Tf 50 700 Td " + RawPdfWriter::literal(text) + " Tj ET";
    page.rotate = rotate;
    w.addPage(page);
    return w.write();
}

// Encodes text as UTF-16 with a leading byte order mark, which is what tells a reader the order of
// the bytes that follow.
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray out = bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
    for (const QChar c : text) {
        const char hi = char(c.unicode() >> 8);
        const char lo = char(c.unicode() & 0xff);
        // The { 1, hi } form makes a one-byte array, so the + appends the second byte instead of
        // adding two chars as integers. It also keeps zero bytes: U+00FC becomes 00 fc in big
        // endian and fc 00 in little endian.
        out += bigEndian ? QByteArray { 1, hi } + lo : QByteArray { 1, lo } + hi;
    }
    return out;
}

// Builds a PDF with one blank page and a single info entry. The value must already be in PDF
// syntax, such as a parenthesised or hex string, as the callers pass it.
QByteArray infoPdf(const QByteArray &key, const QByteArray &value)
{
    RawPdfWriter w;
    w.addPage({});
    w.setInfo(key, value);
    return w.write();
}
} // namespace

class PdfDocumentTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testQtPdf()
    {
        // The first two strings share the baseline at y 100 to test column handling, while the
        // third sits far below them so that a query of the upper half can be told apart from the
        // whole page.
        const auto data = writeQtPdf(2, [](QPainter &p, int page) {
            p.setFont(QFont(QStringLiteral("Sans"), 10));
            if (page == 0) {
                p.drawText(50, 100, QStringLiteral("Name"));
                p.drawText(120, 100, QStringLiteral("MUELLER HANS"));
                p.drawText(50, 700, QStringLiteral("Bottom line"));
            } else {
                p.drawText(50, 100, QStringLiteral("Second page"));
            }
        });
        std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(data));
        QVERIFY(doc);
        QCOMPARE(doc->pageCount(), 2);
        QCOMPARE(doc->fileSize(), data.size());
        QCOMPARE(doc->pagesVariant().size(), 2);

        const auto p0 = doc->page(0);
        const auto p1 = doc->page(1);
        // Columns on one baseline stay one line, the gap a run of blanks.
        QVERIFY(p0.text().contains(QRegularExpression(QStringLiteral("^Name {4,}MUELLER HANS\n"))));
        QVERIFY(p0.text().contains(QLatin1String("Bottom line")));
        QVERIFY(p1.text().contains(QLatin1String("Second page")));
        // The document text is the plain concatenation of the page texts; a separator added
        // between pages would break this.
        QCOMPARE(doc->text(), p0.text() + p1.text());

        // The upper half of the first page holds the names but not the bottom line.
        const auto top = p0.textInRect(0, 0, 1, 0.5);
        QVERIFY(top.contains(QLatin1String("MUELLER HANS")));
        QVERIFY(!top.contains(QLatin1String("Bottom")));
        // The strings start at x 50 and 120 and are short enough to end before the middle of the
        // page, so the right half yields nothing but blanks.
        QVERIFY(p0.textInRect(0.5, 0, 1, 1).trimmed().isEmpty());

        QCOMPARE(p0.width(), 209);
        QCOMPARE(p0.height(), 297);
        QCOMPARE(p0.imageCount(), 0);
        QCOMPARE(p0.linkCount(), 0);

        // Out of range: empty values, nothing reaches poppler.
        QCOMPARE(doc->page(2).text(), QString());
        QCOMPARE(doc->page(-1).width(), 0);
        QCOMPARE(p0.image(0).image(), QImage());
        QCOMPARE(p0.link(3).url(), QString());
    }

    void testMaybePdf_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("result");
        QTest::newRow("1.7 header") << QByteArray("%PDF-1.7\n") << true;
        // The signature has to start at the very first byte; a single blank before it is enough
        // for rejection.
        QTest::newRow("leading space") << QByteArray(" %PDF-1.7\n") << false;
        QTest::newRow("short") << QByteArray("%PD") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void testMaybePdf()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, result);
        QCOMPARE(PdfDocument::maybePdf(data), result);
    }

    void testDates_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QDateTime>("expected");
        // Expected offset from UTC in seconds: +02'00' is 2 * 3600 = 7200, and -05'30' is -(5 *
        // 3600 + 30 * 60) = -19800. Rows with an invalid date carry 0 as a filler, since
        // testDates() skips the offset for them.
        QTest::addColumn<int>("offset");
        const QDate date(2023, 4, 12);
        const QTime time(10, 30);
        QTest::newRow("offset") << QByteArray("(D:20230412103000+02'00')")
                                << QDateTime(date, time, Qt::OffsetFromUTC, 7200) << 7200;
        QTest::newRow("negative offset") << QByteArray("(D:20230412103000-05'30')")
                                         << QDateTime(date, time, Qt::OffsetFromUTC, -19800) << -19800;
        QTest::newRow("Z") << QByteArray("(D:20230412103000Z)") << QDateTime(date, time, Qt::UTC) << 0;
        // A date without a zone is read as UTC, not as local time, so the result does not depend
        // on the machine running the test.
        QTest::newRow("no zone") << QByteArray("(D:20230412103000)") << QDateTime(date, time, Qt::UTC) << 0;
        // Out-of-range fields must make the whole date invalid; they may not roll over into the
        // next year or day.
        QTest::newRow("month 13") << QByteArray("(D:20231312103000Z)") << QDateTime() << 0;
        QTest::newRow("hour 25") << QByteArray("(D:20230412253000Z)") << QDateTime() << 0;
        QTest::newRow("garbage") << QByteArray("(yesterday)") << QDateTime() << 0;
    }
    void testDates()
    {
        QFETCH(QByteArray, value);
        QFETCH(QDateTime, expected);
        QFETCH(int, offset);
        std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(infoPdf("CreationDate", value)));
        QVERIFY(doc);
        QCOMPARE(doc->creationTime(), expected);
        if (expected.isValid()) {
            // QDateTime equality compares instants, so 10:30 at +02:00 equals 08:30 UTC. The
            // offset needs its own check to prove that the zone written in the file was kept.
            QCOMPARE(doc->creationTime().offsetFromUtc(), offset);
        }
        // infoPdf() wrote only CreationDate, so the modification time must stay invalid and not
        // fall back to the creation time.
        QVERIFY(!doc->modificationTime().isValid());
    }

    // The same title in three encodings. Without a byte order mark the bytes are read as
    // PDFDocEncoding, where fc is ü and a9 is ©; with one, the mark selects big or little endian
    // UTF-16.
    void testInfoStrings_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("PDFDocEncoding") << RawPdfWriter::literal("Z\xfcrich \xa9");
        QTest::newRow("UTF-16BE") << RawPdfWriter::hex(utf16(QStringLiteral("Zürich ©"), true));
        QTest::newRow("UTF-16LE") << RawPdfWriter::hex(utf16(QStringLiteral("Zürich ©"), false));
    }
    void testInfoStrings()
    {
        QFETCH(QByteArray, value);
        std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(infoPdf("Title", value)));
        QVERIFY(doc);
        QCOMPARE(doc->title(), QStringLiteral("Zürich ©"));
        // Entries absent from the info dictionary must come back as null strings, which is
        // stricter than merely empty.
        QVERIFY(doc->producer().isNull());
        QVERIFY(doc->author().isNull());
        QVERIFY(doc->creator().isNull());
    }

    void testRotation_data()
    {
        QTest::addColumn<int>("rotate");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("textInRect");
        // Sizes are whole millimetres, rounded down: 595 points * 25.4 / 72 is 209.9 and gives
        // 209, and 842 points give 297. Quarter turns swap the two. The last column says whether
        // textInRect() supports the rotation; text() has to work for all four.
        QTest::newRow("0") << 0 << 209 << 297 << true;
        QTest::newRow("90") << 90 << 297 << 209 << true;
        QTest::newRow("180") << 180 << 209 << 297 << false;
        QTest::newRow("270") << 270 << 297 << 209 << false;
    }
    void testRotation()
    {
        QFETCH(int, rotate);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, textInRect);
        std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(textPdf("Rotated text", rotate)));
        QVERIFY(doc);
        const auto page = doc->page(0);
        QCOMPARE(page.width(), width);
        QCOMPARE(page.height(), height);
        QVERIFY(page.text().contains(QLatin1String("Rotated text")));
        if (textInRect) {
            QVERIFY(page.textInRect(0, 0, 1, 1).contains(QLatin1String("Rotated text")));
        } else {
            // Must be registered before the call that warns. QTest also fails the test if the
            // message never arrives, so this checks that the refusal is reported as well as the
            // null result.
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Unsupported page rotation! %1").arg(rotate)));
            QVERIFY(page.textInRect(0, 0, 1, 1).isNull());
        }
    }

    void testLinks()
    {
        RawPdfWriter w;
        // Areas 0.1 x 0.05 of an A4 page at the given (left, top) fractions; PDF space has y upward.
        const auto annot = [&w](double left, double top, const QByteArray &uri) {
            // The rectangle starts at its lower edge, hence the extra 0.05. For top 0.2 it spans y
            // from 842 * 0.75 = 631.5 to 842 * 0.8 = 673.6, which puts its upper edge 0.2 of the
            // page height below the top.
            const QRectF r(left * 595, 842 * (1 - top - 0.05), 59.5, 842 * 0.05);
            return w.addObject(RawPdfWriter::uriLinkAnnotation(r, uri));
        };
        const int a = annot(0.5, 0.2, "https://a.example/");
        const int b = annot(0.1, 0.2, "https://b.example/");
        const int c = annot(0.0, 0.1, "https://c.example/");
        // A link to a place inside the document has no URI. It is listed in /Annots with the
        // others but must not be counted, which is why linkCount() is 3 for four annotations.
        const int goTo = w.addObject("<< /Type /Annot /Subtype /Link /Rect [10 10 50 50] /Dest [0 /Fit] >>");
        RawPdfWriter::Page page;
        page.extra = "/Annots [" + QByteArray::number(a) + " 0 R " + QByteArray::number(b) + " 0 R "
            + QByteArray::number(c) + " 0 R " + QByteArray::number(goTo) + " 0 R]";
        w.addPage(page);
        std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(w.write()));
        QVERIFY(doc);
        const auto p = doc->page(0);
        QCOMPARE(p.linkCount(), 3);
        // link(n) follows the order of /Annots, whereas linksInRect() below sorts by position.
        QCOMPARE(p.link(0).url(), QStringLiteral("https://a.example/"));
        QCOMPARE(p.link(0).area().left(), 0.5);
        QVERIFY(qAbs(p.link(0).area().top() - 0.2) < 1e-6);
        QVERIFY(qAbs(p.link(0).area().width() - 0.1) < 1e-6);
        QVERIFY(qAbs(p.link(0).area().height() - 0.05) < 1e-6);

        // Sorted from top to bottom, then left to right: c comes first at top 0.1, then b and a,
        // which share top 0.2 and are ordered by their left edges 0.1 and 0.5.
        const auto sorted = p.linksInRect(0, 0, 1, 1);
        QCOMPARE(sorted.size(), 3);
        QCOMPARE(sorted.at(0).value<PdfLink>().url(), QStringLiteral("https://c.example/"));
        QCOMPARE(sorted.at(1).value<PdfLink>().url(), QStringLiteral("https://b.example/"));
        QCOMPARE(sorted.at(2).value<PdfLink>().url(), QStringLiteral("https://a.example/"));

        // The first link only touches the right edge of the left half.
        const auto left = p.linksInRect(0, 0, 0.5, 1);
        QCOMPARE(left.size(), 2);
        QCOMPARE(left.at(1).value<PdfLink>().url(), QStringLiteral("https://b.example/"));
    }

    void testRotatedLinks_data()
    {
        QTest::addColumn<int>("rotate");
        QTest::addColumn<QRectF>("area");
        // A link over "Rotated text" at (50, 700) of an A4 page, [45 695 130 715] in user space: on the drawn
        // page a quarter turn exchanges the axes, so its fractions are of 842 across and 595 down.
        QTest::newRow("0") << 0 << QRectF(QPointF(45 / 595., 127 / 842.), QPointF(130 / 595., 147 / 842.));
        // After a clockwise quarter turn the user space origin lies at the top left, so y runs to
        // the right and x runs down, and neither needs to be subtracted from the page size.
        QTest::newRow("90") << 90 << QRectF(QPointF(695 / 842., 45 / 595.), QPointF(715 / 842., 130 / 595.));
        // After a half turn x is mirrored, so the left edge is 595 - 130 = 465, while y already
        // counts from the top of the drawn page.
        QTest::newRow("180") << 180 << QRectF(QPointF(465 / 595., 695 / 842.), QPointF(550 / 595., 715 / 842.));
    }
    void testRotatedLinks()
    {
        QFETCH(int, rotate);
        QFETCH(QRectF, area);
        RawPdfWriter w;
        // QRectF takes width and height, so this is the area from (45, 695) to (130, 715),
        // enclosing the text drawn at (50, 700).
        const int annot = w.addObject(RawPdfWriter::uriLinkAnnotation(QRectF(45, 695, 85, 20), "https://a.example/"));
        RawPdfWriter::Page page;
        page.content = "BT /F1 12 Tf 50 700 Td (Rotated text) Tj ET";
        page.rotate = rotate;
        page.extra = "/Annots [" + QByteArray::number(annot) + " 0 R]";
        w.addPage(page);
        std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(w.write()));
        QVERIFY(doc);
        const auto p = doc->page(0);
        QCOMPARE(p.linkCount(), 1);
        const auto a = p.link(0).area();
        QVERIFY2(qAbs(a.left() - area.left()) < 1e-6 && qAbs(a.top() - area.top()) < 1e-6
                && qAbs(a.right() - area.right()) < 1e-6 && qAbs(a.bottom() - area.bottom()) < 1e-6,
            qPrintable(QStringLiteral("%1 %2 %3 %4").arg(a.left()).arg(a.top()).arg(a.right()).arg(a.bottom())));
        // A link's area uses the same page fractions that the rectangle queries expect, so passing
        // it straight back must find that link, and the text beneath it too.
        QCOMPARE(p.linksInRect(a.left(), a.top(), a.right(), a.bottom()).size(), 1);
        // textInRect() refuses a half turn with a warning and a null string, as testRotation()
        // shows, so the text is checked only for the supported rotations.
        if (rotate == 0 || rotate == 90) {
            QVERIFY(p.textInRect(a.left(), a.top(), a.right(), a.bottom()).contains(QLatin1String("Rotated")));
        }
    }

    void testInvalidPdf_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("header only") << QByteArray("%PDF-1.7\n%%EOF\n");
        QTest::newRow("garbage") << QByteArray("%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 9 0 R >>\nxref\n0 1\n");
        QTest::newRow("empty") << QByteArray();
    }
    void testInvalidPdf()
    {
        QFETCH(QByteArray, data);
        // Stands in for an application that uses poppler itself. Ownership moves into the global,
        // so the raw pointer is kept to check that a failed load leaves the very same object
        // installed.
        auto before = std::make_unique<GlobalParams>();
        GlobalParams *beforePtr = before.get();
        globalParams = std::move(before);
        // The number is an error code that differs between inputs, so the pattern accepts any
        // digits.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Got invalid PDF document! \\d+$")));
        QVERIFY(!PdfDocument::fromData(data));
        QCOMPARE(globalParams.get(), beforePtr);
        // Leaves the global empty, so the next row or test does not start with this object.
        globalParams.reset();
    }

    // PopplerParamsScope swaps in its own globalParams and puts the previous one back when
    // destroyed. The nested blocks force destruction in reverse order, which is what lets each
    // level restore the one outside it.
    void testParamsScope()
    {
        auto app = std::make_unique<GlobalParams>();
        GlobalParams *appParams = app.get();
        globalParams = std::move(app);
        {
            PopplerParamsScope outer;
            GlobalParams *own = globalParams.get();
            QVERIFY(own && own != appParams);
            {
                PopplerParamsScope inner;
                // The outer objects are still alive at this point, so a different address proves
                // that the inner scope has an instance of its own.
                QVERIFY(globalParams && globalParams.get() != own && globalParams.get() != appParams);
            }
            QCOMPARE(globalParams.get(), own);
        }
        QCOMPARE(globalParams.get(), appParams);
        globalParams.reset();
    }

    void testTruncatedPdf_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("repaired");
        const auto data = textPdf("Some text in a file cut short");
        QTest::newRow("half") << data.left(data.size() / 2) << false;
        QTest::newRow("trailer dictionary") << data.chopped(40) << false;
        // poppler rebuilds the cross-reference table when only its offset and the end marker are missing
        QTest::newRow("startxref offset and end marker") << data.chopped(10) << true;
    }
    void testTruncatedPdf()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, repaired);
        // The warning is expected only for rows that fail to load; registering it for the repaired
        // row would fail the test, because no such message is printed there.
        if (!repaired) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Got invalid PDF document! \\d+$")));
        }
        std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(data));
        QCOMPARE(bool(doc), repaired);
        if (doc) {
            QCOMPARE(doc->pageCount(), 1);
            // A repaired file must still deliver its content, not just a non-null document.
            QCOMPARE(doc->page(0).text().trimmed(), QStringLiteral("Some text in a file cut short"));
            QCOMPARE(doc->page(0).imageCount(), 0);
        }
    }

    void testPagesOutliveDocument()
    {
        RawPdfWriter w;
        // Four samples, one byte per pixel of a 2 x 2 grey image. The explicit length is needed
        // because the data begins with a zero byte, which would otherwise end the string at once.
        const int img = w.addImage(2, 2, "/DeviceGray", 8, QByteArray("\x00\xff\xff\x00", 4));
        RawPdfWriter::Page page;
        // The cm matrix scales the image to 100 x 100 units on the page, independent of its 2 x 2
        // pixels.
        page.content = "BT /F1 12 Tf 50 700 Td (Kept text) Tj ET q 100 0 0 100 50 400 cm /Im1 Do Q";
        page.resources = "/XObject << /Im1 " + QByteArray::number(img) + " 0 R >>";
        w.addPage(page);

        auto doc = std::unique_ptr<PdfDocument>(PdfDocument::fromData(w.write()));
        QVERIFY(doc);
        const auto loaded = doc->page(0);
        // Text and image are fetched while the document exists; the checks after the reset show
        // what remains of them.
        QVERIFY(loaded.text().contains(QLatin1String("Kept text")));
        const auto image = loaded.image(0);
        doc.reset();

        QVERIFY(loaded.text().contains(QLatin1String("Kept text")));
        QCOMPARE(loaded.imageCount(), 1);
        // What still has to be asked of the document, such as the size, rectangle queries and
        // pixel data, falls back to empty values once it is gone, and must not touch freed memory.
        QCOMPARE(loaded.width(), 0);
        QVERIFY(loaded.textInRect(0, 0, 1, 1).isNull());
        QVERIFY(loaded.imagesInRect(0, 0, 1, 1).isEmpty());
        QVERIFY(image.image().isNull());
        // The image keeps its placed size of 100 from the page matrix even though its pixels can
        // no longer be loaded.
        QCOMPARE(image.width(), 100);
    }

    // Property names, types and method signatures are looked up by string at run time, so renaming
    // one would still compile; this table is what catches it.
    void testMetaObject()
    {
        struct Prop
        {
            const QMetaObject *mo;
            const char *name;
            int type;
        };
        const Prop props[] = {
            { &PdfDocument::staticMetaObject, "text", QMetaType::QString },
            { &PdfDocument::staticMetaObject, "pageCount", QMetaType::Int },
            { &PdfDocument::staticMetaObject, "pages", QMetaType::QVariantList },
            { &PdfDocument::staticMetaObject, "creationTime", QMetaType::QDateTime },
            { &PdfDocument::staticMetaObject, "modificationTime", QMetaType::QDateTime },
            { &PdfDocument::staticMetaObject, "title", QMetaType::QString },
            { &PdfDocument::staticMetaObject, "producer", QMetaType::QString },
            { &PdfDocument::staticMetaObject, "creator", QMetaType::QString },
            { &PdfDocument::staticMetaObject, "author", QMetaType::QString },
            { &PdfPage::staticMetaObject, "text", QMetaType::QString },
            { &PdfPage::staticMetaObject, "images", QMetaType::QVariantList },
            { &PdfPage::staticMetaObject, "links", QMetaType::QVariantList },
            { &PdfPage::staticMetaObject, "width", QMetaType::Int },
            { &PdfPage::staticMetaObject, "height", QMetaType::Int },
            { &PdfLink::staticMetaObject, "url", QMetaType::QString },
            { &PdfLink::staticMetaObject, "area", QMetaType::QRectF },
            { &PdfImage::staticMetaObject, "width", QMetaType::Int },
            { &PdfImage::staticMetaObject, "height", QMetaType::Int },
        };
        for (const auto &p : props) {
            const int idx = p.mo->indexOfProperty(p.name);
            QVERIFY2(idx >= 0, p.name);
            const auto prop = p.mo->property(idx);
            QCOMPARE(prop.userType(), p.type);
            QVERIFY(prop.isReadable());
            QVERIFY(!prop.isWritable());
            // Only the document's properties must be marked constant; those of pages, links and
            // images are checked just for being readable and read-only.
            if (p.mo == &PdfDocument::staticMetaObject) {
                QVERIFY(prop.isConstant());
            }
        }
        // indexOfMethod() needs the normalized signature, without spaces or parameter names, and
        // returns -1 for anything else. The type Method distinguishes invokable functions from
        // slots and signals.
        for (const char *sig : { "textInRect(double,double,double,double)", "imagesInRect(double,double,double,double)",
                 "linksInRect(double,double,double,double)" }) {
            const int idx = PdfPage::staticMetaObject.indexOfMethod(sig);
            QVERIFY2(idx >= 0, sig);
            QCOMPARE(PdfPage::staticMetaObject.method(idx).methodType(), QMetaMethod::Method);
        }
        QCOMPARE(PdfPage::staticMetaObject
                     .method(PdfPage::staticMetaObject.indexOfMethod("textInRect(double,double,double,double)"))
                     .returnType(),
            int(QMetaType::QString));

        // Scripts read pages through the document's properties.
        std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(textPdf("Meta")));
        // Goes through the generic property interface on purpose: the list holds PdfPage values
        // wrapped in QVariant, which have to convert back to a usable page.
        const auto pages = doc->property("pages").toList();
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.at(0).value<PdfPage>().text().contains(QLatin1String("Meta")));
        QCOMPARE(doc->property("pageCount").toInt(), 1);
    }

    void testThreads()
    {
        const auto data = writeQtPdf(2, [](QPainter &p, int page) {
            p.drawText(50, 100, QStringLiteral("Thread page %1").arg(page));
            QImage img(60, 60, QImage::Format_RGB32);
            img.fill(Qt::black);
            p.drawImage(QRectF(50, 200, 120, 120), img);
        });
        // Counts the threads that finish all their rounds. The workers report through this counter
        // because the QTest macros return from the enclosing function and are meant for the test's
        // own thread.
        std::atomic<int> good { 0 };
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            // Capturing by reference is sound because the threads are joined before data and good
            // go out of scope. Each round parses a document of its own, so only the input bytes
            // and poppler's global state are shared.
            threads.emplace_back([&data, &good]() {
                for (int round = 0; round < 3; ++round) {
                    std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(data));
                    if (!doc || doc->pageCount() != 2) {
                        return;
                    }
                    const auto text = doc->text();
                    const auto image = doc->page(1).image(0).image();
                    // The image is drawn at 120 x 120 but must come back with its stored 60 x 60
                    // pixels.
                    if (!text.contains(QLatin1String("Thread page 1")) || image.size() != QSize(60, 60)) {
                        return;
                    }
                }
                ++good;
            });
        }
        for (auto &t : threads) {
            t.join();
        }
        // A worker that hits a wrong result returns before the increment, so one failure in any of
        // its three rounds brings the total below 8.
        QCOMPARE(good.load(), 8);
    }
};

// Painting text with QFont needs the application object this macro creates. The moc output is
// included below because the Q_OBJECT class is defined in a source file instead of a header.
QTEST_MAIN(PdfDocumentTest)
#include "pdfdocumenttest.moc"
