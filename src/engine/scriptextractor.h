#pragma once

#include "abstractextractor.h"
#include "extractorfilter.h"

#include <memory>
#include <vector>

class QJsonObject;

namespace Orvane {

class ScriptExtractorPrivate;

/// An extractor described by one metadata entry: runs one function of a script file
/// on the nodes its filters select.
class ORVANE_EXPORT ScriptExtractor : public AbstractExtractor
{
public:
    ScriptExtractor();
    ~ScriptExtractor() override;
    ScriptExtractor(const ScriptExtractor &) = delete;
    ScriptExtractor &operator=(const ScriptExtractor &) = delete;

    /// The metadata file's base name, with ":" and the entry index for entries of an array.
    QString name() const override;
    bool canHandle(const ExtractorDocumentNode &node) const override;
    ExtractorResult extract(const ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;

    /// MIME type of the nodes the extractor runs on.
    QString mimeType() const;
    void setMimeType(const QString &mimeType);
    QString scriptFileName() const;
    void setScriptFileName(const QString &scriptFileName);
    /// Name of the global function called.
    QString scriptFunction() const;
    void setScriptFunction(const QString &func);
    const std::vector<ExtractorFilter> &filters() const;
    void setFilters(const std::vector<ExtractorFilter> &filters);
    void setFilters(std::vector<ExtractorFilter> &&filters);

    /// Fills the extractor from metadata entry @p obj of @p fileName at @p index (-1: single entry).
    bool load(const QJsonObject &obj, const QString &fileName, int index = -1);
    /// The metadata entry.
    QJsonObject toJson() const;
    /// Path of the metadata file the extractor was loaded from.
    QString fileName() const;

private:
    std::unique_ptr<ScriptExtractorPrivate> d;
};

} // namespace Orvane
