/*
 * Records what poppler's content parser draws on a page, so that barcodes can later be looked for
 * in it. Most drawing callbacks first forward to TextOutputDev, which gathers the text, and then
 * add to the public lists: raster images and URI links directly, black paths and save/restore
 * markers to pathElements. Once the page is drawn, groupVectorPaths() has to be called to empty
 * pathElements, join neighbouring paths and append the plausible groups to the same image list.
 * Raster images keep only an object reference, sizes and a colour map here; their pixels are read
 * later. Recording of paths and markers is limited by one shared budget.
 */
#include "pdfextractoroutputdevice_p.h"
#include "pdfimage_p.h"
#include "pdfpathgroup_p.h"

#include "datamodel/logging.h"

#include <QDebug>

#include <Annot.h>
#include <GfxState.h>
#include <Link.h>
#include <Object.h>
#include <Stream.h>

#include <cmath>
#include <limits>

using namespace Orvane;

namespace {
QTransform ctmTransform(const GfxState *state)
{
    // Poppler and QTransform order the six numbers alike: x maps to m[0] * x + m[2] * y + m[4].
    const double *m = state->getCTM();
    return QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
}

// Poppler's colour components are 16.16 fixed point, where 65536 is full intensity: 32768 becomes
// 0.5.
QColor toQColor(const GfxRGB &rgb)
{
    QColor c;
    c.setRgbF(rgb.r / 65536.0, rgb.g / 65536.0, rgb.b / 65536.0, 1.0);
    return c;
}

// Maps the PDF line cap numbers; a value outside 0 to 2 gets the cap of a default QPen.
Qt::PenCapStyle penCapStyle(int cap)
{
    switch (cap) {
    case 0:
        return Qt::FlatCap;
    case 1:
        return Qt::RoundCap;
    case 2:
        return Qt::SquareCap;
    }
    return QPen().capStyle();
}

// Maps the PDF line join numbers. The SVG variant of the miter join is used because its miter
// limit is defined as in PDF; unknown values get the join of a default QPen.
Qt::PenJoinStyle penJoinStyle(int join)
{
    switch (join) {
    case 0:
        return Qt::SvgMiterJoin;
    case 1:
        return Qt::RoundJoin;
    case 2:
        return Qt::BevelJoin;
    }
    return QPen().joinStyle();
}

// Copies the path in its own coordinates, without applying the CTM, which callers store beside it.
// A null path gives an empty one that still has the fill rule.
QPainterPath convertPath(const GfxPath *path, Qt::FillRule fillRule)
{
    QPainterPath qpath;
    qpath.setFillRule(fillRule);
    if (!path) {
        return qpath;
    }
    for (int i = 0; i < path->getNumSubpaths(); ++i) {
        const GfxSubpath *sub = path->getSubpath(i);
        const int n = sub->getNumPoints();
        if (n < 1) {
            continue;
        }
        qpath.moveTo(sub->getX(0), sub->getY(0));
        for (int j = 1; j < n;) {
            // A curve takes three points, two control points and the end point, so a start point
            // plus one curve is four points: j goes from 1 to 4 and the loop ends. The bound keeps
            // an incomplete curve at the end from reading past the subpath; its points become
            // lines.
            if (sub->getCurve(j) && j + 2 < n) {
                qpath.cubicTo(
                    sub->getX(j), sub->getY(j), sub->getX(j + 1), sub->getY(j + 1), sub->getX(j + 2), sub->getY(j + 2));
                j += 3;
            } else {
                qpath.lineTo(sub->getX(j), sub->getY(j));
                ++j;
            }
        }
        if (sub->isClosed()) {
            qpath.closeSubpath();
        }
    }
    return qpath;
}

// Scaling a huge or degenerate matrix must not overflow the int sizes.
bool fitsInt(double v)
{
    // NaN, infinities and negative sizes are refused as well, since converting a double outside
    // the int range is undefined behaviour.
    return std::isfinite(v) && v >= 0.0 && v <= static_cast<double>(std::numeric_limits<int>::max());
}
} // namespace

// With a null file name the base class writes no file and just keeps the page's text in memory.
PdfExtractorOutputDevice::PdfExtractorOutputDevice()
    : TextOutputDev(nullptr, false, 0, false, false)
{ }

PdfExtractorOutputDevice::~PdfExtractorOutputDevice() = default;

bool PdfExtractorOutputDevice::needNonText()
{
    // The text-only base answers false, which lets the parser skip images; they are needed here.
    return true;
}

void PdfExtractorOutputDevice::saveState(GfxState *state)
{
    TextOutputDev::saveState(state);
    // Markers count against the budget too: a page can save the state millions of times.
    if (!takePathFromBudget()) {
        return;
    }
    PdfPathElement elem;
    elem.kind = PdfPathElement::SaveState;
    pathElements.push_back(std::move(elem));
}

void PdfExtractorOutputDevice::restoreState(GfxState *state)
{
    TextOutputDev::restoreState(state);
    // With nothing recorded yet there is no group that a marker could end.
    if (pathElements.empty()) {
        return;
    }
    // Nothing was recorded since the matching save, so the pair encloses no path: drop its marker
    // and give its cost back to the budget.
    if (pathElements.back().kind == PdfPathElement::SaveState) {
        pathElements.pop_back();
        --m_recordedPaths;
        return;
    }
    if (!takePathFromBudget()) {
        return;
    }
    PdfPathElement elem;
    elem.kind = PdfPathElement::RestoreState;
    pathElements.push_back(std::move(elem));
}

// Records a stroke only if it is black, has a width and consists of horizontal and vertical lines.
void PdfExtractorOutputDevice::stroke(GfxState *state)
{
    TextOutputDev::stroke(state);

    GfxRGB rgb;
    state->getStrokeRGB(&rgb);
    QPen pen(Qt::SolidLine);
    pen.setWidthF(state->getLineWidth());
    pen.setColor(toQColor(rgb));
    pen.setCapStyle(penCapStyle(state->getLineCap()));
    pen.setJoinStyle(penJoinStyle(state->getLineJoin()));
    pen.setMiterLimit(state->getMiterLimit());
    // The budget is asked last, so coloured and zero-width strokes cost nothing. A stroke rejected
    // below for its shape stays counted, which also bounds the work spent on converting paths.
    if (pen.widthF() == 0.0 || pen.color() != QColor(Qt::black) || !takePathFromBudget()) {
        return;
    }

    const QPainterPath path = convertPath(state->getPath(), Qt::WindingFill);
    QPointF prev(0.0, 0.0);
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto elem = path.elementAt(i);
        if (elem.isMoveTo()) {
            prev = QPointF(elem.x, elem.y);
        } else if (elem.isLineTo()) {
            // Both coordinates changing means a slanted line: (0,0) to (0,5) passes, (0,0) to
            // (3,5) does not. The test runs before the CTM is applied, so a rotated page does not
            // matter. The edge added by closing a subpath is checked too.
            if (elem.x != prev.x() && elem.y != prev.y()) {
                qDebug() << "path contains diagonal line, discarding";
                return;
            }
            prev = QPointF(elem.x, elem.y);
        } else {
            qDebug() << "path contains a curve, discarding";
            return;
        }
    }

    PdfPathElement elem;
    elem.kind = PdfPathElement::Path;
    elem.transform = ctmTransform(state);
    elem.path = path;
    elem.pen = pen;
    pathElements.push_back(std::move(elem));
}

// Shared by both fill operators, which differ only in the fill rule. Unlike strokes, filled shapes
// may have slanted edges and curves.
static void recordFill(PdfExtractorOutputDevice *dev, GfxState *state, Qt::FillRule fillRule)
{
    GfxRGB rgb;
    state->getFillRGB(&rgb);
    const QBrush brush(toQColor(rgb), Qt::SolidPattern);
    if (brush.color() != QColor(Qt::black) || !dev->takePathFromBudget()) {
        return;
    }
    const QPainterPath path = convertPath(state->getPath(), fillRule);
    const QRectF bbox = path.boundingRect();
    // A shape without width or height fills no area. It has already been charged to the budget.
    if (bbox.width() == 0.0 || bbox.height() == 0.0) {
        return;
    }
    PdfPathElement elem;
    elem.kind = PdfPathElement::Path;
    elem.transform = ctmTransform(state);
    elem.path = path;
    elem.brush = brush;
    dev->pathElements.push_back(std::move(elem));
}

void PdfExtractorOutputDevice::fill(GfxState *state)
{
    TextOutputDev::fill(state);
    recordFill(this, state, Qt::WindingFill);
}

void PdfExtractorOutputDevice::eoFill(GfxState *state)
{
    TextOutputDev::eoFill(state);
    recordFill(this, state, Qt::OddEvenFill);
}

void PdfExtractorOutputDevice::drawImage(GfxState *state, Object *ref, Stream *str, int width, int height,
    GfxImageColorMap *colorMap, bool interpolate, const int *maskColors, bool inlineImg)
{
    // The base consumes the data of inline images, which the content parser would otherwise read as operators.
    TextOutputDev::drawImage(state, ref, str, width, height, colorMap, interpolate, maskColors, inlineImg);
    addImage(state, ref, width, height, colorMap, 0);
}

void PdfExtractorOutputDevice::drawMaskedImage(GfxState *state, Object *ref, Stream *str, int width, int height,
    GfxImageColorMap *colorMap, bool /*interpolate*/, Stream * /*maskStr*/, int maskWidth, int maskHeight,
    bool /*maskInvert*/, bool /*maskInterpolate*/)
{
    addImage(state, ref, width, height, colorMap, 0);
    // The mask is found again through the image's dictionary when it is decoded, so without an
    // object reference it could not be loaded later.
    if (!ref || !ref->isRef() || !str) {
        return;
    }
    Dict *dict = str->getDict();
    if (!dict) {
        return;
    }
    const Object mask = dict->lookup("Mask");
    // "Mask" can also be an array of colour key ranges, which holds no picture. The mask is
    // recorded under the image's own reference, with kind 1 telling the two apart.
    if (mask.isStream()) {
        addImage(state, ref, maskWidth, maskHeight, nullptr, 1);
    }
}

// Adds a raster image without decoding it. A missing colour map is accepted only for a mask (kind
// 1), and a direct object is refused because PdfImagePrivate::loadRasterImage() fetches the stream
// by object number.
void PdfExtractorOutputDevice::addImage(
    GfxState *state, Object *ref, int width, int height, GfxImageColorMap *colorMap, int kind)
{
    if ((!colorMap && kind != 1) || !ref || (colorMap && !colorMap->isOk()) || !ref->isRef()) {
        return;
    }
    if (width <= 0 || height <= 0) {
        return;
    }

    // The format chosen here later selects the decoding path: Mono copies mask bits, the other two
    // go through the colour map. Other layouts, such as four-component CMYK, are left out.
    QImage::Format format = QImage::Format_Invalid;
    if (!colorMap) {
        format = QImage::Format_Mono;
    } else if (colorMap->getColorSpace()->getMode() == csIndexed) {
        // Palette indices have at most 8 bits; with more, poppler's colour map copy overruns its tables.
        if (colorMap->getBits() < 1 || colorMap->getBits() > 8) {
            return;
        }
        format = QImage::Format_RGB888;
    } else if (colorMap->getNumPixelComps() == 3 && colorMap->getBits() == 8) {
        format = QImage::Format_RGB888;
    } else if (colorMap->getNumPixelComps() == 1 && colorMap->getBits() >= 1 && colorMap->getBits() <= 8) {
        format = QImage::Format_Grayscale8;
    } else {
        return;
    }

    auto d = new PdfImagePrivate;
    // The handle shares the record, so fields set through d afterwards show up in the image as
    // well.
    const PdfImage image = PdfImagePrivate::make(d);
    const Ref r = ref->getRef();
    d->objectNumber = r.num;
    d->generationNumber = r.gen;
    d->kind = kind;
    d->format = format;
    if (colorMap) {
        // The record needs its own copy, as decoding happens long after this callback has
        // returned.
        d->colorMap.reset(colorMap->copy());
    }
    d->sourceWidth = d->displayWidth = width;
    d->sourceHeight = d->displayHeight = height;

    const double *m = state->getCTM();
    // Compares the proportions of the samples (t) with those drawn (v) and enlarges one side to
    // match, never shrinking the other. For 100 x 50 samples t is 2: drawn at v = 4 the display
    // width becomes 4 * 100 / 2 = 200, drawn at v = 1 the display height becomes 2 * 50 / 1 = 100.
    const double t = static_cast<double>(width) / height;
    const double v = std::abs(m[0] / -m[3]);
    // Only unrotated, unskewed images qualify, as m[0] and m[3] alone give the drawn proportions
    // just for them. The checks on v also catch a zero m[3] or m[0].
    if (!qFuzzyCompare(t, v) && qFuzzyIsNull(m[1]) && qFuzzyIsNull(m[2]) && std::isfinite(v) && v > 0.0) {
        if (v > t) {
            const double w = v * width / t;
            if (fitsInt(w)) {
                d->displayWidth = static_cast<int>(w);
            }
        } else {
            const double h = t * height / v;
            if (fitsInt(h)) {
                d->displayHeight = static_cast<int>(h);
            }
        }
    }

    d->transform = ctmTransform(state);
    images.push_back(image);
}

// poppler does not export AnnotLink's type information, which the sanitizer's dynamic type check needs: the
// check is off for this whole file (see src/CMakeLists.txt), as the inline AnnotLink::getAction refers to it too.
void PdfExtractorOutputDevice::processLink(AnnotLink *link)
{
    TextOutputDev::processLink(link);
    if (!link || !link->isOk()) {
        return;
    }
    const LinkAction *action = link->getAction();
    if (!action || action->getKind() != actionURI) {
        return;
    }
    const auto uriAction = static_cast<const LinkURI *>(action);
    double x1, y1, x2, y2;
    link->getRect(&x1, &y1, &x2, &y2);
    // The annotation's rectangle is in user space; the page's own transformation (rotation included) takes it
    // to the drawn page, where the text lies. The inverse mapping agrees with it only on unrotated pages.
    const double *m = getDefCTM();
    const auto toDevice
        = [m](double x, double y) { return QPointF(m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]); };
    const QPointF p1 = toDevice(x1, y1);
    const QPointF p2 = toDevice(x2, y2);
    // The transformation may flip or rotate the corners, so they are sorted again: if y 100 and
    // 120 map to 700 and 680, the area starts at 680 and is 20 high.
    const QRectF area(
        std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y()), std::abs(p2.x() - p1.x()), std::abs(p2.y() - p1.y()));
    links.emplace_back(QString::fromStdString(uriAction->getURI()), area);
}

bool PdfExtractorOutputDevice::takePathFromBudget()
{
    // The warning is given once per device, however many paths follow.
    if (m_recordedPaths >= pathBudget) {
        if (!m_budgetWarned) {
            qCWarning(logCategory) << "PDF page draws more vector paths than the budget of" << pathBudget
                                   << "- ignoring the rest";
            m_budgetWarned = true;
        }
        return false;
    }
    ++m_recordedPaths;
    return true;
}

int PdfExtractorOutputDevice::recordedPathCount() const
{
    // This can exceed the size of pathElements, since paths discarded after being charged still
    // count.
    return m_recordedPaths;
}

// Works in two passes: the first unwraps single paths, the second collects runs of paths with
// equal transformation into groups, ended by a save or restore marker.
void PdfExtractorOutputDevice::groupVectorPaths()
{
    std::vector<PdfPathElement> filtered;
    filtered.reserve(pathElements.size());
    for (std::size_t i = 0; i < pathElements.size(); ++i) {
        // Generators often wrap each bar in its own save and restore. Left in place, those markers
        // would split a barcode into groups of one path; save, path, restore twice over becomes
        // two adjacent paths instead.
        if (i + 2 < pathElements.size() && pathElements[i].kind == PdfPathElement::SaveState
            && pathElements[i + 1].kind == PdfPathElement::Path
            && pathElements[i + 2].kind == PdfPathElement::RestoreState) {
            filtered.push_back(std::move(pathElements[i + 1]));
            i += 2;
            continue;
        }
        filtered.push_back(std::move(pathElements[i]));
    }
    pathElements.clear();

    QTransform transform;
    std::vector<PdfPathGroup::Entry> group;
    const auto finishGroup = [&]() {
        QExplicitlySharedDataPointer<PdfPathGroup> g(new PdfPathGroup);
        g->paths = std::move(group);
        g->transform = transform;
        group.clear();
        addVectorImage(g);
    };

    for (auto &elem : filtered) {
        if (elem.kind == PdfPathElement::Path) {
            // The identity stands for "not chosen yet": the first path of a group sets the
            // transformation for the rest.
            if (transform.type() == QTransform::TxNone) {
                transform = elem.transform;
            }
            // A path with another transformation is dropped and does not end the group.
            if (transform != elem.transform) {
                continue;
            }
            group.push_back({ std::move(elem.path), elem.pen, elem.brush });
        } else if (!group.empty()) {
            finishGroup();
            transform = QTransform();
        }
    }
    // The last run may have no marker after it.
    if (!group.empty()) {
        finishGroup();
    }
}

// Both ranges include their ends: 170 elements leave the linear types, 300 leave both kinds, 1000
// only the two-dimensional ones, and 100 neither.
BarcodeDecoder::BarcodeTypes Orvane::plausibleBarcodeTypesForElementCount(int count, BarcodeDecoder::BarcodeTypes types)
{
    constexpr BarcodeDecoder::BarcodeTypes twoDimensional(
        BarcodeDecoder::Aztec | BarcodeDecoder::QRCode | BarcodeDecoder::PDF417 | BarcodeDecoder::DataMatrix);
    constexpr BarcodeDecoder::BarcodeTypes linear(
        BarcodeDecoder::Code39 | BarcodeDecoder::Code93 | BarcodeDecoder::Code128);
    if (count < 200 || count > 5400) {
        types &= ~twoDimensional;
    }
    if (count < 150 || count > 400) {
        types &= ~linear;
    }
    return types;
}

void PdfExtractorOutputDevice::addVectorImage(const QExplicitlySharedDataPointer<PdfPathGroup> &group)
{
    // Checked before a record is allocated, as most vector art on a page has far too few or too
    // many elements.
    if (!(plausibleBarcodeTypesForElementCount(group->elementCount(), BarcodeDecoder::AnyBarcode)
            & BarcodeDecoder::AnyBarcode)) {
        return;
    }

    auto d = new PdfImagePrivate;
    // From here on the handle owns the record, so the early return below frees it.
    const PdfImage image = PdfImagePrivate::make(d);
    d->pathGroup = group;
    d->transform = group->transform;
    const double s = transformScale(group->transform);
    const QRectF bbox = group->boundingRect();
    // The display size follows the group's transformation, while the source size is the
    // untransformed box at 150 dpi: a box 72 wide at scale 0.5 gets display width 36 and source
    // width 150.
    const double dw = bbox.width() * s;
    const double dh = bbox.height() * s;
    const double sw = bbox.width() * 150.0 / 72.0;
    const double sh = bbox.height() * 150.0 / 72.0;
    if (!fitsInt(dw) || !fitsInt(dh) || !fitsInt(sw) || !fitsInt(sh)) {
        return;
    }
    d->displayWidth = static_cast<int>(dw);
    d->displayHeight = static_cast<int>(dh);
    d->sourceWidth = static_cast<int>(sw);
    d->sourceHeight = static_cast<int>(sh);
    images.push_back(image);
}
