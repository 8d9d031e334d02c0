// Built by the install test against the installed tree: hands PDF analysis to the separate process.
#include <engine/extractorengine.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QFile::ReadOnly)) {
        return 1;
    }
    Orvane::ExtractorEngine engine;
    engine.setUseSeparateProcess(true);
    engine.setData(file.readAll(), file.fileName());
    QTextStream(stdout) << QJsonDocument(engine.extract()).toJson();
    return 0;
}
