/*
 * Lets scripts decode barcodes in PDF images with a decoder set from outside. The text methods
 * differ in the symbology they pass to decodeString(), which checks the input, can rule out
 * implausible images and then asks the decoder; decodeAztecBinary() goes through the same steps
 * for raw bytes. Without a decoder the methods return null strings or undefined.
 */
#include "barcode.h"

#include "processors/barcode/barcodedecoder.h"
#include "processors/pdf/pdfimage.h"

#include <QJSEngine>

using namespace Orvane;

JsApi::Barcode::Barcode(QJSEngine *engine)
    : m_engine(engine)
{ }

JsApi::Barcode::~Barcode() = default;

void JsApi::Barcode::setDecoder(const BarcodeDecoder *decoder)
{
    m_decoder = decoder;
}

QString JsApi::Barcode::decodeString(const QVariant &img, int types, bool checkPlausibility) const
{
    // The exact type is compared, so a variant that is merely convertible is turned away too.
    if (!m_decoder || img.userType() != qMetaTypeId<PdfImage>()) {
        return {};
    }
    const auto image = img.value<PdfImage>();
    const BarcodeDecoder::BarcodeTypes t(types);
    // Comes before decoding, which spares the decoder images that cannot hold the wanted codes.
    if (checkPlausibility && !plausibleBarcodeTypes(image, t)) {
        return {};
    }
    return m_decoder->decodeString(image.image(), t);
}

QString JsApi::Barcode::decodePdf417(const QVariant &img) const
{
    return decodeString(img, BarcodeDecoder::PDF417, true);
}

QString JsApi::Barcode::decodeAztec(const QVariant &img) const
{
    return decodeString(img, BarcodeDecoder::Aztec, true);
}

QJSValue JsApi::Barcode::decodeAztecBinary(const QVariant &img) const
{
    // Unlike decodeString(), this needs m_engine as well, to build the script's buffer.
    if (!m_decoder || !m_engine || img.userType() != qMetaTypeId<PdfImage>()) {
        return QJSValue(QJSValue::UndefinedValue);
    }
    const auto image = img.value<PdfImage>();
    if (!plausibleBarcodeTypes(image, BarcodeDecoder::Aztec)) {
        return QJSValue(QJSValue::UndefinedValue);
    }
    const auto bytes = m_decoder->decodeBinary(image.image(), BarcodeDecoder::Aztec);
    if (bytes.isEmpty()) {
        return QJSValue(QJSValue::UndefinedValue);
    }
    // The script's buffer would share its bytes with the decoder's cache entry.
    return m_engine->toScriptValue(QByteArray(bytes.constData(), bytes.size()));
}

QString JsApi::Barcode::decodeQR(const QVariant &img) const
{
    return decodeString(img, BarcodeDecoder::QRCode, true);
}

QString JsApi::Barcode::decodeDataMatrix(const QVariant &img) const
{
    return decodeString(img, BarcodeDecoder::DataMatrix, true);
}

QString JsApi::Barcode::decodeAnyBarcode(const QVariant &img) const
{
    // The plausibility test is off because a code somewhere inside a larger picture does not
    // determine that picture's shape.
    return decodeString(img, BarcodeDecoder::AnyBarcode | BarcodeDecoder::WholeImage, false);
}
