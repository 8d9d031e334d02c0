#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << "orvane-extractor: the extraction engine is not built yet; the library offers the "
                           "schema.org value classes so far.\n";
    return 0;
}
