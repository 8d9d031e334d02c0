#pragma once

#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractordocumentprocessor.h"
#include "engine/extractorengine.h"

#include <QSize>
#include <QString>

#include <memory>

// Document processors that stand in for real formats in tests.
namespace Orvane {
namespace Test {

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

/// Stands in for a ticket format: recognises payloads starting with "TESTTICKET" and gives them a
/// gadget content (a QSize), so they count as recognised tickets rather than plain bytes.
class TestTicketProcessor : public ExtractorDocumentProcessor
{
public:
    bool acceptsData(const QByteArray &data, QStringView) const override { return data.startsWith("TESTTICKET"); }
    ExtractorDocumentNode nodeFromData(const QByteArray &data) const override
    {
        ExtractorDocumentNode node;
        node.setContent(QSize(42, data.size()));
        return node;
    }
};

/// Registers the test ticket processor under "internal/test-ticket", once per process.
inline void registerTestTicketProcessor()
{
    static const bool registered = [] {
        ExtractorDocumentNodeFactory::registerProcessor(
            std::make_unique<TestTicketProcessor>(), u"internal/test-ticket");
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace Test
} // namespace Orvane
