#pragma once

#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractordocumentprocessor.h"

#include <QSize>

#include <memory>

namespace Orvane {
namespace Test {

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
