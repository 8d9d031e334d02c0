#pragma once

#include "engine/extractordocumentprocessor.h"

#include <QString>

namespace Orvane {

/// Stands in for the PDF processor when PDF analysis runs in the separate "orvane-extractor"
/// executable: PDF bytes on its standard input, a JSON-LD array back on its standard output.
class ORVANE_EXPORT ExternalProcessor : public ExtractorDocumentProcessor
{
public:
    /// Uses the executable installed beside the library, else the one in the build's extractor executable
    /// directory.
    ExternalProcessor();
    /// Uses the executable at @p executablePath; for tests running several side by side.
    explicit ExternalProcessor(const QString &executablePath);
    ~ExternalProcessor() override;

    bool acceptsData(const QByteArray &encodedData, QStringView fileName) const override;
    ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const override;
    void beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const override;

private:
    QString m_executable;
};

} // namespace Orvane
