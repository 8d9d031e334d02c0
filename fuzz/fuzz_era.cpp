// ERA barcodes: SSB (versions 1 to 3 by the first four bits) and ELB, each with every field and date.
#include "fuzzsupport.h"

#include "tickets/era/elbticket.h"
#include "tickets/era/ssbticketreader.h"

using namespace Orvane;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto input = Fuzz::bytes(data, size);
    const auto ssb = SSBTicketReader::read(input);
    if (ssb.isValid()) {
        Fuzz::readValue(ssb, 0);
    }
    if (ELBTicket::maybeELBTicket(input)) {
        if (const auto elb = ELBTicket::parse(input)) {
            Fuzz::readProperties(&ELBTicket::staticMetaObject, &*elb);
        }
    }
    return 0;
}
