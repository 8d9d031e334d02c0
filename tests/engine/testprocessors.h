#pragma once

#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractordocumentprocessor.h"
#include "engine/extractorengine.h"

#include <QString>

namespace Orvane {

/// Counts releaseContent calls; optionally copies and drops a handle inside the call.
class CountingProcessor : public ExtractorDocumentProcessor
{
public:
    void releaseContent(ExtractorDocumentNode &node) const override
    {
        ++releaseCount;
        if (copyInsideRelease) {
            ExtractorDocumentNode copy = node;
            Q_UNUSED(copy)
        }
    }
    mutable int releaseCount = 0;
    bool copyInsideRelease = false;
};

/// Nodes of "test/tree": the content is the number of levels below; -1 nests without end.
/// Each level adds `fanOut` children.
class TreeProcessor : public ExtractorDocumentProcessor
{
public:
    static constexpr const char16_t *mimeType = u"test/tree";

    void addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override
    {
        const auto levels = node.content().toInt();
        if (levels == 0) {
            return;
        }
        for (int i = 0; i < fanOut; ++i) {
            auto child = engine->documentNodeFactory()->createNode(
                QVariant(levels < 0 ? -1 : levels - 1), QStringView(mimeType));
            node.appendChild(child);
        }
    }
    int fanOut = 1;
};

} // namespace Orvane
