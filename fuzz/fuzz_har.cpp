// HAR archives: the JSON structure and every recorded response.
#include "fuzzsupport.h"

#include "processors/http/harreader.h"
#include "processors/http/httpresponse.h"

using namespace Orvane;

// Parses the input as an archive and calls the getters for address, body and request time on each
// response found; an input without responses just ends the run.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const auto &response : Internal::parseHarArchive(Fuzz::bytes(data, size))) {
        (void)response.url();
        (void)response.content();
        (void)response.requestDateTime();
    }
    return 0;
}
