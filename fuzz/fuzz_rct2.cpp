// RCT2 ticket layouts: the input is the content of a "U_TLAY" record, read with the fixed reference date.
#include "fuzzsupport.h"

#include "tickets/rct2/rct2ticket.h"
#include "tickets/uic9183/uic9183ticketlayout.h"

using namespace Orvane;

namespace {
// Wraps the input as a single record, parses that as a layout and reads the ticket built from it,
// returning early if either is invalid. The length field counts the 12 header bytes too: 5 bytes
// of content give "0017".
QByteArray record(const char *id, const QByteArray &content)
{
    // Four digits hold at most 9999, so content is cut to 9987 bytes; a fifth digit would shift
    // the payload.
    const auto payload = content.left(9999 - 12);
    return QByteArray(id) + "01" + QByteArray::number(payload.size() + 12).rightJustified(4, '0') + payload;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto layoutRecord = record("U_TLAY", Fuzz::bytes(data, size));
    const Uic9183TicketLayout layout(Uic9183Block(layoutRecord, 0));
    if (!layout.isValid()) {
        return 0;
    }
    Rct2Ticket ticket(layout);
    ticket.setContextDate(Fuzz::contextDate());
    if (!ticket.isValid()) {
        return 0;
    }
    Fuzz::readProperties(&Rct2Ticket::staticMetaObject, &ticket);
    return 0;
}
