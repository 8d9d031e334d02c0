/*
 * Turns the image records of a page into pixels on demand and judges which barcodes they may hold.
 * PdfImage is a thin handle on a shared PdfImagePrivate: image() either renders the path group or
 * fetches the stream from the document's cross-reference table and decodes it. Decoded raster
 * images go into the document's cache under their PdfImageRef, so a picture used repeatedly is
 * decoded once. The cache key does not include the loading hints, so these have to be set before
 * the first successful image() call. plausibleBarcodeTypes() needs only sizes and counts, so it
 * can run before anything is decoded.
 */
#include "pdfdocument_p.h"
#include "pdfimage_p.h"
#include "popplerutils_p.h"

#include <GfxState.h>
#include <Object.h>
#include <PDFDoc.h>
#include <Stream.h>
#include <XRef.h>

#include <array>
#include <cstdlib>
#include <cstring>

using namespace Orvane;

uint Orvane::qHash(const PdfImageRef &ref, uint seed)
{
    // Shifted as unsigned: the -1 of an image without an object must not be a negative left shift.
    const auto generation = static_cast<qint64>(static_cast<quint64>(qint64(ref.generationNumber)) << 1);
    // The kind sits in the lowest bit and the generation starts one bit higher, so an image and
    // its mask hash differently. Object 12 with kind 1 and object 13 with kind 0 both give 13 at
    // generation 0; operator== tells them apart.
    const qint64 h = qint64(ref.objectNumber) ^ generation ^ qint64(ref.kind);
    return ::qHash(h, seed);
}

PdfImagePrivate::PdfImagePrivate() = default;
PdfImagePrivate::~PdfImagePrivate() = default;

namespace {
// Rounds a 16.16 fixed-point component to 8 bits: 65536 gives 255 and 32768 gives 128.
inline uchar toByte(GfxColorComp c)
{
    return static_cast<uchar>((c * 255 + 0x8000) >> 16);
}

PdfDocumentPrivate *documentOf(const PdfImagePrivate *d)
{
    // An image not attached to a page has no document, and then neither a stream to read nor a
    // cache.
    return d->page ? d->page->document : nullptr;
}
} // namespace

// Returns a null image when the document is gone, the object is not a stream or the mask is
// missing. Such failures are not cached, so the next call tries again.
QImage PdfImagePrivate::loadRasterImage() const
{
    PdfDocumentPrivate *doc = documentOf(this);
    if (!doc || !doc->popplerDoc) {
        return {};
    }
    // A hit returns before poppler is touched, whatever hints are set now.
    const auto it = doc->imageCache.find(imageRef());
    if (it != doc->imageCache.end()) {
        return it->second;
    }

    PopplerParamsScope scope;
    XRef *xref = doc->popplerDoc->getXRef();
    if (!xref) {
        return {};
    }
    Object obj = xref->fetch(objectNumber, generationNumber);
    if (!obj.isStream()) {
        return {};
    }
    if (kind == 0) {
        return decodeRasterImage(obj.getStream(), colorMap.get());
    }
    if (kind == 1) {
        Dict *dict = obj.streamGetDict();
        if (!dict) {
            return {};
        }
        // The mask has no reference of its own in the record; it is reached through the dictionary
        // of the image it belongs to.
        Object mask = dict->lookup("Mask");
        if (!mask.isStream()) {
            return {};
        }
        return decodeRasterImage(mask.getStream(), nullptr);
    }
    return {};
}

QImage PdfImagePrivate::decodeRasterImage(Stream *stream, GfxImageColorMap *map) const
{
    const int w = sourceWidth;
    const int h = sourceHeight;
    // The sizes come from the file, so the product is formed in 64 bits: 70000 x 70000 would
    // overflow an int. The limit is checked before any pixel memory is allocated.
    if (!stream || w <= 0 || h <= 0 || qint64(w) * h > PdfMaxImagePixels) {
        return {};
    }
    PdfDocumentPrivate *doc = documentOf(this);

    if (format == QImage::Format_Mono) {
        QImage img(w, h, QImage::Format_Mono);
        if (img.isNull()) {
            return {};
        }
        stream->reset();
        // Mask rows are packed eight pixels to a byte and start on a byte boundary, so a width of
        // 10 takes 2 bytes. QImage packs its bits alike but pads its rows further, hence the copy
        // row by row.
        const int rowBytes = (w + 7) / 8;
        for (int y = 0; y < h; ++y) {
            uchar *line = img.scanLine(y);
            for (int x = 0; x < rowBytes; ++x) {
                // EOF (-1) inverts to 0.
                line[x] = static_cast<uchar>(~stream->getChar());
            }
        }
        stream->close();
        if (doc) {
            doc->imageCache[imageRef()] = img;
        }
        return img;
    }

    if (!map || !map->isOk() || (format != QImage::Format_RGB888 && format != QImage::Format_Grayscale8)) {
        return {};
    }
    const int nComps = map->getNumPixelComps();
    if (nComps < 1) {
        return {};
    }
    // Both hints matter for RGB888 sources only; grey ones are decoded to 8-bit grey anyway.
    const bool toGray = loadingHints & PdfImage::ConvertToGrayscale;
    const bool abortOnColor = loadingHints & PdfImage::AbortOnColor;
    QImage img(w, h, toGray ? QImage::Format_Grayscale8 : format);
    if (img.isNull()) {
        return {};
    }

    // With one sample per pixel (grey, indexed) a colour depends on the sample value alone: convert each of
    // the at most 256 values once rather than every pixel, which is most of the decoding time otherwise.
    const int bits = map->getBits();
    const bool tabulate = nComps == 1 && bits >= 1 && bits <= 8;
    std::array<GfxRGB, 256> rgbTable {};
    std::array<uchar, 256> grayTable {};
    if (tabulate) {
        // Only the values the bit depth allows are converted: two for 1 bit, 256 for 8 bits.
        for (int v = 0; v < (1 << bits); ++v) {
            const uchar sample = static_cast<uchar>(v);
            if (format == QImage::Format_RGB888) {
                map->getRGB(&sample, &rgbTable[v]);
            } else {
                GfxGray gray;
                map->getGray(&sample, &gray);
                grayTable[v] = toByte(gray);
            }
        }
    }

    // Plain 8-bit grey, the usual barcode picture, maps every sample to itself.
    bool identity = tabulate && bits == 8 && format == QImage::Format_Grayscale8;
    // Stops at the first value that differs; an inverted picture, which maps 0 to 255, already
    // fails at v = 0.
    for (int v = 0; identity && v < 256; ++v) {
        identity = grayTable[v] == v;
    }

    // ImageStream unpacks each sample into a byte of its own, whatever the bit depth, so a sample
    // can index the tables directly.
    ImageStream imgStream(stream, w, nComps, bits);
    imgStream.reset();
    for (int y = 0; y < h; ++y) {
        const uchar *samples = imgStream.getLine();
        if (!samples) {
            // Malformed parameters leave the stream without a line buffer: nothing to decode.
            imgStream.close();
            return {};
        }
        uchar *out = img.scanLine(y);
        if (format == QImage::Format_RGB888) {
            for (int x = 0; x < w; ++x) {
                GfxRGB converted;
                if (!tabulate) {
                    map->getRGB(samples + qsizetype(x) * nComps, &converted);
                }
                const GfxRGB &rgb = tabulate ? rgbTable[samples[x]] : converted;
                // 0x4800 is about 0.28 of full intensity. A pixel of (1.0, 0.9, 0.8) passes, (1.0,
                // 0.5, 0.5) ends the decoding. The unfinished picture is not cached.
                if (abortOnColor
                    && (std::abs(rgb.r - rgb.g) > 0x4800 || std::abs(rgb.r - rgb.b) > 0x4800
                        || std::abs(rgb.g - rgb.b) > 0x4800)) {
                    imgStream.close();
                    return {};
                }
                // Grey is taken from the green component alone, without weighting the three.
                if (toGray) {
                    *out++ = toByte(rgb.g);
                } else {
                    *out++ = toByte(rgb.r);
                    *out++ = toByte(rgb.g);
                    *out++ = toByte(rgb.b);
                }
            }
        } else if (identity) {
            std::memcpy(out, samples, std::size_t(w));
        } else if (tabulate) {
            for (int x = 0; x < w; ++x) {
                *out++ = grayTable[samples[x]];
            }
        } else {
            for (int x = 0; x < w; ++x) {
                GfxGray gray;
                map->getGray(samples + x, &gray);
                *out++ = toByte(gray);
            }
        }
    }
    imgStream.close();
    // Only completely decoded pictures get here, so the cache never holds a partial one.
    if (doc) {
        doc->imageCache[imageRef()] = img;
    }
    return img;
}

PdfImage::PdfImage()
    : d(new PdfImagePrivate)
{ }

PdfImage::PdfImage(PdfImagePrivate *dd)
    : d(dd)
{ }

// Defined here because the header only forward-declares PdfImagePrivate, which the shared pointer
// must know in full to copy or delete it.
PdfImage::PdfImage(const PdfImage &) = default;
PdfImage &PdfImage::operator=(const PdfImage &) = default;
PdfImage::~PdfImage() = default;

int PdfImage::width() const
{
    if (isVectorImage()) {
        return d->displayWidth;
    }
    // PDF draws an image into the unit square, so the mapped square's bounding box is its extent
    // on the page: a matrix scaling by 144 and -72 gives 144 x 72. A quarter turn swaps width and
    // height.
    return truncateToInt(d->transform.mapRect(QRectF(0, 0, 1, -1)).width());
}

int PdfImage::height() const
{
    if (isVectorImage()) {
        return d->displayHeight;
    }
    return truncateToInt(d->transform.mapRect(QRectF(0, 0, 1, -1)).height());
}

int PdfImage::sourceWidth() const
{
    return d->sourceWidth;
}

int PdfImage::sourceHeight() const
{
    return d->sourceHeight;
}

QTransform PdfImage::transform() const
{
    return d->transform;
}

void PdfImage::setLoadingHints(LoadingHints hints)
{
    d->loadingHints = hints;
}

// Vector images render from their paths without the document; raster images need it unless the
// format was never set, which marks an empty image.
QImage PdfImage::image() const
{
    if (d->pathGroup) {
        return d->pathGroup->render();
    }
    if (d->format == QImage::Format_Invalid) {
        return {};
    }
    return d->loadRasterImage();
}

bool PdfImage::hasObjectId() const
{
    return d->objectNumber >= 0;
}

PdfImageRef PdfImage::objectId() const
{
    return d->imageRef();
}

bool PdfImage::isVectorImage() const
{
    return d->pathGroup && !d->pathGroup->paths.empty();
}

int PdfImage::pathElementsCount() const
{
    return d->pathGroup ? d->pathGroup->elementCount() : 0;
}

bool PdfImage::hasAspectRatioTransform() const
{
    // The two sizes differ only if addImage() enlarged one side. Vector images are excluded, as
    // their two sizes differ by design.
    return !d->pathGroup && (d->displayWidth != d->sourceWidth || d->displayHeight != d->sourceHeight);
}

QImage PdfImage::applyAspectRatioTransform(const QImage &image) const
{
    // The display size may have been stretched far beyond the sample size, so it needs its own
    // pixel limit.
    if (d->displayWidth <= 0 || d->displayHeight <= 0
        || qint64(d->displayWidth) * d->displayHeight > PdfMaxImagePixels) {
        return {};
    }
    // Fast scaling repeats or drops pixels instead of blending them, which keeps the edges of bars
    // sharp.
    return image.scaled(d->displayWidth, d->displayHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Starts from the drawn size and then narrows the types step by step, each check working on what
// the previous one left.
BarcodeDecoder::BarcodeTypes Orvane::plausibleBarcodeTypes(const PdfImage &image, BarcodeDecoder::BarcodeTypes types)
{
    constexpr BarcodeDecoder::BarcodeTypes twoDimensional(
        BarcodeDecoder::Aztec | BarcodeDecoder::QRCode | BarcodeDecoder::PDF417 | BarcodeDecoder::DataMatrix);
    const int w = image.width();
    const int h = image.height();
    const int maxSize = std::max(w, h);
    const int minSize = std::min(w, h);
    // Too small in both directions, or too large in both, for any type.
    if (maxSize <= 35 || minSize >= 253) {
        return {};
    }
    // Examples: 260 x 40 and 200 x 25 lose the two-dimensional types, 300 x 50 and 200 x 10 lose
    // all barcode types, and 100 x 100 keeps everything.
    if (maxSize > 252) {
        if (maxSize <= 272 && minSize >= 20) {
            types &= ~twoDimensional;
        } else {
            types &= ~BarcodeDecoder::BarcodeTypes(BarcodeDecoder::AnyBarcode);
        }
    } else if (minSize <= 27) {
        if (minSize >= 20) {
            types &= ~twoDimensional;
        } else {
            types &= ~BarcodeDecoder::BarcodeTypes(BarcodeDecoder::AnyBarcode);
        }
    }
    // This check takes the sample size, which limits the detail a code can have, while the aspect
    // ratio is judged as drawn.
    types = BarcodeDecoder::isPlausibleSize(image.sourceWidth(), image.sourceHeight(), types);
    types = BarcodeDecoder::isPlausibleAspectRatio(w, h, types);
    if (image.isVectorImage()) {
        types = plausibleBarcodeTypesForElementCount(image.pathElementsCount(), types);
    }
    return types;
}
