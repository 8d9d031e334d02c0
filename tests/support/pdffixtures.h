#pragma once

#include "support/barcoderenderer.h"

#include <QByteArray>
#include <QPageSize>

#include <functional>

class QPainter;

namespace Orvane::Test {

/// A PDF written by QPdfWriter at 72 dpi without margins, so painter coordinates are PDF points (y downward).
/// Needs a QGuiApplication.
///
/// How poppler reads such text back (checked): text drawn at the same baseline in columns comes back as one
/// line, the horizontal gap turned into a run of blanks roughly proportional to its width: "Name" at x=50 and
/// "MUELLER HANS" at x=120 in QFont("Sans", 10) read "Name        MUELLER HANS" (8 blanks; the count depends
/// on the font's widths, so match runs of blanks, not an exact count). Every line ends in "\n"; there is no
/// page separator.
QByteArray writeQtPdf(int pageCount, const std::function<void(QPainter &, int page)> &paint,
    const QPageSize &pageSize = QPageSize(QPageSize::A4));

/// Replaces the 14 digits of the CreationDate (QPdfWriter writes the current local time there) by
/// @p digits ("yyyyMMddhhmmss"), keeping the file's length and its zone suffix.
QByteArray pinCreationDate(const QByteArray &pdf, const QByteArray &digits);

/// A one-page boarding pass as QPdfWriter writes it: five lines of text and a one-leg pass of MUSTERMANN/ERIKA,
/// MUC to HAM, flight 2060 on day 075, as a PDF417 image of one pixel per module drawn at that size (larger
/// images are not taken for barcodes). Its creation date, 2024-03-01 09:00, gives the year of that day.
QByteArray boardingPassPdf();

/// A content stream filling one black rectangle per set module of a ZXing-encoded barcode, all between one
/// save and one restore, with the top-left corner at (@p x, @p y) in PDF user space (y upward).
QByteArray vectorBarcodeContent(
    const QByteArray &payload, BarcodeSymbology symbology, double x, double y, double moduleSize);

/// A content stream of @p count separately filled black rectangles of 2 x 20 points in one row.
QByteArray rectangleRowContent(int count, double x = 50, double y = 500);

} // namespace Orvane::Test
