#pragma once

#include "orvane_export.h"

#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QRectF>
#include <QString>

class PDFRectangle;

namespace Orvane {

class PdfLinkPrivate;

/// A URI link on a PDF page; once its page is loaded the area is given as fractions of the page.
class ORVANE_EXPORT PdfLink
{
    Q_GADGET
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(QRectF area READ area CONSTANT)
public:
    PdfLink();
    PdfLink(const QString &url, const QRectF &area);
    PdfLink(const PdfLink &);
    PdfLink &operator=(const PdfLink &);
    ~PdfLink();

    QString url() const;
    QRectF area() const;

    /// Turns the area into fractions of @p rect, in place: every handle sharing this link sees it.
    void convertToPageRect(const PDFRectangle *rect) const;

private:
    QExplicitlySharedDataPointer<PdfLinkPrivate> d;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::PdfLink)
