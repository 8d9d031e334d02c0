#pragma once

#include "orvane_export.h"
#include "pdfimage.h"
#include "pdflink.h"

#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QObject>
#include <QVariant>

#include <memory>

namespace Orvane {

class PdfDocumentPrivate;
class PdfPageData;

/// One page of a PdfDocument, analysed (drawn) once, on the first query that needs its content.
///
/// A handle shares the page record with the document and its other handles. The page only borrows its
/// document: once the document is gone, a page answers from what it loaded before, or with empty values.
class ORVANE_EXPORT PdfPage
{
    Q_GADGET
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QVariantList images READ imagesVariant CONSTANT)
    Q_PROPERTY(QVariantList links READ linksVariant CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)
public:
    PdfPage();
    PdfPage(const PdfPage &);
    PdfPage &operator=(const PdfPage &);
    ~PdfPage();

    QString text() const;
    /// Text inside a rectangle given as fractions of the page (0 to 1, y downward); pages rotated by 0 or 90 only.
    Q_INVOKABLE QString textInRect(double left, double top, double right, double bottom) const;

    int imageCount() const;
    PdfImage image(int index) const;
    QVariantList imagesVariant() const;
    /// Images whose origin lies in the rectangle, given as fractions of the page.
    Q_INVOKABLE QVariantList imagesInRect(double left, double top, double right, double bottom) const;

    int linkCount() const;
    PdfLink link(int index) const;
    QVariantList linksVariant() const;
    /// Links meeting the rectangle, top to bottom, then left to right.
    Q_INVOKABLE QVariantList linksInRect(double left, double top, double right, double bottom) const;

    /// Size of the crop box in millimetres, as the page is shown (rotation applied).
    int width() const;
    int height() const;

private:
    friend class PdfDocument;
    explicit PdfPage(PdfPageData *dd);
    QExplicitlySharedDataPointer<PdfPageData> d;
};

/// A PDF file read from memory: its pages, metadata and text.
class ORVANE_EXPORT PdfDocument : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(QVariantList pages READ pagesVariant CONSTANT)
    Q_PROPERTY(QDateTime creationTime READ creationTime CONSTANT)
    Q_PROPERTY(QDateTime modificationTime READ modificationTime CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString producer READ producer CONSTANT)
    Q_PROPERTY(QString creator READ creator CONSTANT)
    Q_PROPERTY(QString author READ author CONSTANT)
public:
    /// An empty document; only fromData() makes a usable one.
    explicit PdfDocument(QObject *parent = nullptr);
    ~PdfDocument() override;

    /// Parses @p data; null when it is not a readable PDF. The caller (or @p parent) owns the result.
    static PdfDocument *fromData(const QByteArray &data, QObject *parent = nullptr);
    /// Quick test: the data starts with "%PDF".
    static bool maybePdf(const QByteArray &data);

    /// Texts of all pages, in order, without separator; draws every page.
    QString text() const;
    int pageCount() const;
    PdfPage page(int index) const;
    QVariantList pagesVariant() const;
    int fileSize() const;

    QDateTime creationTime() const;
    QDateTime modificationTime() const;
    QString title() const;
    QString producer() const;
    QString creator() const;
    QString author() const;

private:
    std::unique_ptr<PdfDocumentPrivate> d;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::PdfPage)
