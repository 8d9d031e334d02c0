// Unaligned PER: the flexible-content root ("U_FLEX") with its whole tree, then the decoder's primitives in
// an order the input chooses, so that each of them meets every bit offset and length.
#include "fuzzsupport.h"

#include "tickets/asn1/uperdecoder.h"
#include "tickets/fcb/uicrailticketdata.h"

using namespace Orvane;

namespace {
// A record block as the container holds it: id, two-digit version, four-digit length with the header.
QByteArray flexRecord(const QByteArray &content)
{
    const auto payload = content.left(9999 - 12);
    return "U_FLEX13" + QByteArray::number(payload.size() + 12).rightJustified(4, '0') + payload;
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
    const auto record = flexRecord(input);
    const Fcb::UicRailTicketData ticket(Uic9183Block(record, 0));
    if (ticket.isValid()) {
        Fuzz::readProperties(&Fcb::UicRailTicketData::staticMetaObject, &ticket);
    }

    UPERDecoder decoder(BitArrayView(input.constData(), uint64_t(input.size())));
    const uint64_t bits = uint64_t(input.size()) * 8;
    for (int step = 0; step < 64 && !decoder.hasError() && decoder.offset() < bits; ++step) {
        switch (decoder.readConstrainedWholeNumber(0, 11)) {
        case 0:
            (void)decoder.readUnconstrainedWholeNumber();
            break;
        case 1:
            (void)decoder.readLengthDeterminant();
            break;
        case 2:
            (void)decoder.readIA5String();
            break;
        case 3:
            (void)decoder.readIA5String(1, 8);
            break;
        case 4:
            (void)decoder.readUtf8String();
            break;
        case 5:
            (void)decoder.readOctetString();
            break;
        case 6:
            (void)decoder.readSequenceOfConstrainedWholeNumber(-1000, 1000);
            break;
        case 7:
            (void)decoder.readSequenceOfUnconstrainedWholeNumber();
            break;
        case 8:
            (void)decoder.readSequenceOfIA5String();
            break;
        case 9:
            (void)decoder.readSequenceOfUtf8String();
            break;
        case 10:
            (void)decoder.readConstrainedWholeNumber(-5, 1'000'000'000'000LL);
            break;
        default:
            (void)decoder.readBoolean();
            break;
        }
    }
    return 0;
}
