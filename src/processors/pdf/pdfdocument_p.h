#pragma once

#include "pdfimage_p.h"
#include "pdflink.h"

#include <QByteArray>
#include <QSharedData>
#include <QString>

#include <memory>
#include <vector>

class PDFDoc;

namespace Orvane {

class PdfDocumentPrivate;

class PdfPageData : public QSharedData
{
public:
    ~PdfPageData();
    void load();

    int pageIndex = -1;
    bool loaded = false;
    QString text;
    std::vector<PdfImage> images;
    std::vector<PdfLink> links;
    /// Not owning; cleared when the document goes.
    PdfDocumentPrivate *document = nullptr;
};

class PdfDocumentPrivate
{
public:
    // Destroyed bottom-up: the poppler document first, the bytes it reads from last.
    QByteArray pdfData;
    PdfImageCache imageCache;
    std::vector<QExplicitlySharedDataPointer<PdfPageData>> pages;
    /// Vector paths the remaining pages may still record: the page budget alone lets a document of many
    /// such pages grow without bound, as the groups that may be barcodes stay with their page.
    static constexpr int DefaultPathBudget = 200000;
    int pathBudget = DefaultPathBudget;
    std::unique_ptr<PDFDoc> popplerDoc;
};

} // namespace Orvane
