#pragma once

#include "barcodedecoder.h"

class QImage;

namespace Orvane {

class ExtractorDocumentNode;
class ExtractorEngine;

/// Decodes the barcode of @p image and appends what it holds below @p parent.
///
/// A payload that a ticket processor recognises sits below a raw payload node (bytes or text), so
/// extractors filtering on either find it; a payload that stays plain bytes or text is appended directly.
/// Returns whether a barcode was decoded.
ORVANE_EXPORT bool addBarcodeChildNodes(const QImage &image, BarcodeDecoder::BarcodeTypes types,
    ExtractorDocumentNode &parent, const ExtractorEngine *engine);

} // namespace Orvane
