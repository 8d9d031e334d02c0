// The second floor of the start-up benchmark: the Qt Core floor's program linked against the library, which
// it calls once, so that the dynamic loader maps and relocates everything the library stands on.
#include "datamodel/jsonlddocument.h"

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
    std::printf("%d %d\n", int(file.readAll().size()), int(Orvane::JsonLd::valueIsNull(QVariant())));
    return 0;
}
