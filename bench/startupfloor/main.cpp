// The floor of the start-up benchmark: a program on Qt Core alone that reads the same input file.
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const auto args = QCoreApplication::arguments();
    QFile file(args.value(1));
    if (!file.open(QIODevice::ReadOnly)) {
        return 1;
    }
    std::printf("%d\n", int(file.readAll().size()));
    return 0;
}
