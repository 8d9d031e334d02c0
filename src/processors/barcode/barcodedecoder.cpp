/*
 * Runs ZXing on an image and remembers the outcome per image and symbology, so requests for bytes
 * and for text share one run. decodeBinary() and decodeString() both go through decode(), which
 * picks the cache entry, lets decodeIfNeeded() judge whether ZXing must run, and looks up the
 * newest match. decodeZxing() records either a filled slot or failed types in that entry. The
 * static plausibility tests stand apart from the cache and judge by width and height alone.
 */
#include "barcodedecoder.h"
#include "barcodedecoder_p.h"

#include <QImage>

#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <atomic>
#include <exception>

using namespace Orvane;

namespace {
struct FormatMapping
{
    BarcodeDecoder::BarcodeType type;
    ZXing::BarcodeFormat format;
};

// The index in this table is also the slot of a type in Result::perType.
constexpr FormatMapping formatMappings[] = {
    { BarcodeDecoder::Aztec, ZXing::BarcodeFormat::Aztec },
    { BarcodeDecoder::QRCode, ZXing::BarcodeFormat::QRCode },
    { BarcodeDecoder::PDF417, ZXing::BarcodeFormat::PDF417 },
    { BarcodeDecoder::DataMatrix, ZXing::BarcodeFormat::DataMatrix },
    { BarcodeDecoder::Code39, ZXing::BarcodeFormat::Code39 },
    { BarcodeDecoder::Code93, ZXing::BarcodeFormat::Code93 },
    { BarcodeDecoder::Code128, ZXing::BarcodeFormat::Code128 },
};
// Table and perType share one index, so a symbology added to one needs a place in the other;
// differing sizes stop the build here.
static_assert(std::size(formatMappings) == std::tuple_size_v<decltype(BarcodeDecoder::Result::perType)>);

// Process-wide across decoders, hence atomic although each decoder belongs to one thread.
std::atomic<int> zxingRuns { 0 };

ZXing::BarcodeFormats zxingFormats(BarcodeDecoder::BarcodeTypes types)
{
    // WholeImage has no row in the table and so drops out here; it only affects the purity hint.
    ZXing::BarcodeFormats formats;
    for (const auto &m : formatMappings) {
        if (types & m.type) {
            formats |= m.format;
        }
    }
    return formats;
}

int slotOf(ZXing::BarcodeFormat format)
{
    for (std::size_t i = 0; i < std::size(formatMappings); ++i) {
        if (formatMappings[i].format == format) {
            return int(i);
        }
    }
    return -1;
}
} // namespace

int Internal::barcodeDecoderRunCount()
{
    return zxingRuns.load();
}

const BarcodeDecoder::Result::Found *BarcodeDecoder::Result::lookup(BarcodeTypes types) const
{
    const Found *best = nullptr;
    for (std::size_t i = 0; i < perType.size(); ++i) {
        // With a QR code found first (sequence 1) and an Aztec code second (sequence 2), a request
        // for both types yields the Aztec entry.
        if ((types & formatMappings[i].type) && (foundTypes & formatMappings[i].type)
            && (!best || perType[i].sequence > best->sequence)) {
            best = &perType[i];
        }
    }
    return best;
}

BarcodeDecoder::BarcodeDecoder() = default;
BarcodeDecoder::~BarcodeDecoder() = default;

const BarcodeDecoder::Result::Found *BarcodeDecoder::decode(const QImage &image, BarcodeTypes types) const
{
    // WholeImage alone names no symbology. Turning such requests and null images away here also
    // keeps them from creating cache entries.
    if (!(types & AnyBarcode) || image.isNull()) {
        return nullptr;
    }
    // Creates an empty entry on first sight. The pointer returned below points into this map and
    // is valid until clearCache(), so the callers copy the content out at once.
    auto &entry = m_cache[image.cacheKey()];
    decodeIfNeeded(image, types, entry);
    return entry.lookup(types);
}

QByteArray BarcodeDecoder::decodeBinary(const QImage &image, BarcodeTypes types) const
{
    const auto found = decode(image, types);
    if (found && (found->contentKinds & Result::ByteArray)) {
        return found->content.toByteArray();
    }
    return {};
}

QString BarcodeDecoder::decodeString(const QImage &image, BarcodeTypes types) const
{
    const auto found = decode(image, types);
    if (found && (found->contentKinds & Result::String)) {
        // Not QVariant's conversion: that stops at the first NUL of a byte array.
        return found->content.type() == QVariant::ByteArray ? QString::fromUtf8(found->content.toByteArray())
                                                            : found->content.toString();
    }
    return {};
}

void BarcodeDecoder::clearCache()
{
    m_cache.clear();
}

BarcodeDecoder::BarcodeTypes BarcodeDecoder::isPlausibleSize(int width, int height, BarcodeTypes types)
{
    const auto maxSide = std::max(width, height);
    const auto minSide = std::min(width, height);
    // The smallest image that passes is 27 by 11 pixels, also with WholeImage set.
    if (maxSide <= 26 || minSide <= 10) {
        return {};
    }
    // A crop may reach 1999 by 1099 pixels; a whole picture has no upper limit.
    if (!(types & WholeImage) && (maxSide >= 2000 || minSide >= 1100)) {
        return {};
    }
    return types;
}

BarcodeDecoder::BarcodeTypes BarcodeDecoder::isPlausibleAspectRatio(int width, int height, BarcodeTypes types)
{
    if (types & WholeImage) {
        return types;
    }
    const auto maxSide = std::max(width, height);
    const auto minSide = std::min(width, height);
    // A degenerate image has no ratio, and so holds no symbol at all.
    if (minSide <= 0) {
        return {};
    }
    // The ratio is at least 1 whatever the orientation. For example, 300x100 gives 3.0 and keeps
    // PDF417 and the linear codes, 170x100 gives 1.7 and keeps only PDF417, and 130x100 gives 1.3
    // and keeps nothing.
    const float ratio = float(maxSide) / float(minSide);
    if (ratio > 1.25f) {
        types &= ~BarcodeTypes(Aztec | QRCode | DataMatrix);
    }
    if (ratio > 6.5f || ratio < 1.5f) {
        types &= ~BarcodeTypes(PDF417);
    }
    if (ratio > 8.0f || ratio < 1.95f) {
        types &= ~BarcodeTypes(Code39 | Code93 | Code128);
    }
    return types;
}

BarcodeDecoder::BarcodeTypes BarcodeDecoder::maybeBarcode(int width, int height, BarcodeTypes types)
{
    return isPlausibleSize(width, height, types) & isPlausibleAspectRatio(width, height, types);
}

void BarcodeDecoder::decodeIfNeeded(const QImage &image, BarcodeTypes types, Result &result) const
{
    // One found type among those requested is enough, but failure must cover them all: after Aztec
    // failed, asking for Aztec or QRCode runs ZXing again. WholeImage is recorded among the failed
    // flags too, so a failed attempt on a crop does not block a later one with WholeImage.
    if ((types & result.foundTypes) || (types & ~result.failedTypes) == 0) {
        return;
    }
    decodeZxing(image, types, result);
}

void BarcodeDecoder::decodeZxing(const QImage &image, BarcodeTypes types, Result &result) const
{
    ZXing::DecodeHints hints;
    hints.setFormats(zxingFormats(types));
    hints.setBinarizer(ZXing::Binarizer::FixedThreshold);
    hints.setIsPure(!(types & WholeImage));
    // ZXing 1.4 has no option for inverted symbols; everything else keeps its defaults.

    QImage img = image;
    // These defaults describe 8-bit grayscale, which both the Grayscale8 case and the converting
    // default branch end up with.
    ZXing::ImageFormat format = ZXing::ImageFormat::Lum;
    int pixelSize = 1;
    switch (img.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        format = ZXing::ImageFormat::BGRX;
        pixelSize = 4;
        break;
    case QImage::Format_RGB888:
        format = ZXing::ImageFormat::RGB;
        pixelSize = 3;
        break;
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
        format = ZXing::ImageFormat::RGBX;
        pixelSize = 4;
        break;
    case QImage::Format_Grayscale8:
        break;
    default:
        img = img.convertToFormat(QImage::Format_Grayscale8);
        break;
    }
    // A failed conversion leaves a null image; recording the failure saves repeating it.
    if (img.isNull()) {
        result.failedTypes |= types;
        return;
    }

    // QImage pads rows to four bytes: a 5 pixel wide RGB888 row has 15 bytes of pixels but a
    // stride of 16. Assuming tight rows would skew the picture.
    const int stride = img.bytesPerLine() > 0 ? int(img.bytesPerLine()) : img.width() * pixelSize;
    const ZXing::ImageView view(img.constBits(), img.width(), img.height(), format, stride, pixelSize);
    // Counted before the call, so that runs ending in an exception count as well.
    ++zxingRuns;
    ZXing::Result res;
    // ZXing 1.4 can throw on hostile pixels (std::out_of_range from its Aztec detector on a 5x66120 image); an
    // exception must not leave the library.
    try {
        res = ZXing::ReadBarcode(view, hints);
    } catch (const std::exception &) {
        result.failedTypes |= types;
        return;
    }
    // An invalid result and a format outside the table are both treated as failure, because
    // neither has a slot to store into.
    const int slot = res.isValid() ? slotOf(res.format()) : -1;
    if (slot < 0) {
        result.failedTypes |= types;
        return;
    }

    // ASCII text serves as both bytes and text, other text only as text, and content that ZXing
    // does not class as text only as bytes.
    int kinds = Result::ByteArray;
    QVariant content;
    if (res.contentType() == ZXing::ContentType::Text) {
        const auto text = res.text();
        const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 128; });
        kinds = ascii ? (Result::ByteArray | Result::String) : Result::String;
        if (!ascii) {
            content = QString::fromStdString(text);
        }
    }
    // ASCII text is stored as bytes as well; decodeString() turns it back into a string on
    // request.
    if (kinds & Result::ByteArray) {
        const auto &bytes = res.bytes();
        content = QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
    }

    auto &found = result.perType[std::size_t(slot)];
    found.contentKinds = kinds;
    found.content = content;
    // The counter starts at 0 and is raised before use, so a filled slot has a sequence of at
    // least 1 and later finds outrank earlier ones.
    found.sequence = ++result.sequence;
    result.contentKinds = kinds;
    result.content = content;
    result.foundTypes |= formatMappings[slot].type;
}
