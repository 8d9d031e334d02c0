#pragma once

// Ticket pages for the PDF benchmarks: a barcode as an 8-bit grey Flate image beside a line of text.

#include "support/rawpdfwriter.h"

#include <QByteArray>
#include <QImage>

/// Adds @p barcode as an 8-bit grey Flate image; returns its object number.
inline int addGreyImage(Orvane::Test::RawPdfWriter &w, const QImage &barcode)
{
    const auto grey = barcode.convertToFormat(QImage::Format_Grayscale8);
    QByteArray samples;
    for (int y = 0; y < grey.height(); ++y) {
        samples.append(reinterpret_cast<const char *>(grey.constScanLine(y)), grey.width());
    }
    return w.addImage(grey.width(), grey.height(), "/DeviceGray", 8, samples, true);
}

/// Adds a page with @p text as one line at the top and @p barcode below it, 150 points square.
inline void addTicketPage(Orvane::Test::RawPdfWriter &w, const QImage &barcode, const QByteArray &text)
{
    const int obj = addGreyImage(w, barcode);
    Orvane::Test::RawPdfWriter::Page page;
    page.content = "BT /F1 12 Tf 50 780 Td (" + text + ") Tj ET\nq 150 0 0 150 50 500 cm /Im1 Do Q\n";
    page.resources = "/XObject << /Im1 " + QByteArray::number(obj) + " 0 R >>";
    w.addPage(page);
}
