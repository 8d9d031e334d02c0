#include "calendar/calendarhandler.h"
#include "datamodel/extractorvalidator.h"
#include "datamodel/jsonlddocument.h"
#include "engine/extractorcapabilities.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "engine/extractorrepository.h"
#include "platform/zuagenda/calendar.h"
#include "postprocessing/extractorpostprocessor.h"
#include "postprocessing/mergeutil.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <iterator>

using namespace Orvane;

// One event per booked thing: the reservations of all its travellers go into it.
static QByteArray calendarOf(const QVector<QVariant> &values)
{
    QVector<QVector<QVariant>> batches;
    for (const auto &value : values) {
        if (!CalendarHandler::canCreateEvent(value)) {
            continue;
        }
        const auto it = std::find_if(batches.begin(), batches.end(),
            [&value](const QVector<QVariant> &batch) { return MergeUtil::isSameIncidence(batch.front(), value); });
        if (it == batches.end()) {
            batches.push_back({ value });
        } else {
            it->push_back(value);
        }
    }
    ZuAgenda::Calendar::Ptr calendar(new ZuAgenda::MemoryCalendar(QTimeZone::systemTimeZone()));
    for (const auto &batch : batches) {
        ZuAgenda::Event::Ptr event(new ZuAgenda::Event);
        event->setUid(QUuid::createUuid().toString(QUuid::WithoutBraces));
        CalendarHandler::fillEvent(batch, event);
        calendar->addEvent(event);
    }
    return ZuAgenda::ICalFormat().toString(calendar);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-extractor"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Extracts reservations from booking documents as JSON-LD."));
    parser.addHelpOption();
    QCommandLineOption contextDateOpt({ QStringLiteral("c"), QStringLiteral("context-date") },
        QStringLiteral("Date the document is seen from (ISO 8601)."), QStringLiteral("date"));
    QCommandLineOption mimeTypeOpt({ QStringLiteral("t"), QStringLiteral("mime-type") },
        QStringLiteral("MIME type of the input, instead of recognising it."), QStringLiteral("type"));
    QCommandLineOption capabilitiesOpt(
        QStringLiteral("capabilities"), QStringLiteral("Print what this build supports and exit."));
    // the protocol of the separate-process mode: the extractor names are only a hint (from raw bytes
    // the caller cannot select most script extractors), so the full selection is made here
    QCommandLineOption extractorsOpt(QStringLiteral("extractors"),
        QStringLiteral("Extractors the caller selected, separated by ';' (a hint)."), QStringLiteral("names"));
    QCommandLineOption noValidationOpt(QStringLiteral("no-validation"),
        QStringLiteral("Print the raw result, as --raw (the caller post-processes and validates)."));
    QCommandLineOption searchPathOpt(QStringLiteral("additional-search-path"),
        QStringLiteral("Further directory with extractor scripts; may be repeated."), QStringLiteral("dir"));
    QCommandLineOption rawOpt(
        QStringLiteral("raw"), QStringLiteral("Print what the engine found, without post-processing and validation."));
    QCommandLineOption outputOpt({ QStringLiteral("o"), QStringLiteral("output") },
        QStringLiteral("Output format: \"jsonld\" (the default) or \"ical\" (one calendar event per trip, stay or "
                       "event)."),
        QStringLiteral("format"), QStringLiteral("jsonld"));
    parser.addOptions({ contextDateOpt, mimeTypeOpt, capabilitiesOpt, extractorsOpt, noValidationOpt, searchPathOpt,
        rawOpt, outputOpt });
    parser.addPositionalArgument(QStringLiteral("files"),
        QStringLiteral("Input files, extracted each on its own and post-processed together; standard input when "
                       "absent."),
        QStringLiteral("[file...]"));
    parser.process(app);

    QTextStream err(stderr);
    if (parser.isSet(capabilitiesOpt)) {
        QTextStream(stdout) << ExtractorCapabilities::capabilitiesString();
        return 0;
    }

    const auto output = parser.value(outputOpt);
    if (output != QLatin1String("jsonld") && output != QLatin1String("ical")) {
        err << "orvane-extractor: unknown output format: " << output << '\n';
        return 2;
    }

    QDateTime contextDate;
    // an empty value means the caller knows no context date
    if (parser.isSet(contextDateOpt) && !parser.value(contextDateOpt).isEmpty()) {
        contextDate = QDateTime::fromString(parser.value(contextDateOpt), Qt::ISODate);
        if (!contextDate.isValid()) {
            err << "orvane-extractor: invalid context date: " << parser.value(contextDateOpt) << '\n';
            return 2;
        }
    }

    if (parser.isSet(searchPathOpt)) {
        ExtractorRepository repository;
        repository.setAdditionalSearchPaths(parser.values(searchPathOpt));
        repository.reload();
    }

    // The library's separate-process mode post-processes in the application: its output stays raw.
    const bool raw = parser.isSet(rawOpt) || parser.isSet(noValidationOpt) || parser.isSet(extractorsOpt);
    const auto mimeType = parser.value(mimeTypeOpt);

    QJsonArray rawResult;
    ExtractorPostprocessor postprocessor;
    bool anyExtracted = false;
    bool anyFailed = false;
    const auto extractOne = [&](const QByteArray &data, const QString &fileName) {
        ExtractorEngine engine;
        if (contextDate.isValid()) {
            engine.setContextDate(contextDate);
        }
        engine.setData(data, QFileInfo(fileName).fileName(), mimeType);
        if (engine.rootDocumentNode().isNull()) {
            const char *reason = "unknown or unreadable input format";
            if (data.size() < ExtractorDocumentNodeFactory::MinimumDataSize) {
                reason = "input too small";
            } else if (data.size() > ExtractorDocumentNodeFactory::MaximumDataSize) {
                reason = "input larger than 10,000,000 bytes";
            }
            err << "orvane-extractor: " << (fileName.isEmpty() ? QStringLiteral("standard input") : fileName) << ": "
                << reason << "\n";
            anyFailed = true;
            return;
        }
        anyExtracted = true;
        if (raw) {
            const auto result = engine.extract();
            for (const auto &v : result) {
                rawResult.push_back(v);
            }
            return;
        }
        // the values themselves, not JSON-LD written and read back
        const auto values = engine.extractValues();
        // Each document is seen from its own date: a mail's, a PDF's, or the one given.
        postprocessor.setContextDate(contextDate.isValid() ? contextDate : engine.rootDocumentNode().contextDateTime());
        postprocessor.process(values);
    };

    const auto args = parser.positionalArguments();
    if (args.isEmpty()) {
        QFile file;
        if (!file.open(stdin, QFile::ReadOnly)) {
            err << "orvane-extractor: cannot read standard input: " << file.errorString() << '\n';
            return 1;
        }
        extractOne(file.readAll(), QString());
    }
    for (const auto &fileName : args) {
        QFile file(fileName);
        if (QFileInfo(fileName).isDir() || !file.open(QFile::ReadOnly)) {
            err << "orvane-extractor: cannot read " << fileName << ": "
                << (file.error() == QFile::NoError ? QStringLiteral("is a directory") : file.errorString()) << '\n';
            anyFailed = true;
            continue;
        }
        extractOne(file.readAll(), fileName);
    }

    if (anyExtracted) {
        QVector<QVariant> values;
        if (!raw) {
            ExtractorValidator validator;
            const auto all = postprocessor.result();
            values.reserve(all.size());
            std::copy_if(all.begin(), all.end(), std::back_inserter(values),
                [&validator](const QVariant &v) { return validator.isValidElement(v); });
        } else if (output == QLatin1String("ical")) {
            values = JsonLdDocument::fromJson(rawResult);
        }
        if (output == QLatin1String("ical")) {
            QTextStream(stdout) << calendarOf(values);
        } else {
            const auto json = raw ? rawResult : JsonLdDocument::toJson(values);
            QTextStream(stdout) << QJsonDocument(json).toJson(QJsonDocument::Indented);
        }
    }
    return anyFailed ? 1 : 0;
}
