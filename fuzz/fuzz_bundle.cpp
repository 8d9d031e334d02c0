// Bundle files: the ZIP archive opened for reading, and every reservation, pass, document and piece of
// custom data listed in it read back.
#include "fuzzsupport.h"

#include "bundle/file.h"

#include <QBuffer>

using namespace Orvane;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(Fuzz::bytes(data, size));
    File file(&buffer);
    if (!file.open(File::Read)) {
        return 0;
    }
    // Listing is bounded by the archive; reading by the count, so that a run stays short.
    const auto reservations = file.reservations();
    for (int i = 0; i < std::min(int(reservations.size()), 64); ++i) {
        Fuzz::readValue(file.reservation(reservations.at(i)), 0);
    }
    const auto passes = file.passes();
    for (int i = 0; i < std::min(int(passes.size()), 64); ++i) {
        (void)file.passData(passes.at(i));
    }
    const auto documents = file.documents();
    for (int i = 0; i < std::min(int(documents.size()), 64); ++i) {
        Fuzz::readValue(file.documentInfo(documents.at(i)), 0);
        (void)file.documentData(documents.at(i));
    }
    for (const auto &scope : { QStringLiteral("org.example.app"), QStringLiteral("..") }) {
        const auto ids = file.listCustomData(scope);
        for (int i = 0; i < std::min(int(ids.size()), 64); ++i) {
            (void)file.customData(scope, ids.at(i));
        }
    }
    file.close();
    return 0;
}
