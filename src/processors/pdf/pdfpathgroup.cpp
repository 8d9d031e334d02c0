/*
 * Turns a group of vector paths into one grey picture: it measures the paths, derives a uniform
 * scale from the transformation and paints them relative to the corner of their bounding box. Box
 * and picture are cached on first success, so paths and transform have to be complete before
 * either is asked for.
 */
#include "pdfimage_p.h"
#include "pdfpathgroup_p.h"

#include <QDebug>
#include <QPainter>

#include <cmath>

using namespace Orvane;

QRectF PdfPathGroup::boundingRect() const
{
    if (m_boundingRect.width() > 0.0 && m_boundingRect.height() > 0.0) {
        return m_boundingRect;
    }
    if (paths.empty()) {
        return {};
    }
    QRectF rect = m_boundingRect;
    double penWidth = 0.0;
    for (const auto &entry : paths) {
        rect = rect | entry.path.boundingRect();
        penWidth = std::max(penWidth, entry.pen.widthF());
    }
    // A stroke reaches outside its path: a vertical line at x = 10 with a pen of 2 has no width of
    // its own and gets a box from 8 to 12.
    rect.adjust(-penWidth, -penWidth, penWidth, penWidth);
    m_boundingRect = rect;
    return m_boundingRect;
}

int PdfPathGroup::elementCount() const
{
    int count = 0;
    for (const auto &entry : paths) {
        count += entry.path.elementCount();
    }
    return count;
}

QImage PdfPathGroup::render() const
{
    if (!m_image.isNull()) {
        return m_image;
    }
    bool flipped = false;
    // Path units are taken as 1/72 inch, so at scale 1 a box 72 wide becomes 150 pixels.
    const double s = transformScale(transform, &flipped) * 150.0 / 72.0;
    const QRectF bbox = boundingRect();
    const double w = std::ceil(s * bbox.width());
    const double h = std::ceil(s * bbox.height());
    // A malformed drawing can claim any size; stay within what a raster image may have.
    if (!(w >= 1.0 && h >= 1.0) || w * h > static_cast<double>(PdfMaxImagePixels)) {
        return {};
    }
    QImage img(static_cast<int>(w), static_cast<int>(h), QImage::Format_Grayscale8);
    if (img.isNull()) {
        return {};
    }
    img.fill(Qt::white);

    QPainter painter(&img);
    // Mirrored drawings start at the bottom edge and grow upwards, which undoes the mirroring.
    if (flipped) {
        painter.translate(0, img.height());
        painter.scale(s, -s);
    } else {
        painter.scale(s, s);
    }
    for (const auto &entry : paths) {
        const QPainterPath path = entry.path.translated(-bbox.x(), -bbox.y());
        if (entry.brush.style() != Qt::NoBrush) {
            painter.fillPath(path, entry.brush);
        } else {
            painter.strokePath(path, entry.pen);
        }
    }
    painter.end();
    m_image = img;
    return m_image;
}

double Orvane::transformScale(const QTransform &transform, bool *flipped)
{
    QTransform t = transform;
    if (t.type() >= QTransform::TxRotate) {
        // A quarter turn leaves the diagonal at zero; turning once more moves the scale back onto
        // it, while an oblique angle still counts as rotated.
        t.rotate(90.0);
        if (t.type() >= QTransform::TxRotate) {
            qDebug() << "non-90° rotation, likely not a barcode";
            return 1.0;
        }
    }
    const double m11 = std::abs(t.m11());
    const double m22 = std::abs(t.m22());
    if (std::abs(m11 - m22) < 0.1) {
        // Only ever set to true, so the caller initialises it to false.
        if (flipped && t.m22() < 0.0) {
            *flipped = true;
        }
        return std::max(m11, m22);
    }
    qDebug() << "asymmetric scale not supported yet" << transform;
    return 1.0;
}
