#include "engine/extractorcapabilities.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractorengine.h"
#include "engine/extractorrepository.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>

using namespace Orvane;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-extractor"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Extracts reservations from a booking document as JSON-LD."));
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
    QCommandLineOption noValidationOpt(
        QStringLiteral("no-validation"), QStringLiteral("Do not validate the result (it is never validated here)."));
    QCommandLineOption searchPathOpt(QStringLiteral("additional-search-path"),
        QStringLiteral("Further directory with extractor scripts; may be repeated."), QStringLiteral("dir"));
    parser.addOptions({ contextDateOpt, mimeTypeOpt, capabilitiesOpt, extractorsOpt, noValidationOpt, searchPathOpt });
    parser.addPositionalArgument(
        QStringLiteral("file"), QStringLiteral("Input file; standard input when absent."), QStringLiteral("[file]"));
    parser.process(app);

    QTextStream err(stderr);
    if (parser.isSet(capabilitiesOpt)) {
        QTextStream(stdout) << ExtractorCapabilities::capabilitiesString();
        return 0;
    }

    const auto args = parser.positionalArguments();
    if (args.size() > 1) {
        err << "orvane-extractor: at most one input file\n";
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

    QFile file;
    QString fileName;
    if (args.isEmpty()) {
        if (!file.open(stdin, QFile::ReadOnly)) {
            err << "orvane-extractor: cannot read standard input: " << file.errorString() << '\n';
            return 1;
        }
    } else {
        fileName = args.front();
        file.setFileName(fileName);
        if (QFileInfo(fileName).isDir() || !file.open(QFile::ReadOnly)) {
            err << "orvane-extractor: cannot read " << fileName << ": "
                << (file.error() == QFile::NoError ? QStringLiteral("is a directory") : file.errorString()) << '\n';
            return 1;
        }
    }
    const auto data = file.readAll();

    ExtractorEngine engine;
    if (parser.isSet(searchPathOpt)) {
        ExtractorRepository repository;
        repository.setAdditionalSearchPaths(parser.values(searchPathOpt));
        repository.reload();
    }
    if (contextDate.isValid()) {
        engine.setContextDate(contextDate);
    }
    engine.setData(data, QFileInfo(fileName).fileName(), parser.value(mimeTypeOpt));
    if (engine.rootDocumentNode().isNull()) {
        err << "orvane-extractor: unknown or unreadable input format\n";
        return 1;
    }
    const auto result = engine.extract();
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Indented);
    return 0;
}
