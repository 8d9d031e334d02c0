/*
 * Hands PDF bytes to a separate executable and adds the JSON it prints to the document node as a
 * result. The constructor settles the executable's path once; nodeFromData() then keeps the bytes
 * unparsed, and beforeExtraction() passes them on together with the extractor names, context date
 * and search paths. That call blocks until the process ends or a timeout expires, and on failure
 * it logs a warning and leaves the node without a result.
 */
#include "externalprocessor.h"

#include "datamodel/logging.h"
#include "engine/abstractextractor.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractorengine.h"
#include "engine/extractorrepository.h"
#include "engine/extractorresult.h"
#include "processors/pdf/pdfdocument.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#endif

using namespace Orvane;

// Both in milliseconds.
enum : int { StartTimeout = 1000, FinishTimeout = 15000 };

// The directory of the file this library was loaded from; empty where the platform does not tell.
static QString libraryDirectory()
{
#if __has_include(<dlfcn.h>)
    // Any object with static storage in this library will do: dladdr() maps its address back to
    // the file that contains it.
    static const char anchor = 0;
    Dl_info info;
    if (dladdr(&anchor, &info) != 0 && info.dli_fname) {
        return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath();
    }
#endif
    return {};
}

ExternalProcessor::ExternalProcessor()
{
    // Beside the library first: the executable of this very installation, also when the installed tree was moved
    // or installed under another prefix than the one configured; then the configured directory.
    QStringList directories;
    const auto relative = QStringLiteral(ORVANE_EXTRACTOR_RELATIVE_DIRECTORY);
    const auto libraryDir = libraryDirectory();
    if (!relative.isEmpty() && !libraryDir.isEmpty()) {
        directories.push_back(libraryDir + QLatin1Char('/') + relative);
    }
    directories.push_back(QStringLiteral(ORVANE_EXTRACTOR_EXECUTABLE_DIRECTORY));
    for (const auto &directory : directories) {
        const QFileInfo fi(directory + QLatin1String("/orvane-extractor"));
        if (fi.exists()) {
            m_executable = fi.canonicalFilePath();
            return;
        }
    }
    // m_executable stays empty here, so extraction later gives up at the failed process start.
    qCCritical(logCategory) << "Cannot find external extractor:" << QStringLiteral("orvane-extractor");
}

ExternalProcessor::ExternalProcessor(const QString &executablePath)
    : m_executable(executablePath)
{ }

ExternalProcessor::~ExternalProcessor() = default;

bool ExternalProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    // Either sign is enough: a name ending in .pdf is accepted even if the bytes do not look like
    // a PDF.
    return PdfDocument::maybePdf(encodedData) || fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

ExtractorDocumentNode ExternalProcessor::nodeFromData(const QByteArray &encodedData) const
{
    ExtractorDocumentNode node;
    // The content must stay the raw bytes, since beforeExtraction() writes exactly these to the
    // process.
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
        // The type is changed for this query only. Without the reset below, the node would
        // continue through the engine as plain text.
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
    // Messages go to our own standard error, which leaves standard output to the JSON alone.
    proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc.setProgram(m_executable);
    proc.setArguments(args);
    proc.start(QIODevice::ReadWrite);
    if (!proc.waitForStarted(StartTimeout)) {
        qCWarning(logCategory) << "could not start external extractor" << m_executable << proc.errorString();
        return;
    }
    proc.write(node.content().toByteArray());
    // Signals the end of input once the pending bytes are written; a process reading to the end
    // would otherwise wait until the timeout.
    proc.closeWriteChannel();
    if (!proc.waitForFinished(FinishTimeout)) {
        qCWarning(logCategory) << "external extractor did not exit cleanly" << m_executable << proc.errorString();
        proc.kill();
        // Gives the killed process up to a second to end before proc is destroyed.
        proc.waitForFinished(1000);
        return;
    }
    const auto result = QJsonDocument::fromJson(proc.readAllStandardOutput()).array();
    // Output that is not a JSON array parses to an empty one and adds nothing.
    if (!result.isEmpty()) {
        node.addResult(ExtractorResult(result));
    }
}
