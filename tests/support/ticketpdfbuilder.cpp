/*
 * Turns page descriptions with a top-left origin into a PDF through RawPdfWriter. The page methods
 * append to the texts and images lists, and ticketPdf() later converts each list into content
 * stream operators. Images come first in the stream, so text is painted over them.
 */
#include "ticketpdfbuilder.h"
#include "rawpdfwriter.h"

using namespace Orvane::Test;

enum : int { PageHeight = 842 };

TicketPdfPage &TicketPdfPage::text(double x, double y, const QString &text, double size)
{
    texts.push_back({ x, y, size, text });
    return *this;
}

TicketPdfPage &TicketPdfPage::lines(double x, double y, const QStringList &lines, double lineHeight)
{
    for (const auto &line : lines) {
        text(x, y, line);
        y += lineHeight;
    }
    return *this;
}

TicketPdfPage &TicketPdfPage::image(double x, double y, double width, double height, const QImage &image)
{
    images.push_back({ x, y, width, height, image });
    return *this;
}

static QByteArray number(double v)
{
    // Fixed notation, because PDF numbers have no exponent form.
    return QByteArray::number(v, 'f', 2);
}

QByteArray Orvane::Test::ticketPdf(const std::vector<TicketPdfPage> &pages, const QByteArray &date)
{
    RawPdfWriter writer;
    for (const auto &page : pages) {
        RawPdfWriter::Page out;
        QByteArray xobjects;
        int imageIndex = 0;
        for (const auto &img : page.images) {
            const auto grey = img.image.convertToFormat(QImage::Format_Grayscale8);
            QByteArray samples;
            samples.reserve(grey.width() * grey.height());
            // Rows are copied singly because QImage aligns scan lines to four bytes: a 21 pixel
            // row occupies 24, and the padding must not reach the samples.
            for (int row = 0; row < grey.height(); ++row) {
                samples.append(reinterpret_cast<const char *>(grey.constScanLine(row)), grey.width());
            }
            const int obj = writer.addImage(grey.width(), grey.height(), "/DeviceGray", 8, samples, true);
            const auto name = "/Im" + QByteArray::number(++imageIndex);
            xobjects += name + ' ' + QByteArray::number(obj) + " 0 R ";
            // The matrix scales the unit square of an image and moves it to its lower-left corner:
            // y 100 and height 50 give 842 - 100 - 50 = 692. The q and Q pair keeps the matrix
            // from affecting later drawing.
            out.content += "q " + number(img.width) + " 0 0 " + number(img.height) + ' ' + number(img.x) + ' '
                + number(PageHeight - img.y - img.height) + " cm " + name + " Do Q\n";
        }
        for (const auto &t : page.texts) {
            // Each BT resets the text matrix, so Td acts as an absolute position.
            out.content += "BT /F1 " + number(t.size) + " Tf " + number(t.x) + ' ' + number(PageHeight - t.y) + " Td "
                + RawPdfWriter::literal(t.text.toLatin1()) + " Tj ET\n";
        }
        if (!xobjects.isEmpty()) {
            out.resources = "/XObject << " + xobjects + ">>";
        }
        writer.addPage(out);
    }
    writer.setInfo("CreationDate", '(' + date + ')');
    writer.setInfo("ModDate", '(' + date + ')');
    return writer.write();
}
