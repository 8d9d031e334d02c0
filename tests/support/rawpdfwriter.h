#pragma once

#include <QByteArray>
#include <QRectF>

#include <map>
#include <vector>

namespace Orvane::Test {

/// Writes small PDF files object by object, for what QPdfWriter cannot make: fixed or offset Info dates,
/// UTF-16 strings, /Rotate, link annotations, masks, raw or Flate image streams of any colour space and
/// depth, hand-written content streams.
///
/// Object bodies are written as given (PDF syntax); the writer adds numbering, the catalog, the page tree,
/// the xref table and the trailer.
class RawPdfWriter
{
public:
    /// Adds an object with the body @p body (without "n 0 obj"); returns its object number.
    int addObject(const QByteArray &body);
    /// Adds a stream object; @p dict holds the dictionary entries without "<<" ">>" and without /Length.
    int addStream(const QByteArray &dict, const QByteArray &data);
    /// Adds an image XObject of @p width x @p height samples; @p flate compresses the samples.
    int addImage(int width, int height, const QByteArray &colorSpace, int bitsPerComponent, const QByteArray &samples,
        bool flate = false, const QByteArray &extraDict = {});

    struct Page
    {
        QByteArray content;
        QRectF mediaBox = QRectF(0, 0, 595, 842);
        int rotate = 0;
        /// Resource dictionary entries, e.g. "/XObject << /Im1 4 0 R >>"; a Helvetica /F1 is always there.
        QByteArray resources;
        /// Further page dictionary entries, e.g. "/Annots [5 0 R]".
        QByteArray extra;
    };
    void addPage(const Page &page);

    /// Sets an entry of the Info dictionary to @p value, written as it is ("(text)", "<FEFF...>").
    void setInfo(const QByteArray &key, const QByteArray &value);

    QByteArray write() const;

    /// A literal string, with parentheses and backslashes escaped.
    static QByteArray literal(const QByteArray &text);
    /// A hexadecimal string of @p bytes.
    static QByteArray hex(const QByteArray &bytes);
    /// A link annotation (URI action) over @p rect in PDF user space (y upward).
    static QByteArray uriLinkAnnotation(const QRectF &rect, const QByteArray &uri);

private:
    std::vector<QByteArray> m_objects;
    std::vector<Page> m_pages;
    std::map<QByteArray, QByteArray> m_info;
};

} // namespace Orvane::Test
