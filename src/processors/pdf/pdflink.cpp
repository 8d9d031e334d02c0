/*
 * Backs each link handle with a reference-counted record that holds the URL and area and never
 * detaches on write, which is why a const method can rewrite the area.
 */
#include "pdflink.h"

#include <PDFDoc.h>

using namespace Orvane;

namespace Orvane {
class PdfLinkPrivate : public QSharedData
{
public:
    QString url;
    QRectF area;
};
} // namespace Orvane

PdfLink::PdfLink()
    : d(new PdfLinkPrivate)
{ }

PdfLink::PdfLink(const QString &url, const QRectF &area)
    : d(new PdfLinkPrivate)
{
    d->url = url;
    d->area = area;
}

PdfLink::PdfLink(const PdfLink &) = default;
PdfLink &PdfLink::operator=(const PdfLink &) = default;
PdfLink::~PdfLink() = default;

QString PdfLink::url() const
{
    return d->url;
}

QRectF PdfLink::area() const
{
    return d->area;
}

void PdfLink::convertToPageRect(const PDFRectangle *rect) const
{
    if (!rect) {
        return;
    }
    const double w = rect->x2 - rect->x1;
    const double h = rect->y2 - rect->y1;
    if (w == 0.0 || h == 0.0) {
        return;
    }
    // On a page from 0 to 200, edges 50 and 100 become 0.25 and 0.5; a second call would divide
    // again, so convert each record once.
    const QRectF a = d->area;
    d->area.setLeft((a.left() - rect->x1) / w);
    d->area.setTop((a.top() - rect->y1) / h);
    d->area.setRight((a.right() - rect->x1) / w);
    d->area.setBottom((a.bottom() - rect->y1) / h);
}
