// iCalendar data: reading the events and writing the calendar back.
#include "fuzzsupport.h"

#include "platform/zuagenda/calendar.h"
#include "platform/zuagenda/event.h"

#include <QTimeZone>

using namespace Orvane;

// Loads the input into an in-memory calendar, reads the properties of each event and serialises
// the same calendar again; input that the format cannot read ends the run early.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A new calendar for each input keeps the events of one run out of the next.
    ZuAgenda::Calendar::Ptr calendar(new ZuAgenda::MemoryCalendar(QTimeZone::utc()));
    ZuAgenda::ICalFormat format;
    if (!format.fromRawString(calendar, Fuzz::bytes(data, size))) {
        return 0;
    }
    (void)format.loadedProductId();
    for (const auto &event : calendar->events()) {
        Fuzz::readProperties(&ZuAgenda::Event::staticMetaObject, event.data());
    }
    (void)format.toString(calendar);
    return 0;
}
