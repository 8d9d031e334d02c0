// JSON-LD: reading into value objects (through the import filter that normalises foreign vocabulary) and
// writing them back.
#include "fuzzsupport.h"

#include "datamodel/jsonlddocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Orvane;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto doc = QJsonDocument::fromJson(Fuzz::bytes(data, size));
    QVector<QVariant> values;
    if (doc.isArray()) {
        values = JsonLdDocument::fromJson(doc.array());
    } else if (doc.isObject()) {
        values = JsonLdDocument::fromJson(doc.object());
        (void)JsonLdDocument::fromJsonSingular(doc.object());
    } else {
        return 0;
    }
    (void)QJsonDocument(JsonLdDocument::toJson(values)).toJson(QJsonDocument::Compact);
    return 0;
}
