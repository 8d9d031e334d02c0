/*
 * Keeps events in memory, finds those falling on given days, and converts them from and to
 * iCalendar text through libical. Reading parses the text into a component tree, removes zone data
 * that must not be resolved, and only then turns each VEVENT into an Event for the calendar.
 * Writing builds the events first, while a shared ZoneWriter notes the zones and time spans they
 * use, and then puts the matching VTIMEZONE blocks in front of them. In memory an all-day event
 * ends on its last day, in the text on the day after, so both directions shift that date.
 */
#include "calendar.h"
#include "event_p.h"

#include <libical/ical.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

using namespace ZuAgenda;

Calendar::Calendar(const QTimeZone &timeZone)
    : m_timeZone(timeZone)
{ }

Calendar::~Calendar() = default;

QTimeZone Calendar::timeZone() const
{
    return m_timeZone;
}

QString Calendar::productId() const
{
    return m_productId;
}

void Calendar::setProductId(const QString &productId)
{
    m_productId = productId;
}

QVector<Event::Ptr> Calendar::events() const
{
    return m_events;
}

// The first and last day an event covers in a zone; all-day events keep their own days, a timed event
// ending exactly at midnight does not reach into the next day.
static std::pair<QDate, QDate> eventDays(const Event &ev, const QTimeZone &zone)
{
    const auto start = ev.dtStart();
    if (!start.isValid()) {
        // The pair of invalid dates tells the caller that the event has no start and cannot be
        // placed on a day.
        return {};
    }
    // A missing end, or one before the start, counts as the start, so the span never runs
    // backwards.
    auto end = ev.dtEnd().isValid() && ev.dtEnd() >= start ? ev.dtEnd() : start;
    if (ev.allDay()) {
        // Converting to another zone could move midnight to a neighbouring day, so the dates are
        // taken as they are.
        return { start.date(), end.date() };
    }
    const auto inZone = [&zone](const QDateTime &dt) { return zone.isValid() ? dt.toTimeZone(zone) : dt; };
    const auto first = inZone(start);
    auto last = inZone(end);
    // An event from 22:00 to 00:00 on 5 May gets 23:59:59 on 4 May as its last moment and so
    // covers 4 May only. The check against the start keeps an event of no length at midnight on
    // its own day.
    if (last > first && last.time() == QTime(0, 0)) {
        last = last.addSecs(-1);
    }
    return { first.date(), last.date() };
}

QVector<Event::Ptr> Calendar::events(
    const QDate &date, const QTimeZone &timeZone, EventSortField sortField, SortDirection direction) const
{
    // A period of one day, matched by touching rather than lying inside, so that an event running
    // over several days is found on each of them.
    auto result = events(date, date, timeZone, false);
    auto less = [sortField](const Event::Ptr &lhs, const Event::Ptr &rhs) {
        switch (sortField) {
        case EventSortStartDate:
            return lhs->dtStart() < rhs->dtStart();
        case EventSortEndDate:
            return lhs->dtEnd() < rhs->dtEnd();
        case EventSortSummary:
            return lhs->summary() < rhs->summary();
        case EventSortUnsorted:
            break;
        }
        return false;
    };
    if (sortField != EventSortUnsorted) {
        // The sort is stable, and descending order swaps the arguments instead of reversing the
        // result, so events that compare equal stay in the order they were added in both
        // directions.
        std::stable_sort(result.begin(), result.end(), [&](const Event::Ptr &lhs, const Event::Ptr &rhs) {
            return direction == SortDirectionDescending ? less(rhs, lhs) : less(lhs, rhs);
        });
    }
    return result;
}

QVector<Event::Ptr> Calendar::events(
    const QDate &start, const QDate &end, const QTimeZone &timeZone, bool inclusive) const
{
    QVector<Event::Ptr> result;
    if (!start.isValid() || !end.isValid() || end < start) {
        return result;
    }
    // If the calendar's zone is invalid as well, eventDays() leaves the times in the zones they
    // carry.
    const auto zone = timeZone.isValid() ? timeZone : m_timeZone;
    for (const auto &ev : m_events) {
        const auto days = eventDays(*ev, zone);
        if (!days.first.isValid()) {
            continue;
        }
        // For the period 3 to 5 May, an event from 2 to 4 May touches it (2 <= 5 and 4 >= 3) but
        // does not lie inside (2 < 3).
        const bool found
            = inclusive ? (days.first >= start && days.second <= end) : (days.first <= end && days.second >= start);
        if (found) {
            result.push_back(ev);
        }
    }
    return result;
}

void Calendar::addEvent(const Event::Ptr &event)
{
    // Null pointers are dropped here because the day search and the writer dereference the stored
    // events without checking.
    if (event) {
        m_events.push_back(event);
    }
}

void Calendar::deleteAllEvents()
{
    m_events.clear();
}

MemoryCalendar::MemoryCalendar(const QTimeZone &timeZone)
    : Calendar(timeZone)
{ }

MemoryCalendar::~MemoryCalendar() = default;

CalFormat::~CalFormat() = default;

QString CalFormat::loadedProductId() const
{
    return m_loadedProductId;
}

// The setting holds for the whole process, so it is made once, even when several threads get here
// together. Reading and writing both call this before any other libical function.
static void ensureLibicalSetUp()
{
    static std::once_flag once;
    // malformed input must never abort the process
    std::call_once(once, [] { icalerror_set_errors_are_fatal(0); });
}

static QString text(const char *s)
{
    // QString::fromUtf8() turns a null pointer into a null string, so a property that libical does
    // not find becomes an empty text.
    return QString::fromUtf8(s);
}

// Gives an empty id both for a missing property and for one without a TZID; toDateTime() then
// treats a time that is not UTC as local.
static QByteArray tzidOf(icalproperty *prop)
{
    if (!prop) {
        return {};
    }
    auto param = icalproperty_get_first_parameter(prop, ICAL_TZID_PARAMETER);
    return param ? QByteArray(icalparameter_get_tzid(param)) : QByteArray();
}

// Qt opens a zone id as a file below its zone directory, so a TZID from the data is looked up only
// when it is shaped like a zone id: no dots (no "..") and no empty segment (no leading "/").
static bool isZoneIdShaped(const QByteArray &id)
{
    if (id.isEmpty() || id.size() > 64) {
        return false;
    }
    for (const auto &segment : id.split('/')) {
        if (segment.isEmpty()) {
            return false;
        }
        for (const char c : segment) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
                || c == '+' || c == '-' || c == ':';
            if (!ok) {
                return false;
            }
        }
    }
    return true;
}

// IANA zone ids map to QTimeZone; other zones are resolved by libical from the embedded
// VTIMEZONE to UTC, since Qt cannot build a rule-based zone from one; floating times are local.
static QDateTime toDateTime(const icaltimetype &t, const QByteArray &tzid)
{
    // The invalid result stands for a missing time; readEvent() checks for it when it settles the
    // end of an event.
    if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t)) {
        return {};
    }
    const QDate date(t.year, t.month, t.day);
    if (t.is_date) {
        // Only the date has a meaning here; midnight local time is a filler, and the event's
        // all-day flag tells the two kinds apart.
        return QDateTime(date, { 0, 0 }, Qt::LocalTime);
    }
    const QTime time(t.hour, t.minute, t.second);
    if (icaltime_is_utc(t)) {
        return QDateTime(date, time, Qt::UTC);
    }
    if (!tzid.isEmpty()) {
        // An id of the wrong shape never reaches the QTimeZone constructor, but its time can still
        // be resolved below through the zone libical attached.
        const auto tz = isZoneIdShaped(tzid) ? QTimeZone(tzid) : QTimeZone();
        if (tz.isValid()) {
            return QDateTime(date, time, tz);
        }
        if (t.zone) {
            // The instant is kept but the zone is lost: 10:00 in an embedded zone two hours ahead
            // of UTC becomes 08:00 UTC.
            return QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(t, t.zone), Qt::UTC);
        }
    }
    return QDateTime(date, time, Qt::LocalTime);
}

static Person readPerson(icalproperty *prop, const char *address)
{
    Person p;
    QString email = text(address);
    if (email.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        // Cuts off the 7 characters of "mailto:", whatever their case; personProperty() puts the
        // prefix back when writing.
        email = email.mid(7);
    }
    p.email = email;
    if (auto cn = icalproperty_get_first_parameter(prop, ICAL_CN_PARAMETER)) {
        p.name = text(icalparameter_get_cn(cn));
    }
    return p;
}

static Event readEvent(icalcomponent *comp)
{
    Event ev;
    // The fields are filled through the event's private data, so ev itself is complete when it is
    // returned.
    auto d = EventPrivate::get(ev);
    d->uid = text(icalcomponent_get_uid(comp));
    d->summary = text(icalcomponent_get_summary(comp));
    d->description = text(icalcomponent_get_description(comp));
    d->location = text(icalcomponent_get_location(comp));
    if (auto p = icalcomponent_get_first_property(comp, ICAL_URL_PROPERTY)) {
        d->url = QUrl(text(icalproperty_get_url(p)));
    }

    auto startProp = icalcomponent_get_first_property(comp, ICAL_DTSTART_PROPERTY);
    auto endProp = icalcomponent_get_first_property(comp, ICAL_DTEND_PROPERTY);
    // Without a DTSTART both times stay null, since an end or a duration alone cannot place the
    // event.
    const auto start = startProp ? icalcomponent_get_dtstart(comp) : icaltime_null_time();
    d->allDay = startProp && start.is_date;
    d->dtStart = toDateTime(start, tzidOf(startProp));
    const auto end = startProp ? icalcomponent_get_dtend(comp) : icaltime_null_time();
    // When there is no DTEND, libical works out the end from DTSTART and DURATION, so that end
    // belongs to the zone of the start.
    d->dtEnd = toDateTime(end, endProp ? tzidOf(endProp) : tzidOf(startProp));
    if (d->allDay) {
        // DTEND is exclusive in iCalendar, the last day of the event is what we report
        if (!d->dtEnd.isValid() || d->dtEnd.date() <= d->dtStart.date()) {
            // A missing end, or one not after the start, makes an event of one day.
            d->dtEnd = d->dtStart;
        } else {
            // With DTSTART 3 May and DTEND 5 May the event covers two days, and 4 May is stored as
            // its end.
            d->dtEnd = d->dtEnd.addDays(-1);
        }
    } else if (!d->dtEnd.isValid()) {
        // A timed event without an end gets no length, so that every event with a start also has
        // an end.
        d->dtEnd = d->dtStart;
    }

    if (auto p = icalcomponent_get_first_property(comp, ICAL_GEO_PROPERTY)) {
        const auto geo = icalproperty_get_geo(p);
        d->latitude = static_cast<float>(geo.lat);
        d->longitude = static_cast<float>(geo.lon);
    }
    if (auto p = icalcomponent_get_first_property(comp, ICAL_ORGANIZER_PROPERTY)) {
        d->organizer = readPerson(p, icalproperty_get_organizer(p));
    }
    for (auto p = icalcomponent_get_first_property(comp, ICAL_ATTENDEE_PROPERTY); p;
         p = icalcomponent_get_next_property(comp, ICAL_ATTENDEE_PROPERTY)) {
        d->attendees.push_back(readPerson(p, icalproperty_get_attendee(p)));
    }
    if (auto p = icalcomponent_get_first_property(comp, ICAL_TRANSP_PROPERTY)) {
        d->transparency = icalproperty_get_transp(p) == ICAL_TRANSP_TRANSPARENT ? Event::Transparent : Event::Opaque;
    }
    d->recurs = icalcomponent_get_first_property(comp, ICAL_RRULE_PROPERTY)
        || icalcomponent_get_first_property(comp, ICAL_RDATE_PROPERTY);
    d->hasRecurrenceId = icalcomponent_get_first_property(comp, ICAL_RECURRENCEID_PROPERTY);

    for (auto p = icalcomponent_get_first_property(comp, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(comp, ICAL_X_PROPERTY)) {
        // iCalendar property names are case-insensitive; storing them in upper case gives each one
        // a single spelling to look up.
        const QByteArray name = QByteArray(icalproperty_get_x_name(p)).toUpper();
        // properties written with parameters give nothing through icalproperty_get_x
        const char *value = icalproperty_get_x(p);
        if (!value || !*value) {
            value = icalproperty_get_value_as_string(p);
        }
        if (!name.isEmpty()) {
            d->customProperties.push_back({ name, text(value) });
        }
    }

    for (auto alarm = icalcomponent_get_first_component(comp, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(comp, ICAL_VALARM_COMPONENT)) {
        Duration offset;
        if (auto p = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY)) {
            const auto trigger = icalproperty_get_trigger(p);
            // The offset is a signed number of seconds, negative before the event: -PT15M gives
            // -900.
            offset = Duration(icaldurationtype_as_int(trigger.duration));
        }
        d->alarms.push_back(Alarm(offset, text(icalcomponent_get_description(alarm))));
    }
    return ev;
}

// libical expands every observance of a zone up to the year asked for; a rule firing more often than
// yearly, or yearly at every hour, minute or second, would take hours, so such a zone is not used.
static bool isExpandableRule(const icalrecurrencetype &r)
{
    // libical ends each BY list with this marker, so finding it in the first place means that the
    // rule does not have that part.
    auto unset = [](const short *list) { return list[0] == ICAL_RECURRENCE_ARRAY_MAX; };
    return r.freq == ICAL_YEARLY_RECURRENCE && unset(r.by_second) && unset(r.by_minute) && unset(r.by_hour)
        && unset(r.by_year_day) && unset(r.by_week_no);
}

static void dropUnexpandableZones(icalcomponent *cal)
{
    // Unwanted zones are only collected during the walk and removed afterwards, because libical
    // keeps the position of the walk inside the component and a removal would disturb it.
    std::vector<icalcomponent *> bad;
    for (auto zone = icalcomponent_get_first_component(cal, ICAL_VTIMEZONE_COMPONENT); zone;
         zone = icalcomponent_get_next_component(cal, ICAL_VTIMEZONE_COMPONENT)) {
        bool ok = true;
        for (auto obs = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); obs && ok;
             obs = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
            for (auto p = icalcomponent_get_first_property(obs, ICAL_RRULE_PROPERTY); p && ok;
                 p = icalcomponent_get_next_property(obs, ICAL_RRULE_PROPERTY)) {
                // One rule that cannot be used rejects the whole zone, and both loops stop at it.
                ok = isExpandableRule(icalproperty_get_rrule(p));
            }
        }
        if (!ok) {
            bad.push_back(zone);
        }
    }
    for (auto zone : bad) {
        icalcomponent_remove_component(cal, zone);
        // Removing a component hands it back to the caller, so freeing the tree later no longer
        // covers it.
        icalcomponent_free(zone);
    }
}

// libical, too, opens a TZID it finds no VTIMEZONE for as a file below its zone directory; such a
// time is floating unless its TZID is shaped like a zone id.
static const char freeAssociationPrefix[] = "/freeassociation.sourceforge.net/";

static void dropPathLikeZoneReferences(icalcomponent *cal)
{
    for (auto comp = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); comp;
         comp = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
        for (auto kind : { ICAL_DTSTART_PROPERTY, ICAL_DTEND_PROPERTY }) {
            for (auto p = icalcomponent_get_first_property(comp, kind); p;
                 p = icalcomponent_get_next_property(comp, kind)) {
                // The subtraction leaves out the terminating NUL that sizeof counts. An id made of
                // the prefix and "Europe/Berlin" is checked as "Europe/Berlin", which would fail
                // with the prefix because of its leading slash and its dots.
                const auto tzid = tzidOf(p);
                // the prefix libical itself writes before the zone ids it knows
                const auto id
                    = tzid.startsWith(freeAssociationPrefix) ? tzid.mid(sizeof(freeAssociationPrefix) - 1) : tzid;
                // An oddly shaped id is still kept when the calendar brings its own VTIMEZONE for
                // it, as no file is needed then. Otherwise only the parameter goes, and the date
                // and time stay.
                if (!tzid.isEmpty() && !isZoneIdShaped(id) && !icalcomponent_get_timezone(cal, tzid.constData())) {
                    icalproperty_remove_parameter_by_kind(p, ICAL_TZID_PARAMETER);
                }
            }
        }
    }
}

bool ICalFormat::fromRawString(const Calendar::Ptr &calendar, const QByteArray &data)
{
    ensureLibicalSetUp();
    // Cleared before anything can fail, so that a failed read does not leave the id of earlier
    // data behind.
    m_loadedProductId.clear();
    if (!calendar) {
        return false;
    }
    auto root = icalparser_parse_string(data.constData());
    if (!root) {
        return false;
    }
    auto cal = root;
    // libical wraps several top-level components in an XROOT; only the first calendar among them
    // is read.
    if (icalcomponent_isa(root) == ICAL_XROOT_COMPONENT) {
        cal = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT);
    }
    if (!cal || icalcomponent_isa(cal) != ICAL_VCALENDAR_COMPONENT) {
        // The root owns everything below it, cal included, so it is the root that is freed on each
        // way out.
        icalcomponent_free(root);
        return false;
    }
    if (auto p = icalcomponent_get_first_property(cal, ICAL_PRODID_PROPERTY)) {
        m_loadedProductId = text(icalproperty_get_prodid(p));
    }
    // Both steps must come before the events are read, because asking libical for a start or end
    // can already resolve its zone.
    dropUnexpandableZones(cal);
    dropPathLikeZoneReferences(cal);
    for (auto comp = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); comp;
         comp = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
        calendar->addEvent(Event::Ptr::create(readEvent(comp)));
    }
    icalcomponent_free(root);
    return true;
}

namespace {
// The zones a calendar's times use: each one written once, under its plain IANA id (libical's
// built-in blocks carry a prefix of their own, which readers then do not match with the events'
// TZID), holding only the observances from the earliest to the latest time written in it.
class ZoneWriter
{
public:
    /// The libical zone for @p id, null when libical has no block for it (the time is then written in UTC).
    icaltimezone *zone(const QByteArray &id)
    {
        // Failed lookups are remembered as null too, so libical is asked only once for each id.
        const auto it = m_known.find(id);
        if (it != m_known.end()) {
            return it->second;
        }
        auto tz = icaltimezone_get_builtin_timezone(id.constData());
        // UTC needs no block, as its times are written in UTC form, and a zone without a component
        // has nothing to copy into the calendar.
        if (tz && (tz == icaltimezone_get_utc_timezone() || !icaltimezone_get_component(tz))) {
            tz = nullptr;
        }
        m_known.emplace(id, tz);
        return tz;
    }
    void use(const QByteArray &id, qint64 secsSinceEpoch)
    {
        // The first time written in a zone is both ends of its span; later ones can only widen it,
        // so the order of the events does not matter.
        const auto it = m_spans.find(id);
        if (it == m_spans.end()) {
            m_spans.emplace(id, std::make_pair(secsSinceEpoch, secsSinceEpoch));
        } else {
            it->second = { std::min(it->second.first, secsSinceEpoch), std::max(it->second.second, secsSinceEpoch) };
        }
    }
    /// The blocks in the order of their ids, so that the same events always give the same text.
    void addTo(icalcomponent *cal)
    {
        auto utc = icaltimezone_get_utc_timezone();
        // libical writes each block before those added earlier
        for (auto entry = m_spans.rbegin(); entry != m_spans.rend(); ++entry) {
            // The built-in component belongs to libical and is shared, so the new id and the
            // shortening go to a copy. The lookup with at() relies on zone() having been called
            // for an id before use().
            auto vtz = icalcomponent_new_clone(icaltimezone_get_component(m_known.at(entry->first)));
            if (auto p = icalcomponent_get_first_property(vtz, ICAL_TZID_PROPERTY)) {
                icalproperty_set_tzid(p, entry->first.constData());
            }
            icaltimezone_truncate_vtimezone(vtz, icaltime_from_timet_with_zone(entry->second.first, 0, utc),
                icaltime_from_timet_with_zone(entry->second.second, 0, utc), 0);
            icalcomponent_add_component(cal, vtz);
        }
    }

private:
    std::map<QByteArray, icaltimezone *> m_known;
    std::map<QByteArray, std::pair<qint64, qint64>> m_spans; // the first and last instant written in the zone
};
} // namespace

// Sets tzid only when the result is a wall-clock time that needs a TZID parameter; for all-day,
// UTC and local times it stays empty.
static icaltimetype fromDateTime(const QDateTime &dt, bool allDay, QByteArray &tzid, ZoneWriter &zones)
{
    auto t = icaltime_null_time();
    if (allDay) {
        const auto date = dt.date();
        t.year = date.year();
        t.month = date.month();
        t.day = date.day();
        t.is_date = 1;
        return t;
    }
    switch (dt.timeSpec()) {
    case Qt::UTC:
    case Qt::OffsetFromUTC:
        // A fixed offset has no zone id to write, so the instant is kept in UTC: 10:00 at +02:00
        // becomes 08:00 UTC.
        return icaltime_from_timet_with_zone(dt.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    case Qt::TimeZone:
        tzid = dt.timeZone().id();
        if (!isZoneIdShaped(tzid) || !zones.zone(tzid)) {
            // a TZID without its block is read as floating, or refused, by other applications
            tzid.clear();
            return icaltime_from_timet_with_zone(dt.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
        }
        // Noted only once it is certain that the time is written with this id, so no block is
        // added for a zone that no event refers to.
        zones.use(tzid, dt.toSecsSinceEpoch());
        break;
    case Qt::LocalTime:
        // Neither UTC nor a TZID is set, which makes it a floating time; toDateTime() reads it
        // back as local time.
        break;
    }
    const auto date = dt.date();
    const auto time = dt.time();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    t.hour = time.hour();
    t.minute = time.minute();
    t.second = time.second();
    return t;
}

static void addTime(
    icalcomponent *comp, icalproperty *(*make)(icaltimetype), const QDateTime &dt, bool allDay, ZoneWriter &zones)
{
    if (!dt.isValid()) {
        return;
    }
    QByteArray tzid;
    // This call also fills tzid, so the parameter can only be decided on afterwards.
    auto prop = make(fromDateTime(dt, allDay, tzid, zones));
    if (!tzid.isEmpty()) {
        icalproperty_add_parameter(prop, icalparameter_new_tzid(tzid.constData()));
    }
    icalcomponent_add_property(comp, prop);
}

static icalproperty *personProperty(icalproperty *(*make)(const char *), const Person &p)
{
    auto prop = make(("mailto:" + p.email).toUtf8().constData());
    if (!p.name.isEmpty()) {
        icalproperty_add_parameter(prop, icalparameter_new_cn(p.name.toUtf8().constData()));
    }
    return prop;
}

static icalcomponent *writeEvent(const Event &ev, ZoneWriter &zones)
{
    auto d = EventPrivate::get(const_cast<Event &>(ev));
    auto comp = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    // Empty values write no property at all, and reading then gives an empty text again.
    auto addText = [comp](icalproperty *(*make)(const char *), const QString &value) {
        if (!value.isEmpty()) {
            icalcomponent_add_property(comp, make(value.toUtf8().constData()));
        }
    };
    addText(icalproperty_new_uid, d->uid);
    icalcomponent_add_property(
        comp, icalproperty_new_dtstamp(icaltime_current_time_with_zone(icaltimezone_get_utc_timezone())));
    addText(icalproperty_new_summary, d->summary);
    addText(icalproperty_new_description, d->description);
    addText(icalproperty_new_location, d->location);
    if (d->url.isValid()) {
        addText(icalproperty_new_url, d->url.toString(QUrl::FullyEncoded));
    }
    addTime(comp, icalproperty_new_dtstart, d->dtStart, d->allDay, zones);
    // back to iCalendar's exclusive end for all-day events
    addTime(comp, icalproperty_new_dtend, d->allDay ? d->dtEnd.addDays(1) : d->dtEnd, d->allDay, zones);
    if (ev.hasGeo()) {
        icalgeotype geo;
        geo.lat = d->latitude;
        geo.lon = d->longitude;
        icalcomponent_add_property(comp, icalproperty_new_geo(geo));
    }
    if (!d->organizer.isEmpty()) {
        icalcomponent_add_property(comp, personProperty(icalproperty_new_organizer, d->organizer));
    }
    for (const auto &a : d->attendees) {
        icalcomponent_add_property(comp, personProperty(icalproperty_new_attendee, a));
    }
    icalcomponent_add_property(comp,
        icalproperty_new_transp(d->transparency == Event::Transparent ? ICAL_TRANSP_TRANSPARENT : ICAL_TRANSP_OPAQUE));
    for (const auto &p : d->customProperties) {
        auto prop = icalproperty_new_x(p.second.toUtf8().constData());
        icalproperty_set_x_name(prop, p.first.constData());
        icalcomponent_add_property(comp, prop);
    }
    for (const auto &a : d->alarms) {
        // a reminder switched off must not ring in another application
        if (!a.enabled()) {
            continue;
        }
        auto alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icaltriggertype trigger;
        // A null time tells libical that the trigger is relative, so the duration is what gets
        // written.
        trigger.time = icaltime_null_time();
        trigger.duration = icaldurationtype_from_int(a.startOffset().asSeconds());
        icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
        icalcomponent_add_property(alarm, icalproperty_new_description(a.text().toUtf8().constData()));
        icalcomponent_add_component(comp, alarm);
    }
    return comp;
}

QByteArray ICalFormat::toString(const Calendar::Ptr &calendar) const
{
    ensureLibicalSetUp();
    if (!calendar) {
        return {};
    }
    auto cal = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
    icalcomponent_add_property(cal, icalproperty_new_version("2.0"));
    const auto prodId
        = calendar->productId().isEmpty() ? QStringLiteral("-//Orvane//Orvane//EN") : calendar->productId();
    icalcomponent_add_property(cal, icalproperty_new_prodid(prodId.toUtf8().constData()));
    // Shared by all events, so that a zone used by several of them is written once, with a span
    // covering them all.
    ZoneWriter zones;
    std::vector<icalcomponent *> events;
    for (const auto &ev : calendar->events()) {
        events.push_back(writeEvent(*ev, zones));
    }
    // The blocks can be made only after every event has reported its times, yet they go in before
    // the events, which is why the finished events wait in a list.
    zones.addTo(cal);
    for (auto ev : events) {
        icalcomponent_add_component(cal, ev);
    }
    char *s = icalcomponent_as_ical_string_r(cal);
    QByteArray result(s);
    // The _r variant returns a buffer that the caller owns; the byte array above already holds its
    // own copy.
    free(s);
    // Also frees the events and zone blocks, which belong to the calendar component since they
    // were added.
    icalcomponent_free(cal);
    return result;
}
