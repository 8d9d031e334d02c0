/*
 * Reads a PDF from memory through poppler and answers queries about its pages and metadata.
 * Opening a document keeps the bytes, parses them and makes an undrawn record per page; the first
 * content query on a page draws it and stores its text, images and links in that record. Page
 * handles share the records by reference count and may outlive the document, whose destructor cuts
 * their link back to it. Work with poppler runs inside a PopplerParamsScope, so one has to be open
 * before the first call.
 */
#include "pdfdocument.h"
#include "pdfdocument_p.h"
#include "pdfextractoroutputdevice_p.h"
#include "popplerutils_p.h"

#include "datamodel/logging.h"

#include <QTimeZone>

#include <DateInfo.h>
#include <PDFDoc.h>
#include <PDFDocEncoding.h>
#include <Page.h>
#include <Stream.h>
#include <TextOutputDev.h>

#include <algorithm>
#include <optional>

using namespace Orvane;

namespace {
// Same drawing for the page analysis and for text in a rectangle: 72 dpi, crop box, y downward.
void displayPage(PDFDoc *doc, int pageIndex, OutputDev *device)
{
    // Poppler counts pages from 1, pageIndex from 0. At 72 dpi one device unit is one PDF point,
    // so crop box sizes serve as text coordinates unscaled.
    doc->displayPageSlice(device, pageIndex + 1, 72, 72, 0, false, true, false, -1, -1, -1, -1);
}

// Takes ownership of s and deletes it; null gives an empty result.
QString textFromGoo(GooString *s)
{
    if (!s) {
        return {};
    }
    const QString text = QString::fromUtf8(s->c_str(), s->getLength());
    delete s;
    return text;
}

QDateTime parsePdfDate(const GooString *entry)
{
    if (!entry) {
        return {};
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, tzHours = 0, tzMinutes = 0;
    char tz = 0;
    if (!parseDateString(entry, &year, &month, &day, &hour, &minute, &second, &tz, &tzHours, &tzMinutes)) {
        return {};
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, 0);
    if (!date.isValid() || !time.isValid()) {
        return {};
    }
    // "+02:30" gives 2 * 3600 + 30 * 60 = 9000 seconds, "-02:30" gives -9000. Without a sign, as
    // with "Z" or no zone at all, the time is taken as UTC.
    if (tz == '+' || tz == '-') {
        const int offset = (tzHours * 3600 + tzMinutes * 60) * (tz == '-' ? -1 : 1);
        return QDateTime(date, time, Qt::OffsetFromUTC, offset);
    }
    return QDateTime(date, time, Qt::UTC);
}

// Metadata strings are either UTF-16 behind a byte-order mark or in PDFDocEncoding; the first two
// bytes decide which.
QString pdfInfoString(const GooString *entry)
{
    if (!entry) {
        return {};
    }
    const std::string &s = entry->toStr();
    if (s.size() >= 2) {
        const auto b0 = static_cast<uchar>(s[0]);
        const auto b1 = static_cast<uchar>(s[1]);
        const bool be = b0 == 0xfe && b1 == 0xff;
        const bool le = b0 == 0xff && b1 == 0xfe;
        if (be || le) {
            // An odd last byte is dropped: 7 bytes give (7 - 2) / 2 = 2 code units.
            const int n = static_cast<int>((s.size() - 2) / 2);
            QString result(n, Qt::Uninitialized);
            for (int i = 0; i < n; ++i) {
                // For the bytes FE FF 00 41, hi is s[2] = 0 and lo is s[3] = 0x41, giving "A";
                // after FF FE the two offsets swap. Surrogate pairs pass through unchanged, since
                // QString holds UTF-16 units too.
                const auto hi = static_cast<uchar>(s[2 + 2 * i + (be ? 0 : 1)]);
                const auto lo = static_cast<uchar>(s[2 + 2 * i + (be ? 1 : 0)]);
                result[i] = QChar(static_cast<ushort>((hi << 8) | lo));
            }
            return result;
        }
    }
    int length = 0;
    char *utf16 = pdfDocEncodingToUTF16(s, &length);
    if (!utf16) {
        return QString::fromLatin1("");
    }
    // The conversion yields big-endian UTF-16 behind a byte-order mark.
    QString result;
    for (int i = 2; i + 1 < length; i += 2) {
        result.append(
            QChar(static_cast<ushort>((static_cast<uchar>(utf16[i]) << 8) | static_cast<uchar>(utf16[i + 1]))));
    }
    delete[] utf16;
    if (result.isNull()) {
        result = QString::fromLatin1("");
    }
    return result;
}
} // namespace

// Image handles can outlive their page; clearing the back pointer keeps them from reaching a freed
// record.
PdfPageData::~PdfPageData()
{
    for (const auto &img : images) {
        PdfImagePrivate::get(img)->page = nullptr;
    }
}

// Draws the page once and caches what was found. With the document gone it returns without setting
// loaded, so a page not drawn before stays empty, while a drawn one keeps its data.
void PdfPageData::load()
{
    if (loaded || !document || !document->popplerDoc) {
        return;
    }
    PopplerParamsScope scope;
    PDFDoc *doc = document->popplerDoc.get();
    Page *page = doc->getPage(pageIndex + 1);
    // Marked as loaded too, so that later queries do not ask for the missing page again.
    if (!page) {
        loaded = true;
        return;
    }
    PdfExtractorOutputDevice device;
    // The page gets the smaller of its own budget and what the document has left: after earlier
    // pages have recorded 150000 of 200000 paths, at most 50000 remain.
    device.pathBudget = std::min(device.pathBudget, document->pathBudget);
    displayPage(doc, pageIndex, &device);
    doc->processLinks(&device, pageIndex + 1);
    document->pathBudget -= device.recordedPathCount();
    device.groupVectorPaths();

    const PDFRectangle *box = page->getCropBox();
    // A page turned by a quarter is drawn with its crop box's sides exchanged; the unturned box would cut
    // off the text beyond its shorter side.
    const bool turned = page->getRotate() == 90 || page->getRotate() == 270;
    // A 595 x 842 crop box turned by 90 degrees gives a text area of 842 x 595.
    const double textWidth = turned ? box->y2 - box->y1 : box->x2 - box->x1;
    const double textHeight = turned ? box->x2 - box->x1 : box->y2 - box->y1;
    text = textFromGoo(device.getText(box->x1, box->y1, box->x1 + textWidth, box->y1 + textHeight));

    images = std::move(device.images);
    for (const auto &img : images) {
        PdfImagePrivate::get(img)->page = this;
    }
    links = std::move(device.links);
    // Link areas lie on the drawn page as the text does: from its top-left corner, the sides exchanged by a
    // quarter turn.
    const PDFRectangle drawn(0, 0, textWidth, textHeight);
    for (const auto &link : links) {
        link.convertToPageRect(&drawn);
    }
    loaded = true;
}

// A default page has index -1 and no document, so load() does nothing and queries give empty
// values or 0.
PdfPage::PdfPage()
    : d(new PdfPageData)
{ }

PdfPage::PdfPage(PdfPageData *dd)
    : d(dd)
{ }

PdfPage::PdfPage(const PdfPage &) = default;
PdfPage &PdfPage::operator=(const PdfPage &) = default;
PdfPage::~PdfPage() = default;

QString PdfPage::text() const
{
    d->load();
    return d->text;
}

static Page *popplerPage(const PdfPageData *d)
{
    if (!d->document || !d->document->popplerDoc || d->pageIndex < 0) {
        return nullptr;
    }
    return d->document->popplerDoc->getPage(d->pageIndex + 1);
}

// Draws the page anew on each call, into a text device of its own, and leaves the cached text
// alone. Unlike text() on a loaded page, it therefore needs the document to be alive.
QString PdfPage::textInRect(double left, double top, double right, double bottom) const
{
    PopplerParamsScope scope;
    Page *page = popplerPage(d.data());
    if (!page) {
        return {};
    }
    const PDFRectangle *box = page->getCropBox();
    const double w = box->x2 - box->x1;
    const double h = box->y2 - box->y1;
    double x1, y1, x2, y2;
    switch (page->getRotate()) {
    case 0:
        x1 = box->x1 + w * left;
        y1 = box->y1 + h * top;
        x2 = box->x1 + w * right;
        y2 = box->y1 + h * bottom;
        break;
    case 90:
        // On a page turned by 90 degrees the shown width is the box height. With a 600 x 800 box
        // at the origin, left 0.5 becomes x = 400 and top 0.5 becomes y = 300.
        x1 = box->y1 + h * left;
        y1 = box->x1 + w * top;
        x2 = box->y1 + h * right;
        y2 = box->x1 + w * bottom;
        break;
    default:
        qCWarning(Orvane::logCategory) << "Unsupported page rotation!" << page->getRotate();
        return {};
    }
    TextOutputDev device(nullptr, false, 0, false, false);
    displayPage(d->document->popplerDoc.get(), d->pageIndex, &device);
    return textFromGoo(device.getText(x1, y1, x2, y2));
}

int PdfPage::imageCount() const
{
    d->load();
    return static_cast<int>(d->images.size());
}

PdfImage PdfPage::image(int index) const
{
    d->load();
    if (index < 0 || index >= static_cast<int>(d->images.size())) {
        return {};
    }
    return d->images[index];
}

QVariantList PdfPage::imagesVariant() const
{
    d->load();
    QVariantList l;
    l.reserve(static_cast<int>(d->images.size()));
    for (const auto &img : d->images) {
        l.push_back(QVariant::fromValue(img));
    }
    return l;
}

// Tests just the image origin, the translation of its transform, edges included: an image that
// begins outside and reaches in is not found. The crop box comes from poppler, so the list is
// empty once the document is gone, even for loaded images.
QVariantList PdfPage::imagesInRect(double left, double top, double right, double bottom) const
{
    d->load();
    PopplerParamsScope scope;
    const Page *page = popplerPage(d.data());
    if (!page) {
        return {};
    }
    const PDFRectangle *box = page->getCropBox();
    const double w = box->x2 - box->x1;
    const double h = box->y2 - box->y1;
    QVariantList l;
    for (const auto &img : d->images) {
        const double dx = img.transform().dx();
        const double dy = img.transform().dy();
        if (box->x1 + w * left <= dx && dx <= box->x1 + w * right && box->y1 + h * top <= dy
            && dy <= box->y1 + h * bottom) {
            l.push_back(QVariant::fromValue(img));
        }
    }
    return l;
}

int PdfPage::linkCount() const
{
    d->load();
    return static_cast<int>(d->links.size());
}

PdfLink PdfPage::link(int index) const
{
    d->load();
    if (index < 0 || index >= static_cast<int>(d->links.size())) {
        return {};
    }
    return d->links[index];
}

QVariantList PdfPage::linksVariant() const
{
    d->load();
    QVariantList l;
    l.reserve(static_cast<int>(d->links.size()));
    for (const auto &link : d->links) {
        l.push_back(QVariant::fromValue(link));
    }
    return l;
}

// Uses the areas cached by load(), so a loaded page can answer without its document.
// QRectF::intersects needs a real overlap: a link that merely touches the edge is left out, and a
// query of zero width finds nothing.
QVariantList PdfPage::linksInRect(double left, double top, double right, double bottom) const
{
    d->load();
    const QRectF query(left, top, right - left, bottom - top);
    std::vector<PdfLink> found;
    std::copy_if(d->links.begin(), d->links.end(), std::back_inserter(found),
        [&query](const PdfLink &link) { return link.area().intersects(query); });
    // Sorts the copy, as link() addresses d->links by index. Tops are compared without tolerance:
    // (top 0.2, left 0.7), (0.2, 0.1), (0.1, 0.5) come out as (0.1, 0.5), (0.2, 0.1), (0.2, 0.7).
    std::sort(found.begin(), found.end(), [](const PdfLink &lhs, const PdfLink &rhs) {
        const QRectF l = lhs.area();
        const QRectF r = rhs.area();
        if (l.top() == r.top()) {
            return l.left() < r.left();
        }
        return l.top() < r.top();
    });
    QVariantList l;
    l.reserve(static_cast<int>(found.size()));
    for (const auto &link : found) {
        l.push_back(QVariant::fromValue(link));
    }
    return l;
}

// A point is 1/72 inch: 595 points come to about 209.9 mm before the conversion to int.
static int extentInMillimetres(double points)
{
    return truncateToInt(points * 25.4 / 72.0);
}

int PdfPage::width() const
{
    PopplerParamsScope scope;
    const Page *page = popplerPage(d.data());
    if (!page) {
        return 0;
    }
    const bool turned = page->getRotate() == 90 || page->getRotate() == 270;
    return extentInMillimetres(turned ? page->getCropHeight() : page->getCropWidth());
}

int PdfPage::height() const
{
    PopplerParamsScope scope;
    const Page *page = popplerPage(d.data());
    if (!page) {
        return 0;
    }
    const bool turned = page->getRotate() == 90 || page->getRotate() == 270;
    return extentInMillimetres(turned ? page->getCropWidth() : page->getCropHeight());
}

PdfDocument::PdfDocument(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PdfDocumentPrivate>())
{ }

PdfDocument::~PdfDocument()
{
    // Page handles may live on; without this, load() would follow a dangling pointer.
    for (const auto &page : d->pages) {
        page->document = nullptr;
    }
    // Without a poppler document there is nothing to free under poppler's parameters; a scope here would
    // also make a second parameter instance when fromData discards a document it could not read.
    std::optional<PopplerParamsScope> scope;
    if (d->popplerDoc) {
        scope.emplace();
    }
    // Reset by hand while the scope is open; left to member destruction, it would be freed after
    // the scope has ended.
    d->popplerDoc.reset();
    d->pages.clear();
    d->imageCache.clear();
}

PdfDocument *PdfDocument::fromData(const QByteArray &data, QObject *parent)
{
    PopplerParamsScope scope;
    auto doc = std::make_unique<PdfDocument>(parent);
    // The stream reads from this buffer without copying it, so the bytes must be stored before the
    // stream is made and stay unchanged as long as the poppler document exists.
    doc->d->pdfData = data;
    auto stream = new MemStream(doc->d->pdfData.constData(), 0, doc->d->pdfData.size(), Object(objNull));
    // PDFDoc takes over the stream. On the error return below it is destroyed before doc, and so
    // before the bytes it reads.
    auto popplerDoc = std::make_unique<PDFDoc>(stream);
    if (!popplerDoc->isOk()) {
        qCWarning(Orvane::logCategory) << "Got invalid PDF document!" << popplerDoc->getErrorCode();
        return nullptr;
    }
    const int count = popplerDoc->getNumPages();
    doc->d->pages.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        QExplicitlySharedDataPointer<PdfPageData> page(new PdfPageData);
        page->pageIndex = i;
        page->document = doc->d.get();
        doc->d->pages.push_back(page);
    }
    doc->d->popplerDoc = std::move(popplerDoc);
    return doc.release();
}

bool PdfDocument::maybePdf(const QByteArray &data)
{
    return data.startsWith("%PDF");
}

QString PdfDocument::text() const
{
    QString text;
    for (const auto &page : d->pages) {
        page->load();
        text += page->text;
    }
    return text;
}

int PdfDocument::pageCount() const
{
    if (!d->popplerDoc) {
        return 0;
    }
    PopplerParamsScope scope;
    return d->popplerDoc->getNumPages();
}

// The handle shares the document's record, so what one handle loads is there for the others.
PdfPage PdfDocument::page(int index) const
{
    if (index < 0 || index >= static_cast<int>(d->pages.size())) {
        return {};
    }
    return PdfPage(d->pages[index].data());
}

QVariantList PdfDocument::pagesVariant() const
{
    QVariantList l;
    l.reserve(static_cast<int>(d->pages.size()));
    for (const auto &page : d->pages) {
        l.push_back(QVariant::fromValue(PdfPage(page.data())));
    }
    return l;
}

int PdfDocument::fileSize() const
{
    return d->pdfData.size();
}

// Null for an empty document as well as for a missing key; the parsing helpers turn both into an
// empty result.
static std::unique_ptr<GooString> infoEntry(PDFDoc *doc, const char *key)
{
    if (!doc) {
        return {};
    }
    return doc->getDocInfoStringEntry(key);
}

QDateTime PdfDocument::creationTime() const
{
    PopplerParamsScope scope;
    // The temporary unique_ptr lives until the end of the full expression, so the raw pointer
    // stays valid during the parse. The other metadata getters depend on this too.
    return parsePdfDate(infoEntry(d->popplerDoc.get(), "CreationDate").get());
}

QDateTime PdfDocument::modificationTime() const
{
    PopplerParamsScope scope;
    return parsePdfDate(infoEntry(d->popplerDoc.get(), "ModDate").get());
}

QString PdfDocument::title() const
{
    PopplerParamsScope scope;
    return pdfInfoString(infoEntry(d->popplerDoc.get(), "Title").get());
}

QString PdfDocument::producer() const
{
    PopplerParamsScope scope;
    return pdfInfoString(infoEntry(d->popplerDoc.get(), "Producer").get());
}

QString PdfDocument::creator() const
{
    PopplerParamsScope scope;
    return pdfInfoString(infoEntry(d->popplerDoc.get(), "Creator").get());
}

QString PdfDocument::author() const
{
    PopplerParamsScope scope;
    return pdfInfoString(infoEntry(d->popplerDoc.get(), "Author").get());
}
