#include "calendaroutput.h"

#include "datamodel/extractorvalidator.h"
#include "datamodel/jsonlddocument.h"
#include "engine/extractorcapabilities.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "engine/extractorrepository.h"
#include "postprocessing/extractorpostprocessor.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

using namespace Orvane;

// The values --mime-type accepts: the types of the library's own document processors that raw bytes can be handed
// to, and their aliases.
static const QStringList &acceptedMimeTypes()
{
    static const QStringList types { QStringLiteral("application/json"), QStringLiteral("application/ld+json"),
        QStringLiteral("application/mbox"), QStringLiteral("application/octet-stream"),
        QStringLiteral("application/pdf"), QStringLiteral("application/vnd.apple.pkpass"),
        QStringLiteral("application/x-plist"), QStringLiteral("application/xhtml+xml"), QStringLiteral("image/jpeg"),
        QStringLiteral("image/png"), QStringLiteral("internal/era-elb"), QStringLiteral("internal/era-ssb"),
        QStringLiteral("internal/har-archive"), QStringLiteral("internal/iata-bcbp"),
        QStringLiteral("internal/uic9183"), QStringLiteral("internal/vdv"), QStringLiteral("message/rfc822"),
        QStringLiteral("text/calendar"), QStringLiteral("text/html"), QStringLiteral("text/plain") };
    return types;
}

namespace {
// The library's log lines: hidden unless asked for, and each distinct line written once with its count, since a
// single document can log the same complaint hundreds of times.
struct LogFilter
{
    enum Level { Quiet, Warnings, Everything };
    Level level = Quiet;
    // Qt may log from any thread
    std::mutex mutex;
    std::vector<std::pair<QString, int>> lines;
    QHash<QString, std::size_t> index;

    static LogFilter &instance()
    {
        static LogFilter filter;
        return filter;
    }
    void flush()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        writeOut();
    }
    // with the mutex held
    void writeOut()
    {
        for (const auto &line : lines) {
            if (line.second > 1) {
                std::fprintf(stderr, "%s (repeated %d times)\n", qPrintable(line.first), line.second);
            } else {
                std::fprintf(stderr, "%s\n", qPrintable(line.first));
            }
        }
        std::fflush(stderr);
        lines.clear();
        index.clear();
    }
};
} // namespace

static void filterLogLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    auto &filter = LogFilter::instance();
    const auto text = qFormatLogMessage(type, context, message);
    if (type == QtFatalMsg) {
        filter.flush();
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    const std::lock_guard<std::mutex> lock(filter.mutex);
    const bool shown = filter.level == LogFilter::Everything
        || (filter.level == LogFilter::Warnings && (type == QtWarningMsg || type == QtCriticalMsg));
    if (!shown) {
        return;
    }
    const auto it = filter.index.constFind(text);
    if (it != filter.index.constEnd()) {
        ++filter.lines[it.value()].second;
        return;
    }
    // bounded: a flood of distinct lines is written out as it comes
    if (filter.lines.size() >= 1000) {
        filter.writeOut();
    }
    filter.index.insert(text, filter.lines.size());
    filter.lines.emplace_back(text, 1);
}

static QString helpText(const QCommandLineParser &parser)
{
    // Qt names the program by the path it was started with; users know it by its name.
    auto text = parser.helpText();
    const auto usage = QLatin1String("Usage: ") + QDir::toNativeSeparators(QCoreApplication::arguments().constFirst());
    if (text.startsWith(usage)) {
        text.replace(0, usage.size(), QStringLiteral("Usage: orvane-extractor"));
    }
    return text;
}

// Refuses what the engine would refuse anyway before it is read, and reads no more than that from a stream.
static bool readInput(QFile &file, QByteArray &data, QString &error)
{
    constexpr qint64 limit = ExtractorDocumentNodeFactory::MaximumDataSize;
    if (!file.isSequential() && file.size() > limit) {
        error = QStringLiteral("input larger than 10,000,000 bytes");
        return false;
    }
    // a pipe hands out what it holds at the moment: read on up to the end or one byte past the limit
    data.clear();
    while (data.size() <= limit) {
        const auto chunk = file.read(limit + 1 - data.size());
        if (file.error() != QFile::NoError) {
            error = file.errorString();
            return false;
        }
        if (chunk.isEmpty()) {
            break;
        }
        data += chunk;
    }
    return true;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-extractor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION_STRING));
    qInstallMessageHandler(filterLogLine);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Extracts reservations from booking documents as JSON-LD.\n"
                       "Without --context-date, a document that gives no date of its own (a mail's, a PDF's) is\n"
                       "seen from its file's modification time, standard input from the current time.\n"
                       "Results the validator finds incomplete are left out (with a line on standard error saying\n"
                       "how many); --raw shows them.\n"
                       "Exit status: 0 on success, also when nothing was found; 1 when an input could not be read\n"
                       "or recognised; 2 for a usage error."));
    const auto helpOpt = parser.addHelpOption();
    QCommandLineOption versionOpt(QStringLiteral("version"), QStringLiteral("Print the version and exit."));
    QCommandLineOption contextDateOpt({ QStringLiteral("c"), QStringLiteral("context-date") },
        QStringLiteral("Date the documents are seen from (ISO 8601); empty for none."), QStringLiteral("date"));
    QCommandLineOption mimeTypeOpt({ QStringLiteral("t"), QStringLiteral("mime-type") },
        QStringLiteral("MIME type of the input, instead of recognising it (recognition still decides when the input "
                       "yields nothing as this type). One of: ")
            + acceptedMimeTypes().join(QLatin1String(", ")) + QLatin1Char('.'),
        QStringLiteral("type"));
    QCommandLineOption capabilitiesOpt(
        QStringLiteral("capabilities"), QStringLiteral("Print what this build supports and exit."));
    // the protocol of the separate-process mode: the extractor names are only a hint (from raw bytes
    // the caller cannot select most script extractors), so the full selection is made here
    QCommandLineOption extractorsOpt(QStringLiteral("extractors"),
        QStringLiteral("Extractors the caller selected, separated by ';' (a hint)."), QStringLiteral("names"));
    QCommandLineOption noValidationOpt(QStringLiteral("no-validation"),
        QStringLiteral("Print the raw result, as --raw (the caller post-processes and validates)."));
    extractorsOpt.setFlags(QCommandLineOption::HiddenFromHelp);
    noValidationOpt.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption searchPathOpt(QStringLiteral("additional-search-path"),
        QStringLiteral("Further directory with extractor scripts; may be repeated."), QStringLiteral("dir"));
    QCommandLineOption rawOpt(
        QStringLiteral("raw"), QStringLiteral("Print what the engine found, without post-processing and validation."));
    QCommandLineOption outputOpt({ QStringLiteral("o"), QStringLiteral("output") },
        QStringLiteral("Output format: \"jsonld\" (the default) or \"ical\" (one calendar event per trip, stay or "
                       "event)."),
        QStringLiteral("format"), QStringLiteral("jsonld"));
    QCommandLineOption verboseOpt(QStringLiteral("verbose"), QStringLiteral("Also print the library's warnings."));
    QCommandLineOption debugOpt(QStringLiteral("debug"),
        QStringLiteral("Also print the library's debug lines, among them why results were left out."));
    parser.addOptions({ versionOpt, contextDateOpt, mimeTypeOpt, capabilitiesOpt, extractorsOpt, noValidationOpt,
        searchPathOpt, rawOpt, outputOpt, verboseOpt, debugOpt });
    parser.addPositionalArgument(QStringLiteral("files"),
        QStringLiteral("Input files, extracted each on its own and post-processed together; \"-\" or none for "
                       "standard input."),
        QStringLiteral("[file...]"));

    QTextStream err(stderr);
    const auto usageError = [&err](const QString &message) {
        err << "orvane-extractor: " << message << "\nTry 'orvane-extractor --help' for more information.\n";
        return 2;
    };
    if (!parser.parse(QCoreApplication::arguments())) {
        return usageError(parser.errorText());
    }
    if (parser.isSet(helpOpt) || parser.isSet(QStringLiteral("help-all"))) {
        QTextStream(stdout) << helpText(parser);
        return 0;
    }
    if (parser.isSet(versionOpt)) {
        QTextStream(stdout) << "orvane-extractor " << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    if (parser.isSet(capabilitiesOpt)) {
        QTextStream(stdout) << ExtractorCapabilities::capabilitiesString();
        return 0;
    }

    const auto output = parser.value(outputOpt);
    if (output != QLatin1String("jsonld") && output != QLatin1String("ical")) {
        return usageError(QStringLiteral("unknown output format: ") + output);
    }

    QDateTime contextDate;
    // an empty value means the caller knows no context date
    const bool contextDateGiven = parser.isSet(contextDateOpt);
    if (contextDateGiven && !parser.value(contextDateOpt).isEmpty()) {
        contextDate = QDateTime::fromString(parser.value(contextDateOpt), Qt::ISODate);
        if (!contextDate.isValid()) {
            return usageError(QStringLiteral("invalid context date: ") + parser.value(contextDateOpt));
        }
    }

    const auto mimeType = parser.value(mimeTypeOpt);
    if (parser.isSet(mimeTypeOpt) && !acceptedMimeTypes().contains(mimeType)) {
        return usageError(QStringLiteral("unknown MIME type: ") + mimeType);
    }

    if (parser.isSet(debugOpt)) {
        LogFilter::instance().level = LogFilter::Everything;
        QLoggingCategory::setFilterRules(QStringLiteral("org.yelk.orvane*.debug=true"));
    } else if (parser.isSet(verboseOpt)) {
        LogFilter::instance().level = LogFilter::Warnings;
    }

    if (parser.isSet(searchPathOpt)) {
        ExtractorRepository repository;
        repository.setAdditionalSearchPaths(parser.values(searchPathOpt));
        repository.reload();
    }

    // The library's separate-process mode post-processes in the application: its output stays raw.
    const bool raw = parser.isSet(rawOpt) || parser.isSet(noValidationOpt) || parser.isSet(extractorsOpt);

    QJsonArray rawResult;
    ExtractorPostprocessor postprocessor;
    bool anyExtracted = false;
    bool anyFailed = false;
    // seenFrom: the date a document is seen from when it gives none itself
    const auto extractOne = [&](const QByteArray &data, const QString &fileName, const QDateTime &seenFrom) {
        const auto name = fileName.isEmpty() ? QStringLiteral("standard input") : fileName;
        ExtractorEngine engine;
        // raw output is printed as the engine writes it; otherwise the values go to the post-processor as they are
        QJsonArray result;
        QVector<QVariant> values;
        const auto extractAs = [&](QStringView type) {
            engine = ExtractorEngine();
            if (seenFrom.isValid()) {
                engine.setContextDate(seenFrom);
            }
            engine.setData(data, QFileInfo(fileName).fileName(), type);
            result = {};
            values = {};
            if (engine.rootDocumentNode().isNull()) {
                return;
            }
            if (raw) {
                result = engine.extract();
            } else {
                values = engine.extractValues();
            }
        };
        extractAs(mimeType);
        // A hint naming a type the input is not (a boarding-pass string as text/plain) must not hide what
        // recognition finds; one the input is, but over a limit, stays refused.
        const bool found = raw ? !result.isEmpty() : !values.isEmpty();
        if (!found && !mimeType.isEmpty() && engine.limitNotices().isEmpty()) {
            extractAs({});
        }
        if (engine.rootDocumentNode().isNull()) {
            const char *reason = "unknown or unreadable input format";
            if (data.isEmpty()) {
                reason = "empty input";
            } else if (data.size() < ExtractorDocumentNodeFactory::MinimumDataSize) {
                reason = "input too small";
            } else if (data.size() > ExtractorDocumentNodeFactory::MaximumDataSize) {
                reason = "input larger than 10,000,000 bytes";
            }
            // a limit that refused the input says which one, whatever the log shows
            const auto notices = engine.limitNotices();
            err << "orvane-extractor: " << name << ": "
                << (notices.isEmpty() ? QString::fromLatin1(reason) : notices.join(QLatin1String("; "))) << "\n";
            anyFailed = true;
            return;
        }
        anyExtracted = true;
        // what a limit left out of a document that was read (a PDF attached to a mail, say) is said too
        for (const auto &notice : engine.limitNotices()) {
            err << "orvane-extractor: " << name << ": " << notice << '\n';
        }
        if (raw) {
            for (const auto &v : result) {
                rawResult.push_back(v);
            }
            return;
        }
        // Each document is seen from its own date: a mail's, a PDF's, or the one given.
        postprocessor.setContextDate(contextDate.isValid() ? contextDate : engine.rootDocumentNode().contextDateTime());
        postprocessor.process(values);
    };

    // Without a context date, a document that gives none is seen from when its file was last written, or
    // from now; without any date a boarding pass has no day and the validator drops it.
    const auto seenFrom = [&](const QString &fileName) {
        if (contextDateGiven) {
            return contextDate;
        }
        // with the offset, so that the stamped modifiedTime names its moment
        const auto local = fileName.isEmpty() ? QDateTime::currentDateTime() : QFileInfo(fileName).lastModified();
        return local.isValid() ? local.toOffsetFromUtc(local.offsetFromUtc()) : local;
    };
    auto args = parser.positionalArguments();
    if (args.isEmpty()) {
        args.push_back(QStringLiteral("-"));
    }
    for (const auto &arg : args) {
        err.flush(); // what was said of the input before comes before the library's lines of this one
        const bool isStdin = arg == QLatin1String("-");
        const auto fileName = isStdin ? QString() : arg;
        const auto name = isStdin ? QStringLiteral("standard input") : fileName;
        QFile file(fileName);
        const bool opened
            = isStdin ? file.open(stdin, QFile::ReadOnly) : !QFileInfo(fileName).isDir() && file.open(QFile::ReadOnly);
        if (!opened) {
            err << "orvane-extractor: cannot read " << name << ": "
                << (file.error() == QFile::NoError ? QStringLiteral("is a directory") : file.errorString()) << '\n';
            anyFailed = true;
            continue;
        }
        QByteArray data;
        QString error;
        if (!readInput(file, data, error)) {
            err << "orvane-extractor: " << name << ": " << error << '\n';
            anyFailed = true;
            continue;
        }
        extractOne(data, fileName, seenFrom(fileName));
        // the library's lines of this input, then what the tool says of it
        LogFilter::instance().flush();
        err.flush();
    }

    if (anyExtracted) {
        QVector<QVariant> values;
        if (!raw) {
            ExtractorValidator validator;
            const auto all = postprocessor.result();
            values.reserve(all.size());
            std::copy_if(all.begin(), all.end(), std::back_inserter(values),
                [&validator](const QVariant &v) { return validator.isValidElement(v); });
            LogFilter::instance().flush();
            if (values.size() < all.size()) {
                err << "orvane-extractor: " << (all.size() - values.size()) << " of " << all.size()
                    << " results left out as incomplete (--raw shows them, --debug says why)\n";
            }
        } else if (output == QLatin1String("ical")) {
            values = JsonLdDocument::fromJson(rawResult);
        }
        err.flush();
        if (output == QLatin1String("ical")) {
            QTextStream(stdout) << CalendarOutput::calendarOf(values);
        } else {
            const auto json = raw ? rawResult : JsonLdDocument::toJson(values);
            QTextStream(stdout) << QJsonDocument(json).toJson(QJsonDocument::Indented);
        }
    }
    LogFilter::instance().flush();
    return anyFailed ? 1 : 0;
}
