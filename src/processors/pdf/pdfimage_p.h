#pragma once

#include "orvane_export.h"

#include "pdfimage.h"
#include "pdfpathgroup_p.h"

#include <QSharedData>

#include <memory>
#include <unordered_map>

class GfxImageColorMap;
class Stream;

namespace Orvane {

class PdfPageData;

/// Raster images wider and taller than this in total are not decoded.
constexpr qint64 PdfMaxImagePixels = 100'000'000;

/// @p v truncated toward zero; values a malformed file can make unrepresentable give 0 or the int limit.
inline int truncateToInt(double v)
{
    if (!(v == v)) {
        return 0;
    }
    if (v >= 2147483647.0) {
        return 2147483647;
    }
    if (v <= -2147483648.0) {
        return -2147483647 - 1;
    }
    return static_cast<int>(v);
}

struct PdfImageRefHash
{
    std::size_t operator()(const PdfImageRef &ref) const { return qHash(ref); }
};

/// Decoded raster images of one document.
using PdfImageCache = std::unordered_map<PdfImageRef, QImage, PdfImageRefHash>;

class ORVANE_TESTS_EXPORT PdfImagePrivate : public QSharedData
{
public:
    PdfImagePrivate();
    ~PdfImagePrivate();

    static PdfImagePrivate *get(const PdfImage &image) { return image.d.data(); }
    static PdfImage make(PdfImagePrivate *d) { return PdfImage(d); }

    PdfImageRef imageRef() const { return { objectNumber, generationNumber, kind }; }
    QImage loadRasterImage() const;
    QImage decodeRasterImage(Stream *stream, GfxImageColorMap *colorMap) const;

    int objectNumber = -1;
    int generationNumber = -1;
    int kind = 0;
    QImage::Format format = QImage::Format_Invalid;
    /// Not owning; cleared when the page record goes.
    PdfPageData *page = nullptr;
    std::unique_ptr<GfxImageColorMap> colorMap;
    /// Null for raster images.
    QExplicitlySharedDataPointer<PdfPathGroup> pathGroup;
    QTransform transform;
    int displayWidth = 0;
    int displayHeight = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    PdfImage::LoadingHints loadingHints;
};

} // namespace Orvane
