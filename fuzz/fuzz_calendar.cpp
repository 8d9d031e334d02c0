// Calendar mapping of hostile JSON-LD: each value the import filter reads (post-processed first when the
// first byte says so) is checked, written into an event, read back from it, looked up in the calendar and
// the calendar written out as iCalendar.
#include "fuzzsupport.h"

#include "calendar/calendarhandler.h"
#include "datamodel/jsonlddocument.h"
#include "platform/zuagenda/calendar.h"
#include "platform/zuagenda/event.h"
#include "postprocessing/extractorpostprocessor.h"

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
    if (size < 1) {
        return 0;
    }
    const auto doc = QJsonDocument::fromJson(Fuzz::bytes(data + 1, size - 1));
    QVector<QVariant> values;
    if (doc.isArray()) {
        values = JsonLdDocument::fromJson(doc.array());
    } else if (doc.isObject()) {
        values = JsonLdDocument::fromJson(doc.object());
    }
    if (values.isEmpty()) {
        return 0;
    }
    if (data[0] & 1) {
        ExtractorPostprocessor postprocessor;
        postprocessor.setContextDate(Fuzz::contextDate());
        postprocessor.process(values);
        values = postprocessor.result();
    }

    ZuAgenda::Calendar::Ptr calendar(new ZuAgenda::MemoryCalendar(QTimeZone::utc()));
    for (const auto &value : values) {
        if (!CalendarHandler::canCreateEvent(value)) {
            continue;
        }
        ZuAgenda::Event::Ptr event(new ZuAgenda::Event);
        // The whole batch once, as for several travellers of one booking, and the single value.
        CalendarHandler::fillEvent(values, event);
        CalendarHandler::fillEvent({ value }, event);
        calendar->addEvent(event);
        for (const auto &stored : CalendarHandler::reservationsForEvent(event)) {
            (void)CalendarHandler::findEvents(calendar, stored);
        }
    }
    ZuAgenda::ICalFormat format;
    (void)format.toString(calendar);
    return 0;
}
