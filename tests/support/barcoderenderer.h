#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace Orvane::Test {

/// The symbologies the fixture renderer can write.
enum class BarcodeSymbology { Aztec, QRCode, PDF417, DataMatrix };

/// How the payload is put into the symbol.
enum class BarcodeEncoding {
    Binary, ///< byte mode, the payload as it is (DataMatrix: as ZXing's default text encoding)
    Utf8, ///< the payload is UTF-8 text, marked as such
    Latin1, ///< the payload is Latin-1 text, marked as such
};

/// Renders @p payload as a barcode image, black on white, each module @p moduleSize pixels wide,
/// with the symbology's quiet zone. A null image when ZXing cannot encode the payload.
QImage renderBarcode(const QByteArray &payload, BarcodeSymbology symbology,
    BarcodeEncoding encoding = BarcodeEncoding::Binary, int moduleSize = 4);

/// Renders @p text as UTF-8.
QImage renderBarcode(const QString &text, BarcodeSymbology symbology, int moduleSize = 4);

/// @p image as PNG bytes.
QByteArray toPng(const QImage &image);

} // namespace Orvane::Test
