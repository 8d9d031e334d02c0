/*
 * Turns the barcode in an image into document nodes. Bytes are asked for first and text only if
 * there are none; the result then goes under the parent, directly or inside a raw payload node.
 */
#include "barcodechildnodes.h"

#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"

#include <QImage>

using namespace Orvane;

static void appendPayload(const QByteArray &probeData, const QVariant &payload, QStringView payloadMimeType,
    ExtractorDocumentNode &parent, const ExtractorEngine *engine)
{
    const auto factory = engine->documentNodeFactory();
    auto child = factory->createNode(probeData);
    const auto contentType = child.content().userType();
    // The factory recognised nothing beyond bytes or text, so a wrapper would only repeat the same
    // content.
    if (contentType == QMetaType::QByteArray || contentType == QMetaType::QString) {
        parent.appendChild(child);
        return;
    }
    auto payloadNode = factory->createNode(payload, payloadMimeType);
    payloadNode.appendChild(child);
    parent.appendChild(payloadNode);
}

bool Orvane::addBarcodeChildNodes(const QImage &image, BarcodeDecoder::BarcodeTypes types,
    ExtractorDocumentNode &parent, const ExtractorEngine *engine)
{
    if (!engine) {
        return false;
    }
    const auto decoder = engine->barcodeDecoder();
    const auto bytes = decoder->decodeBinary(image, types);
    if (!bytes.isEmpty()) {
        appendPayload(bytes, bytes, u"application/octet-stream", parent, engine);
        return true;
    }
    // Reached without a barcode or with non-ASCII text; the decoder's cache answers this second
    // request without another ZXing run.
    const auto text = decoder->decodeString(image, types);
    if (!text.isEmpty()) {
        appendPayload(text.toUtf8(), text, u"text/plain", parent, engine);
        return true;
    }
    return false;
}
