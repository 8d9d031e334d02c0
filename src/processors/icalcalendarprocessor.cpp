/*
 * Splits a calendar into event nodes and derives results from each event. Stored reservation data
 * comes first; a generic event is built only when the node has no result yet. After extraction
 * that generic event is dropped again if nothing better was found, unless the engine is told to
 * keep it. Event content is a shared pointer, and the event steps read it through eventPointer.
 */
#include "icalcalendarprocessor.h"

#include "datamodel/event.h"
#include "datamodel/geocoordinates.h"
#include "datamodel/jsonlddocument.h"
#include "datamodel/logging.h"
#include "datamodel/place.h"
#include "datamodel/text/textutil.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "engine/extractorresult.h"
#include "platform/zuagenda/calendar.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Orvane;

IcalCalendarProcessor::IcalCalendarProcessor()
{
    qRegisterMetaType<ZuAgenda::Calendar::Ptr>("ZuAgenda::Calendar::Ptr");
}

// The content check skips leading whitespace; a file extension alone is enough too, in any letter
// case.
bool IcalCalendarProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    return TextUtil::startsWithSkippingSpace(encodedData, "BEGIN:VCALENDAR")
        || fileName.endsWith(QLatin1String(".ics"), Qt::CaseInsensitive)
        || fileName.endsWith(QLatin1String(".ical"), Qt::CaseInsensitive);
}

ExtractorDocumentNode IcalCalendarProcessor::nodeFromData(const QByteArray &encodedData) const
{
    ZuAgenda::Calendar::Ptr calendar(new ZuAgenda::MemoryCalendar(QTimeZone::systemTimeZone()));
    ZuAgenda::ICalFormat format;
    if (!format.fromRawString(calendar, encodedData)) {
        qCDebug(logCategory) << "Failed to parse iCal content.";
        return {};
    }
    // Must follow the parsing, since the format object learns the product ID from the data it
    // loads.
    calendar->setProductId(format.loadedProductId());
    ExtractorDocumentNode node;
    node.setContent(QVariant::fromValue(calendar));
    return node;
}

void IcalCalendarProcessor::addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    const auto calendar = node.content().value<ZuAgenda::Calendar::Ptr>();
    if (!calendar) {
        return;
    }
    for (const auto &event : calendar->events()) {
        auto child = engine->documentNodeFactory()->createNode(QVariant::fromValue(event), u"internal/event");
        node.appendChild(child);
    }
}

IcalEventProcessor::IcalEventProcessor()
{
    qRegisterMetaType<ZuAgenda::Event>("ZuAgenda::Event");
    qRegisterMetaType<ZuAgenda::Person>("ZuAgenda::Person");
    qRegisterMetaType<ZuAgenda::Event::Ptr>("ZuAgenda::Event::Ptr");
}

static ZuAgenda::Event::Ptr eventPointer(const ExtractorDocumentNode &node)
{
    return node.content().value<ZuAgenda::Event::Ptr>();
}

// The property holds base64 text. Its decoded bytes go to the factory without a type, and an event
// lacking the property gets no child.
void IcalEventProcessor::addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    const auto event = eventPointer(node);
    if (!event) {
        return;
    }
    const auto data = event->customPropertyByName("X-APPLE-STRUCTURED-DATA");
    if (data.isEmpty()) {
        return;
    }
    auto child = engine->documentNodeFactory()->createNode(QByteArray::fromBase64(data.toLatin1()));
    node.appendChild(child);
}

void IcalEventProcessor::beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(engine)
    const auto event = eventPointer(node);
    if (!event) {
        return;
    }
    const auto stored = event->customProperty("ORVANE", "RESERVATION");
    if (!stored.isEmpty()) {
        // Anything but a JSON array, including text that fails to parse, gives an empty array
        // here.
        node.addResult(ExtractorResult(QJsonDocument::fromJson(stored.toUtf8()).array()));
    }
    // One generic event has a single start and end, so it cannot stand for a series; recurring
    // events and their single exceptions are left out. Any earlier result also takes precedence.
    if (!node.result().isEmpty() || event->recurs() || event->hasRecurrenceId()) {
        return;
    }

    Event ev;
    ev.setName(event->summary());
    ev.setDescription(event->description());
    ev.setUrl(event->url());
    if (event->allDay()) {
        // All-day events have no times, so the range is widened to full local days: 3 May to 4 May
        // becomes 3 May 00:00:00 to 4 May 23:59:59.
        ev.setStartDate(QDateTime(event->dtStart().date(), { 0, 0 }, Qt::LocalTime));
        ev.setEndDate(QDateTime(event->dtEnd().date(), { 23, 59, 59 }, Qt::LocalTime));
    } else {
        ev.setStartDate(event->dtStart());
        ev.setEndDate(event->dtEnd());
    }
    Place place;
    place.setName(event->location());
    // Coordinates are set only when the event has some; otherwise the place keeps just its name.
    if (event->hasGeo()) {
        place.setGeo(GeoCoordinates(event->geoLatitude(), event->geoLongitude()));
    }
    ev.setLocation(QVariant::fromValue(place));
    node.addResult(ExtractorResult(QVector<QVariant> { QVariant::fromValue(ev) }));
}

// Filters read the event's properties through its meta object; a node without an event never
// matches.
bool IcalEventProcessor::matchesFilter(const ExtractorFilter &filter, const ExtractorDocumentNode &node) const
{
    const auto event = eventPointer(node);
    return event && filterMatchesGadget(filter, &ZuAgenda::Event::staticMetaObject, event.data());
}

// Removes the generic event when it is the only result and no extractor was used. Several results,
// or one of another type such as a reservation, are kept.
void IcalEventProcessor::afterExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    if (engine && (engine->hints() & ExtractorEngine::KeepGenericEvents)) {
        return;
    }
    const auto result = node.result();
    if (result.size() != 1 || !node.usedExtractor().isEmpty()) {
        return;
    }
    // an object that does not read back as a value object is not a plain event either
    const auto values = result.result();
    // The type check is needed because a single result may also come from the stored reservation
    // data.
    if (values.size() == 1 && values.at(0).userType() == qMetaTypeId<Event>()) {
        node.setResult(ExtractorResult());
    }
}

QJSValue IcalEventProcessor::contentToJs(const ExtractorDocumentNode &node, QJSEngine *engine) const
{
    const auto event = eventPointer(node);
    if (!event) {
        return QJSValue();
    }
    // Passes the event by value, which relies on the metatype registered in the constructor.
    return engine->toScriptValue(*event);
}
