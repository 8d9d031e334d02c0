#pragma once

#include "orvane_export.h"

#include "engine/abstractextractor.h"

namespace Orvane {

/// Turns ActivityStreams objects (events published by federated social-network
/// services) into schema.org JSON-LD that the JSON-LD reader understands.
class ORVANE_TESTS_EXPORT ActivityPubExtractor : public AbstractExtractor
{
public:
    QString name() const override;
    bool canHandle(const ExtractorDocumentNode &node) const override;
    ExtractorResult extract(const ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;
};

} // namespace Orvane
