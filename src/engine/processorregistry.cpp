/*
 * Builds the process-wide tables from MIME types to document processors and answers lookups on
 * them. add() files a processor under its canonical and fallback types and then takes ownership of
 * it. resolveAlias() turns an alias into the registered name, which find() can then look up, as
 * find() itself knows nothing of aliases. The lists stay sorted by MIME type so that lookups can
 * use binary search.
 */
#include "extractordocumentprocessor.h"
#include "processorregistry_p.h"

#include "datamodel/logging.h"

#include <algorithm>

using namespace Orvane;

ProcessorRegistry::ProcessorRegistry()
{
    registerBuiltins();
}

ProcessorRegistry *ProcessorRegistry::instance()
{
    // thread-safe one-time construction; lives until process exit
    static ProcessorRegistry registry;
    return &registry;
}

static bool entryLess(const ProcessorRegistry::Entry &entry, QStringView mimeType)
{
    return QStringView(entry.mimeType) < mimeType;
}

void ProcessorRegistry::insertSorted(EntryList &list, QStringView mimeType, const ExtractorDocumentProcessor *processor)
{
    // A processor without a canonical or a fallback type passes an empty string here and is left
    // out of that list.
    if (mimeType.isEmpty()) {
        return;
    }
    const auto it = std::lower_bound(list.begin(), list.end(), mimeType, entryLess);
    // The first registration of a type wins; a later one is logged and dropped.
    if (it != list.end() && QStringView((*it).mimeType) == mimeType) {
        qCWarning(logCategory) << "Document processor already registered for mimetype:" << mimeType;
        return;
    }
    list.insert(it, Entry { mimeType.toString(), processor });
}

void ProcessorRegistry::add(std::unique_ptr<ExtractorDocumentProcessor> &&processor, QStringView canonicalMimeType,
    std::initializer_list<QStringView> aliasMimeTypes, QStringView fallbackMimeType)
{
    // The lists take raw pointers, so they are filled before the move at the end empties
    // processor.
    insertSorted(probeProcessors, canonicalMimeType, processor.get());
    insertSorted(mimeTypeProcessorMap, canonicalMimeType, processor.get());
    for (const auto alias : aliasMimeTypes) {
        // Unlike in the sorted lists, a repeated alias replaces the earlier entry.
        aliasMap.insert(
            alias.toString(), canonicalMimeType.isEmpty() ? fallbackMimeType.toString() : canonicalMimeType.toString());
    }
    insertSorted(fallbackProbeProcessors, fallbackMimeType, processor.get());
    insertSorted(mimeTypeProcessorMap, fallbackMimeType, processor.get());
    processors.push_back(std::move(processor));
}

QString ProcessorRegistry::resolveAlias(const QString &mimeType) const
{
    const auto it = aliasMap.constFind(mimeType);
    return it != aliasMap.constEnd() ? it.value() : mimeType;
}

const ExtractorDocumentProcessor *ProcessorRegistry::find(const QString &mimeType) const
{
    const auto it
        = std::lower_bound(mimeTypeProcessorMap.begin(), mimeTypeProcessorMap.end(), QStringView(mimeType), entryLess);
    if (it != mimeTypeProcessorMap.end() && (*it).mimeType == mimeType) {
        return (*it).processor;
    }
    return nullptr;
}
