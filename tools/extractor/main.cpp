#include "engine/extractorcapabilities.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractorengine.h"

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
    parser.addOptions({ contextDateOpt, mimeTypeOpt, capabilitiesOpt });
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
    if (parser.isSet(contextDateOpt)) {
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
