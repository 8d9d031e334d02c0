#pragma once

#include "orvane_export.h"

#include <QJSValue>
#include <QObject>
#include <QVariant>

class QJSEngine;

namespace Orvane {

class BarcodeDecoder;

namespace JsApi {

/// Barcode decoding of PDF page images for scripts, with the decoder of the engine the runtime is attached to.
///
/// Every method takes a PdfImage; anything else gives the null string (undefined for decodeAztecBinary).
class ORVANE_EXPORT Barcode : public QObject
{
    Q_OBJECT
public:
    explicit Barcode(QJSEngine *engine);
    ~Barcode() override;

    /// The decoder to use from now on; not owned.
    void setDecoder(const BarcodeDecoder *decoder);

    Q_INVOKABLE QString decodePdf417(const QVariant &img) const;
    Q_INVOKABLE QString decodeAztec(const QVariant &img) const;
    /// The bytes of an Aztec code as an ArrayBuffer; undefined when there are none.
    Q_INVOKABLE QJSValue decodeAztecBinary(const QVariant &img) const;
    Q_INVOKABLE QString decodeQR(const QVariant &img) const;
    Q_INVOKABLE QString decodeDataMatrix(const QVariant &img) const;
    /// Any symbology, anywhere in the picture; skips the size and shape tests.
    Q_INVOKABLE QString decodeAnyBarcode(const QVariant &img) const;

private:
    QString decodeString(const QVariant &img, int types, bool checkPlausibility) const;

    QJSEngine *m_engine;
    const BarcodeDecoder *m_decoder = nullptr;
};

} // namespace JsApi
} // namespace Orvane
