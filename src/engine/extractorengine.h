#pragma once

#include "orvane_export.h"

#include <QFlags>
#include <QJsonArray>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

class QByteArray;
class QDateTime;
class QVariant;

namespace Orvane {

class AbstractExtractor;
class BarcodeDecoder;
class ExtractorDocumentNode;
class ExtractorDocumentNodeFactory;
class ExtractorEnginePrivate;
class ExtractorRepository;
class ScriptRuntime;

/// Entry point of extraction: takes one input and returns what was found in it as JSON-LD.
/// An engine is used on one thread and can be reused for several inputs.
class ORVANE_EXPORT ExtractorEngine
{
public:
    ExtractorEngine();
    ExtractorEngine(ExtractorEngine &&other) noexcept;
    ExtractorEngine(const ExtractorEngine &) = delete;
    ~ExtractorEngine();
    ExtractorEngine &operator=(ExtractorEngine &&other) noexcept;
    ExtractorEngine &operator=(const ExtractorEngine &) = delete;

    /// Hints that widen what processors look at.
    enum Hint {
        ThoroughImageScan = 1, ///< scan whole images for barcodes, take single-image PDF pages as images
        KeepGenericEvents = 2, ///< keep plain events of calendar entries no extractor handled
    };
    Q_DECLARE_FLAGS(Hints, Hint)

    /// Drops input and context; hints, additional extractors and caches stay.
    void clear();

    /// Sets the input from raw bytes; @p fileName and @p mimeType help to recognise them.
    void setData(const QByteArray &data, QStringView fileName = {}, QStringView mimeType = {});
    /// Sets already decoded input of type @p mimeType.
    void setContent(const QVariant &data, QStringView mimeType);
    /// Sets the context object; replaces a context date set before.
    void setContext(const QVariant &data, QStringView mimeType);
    /// Sets the date the input is seen from, inherited by every node.
    void setContextDate(const QDateTime &dt);

    Hints hints() const;
    void setHints(Hints hints);

    /// Extractors run on every node; they are not owned and must outlive the extraction.
    /// They run before the repository's, in the given order, each once; one that the repository loaded
    /// runs once, at its place among the repository's.
    void setAdditionalExtractors(std::vector<const AbstractExtractor *> &&extractors);

    /// Hands PDF analysis to a separate process.
    void setUseSeparateProcess(bool separateProcess);

    /// Extracts from the input; an empty array when there is none.
    QJsonArray extract();
    /// Extracts as extract() does and hands the result over as value objects: the values that
    /// JsonLdDocument::fromJson() reads from extract()'s array, without writing and reading that array.
    QVector<QVariant> extractValues();

    /// What the library's limits left out of the current input, each once, in the words of its log line
    /// ("PDF of 10,000 pages: more than 10 pages are not read"), from setData() or setContent() on
    /// through extract(); empty when nothing was left out. A caller learns here why the root node is null
    /// or a result is short, whatever its logging rules show.
    QStringList limitNotices() const;

    /// Name of the extractor whose output became the root's result.
    QString usedCustomExtractor() const;

    ExtractorDocumentNode rootDocumentNode() const;
    const ExtractorDocumentNodeFactory *documentNodeFactory() const;
    const ExtractorRepository *extractorRepository() const;
    /// The engine's barcode decoder; its cache lives as long as the engine.
    const BarcodeDecoder *barcodeDecoder() const;
    /// The engine's script runtime, set up and attached on first use.
    ScriptRuntime *scriptEngine() const;

    /// Processes @p node and its subtree; used by processors and nested extraction.
    void processNode(ExtractorDocumentNode &node) const;

private:
    std::unique_ptr<ExtractorEnginePrivate> d;
};

} // namespace Orvane

Q_DECLARE_OPERATORS_FOR_FLAGS(Orvane::ExtractorEngine::Hints)
