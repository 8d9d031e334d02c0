#pragma once

#include "pdfimage.h"
#include "pdflink.h"
#include "pdfpathgroup_p.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <TextOutputDev.h>

#include <vector>

namespace Orvane {

class PdfPathGroup;

/// One drawing step recorded for the vector-barcode search.
struct PdfPathElement
{
    enum Kind {
        Path = 0,
        SaveState = 1,
        RestoreState = 2,
    };
    Kind kind = Path;
    QTransform transform;
    QPainterPath path;
    QPen pen;
    QBrush brush;
};

/// Collects a page's text like poppler's text output, and also its raster images, URI links and black
/// axis-parallel vector paths.
class ORVANE_EXPORT PdfExtractorOutputDevice : public TextOutputDev
{
public:
    PdfExtractorOutputDevice();
    ~PdfExtractorOutputDevice() override;

    bool needNonText() override;
    void saveState(GfxState *state) override;
    void restoreState(GfxState *state) override;
    void stroke(GfxState *state) override;
    void fill(GfxState *state) override;
    void eoFill(GfxState *state) override;
    void drawImage(GfxState *state, Object *ref, Stream *str, int width, int height, GfxImageColorMap *colorMap,
        bool interpolate, const int *maskColors, bool inlineImg) override;
    void drawMaskedImage(GfxState *state, Object *ref, Stream *str, int width, int height, GfxImageColorMap *colorMap,
        bool interpolate, Stream *maskStr, int maskWidth, int maskHeight, bool maskInvert,
        bool maskInterpolate) override;
    void processLink(AnnotLink *link) override;

    /// Turns the recorded paths into vector images appended to the image list.
    void groupVectorPaths();

    /// Paths (and state markers) recorded at most on a page: a small file can draw millions of them (a form drawn over
    /// and over), and each recorded path costs about a kilobyte until grouping. Ten times the paths of the largest
    /// plausible barcode leaves room for several barcodes and the page's other vector art.
    static constexpr int DefaultPathBudget = 20000;
    int pathBudget = DefaultPathBudget;
    /// Counts one more path or marker against the budget; false once it is spent.
    bool takePathFromBudget();
    int recordedPathCount() const;

    std::vector<PdfImage> images;
    std::vector<PdfPathElement> pathElements;
    std::vector<PdfLink> links;

private:
    int m_recordedPaths = 0;
    bool m_budgetWarned = false;
    void addImage(GfxState *state, Object *ref, int width, int height, GfxImageColorMap *colorMap, int kind);
    void addVectorImage(const QExplicitlySharedDataPointer<PdfPathGroup> &group);
};

} // namespace Orvane
