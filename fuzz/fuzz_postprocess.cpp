// Post-processing of hostile JSON-LD: the values as the import filter reads them, normalised, merged,
// folded and sorted, in one batch or in two (the first byte says where the input splits), then written back.
#include "fuzzsupport.h"

#include "datamodel/jsonlddocument.h"
#include "postprocessing/extractorpostprocessor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Orvane;

namespace {
QVector<QVariant> values(const QByteArray &json)
{
    const auto doc = QJsonDocument::fromJson(json);
    if (doc.isArray()) {
        return JsonLdDocument::fromJson(doc.array());
    }
    if (doc.isObject()) {
        return JsonLdDocument::fromJson(doc.object());
    }
    return {};
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const auto input = Fuzz::bytes(data + 1, size - 1);
    // A split inside the JSON text leaves the second batch empty or the first unreadable: both are inputs too.
    const int split = input.indexOf('\n');
    const bool twoBatches = (data[0] & 1) && split >= 0;
    const auto first = values(twoBatches ? input.left(split) : input);
    const auto second = twoBatches ? values(input.mid(split + 1)) : QVector<QVariant>();
    if (first.isEmpty() && second.isEmpty()) {
        return 0;
    }
    ExtractorPostprocessor postprocessor;
    postprocessor.setContextDate(Fuzz::contextDate());
    postprocessor.process(first);
    if (!second.isEmpty()) {
        postprocessor.process(second);
    }
    (void)QJsonDocument(JsonLdDocument::toJson(postprocessor.result())).toJson(QJsonDocument::Compact);
    return 0;
}
