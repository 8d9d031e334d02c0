/*
 * Writes a PDF byte by byte, so that tests control its objects, streams and page dictionaries
 * exactly. Callers add objects, images, pages and Info entries in memory; write() then numbers
 * everything, emits it in order and derives the cross-reference table from the offsets it noted.
 * Bodies and dictionary parts are inserted as given, so they must already be PDF syntax; literal()
 * and hex() turn raw bytes into strings for that purpose.
 */
#include "rawpdfwriter.h"

using namespace Orvane::Test;

namespace {
QByteArray number(double v)
{
    // Fixed notation, because PDF numbers have no exponent form.
    return QByteArray::number(v, 'f', 3);
}

// qCompress writes a zlib stream behind a 4-byte length, and a zlib stream is what /FlateDecode reads.
QByteArray deflate(const QByteArray &data)
{
    return qCompress(data).mid(4);
}
} // namespace

int RawPdfWriter::addObject(const QByteArray &body)
{
    // The first added object gets number 3. Pages are numbered after all added objects, so a
    // returned number stays valid whatever is added later and can be used in page resources at
    // once.
    m_objects.push_back(body);
    // Objects 1 and 2 are the catalog and the page tree.
    return static_cast<int>(m_objects.size()) + 2;
}

int RawPdfWriter::addStream(const QByteArray &dict, const QByteArray &data)
{
    // The length counts the data alone, not the line break before "endstream".
    return addObject(
        "<< " + dict + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream");
}

int RawPdfWriter::addImage(int width, int height, const QByteArray &colorSpace, int bitsPerComponent,
    const QByteArray &samples, bool flate, const QByteArray &extraDict)
{
    QByteArray dict = "/Type /XObject /Subtype /Image /Width " + QByteArray::number(width) + " /Height "
        + QByteArray::number(height) + " /BitsPerComponent " + QByteArray::number(bitsPerComponent);
    if (!colorSpace.isEmpty()) {
        dict += " /ColorSpace " + colorSpace;
    }
    if (flate) {
        dict += " /Filter /FlateDecode";
    }
    if (!extraDict.isEmpty()) {
        dict += ' ' + extraDict;
    }
    // Compression comes first, so that the length written is that of the stored bytes and not of
    // the samples.
    return addStream(dict, flate ? deflate(samples) : samples);
}

void RawPdfWriter::addPage(const Page &page)
{
    m_pages.push_back(page);
}

void RawPdfWriter::setInfo(const QByteArray &key, const QByteArray &value)
{
    // Setting a key again replaces its value. The value is written verbatim, so text needs
    // literal() or hex() around it.
    m_info[key] = value;
}

QByteArray RawPdfWriter::write() const
{
    // Layout: 1 catalog, 2 page tree, 3.. the added objects, then per page a content stream and the page,
    // and last the Info dictionary.
    std::vector<QByteArray> objects;
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    // Holds the place of object 2, since the page tree lists page numbers that are known only
    // after the loop below.
    objects.push_back({});
    for (const auto &o : m_objects) {
        objects.push_back(o);
    }
    QByteArray kids;
    for (const auto &page : m_pages) {
        objects.push_back(
            "<< /Length " + QByteArray::number(page.content.size()) + " >>\nstream\n" + page.content + "\nendstream");
        // Object numbers start at 1, so the size after an append is the number of the object just
        // appended. With two added objects, the first page has its content in 5 and its dictionary
        // in 6.
        const int contentNum = static_cast<int>(objects.size());
        // The top of the rectangle is written as the lower y: QRectF(0, 0, 595, 842) gives [0.000
        // 0.000 595.000 842.000].
        const QRectF &b = page.mediaBox;
        QByteArray dict = "<< /Type /Page /Parent 2 0 R /MediaBox [" + number(b.left()) + ' ' + number(b.top()) + ' '
            + number(b.right()) + ' ' + number(b.bottom()) + "] /Contents " + QByteArray::number(contentNum)
            + " 0 R /Resources << /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
              "/Encoding /WinAnsiEncoding >> >> "
            + page.resources + " >>";
        if (page.rotate) {
            dict += " /Rotate " + QByteArray::number(page.rotate);
        }
        if (!page.extra.isEmpty()) {
            dict += ' ' + page.extra;
        }
        dict += " >>";
        objects.push_back(dict);
        kids += QByteArray::number(static_cast<int>(objects.size())) + " 0 R ";
    }
    objects[1]
        = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(static_cast<int>(m_pages.size())) + " >>";
    // Zero stands for no Info dictionary, as object 0 is never a real object; the trailer then
    // leaves the entry out.
    int infoNum = 0;
    if (!m_info.empty()) {
        QByteArray info = "<<";
        for (const auto &[key, value] : m_info) {
            info += " /" + key + ' ' + value;
        }
        objects.push_back(info + " >>");
        infoNum = static_cast<int>(objects.size());
    }

    // The comment line of bytes above 127 marks the file as binary for tools that would otherwise
    // treat it as text.
    QByteArray out = "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n";
    std::vector<int> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Noted before the object is written, so the offset points at its number. The header takes
        // 15 bytes, so object 1 starts at 15.
        offsets.push_back(out.size());
        out += QByteArray::number(static_cast<int>(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xrefOffset = out.size();
    // The count is one higher than the number of objects because entry 0, the head of the free
    // list, is included.
    out += "xref\n0 " + QByteArray::number(static_cast<int>(objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (int offset : offsets) {
        // Each entry must be exactly 20 bytes, since readers seek by entry number; the blank
        // before the line break is part of that. Offset 15 becomes "0000000015 00000 n ".
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    out += "trailer\n<< /Size " + QByteArray::number(static_cast<int>(objects.size() + 1)) + " /Root 1 0 R";
    if (infoNum) {
        out += " /Info " + QByteArray::number(infoNum) + " 0 R";
    }
    out += " >>\nstartxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";
    return out;
}

QByteArray RawPdfWriter::literal(const QByteArray &text)
{
    QByteArray out = "(";
    for (char c : text) {
        // Parentheses delimit the string and the backslash escapes, so a(b becomes (a\(b).
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + ')';
}

QByteArray RawPdfWriter::hex(const QByteArray &bytes)
{
    // Hex digits need no escaping, which suits arbitrary bytes.
    return '<' + bytes.toHex() + '>';
}

QByteArray RawPdfWriter::uriLinkAnnotation(const QRectF &rect, const QByteArray &uri)
{
    // The rectangle follows the media box order, with top() as the lower edge in page space.
    return "<< /Type /Annot /Subtype /Link /Rect [" + number(rect.left()) + ' ' + number(rect.top()) + ' '
        + number(rect.right()) + ' ' + number(rect.bottom()) + "] /Border [0 0 0] /A << /S /URI /URI " + literal(uri)
        + " >> >>";
}
