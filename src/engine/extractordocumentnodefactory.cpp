/*
 * Makes document nodes by choosing a processor from the process-wide registry and letting it
 * decode the data. Raw bytes go to the separate-process processor first if that is enabled, then
 * to the processor of the given MIME type; without a type, the processors are probed and
 * QMimeDatabase is asked last. Each node leaves with its type and processor set, which it needs in
 * order to count as non-null.
 */
#include "extractordocumentnodefactory.h"
#include "extractordocumentnode.h"
#include "extractordocumentprocessor.h"
#include "processorregistry_p.h"

#include "processors/externalprocessor.h"

#include "datamodel/logging.h"

#include <QMimeDatabase>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Orvane;

namespace Orvane {
class ExtractorDocumentNodeFactoryPrivate
{
public:
    ProcessorRegistry *registry = nullptr;
    // The processor handing PDF analysis to a separate process; null unless enabled. Shared with
    // the nodes it made, so that switching it off does not free it under them.
    std::shared_ptr<const ExtractorDocumentProcessor> separateProcessProcessor;
};
} // namespace Orvane

ExtractorDocumentNodeFactory::ExtractorDocumentNodeFactory()
    : d(std::make_unique<ExtractorDocumentNodeFactoryPrivate>())
{
    d->registry = ProcessorRegistry::instance();
}

// Defaulted here because unique_ptr needs the complete private class to delete it, and the header
// only declares that class.
ExtractorDocumentNodeFactory::~ExtractorDocumentNodeFactory() = default;

namespace {
// The node each probed processor made of the data, content or not: a processor that the MIME lookup names
// again gets its node back rather than a second parse, which would repeat every warning of the first.
using ProbedNodes = std::vector<std::pair<const ExtractorDocumentProcessor *, ExtractorDocumentNode>>;

// Returns the node of the first entry that accepts the bytes and also decodes them to content.
// Acceptance alone does not end the search: a failed decode is remembered in probed and the next
// entry gets its turn.
ExtractorDocumentNode probe(
    const ProcessorRegistry::EntryList &list, const QByteArray &data, QStringView fileName, ProbedNodes &probed)
{
    for (const auto &entry : list) {
        if (!entry.processor->acceptsData(data, fileName)) {
            continue;
        }
        auto node = entry.processor->nodeFromData(data);
        if (node.content().isNull()) {
            probed.emplace_back(entry.processor, node);
            continue;
        }
        node.setMimeType(entry.mimeType);
        node.setProcessor(entry.processor);
        return node;
    }
    return {};
}
} // namespace

ExtractorDocumentNode ExtractorDocumentNodeFactory::createNode(
    const QByteArray &data, QStringView fileName, QStringView mimeType) const
{
    // Both limits are inclusive: 4 bytes give a null node, 5 bytes are tried.
    if (data.size() < MinimumDataSize || data.size() > MaximumDataSize) {
        return {};
    }

    // Comes before any look at mimeType, so data accepted here goes to the separate process even
    // if the caller named a type.
    if (d->separateProcessProcessor && d->separateProcessProcessor->acceptsData(data, fileName)) {
        auto node = d->separateProcessProcessor->nodeFromData(data);
        // A node without a MIME type counts as null, so one is filled in if the processor set
        // none.
        if (node.mimeType().isEmpty()) {
            node.setMimeType(QStringLiteral("internal/external-process"));
        }
        node.setProcessor(d->separateProcessProcessor);
        return node;
    }

    QString type = mimeType.toString();
    ProbedNodes probed;
    if (type.isEmpty()) {
        auto node = probe(d->registry->probeProcessors, data, fileName, probed);
        if (!node.isNull()) {
            return node;
        }
        node = probe(d->registry->fallbackProbeProcessors, data, fileName, probed);
        if (!node.isNull()) {
            return node;
        }
        QMimeDatabase db;
        type = fileName.isEmpty() ? db.mimeTypeForData(data).name()
                                  : db.mimeTypeForFileNameAndData(fileName.toString(), data).name();
    }

    // find is given the resolved name, and the node carries that name too, not the alias the
    // caller used.
    type = d->registry->resolveAlias(type);
    if (const auto processor = d->registry->find(type)) {
        const auto it
            = std::find_if(probed.begin(), probed.end(), [processor](const auto &p) { return p.first == processor; });
        // A remembered node has null content, so it stays null even with type and processor set.
        // Say the PDF processor accepts some bytes but fails to decode them, and the lookup then
        // says application/pdf: the caller gets that same failed node.
        auto node = it != probed.end() ? it->second : processor->nodeFromData(data);
        node.setMimeType(type);
        node.setProcessor(processor);
        return node;
    }

    qCDebug(logCategory) << "No document processor found for mimetype" << type;
    return {};
}

ExtractorDocumentNode ExtractorDocumentNodeFactory::createNode(const QVariant &content, QStringView mimeType) const
{
    // Decoded content is neither size-checked nor probed, and it never goes to the separate
    // process; the type alone decides.
    const auto type = d->registry->resolveAlias(mimeType.toString());
    if (const auto processor = d->registry->find(type)) {
        auto node = processor->nodeFromContent(content);
        node.setMimeType(type);
        node.setProcessor(processor);
        return node;
    }
    qCDebug(logCategory) << "No document processor found for mimetype" << type;
    return {};
}

void ExtractorDocumentNodeFactory::registerProcessor(std::unique_ptr<ExtractorDocumentProcessor> &&processor,
    QStringView canonicalMimeType, std::initializer_list<QStringView> aliasMimeTypes)
{
    // Reaches factories that already exist as well, since they all point to this one registry.
    ProcessorRegistry::instance()->add(std::move(processor), canonicalMimeType, aliasMimeTypes, {});
}

void ExtractorDocumentNodeFactory::setUseSeparateProcess(bool separateProcess)
{
    if (!separateProcess) {
        d->separateProcessProcessor.reset();
    } else if (!d->separateProcessProcessor) {
        // Enabling twice keeps the present instance; enabling after a switch-off makes a new one.
        d->separateProcessProcessor = std::make_shared<ExternalProcessor>();
    }
}
