/*
 * Turns a PDF into a node tree: pictures that may hold a barcode come first, with decoded barcodes
 * below them, and the text of the whole document is the last child. Documents over the page or
 * size limit are refused before a node is filled. A node owns a document read from bytes but
 * borrows one passed in, and the type of the stored variant records which. After extraction, names
 * in the results are refined against the text child, which is found by its place at the end.
 */
#include "pdfdocumentprocessor.h"
#include "pdfdocument.h"
#include "pdfimage_p.h"

#include "datamodel/text/nameoptimizer.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "engine/extractorresult.h"
#include "engine/limitnotice_p.h"
#include "processors/barcode/barcodechildnodes.h"

#include <QDebug>
#include <QJSEngine>
#include <QQmlEngine>

#include <unordered_set>

using namespace Orvane;

namespace {
constexpr int MaxPageCount = 10;
constexpr int MaxFileSize = 10'000'000;

// A document over a limit gives no node at all, so the caller is told which limit it was.
bool withinLimits(const PdfDocument *doc)
{
    // Both limits are inclusive: 10 pages pass, 11 do not. Pages are checked first, so a document
    // over both limits is reported for its pages alone.
    if (doc->pageCount() > MaxPageCount) {
        Internal::noteLimit(QStringLiteral("PDF of %1 pages: more than %2 pages are not read")
                                .arg(Internal::limitNumber(doc->pageCount()), Internal::limitNumber(MaxPageCount)));
        return false;
    }
    if (doc->fileSize() > MaxFileSize) {
        Internal::noteLimit(QStringLiteral("PDF of %1 bytes: more than %2 bytes are not read")
                                .arg(Internal::limitNumber(doc->fileSize()), Internal::limitNumber(MaxFileSize)));
        return false;
    }
    return true;
}

ExtractorDocumentNode imageNode(const ExtractorDocumentNodeFactory *factory, const QImage &picture, int page)
{
    auto child = factory->createNode(QVariant::fromValue(picture), u"internal/qimage");
    child.setLocation(page);
    return child;
}
} // namespace

PdfDocumentProcessor::PdfDocumentProcessor()
{
    Internal::registerOwnedPtrType<PdfDocument>();
}

bool PdfDocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    return PdfDocument::maybePdf(encodedData) || fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

ExtractorDocumentNode PdfDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    std::unique_ptr<PdfDocument> doc(PdfDocument::fromData(encodedData));
    if (!doc || !withinLimits(doc.get())) {
        return {};
    }
    ExtractorDocumentNode node;
    // release() empties doc, so the raw pointer is kept for reading the dates afterwards.
    const PdfDocument *d = doc.get();
    node.setContent(QVariant::fromValue(Internal::OwnedPtr<PdfDocument>(doc.release())));
    setPdfContextDate(d, node);
    return node;
}

// The node borrows the document: releaseContent leaves a plain pointer alone, and the caller has
// to keep it alive.
ExtractorDocumentNode PdfDocumentProcessor::nodeFromContent(const QVariant &decodedData) const
{
    auto doc = decodedData.value<PdfDocument *>();
    if (!doc || !withinLimits(doc)) {
        return {};
    }
    ExtractorDocumentNode node;
    node.setContent(QVariant::fromValue(doc));
    setPdfContextDate(doc, node);
    return node;
}

void PdfDocumentProcessor::setPdfContextDate(const PdfDocument *doc, ExtractorDocumentNode &node)
{
    // This producer writes the time of generation, not of the booking, into both dates.
    if (doc->producer() == QLatin1String("Amadeus") && doc->creationTime() == doc->modificationTime()
        && doc->creationTime().date().year() < 2014) {
        return;
    }
    auto dt = doc->modificationTime();
    if (!dt.isValid()) {
        dt = doc->creationTime();
    }
    // Other dates leave the node without a context date: the year must be 2001 or later and the
    // time must lie in the past.
    if (dt.isValid() && dt.date().year() > 2000 && dt < QDateTime::currentDateTime()) {
        node.setContextDateTime(dt);
    }
}

void PdfDocumentProcessor::addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    const PdfDocument *doc = contentPointer(node);
    if (!doc || !engine) {
        return;
    }
    const auto factory = engine->documentNodeFactory();

    std::unordered_set<PdfImageRef, PdfImageRefHash> handled;

    for (int i = 0; i < doc->pageCount(); ++i) {
        const auto page = doc->page(i);
        // Duplicates are skipped within one page only: a picture shown on two pages can give a
        // child for each, with its own location.
        handled.clear();

        for (int j = 0; j < page.imageCount(); ++j) {
            auto img = page.image(j);
            img.setLoadingHints(PdfImage::AbortOnColor | PdfImage::ConvertToGrayscale);
            if (img.hasObjectId() && handled.count(img.objectId())) {
                continue;
            }
            // Asked before image() is called, so that implausible pictures are not loaded here.
            const auto types = plausibleBarcodeTypes(img, BarcodeDecoder::AnyBarcode);
            if (!types) {
                continue;
            }
            const auto picture = img.image();
            if (picture.isNull()) {
                continue;
            }
            auto child = imageNode(factory, picture, i);
            node.appendChild(child);
            // Recorded once a child exists: an occurrence skipped above leaves the id free, so a
            // later one on the page still gets its turn. Images without an object id are not
            // checked for duplicates.
            if (img.hasObjectId()) {
                handled.insert(img.objectId());
            }
            // The corrected aspect ratio is a second attempt, made when the picture as stored
            // yields no barcode. The child stays in the tree even if both fail.
            if (!addBarcodeChildNodes(picture, types, child, engine) && img.hasAspectRatioTransform()) {
                addBarcodeChildNodes(img.applyAspectRatioTransform(picture), types, child, engine);
            }
        }

        // A lone image on a page without text is probably a scan. It is added whole, unless the
        // loop above already made a child of it.
        if ((engine->hints() & ExtractorEngine::ThoroughImageScan) && page.imageCount() == 1 && page.text().isEmpty()) {
            qDebug() << "full page raster image";
            auto img = page.image(0);
            if (img.hasObjectId() && handled.count(img.objectId())) {
                continue;
            }
            img.setLoadingHints({});
            const auto picture = img.image();
            if (!picture.isNull()) {
                auto child = imageNode(factory, picture, i);
                node.appendChild(child);
                if (img.hasObjectId()) {
                    handled.insert(img.objectId());
                }
            }
        }
    }

    // Has to stay the last child, since afterExtraction takes the text from the back of the list.
    // It is appended even when the text is empty.
    auto text = factory->createNode(doc->text(), u"text/plain");
    node.appendChild(text);
}

// Replaces the results one for one, in the same order. A node without children has no text to
// compare with and keeps its results.
void PdfDocumentProcessor::afterExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(engine);
    if (node.childNodes().empty()) {
        return;
    }
    const auto text = node.childNodes().back().content().toString();
    const auto results = node.result().result();
    QVector<QVariant> optimized;
    optimized.reserve(results.size());
    for (const auto &r : results) {
        optimized.push_back(NameOptimizer::optimizeNameRecursive(text, r));
    }
    node.setResult(ExtractorResult(optimized));
}

QJSValue PdfDocumentProcessor::contentToJs(const ExtractorDocumentNode &node, QJSEngine *engine) const
{
    PdfDocument *doc = contentPointer(node);
    if (!doc || !engine) {
        return {};
    }
    // The node frees the document (or its caller does): the script engine's collector must never.
    QQmlEngine::setObjectOwnership(doc, QQmlEngine::CppOwnership);
    return engine->newQObject(doc);
}

// Frees the document only if nodeFromData wrapped it. Page handles still held elsewhere then keep
// just what they had loaded.
void PdfDocumentProcessor::releaseContent(ExtractorDocumentNode &node) const
{
    const auto content = node.content();
    if (content.userType() == qMetaTypeId<Internal::OwnedPtr<PdfDocument>>()) {
        delete content.value<Internal::OwnedPtr<PdfDocument>>().get();
    }
}

// Null for content of another type, which addChildNodes and contentToJs check for.
PdfDocument *PdfDocumentProcessor::contentPointer(const ExtractorDocumentNode &node)
{
    const auto content = node.content();
    if (content.userType() == qMetaTypeId<PdfDocument *>()) {
        return content.value<PdfDocument *>();
    }
    if (content.userType() == qMetaTypeId<Internal::OwnedPtr<PdfDocument>>()) {
        return content.value<Internal::OwnedPtr<PdfDocument>>().get();
    }
    return nullptr;
}
