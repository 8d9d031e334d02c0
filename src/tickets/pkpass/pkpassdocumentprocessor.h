#pragma once

#include "engine/extractordocumentprocessor.h"

namespace ZuWallet {
class Pass;
}

namespace Orvane {

/// Document processor of Apple Wallet passes ("application/vnd.apple.pkpass"): the node content is a
/// ZuWallet::Pass, its first barcode the only child, and its result the reservation the pass describes.
class ORVANE_EXPORT PkPassDocumentProcessor : public ExtractorDocumentProcessor
{
public:
    PkPassDocumentProcessor();

    bool acceptsData(const QByteArray &encodedData, QStringView fileName) const override;
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    ExtractorDocumentNode nodeFromContent(const QVariant &decodedData) const override;
    void addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
    void beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
    void afterExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
    QJSValue contentToJs(const ExtractorDocumentNode &node, QJSEngine *engine) const override;
    void releaseContent(ExtractorDocumentNode &node) const override;

    /// The pass of @p node, whether the node owns it or not; null for other content.
    static ZuWallet::Pass *pkPassFromNode(const ExtractorDocumentNode &node);
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Internal::OwnedPtr<ZuWallet::Pass>)
