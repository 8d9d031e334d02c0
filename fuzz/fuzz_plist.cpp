// Binary property lists: the structural check, every object, and the keyed-archive conversion to JSON.
#include "fuzzsupport.h"

#include "processors/plist/plistreader.h"

using namespace Orvane;

// Checks the form of the input, reads its objects by index, going one level into arrays and
// dictionaries, and finally converts the whole archive to JSON.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto input = Fuzz::bytes(data, size);
    if (!looksLikeBinaryPList(input)) {
        return 0;
    }
    const PListReader reader(input);
    if (!reader.isValid()) {
        return 0;
    }
    // The file determines the object count, so it is capped: a claimed million objects still costs
    // 10000 rounds.
    const quint64 count = std::min<quint64>(reader.objectCount(), 10000);
    for (quint64 i = 0; i < count; ++i) {
        (void)reader.objectType(i);
        const auto value = reader.object(i);
        // The type id of the variant separates the two container types from plain values, which
        // need no further reading.
        if (value.userType() == qMetaTypeId<PListArray>()) {
            const auto array = value.value<PListArray>();
            // With 64 entries for each container, 10000 objects cause at most 640000 rounds of
            // entry reads.
            for (quint64 j = 0; j < std::min<quint64>(array.size(), 64); ++j) {
                (void)array.objectType(j);
                (void)array.value(j);
            }
        } else if (value.userType() == qMetaTypeId<PListDict>()) {
            const auto dict = value.value<PListDict>();
            for (quint64 j = 0; j < std::min<quint64>(dict.size(), 64); ++j) {
                (void)dict.keyIndex(j);
                (void)dict.valueIndex(j);
            }
            (void)dict.value(QStringLiteral("$class"));
        }
    }
    (void)reader.keyedArchiveToJson();
    return 0;
}
