#pragma once

#include "orvane_export.h"
#include "processors/barcode/barcodedecoder.h"

#include <QExplicitlySharedDataPointer>
#include <QFlags>
#include <QImage>
#include <QMetaType>
#include <QTransform>

#include <cstddef>

namespace Orvane {

class PdfImagePrivate;

/// Identity of a raster image in its document: the image stream's object reference and which of its pictures.
struct ORVANE_EXPORT PdfImageRef
{
    int objectNumber = -1;
    int generationNumber = -1;
    /// 0: the image itself, 1: its "Mask" stream.
    int kind = 0;

    bool operator==(const PdfImageRef &other) const
    {
        return objectNumber == other.objectNumber && generationNumber == other.generationNumber && kind == other.kind;
    }
    bool operator!=(const PdfImageRef &other) const { return !(*this == other); }
};

ORVANE_EXPORT uint qHash(const PdfImageRef &ref, uint seed = 0);

/// One picture on a PDF page: a raster image stream (or its mask), or a group of black vector paths.
///
/// Copies share one record and nothing copies it on write: loading hints set through one handle apply to all.
/// A raster image reads its pixels from its document, so it decodes only while the document lives; a vector
/// image needs nothing but its paths.
class ORVANE_EXPORT PdfImage
{
    Q_GADGET
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)
public:
    enum LoadingHint {
        NoHint = 0,
        /// Give up on visibly coloured images (photos are not barcodes).
        AbortOnColor = 1,
        /// Decode colour images into 8-bit grey.
        ConvertToGrayscale = 2,
    };
    Q_DECLARE_FLAGS(LoadingHints, LoadingHint)

    PdfImage();
    PdfImage(const PdfImage &);
    PdfImage &operator=(const PdfImage &);
    ~PdfImage();

    /// Extent on the page in points (raster) or the drawn size of the paths (vector).
    int width() const;
    int height() const;
    /// Sample size of the image stream (raster) or the paths' size at 150 dpi (vector).
    int sourceWidth() const;
    int sourceHeight() const;
    /// Where the image lies on the page, in the 72 dpi y-down space of the drawn page.
    QTransform transform() const;

    void setLoadingHints(LoadingHints hints);

    /// The decoded picture; null for an empty image, a colourful one given up on, or one that cannot be read.
    QImage image() const;

    bool hasObjectId() const;
    PdfImageRef objectId() const;

    bool isVectorImage() const;
    int pathElementsCount() const;

    /// True for a raster image drawn in other proportions than those of its samples.
    bool hasAspectRatioTransform() const;
    /// @p image scaled to the proportions in which this image is drawn.
    QImage applyAspectRatioTransform(const QImage &image) const;

private:
    friend class PdfImagePrivate;
    explicit PdfImage(PdfImagePrivate *dd);
    QExplicitlySharedDataPointer<PdfImagePrivate> d;
};

/// The barcode types of @p types worth looking for in @p image, judged by its sizes (and path count).
ORVANE_EXPORT BarcodeDecoder::BarcodeTypes plausibleBarcodeTypes(
    const PdfImage &image, BarcodeDecoder::BarcodeTypes types);

} // namespace Orvane

Q_DECLARE_OPERATORS_FOR_FLAGS(Orvane::PdfImage::LoadingHints)
Q_DECLARE_METATYPE(Orvane::PdfImage)
