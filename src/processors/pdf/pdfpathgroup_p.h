#pragma once

#include "orvane_export.h"
#include "processors/barcode/barcodedecoder.h"

#include <QBrush>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QSharedData>
#include <QTransform>

#include <vector>

namespace Orvane {

/// Black vector paths drawn with one transformation, such as the bars or modules of a vector barcode.
class ORVANE_EXPORT PdfPathGroup : public QSharedData
{
public:
    struct Entry
    {
        QPainterPath path;
        QPen pen;
        QBrush brush;
    };

    std::vector<Entry> paths;
    QTransform transform;

    /// Union of the paths, grown by the widest pen; computed once.
    QRectF boundingRect() const;
    int elementCount() const;
    /// The paths drawn upright at 150 dpi into an 8-bit grey picture; rendered once.
    QImage render() const;

private:
    mutable QRectF m_boundingRect;
    mutable QImage m_image;
};

/// Uniform scale of @p transform, allowing quarter turns; 1 for anything else.
ORVANE_EXPORT double transformScale(const QTransform &transform, bool *flipped = nullptr);

/// Drops the types that a vector drawing of @p count path elements cannot plausibly hold.
ORVANE_EXPORT BarcodeDecoder::BarcodeTypes plausibleBarcodeTypesForElementCount(
    int count, BarcodeDecoder::BarcodeTypes types);

} // namespace Orvane
