/*
 * Declares the registry that owns the processors, along with the sorted lists and the alias table
 * that refer to them.
 */
#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <initializer_list>
#include <memory>
#include <vector>

namespace Orvane {

class ExtractorDocumentProcessor;

/// The process-wide set of document processors, keyed by MIME type.
class ProcessorRegistry
{
public:
    struct Entry
    {
        QString mimeType;
        // Not owned; the object lives in processors for as long as the registry does.
        const ExtractorDocumentProcessor *processor;
    };
    using EntryList = std::vector<Entry>;

    static ProcessorRegistry *instance();

    void add(std::unique_ptr<ExtractorDocumentProcessor> &&processor, QStringView canonicalMimeType,
        std::initializer_list<QStringView> aliasMimeTypes, QStringView fallbackMimeType);
    QString resolveAlias(const QString &mimeType) const;
    const ExtractorDocumentProcessor *find(const QString &mimeType) const;

    // Sorted by canonical type; a processor with just a fallback type is in
    // fallbackProbeProcessors instead.
    EntryList probeProcessors;
    EntryList fallbackProbeProcessors;
    // Canonical and fallback types together; find() searches this list.
    EntryList mimeTypeProcessorMap;
    // Alias to canonical type, or to the fallback type where the canonical one is empty.
    QHash<QString, QString> aliasMap;
    std::vector<std::unique_ptr<ExtractorDocumentProcessor>> processors;

private:
    ProcessorRegistry();
    void registerBuiltins();
    static void insertSorted(EntryList &list, QStringView mimeType, const ExtractorDocumentProcessor *processor);
};

} // namespace Orvane
