#include "externalprocessor.h"

#include "datamodel/logging.h"
#include "engine/abstractextractor.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractorengine.h"
#include "engine/extractorrepository.h"
#include "engine/extractorresult.h"
#include "processors/pdf/pdfdocument.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

using namespace Orvane;

enum : int { StartTimeout = 1000, FinishTimeout = 15000 };

ExternalProcessor::ExternalProcessor()
{
    const QFileInfo fi(QStringLiteral(ORVANE_EXTRACTOR_EXECUTABLE_DIRECTORY "/orvane-extractor"));
    if (fi.exists()) {
        m_executable = fi.canonicalFilePath();
    } else {
        qCCritical(logCategory) << "Cannot find external extractor:" << fi.fileName();
    }
}

ExternalProcessor::ExternalProcessor(const QString &executablePath)
    : m_executable(executablePath)
{ }

ExternalProcessor::~ExternalProcessor() = default;

bool ExternalProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    return PdfDocument::maybePdf(encodedData) || fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

ExtractorDocumentNode ExternalProcessor::nodeFromData(const QByteArray &encodedData) const
{
    ExtractorDocumentNode node;
    node.setContent(encodedData);
    node.setMimeType(QStringLiteral("application/pdf"));
    return node;
}

void ExternalProcessor::beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    // the extractors for the PDF and for its text, each once, in the repository's order
    std::vector<const AbstractExtractor *> extractors;
    const auto repository = engine->extractorRepository();
    repository->extractorsForNode(node, extractors);
    if (node.mimeType() == QLatin1String("application/pdf")) {
        node.setMimeType(QStringLiteral("text/plain"));
        repository->extractorsForNode(node, extractors);
        node.setMimeType(QStringLiteral("application/pdf"));
    }
    QStringList names;
    names.reserve(static_cast<int>(extractors.size()));
    for (const auto extractor : extractors) {
        names.push_back(extractor->name());
    }

    const auto contextDate = node.contextDateTime();
    QStringList args { QStringLiteral("--context-date"),
        contextDate.isValid() ? contextDate.toString(Qt::ISODate) : QString(), QStringLiteral("--extractors"),
        names.join(QLatin1Char(';')), QStringLiteral("--no-validation") };
    for (const auto &path : repository->additionalSearchPaths()) {
        args.push_back(QStringLiteral("--additional-search-path"));
        args.push_back(path);
    }

    QProcess proc;
    proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc.setProgram(m_executable);
    proc.setArguments(args);
    proc.start(QIODevice::ReadWrite);
    if (!proc.waitForStarted(StartTimeout)) {
        qCWarning(logCategory) << "could not start external extractor" << m_executable << proc.errorString();
        return;
    }
    proc.write(node.content().toByteArray());
    proc.closeWriteChannel();
    if (!proc.waitForFinished(FinishTimeout)) {
        qCWarning(logCategory) << "external extractor did not exit cleanly" << m_executable << proc.errorString();
        proc.kill();
        proc.waitForFinished(1000);
        return;
    }
    const auto result = QJsonDocument::fromJson(proc.readAllStandardOutput()).array();
    if (!result.isEmpty()) {
        node.addResult(ExtractorResult(result));
    }
}
