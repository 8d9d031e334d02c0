#include "imagedocumentprocessor.h"

#include "datamodel/logging.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractorengine.h"
#include "processors/barcode/barcodechildnodes.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

using namespace Orvane;

// A 50 megapixel phone photo still decodes; a small file claiming a huge image must not force
// an allocation of gigabytes.
constexpr qint64 MaximumPixelCount = 100'000'000;

// Qt's GIF reader can report another size than that of the logical screen it allocates, which the header
// gives: a 39-byte file reporting 23818x0 made it allocate 10799x22560 pixels.
static QSize gifScreenSize(const QByteArray &data)
{
    if (data.size() < 10) {
        return {};
    }
    const auto word = [&data](int i) { return int(uchar(data[i])) | (int(uchar(data[i + 1])) << 8); };
    return QSize(word(6), word(8));
}

ExtractorDocumentNode ImageDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    QBuffer buffer;
    buffer.setData(encodedData);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    auto size = reader.size();
    if (reader.format() == "gif") {
        size = size.expandedTo(gifScreenSize(encodedData));
    }
    if (qint64(size.width()) * qint64(size.height()) > MaximumPixelCount) {
        qCWarning(logCategory) << "Image too large to scan:" << size;
        return {};
    }
    // Every installed reader tells the size first; one that does not (or an empty size) would leave the
    // allocation unchecked.
    if (size.isEmpty()) {
        return {};
    }

    const auto image = reader.read();
    if (image.isNull()) {
        return {};
    }
    ExtractorDocumentNode node;
    node.setContent(image);
    return node;
}

void ImageDocumentProcessor::addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    // Children mean the image was scanned already, when its subtree is visited again.
    if (!node.childNodes().empty() || !engine) {
        return;
    }
    const auto image = node.content().value<QImage>();
    BarcodeDecoder::BarcodeTypes types = BarcodeDecoder::AnyBarcode;
    if (engine->hints() & ExtractorEngine::ThoroughImageScan) {
        types |= BarcodeDecoder::WholeImage;
    }
    types = BarcodeDecoder::maybeBarcode(image.width(), image.height(), types);
    addBarcodeChildNodes(image, types, node, engine);
}
