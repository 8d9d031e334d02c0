#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace Orvane::Test {

/// One page of a printed ticket: lines of Helvetica text and barcode pictures, positioned in points from
/// the top-left corner of an A4 page (595 x 842).
class TicketPdfPage
{
public:
    /// Text at (@p x, @p y), the baseline; characters outside Latin-1 cannot be written.
    TicketPdfPage &text(double x, double y, const QString &text, double size = 10);
    /// Several lines from (@p x, @p y) downward, @p lineHeight apart.
    TicketPdfPage &lines(double x, double y, const QStringList &lines, double lineHeight = 14);
    /// @p image (a barcode) drawn @p width x @p height points large with its top-left corner at (@p x, @p y).
    TicketPdfPage &image(double x, double y, double width, double height, const QImage &image);

    struct Text
    {
        double x, y, size;
        QString text;
    };
    struct Image
    {
        double x, y, width, height;
        QImage image;
    };
    std::vector<Text> texts;
    std::vector<Image> images;
};

/// A PDF of @p pages whose document dates are @p date ("D:yyyyMMddhhmmssZ" form), so that the context date
/// the PDF processor takes from it does not depend on the time or zone of the test run. Images are written
/// as 8-bit grey Flate streams.
QByteArray ticketPdf(const std::vector<TicketPdfPage> &pages, const QByteArray &date = "D:20260501120000Z");

} // namespace Orvane::Test
