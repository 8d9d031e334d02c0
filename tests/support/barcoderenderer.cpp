#include "barcoderenderer.h"

#include <QBuffer>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <exception>

using namespace Orvane;

namespace {
ZXing::BarcodeFormat zxingFormat(Test::BarcodeSymbology symbology)
{
    switch (symbology) {
    case Test::BarcodeSymbology::Aztec:
        return ZXing::BarcodeFormat::Aztec;
    case Test::BarcodeSymbology::QRCode:
        return ZXing::BarcodeFormat::QRCode;
    case Test::BarcodeSymbology::PDF417:
        return ZXing::BarcodeFormat::PDF417;
    case Test::BarcodeSymbology::DataMatrix:
        return ZXing::BarcodeFormat::DataMatrix;
    }
    return ZXing::BarcodeFormat::None;
}

ZXing::CharacterSet zxingCharset(Test::BarcodeEncoding encoding)
{
    switch (encoding) {
    case Test::BarcodeEncoding::Binary:
        return ZXing::CharacterSet::BINARY;
    case Test::BarcodeEncoding::Utf8:
        return ZXing::CharacterSet::UTF8;
    case Test::BarcodeEncoding::Latin1:
        return ZXing::CharacterSet::ISO8859_1;
    }
    return ZXing::CharacterSet::Unknown;
}
} // namespace

QImage Test::renderBarcode(
    const QByteArray &payload, BarcodeSymbology symbology, BarcodeEncoding encoding, int moduleSize)
{
    ZXing::BitMatrix matrix;
    // The writer reports payloads it cannot encode by throwing; a fixture gets a null image instead.
    try {
        ZXing::MultiFormatWriter writer(zxingFormat(symbology));
        writer.setEncoding(zxingCharset(encoding));
        if (encoding == BarcodeEncoding::Binary) {
            // With CharacterSet::BINARY each wide character is one byte of the symbol; the narrow
            // overload would read the bytes as UTF-8 and stop at the first invalid sequence.
            std::wstring bytes;
            bytes.reserve(std::size_t(payload.size()));
            for (const char c : payload) {
                bytes.push_back(wchar_t(uchar(c)));
            }
            matrix = writer.encode(bytes, 0, 0);
        } else {
            // The writer takes text as wide characters and encodes them with the character set.
            const auto text
                = encoding == BarcodeEncoding::Utf8 ? QString::fromUtf8(payload) : QString::fromLatin1(payload);
            matrix = writer.encode(text.toStdWString(), 0, 0);
        }
    } catch (const std::exception &) {
        return {};
    }
    if (matrix.width() <= 0 || matrix.height() <= 0) {
        return {};
    }

    const int scale = std::max(1, moduleSize);
    QImage img(matrix.width() * scale, matrix.height() * scale, QImage::Format_Grayscale8);
    for (int y = 0; y < img.height(); ++y) {
        auto line = img.scanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            line[x] = matrix.get(x / scale, y / scale) ? 0 : 255;
        }
    }
    return img;
}

QImage Test::renderBarcode(const QString &text, BarcodeSymbology symbology, int moduleSize)
{
    return renderBarcode(text.toUtf8(), symbology, BarcodeEncoding::Utf8, moduleSize);
}

QByteArray Test::toPng(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}
