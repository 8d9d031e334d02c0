// RSP-6 ticket texts (decoding, the key search with the committed test keys, RSA, padding) and the protobuf
// stream reader that scripts walk the decoded messages with, run over the input itself.
#include "fuzzsupport.h"

#include "tickets/rsp6/protobufstreamreader.h"
#include "tickets/rsp6/rsp6decoder.h"

#include <cstdlib>

using namespace Orvane;

namespace {
// Every field of @p reader, sub-messages to a few levels. A field that does not move the cursor would
// make a script's while (!atEnd()) loop for ever: that is a fault, so it stops the run.
void walk(ProtobufStreamReader reader, int inputSize, int depth)
{
    for (int steps = 0; !reader.atEnd(); ++steps) {
        if (steps > inputSize) {
            std::abort();
        }
        (void)reader.fieldNumber();
        switch (reader.wireType()) {
        case ProtobufStreamReader::VARINT:
            (void)reader.readVarintField();
            break;
        case ProtobufStreamReader::LEN:
            if (depth < 4) {
                auto copy = reader;
                (void)copy.readString();
                walk(reader.readSubMessage(), inputSize, depth + 1);
            } else {
                reader.skip();
            }
            break;
        default:
            reader.skip();
            break;
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto input = Fuzz::bytes(data, size);
    (void)Rsp6Decoder::decode(input);
    walk(ProtobufStreamReader(input), input.size(), 0);
    return 0;
}
