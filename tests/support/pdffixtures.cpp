/*
 * Produces PDF data in memory, either as whole documents painted through Qt or as bare content
 * streams made of filled rectangles. The boarding pass fixture chains the helpers: it lays out the
 * pass text, renders it as a barcode image, paints that with the printed lines, and then fixes the
 * creation date so that it does not depend on the clock.
 */
#include "pdffixtures.h"
#include "iatabcbpbuilder.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>

#include <exception>

QByteArray Orvane::Test::writeQtPdf(
    int pageCount, const std::function<void(QPainter &, int)> &paint, const QPageSize &pageSize)
{
    QBuffer buffer;
    // The inner scope ends the painter and then the writer before the buffer is read; the document
    // is only complete once painting has ended.
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageSize(pageSize);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        for (int i = 0; i < pageCount; ++i) {
            // The writer starts on its first page, so a new one is begun only between pages. Two
            // pages need one call.
            if (i > 0) {
                writer.newPage();
            }
            paint(painter, i);
        }
    }
    return buffer.data();
}

QByteArray Orvane::Test::pinCreationDate(const QByteArray &pdf, const QByteArray &digits)
{
    QByteArray out = pdf;
    const QByteArray key = "/CreationDate (D:";
    const int pos = out.indexOf(key);
    // Without the key, or with a digit count other than 14, the copy goes back unchanged.
    // Replacing 14 bytes by 14 keeps the byte offsets in the cross-reference table valid.
    if (pos >= 0 && digits.size() == 14) {
        out.replace(pos + key.size(), 14, digits);
    }
    return out;
}

QByteArray Orvane::Test::vectorBarcodeContent(
    const QByteArray &payload, BarcodeSymbology symbology, double x, double y, double moduleSize)
{
    ZXing::BarcodeFormat format = ZXing::BarcodeFormat::Aztec;
    switch (symbology) {
    case BarcodeSymbology::Aztec:
        break;
    case BarcodeSymbology::QRCode:
        format = ZXing::BarcodeFormat::QRCode;
        break;
    case BarcodeSymbology::PDF417:
        format = ZXing::BarcodeFormat::PDF417;
        break;
    case BarcodeSymbology::DataMatrix:
        format = ZXing::BarcodeFormat::DataMatrix;
        break;
    }
    ZXing::BitMatrix matrix;
    try {
        ZXing::MultiFormatWriter writer(format);
        writer.setEncoding(ZXing::CharacterSet::BINARY);
        // Without a margin the matrix starts at the symbol itself, so (x, y) is the corner of the
        // barcode and not of a blank border.
        writer.setMargin(0);
        // With CharacterSet::BINARY each wide character is one byte of the symbol.
        std::wstring bytes;
        for (const char c : payload) {
            // The cast through uchar keeps bytes from 0x80 up positive: 0xE9 becomes 233 and is
            // not sign-extended.
            bytes.push_back(wchar_t(uchar(c)));
        }
        matrix = writer.encode(bytes, 0, 0);
    } catch (const std::exception &) {
        // A payload the encoder rejects yields an empty array, which a caller can tell from a
        // content stream.
        return {};
    }
    QByteArray content = "q 0 0 0 rg\n";
    for (int row = 0; row < matrix.height(); ++row) {
        for (int col = 0; col < matrix.width(); ++col) {
            if (matrix.get(col, row)) {
                // The "re" operator takes the lower left corner and y grows upward, hence row + 1:
                // with y = 500 and modules of 2 points, row 0 starts at 498 and reaches up to 500.
                content += QByteArray::number(x + col * moduleSize, 'f', 2) + ' '
                    + QByteArray::number(y - (row + 1) * moduleSize, 'f', 2) + ' '
                    + QByteArray::number(moduleSize, 'f', 2) + ' ' + QByteArray::number(moduleSize, 'f', 2) + " re f\n";
            }
        }
    }
    return content + "Q\n";
}

QByteArray Orvane::Test::rectangleRowContent(int count, double x, double y)
{
    QByteArray content = "q 0 0 0 rg\n";
    for (int i = 0; i < count; ++i) {
        // A step of 4 with a width of 2 leaves gaps of 2 points, so the rectangles never touch: x
        // = 50 gives 50, 54, 58.
        content += QByteArray::number(x + i * 4) + ' ' + QByteArray::number(y) + " 2 20 re f\n";
    }
    return content + "Q\n";
}

QByteArray Orvane::Test::boardingPassPdf()
{
    BcbpPass pass;
    pass.passengerName = QStringLiteral("MUSTERMANN/ERIKA");
    pass.legs[0].from = QStringLiteral("MUC");
    pass.legs[0].to = QStringLiteral("HAM");
    pass.legs[0].flightNumber = QStringLiteral("2060");
    // The pass prints no year. Counted in 2024, the year of the creation date set below, day 75 is
    // 15 March (31 + 29 + 15).
    pass.legs[0].dayOfFlight = QStringLiteral("075");
    const auto barcode
        = renderBarcode(buildIataBcbp(pass).toLatin1(), BarcodeSymbology::PDF417, BarcodeEncoding::Utf8, 1);
    const auto pdf = writeQtPdf(1, [&barcode](QPainter &p, int) {
        p.setFont(QFont(QStringLiteral("Sans"), 10));
        p.drawText(50, 60, QStringLiteral("BOARDING PASS"));
        p.drawText(50, 80, QStringLiteral("MUSTERMANN/ERIKA"));
        p.drawText(50, 100, QStringLiteral("From Munich T2"));
        p.drawText(50, 120, QStringLiteral("To Hamburg"));
        p.drawText(50, 140, QStringLiteral("Boarding 07:35   Departure 08:00   Gate G12"));
        p.drawImage(QRectF(50, 200, barcode.width(), barcode.height()), barcode);
    });
    return pinCreationDate(pdf, "20240301090000");
}
