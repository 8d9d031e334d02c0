/*
 * Checks that calendar text turns into the right events, that events written out and read back
 * keep their values, and that a calendar finds its events by day and by period. The parsing tests
 * wrap an event in calendar(), pass it to load() and inspect the result; the writing tests build
 * events by hand, write them with ICalFormat and send the text through load() again. A slot ending
 * in _data fills a table, and Qt Test runs its namesake once per row. A failed check leaves its
 * slot at once, so size checks stand before the element accesses that depend on them.
 */
#include "platform/zuagenda/calendar.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace ZuAgenda;

// Parses data into a new calendar in the system's time zone. The verdict goes to ok if a pointer
// is given; the calendar is returned either way, so testMalformed can walk it after a failure.
static Calendar::Ptr load(const QByteArray &data, bool *ok = nullptr)
{
    Calendar::Ptr cal(new MemoryCalendar(QTimeZone::systemTimeZone()));
    ICalFormat format;
    const bool r = format.fromRawString(cal, data);
    if (ok) {
        *ok = r;
    }
    // The product ID is kept by the format object, which ends with this function, so it is handed
    // to the calendar here. testProperties relies on this step.
    if (r) {
        cal->setProductId(format.loadedProductId());
    }
    return cal;
}

// Puts header and footer around body. The body must end in a line break, or END:VCALENDAR would be
// glued to its last line.
static QByteArray calendar(const QByteArray &body)
{
    return "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Test//Test//EN\n" + body + "END:VCALENDAR\n";
}

// A zone named by its vendor, not by IANA: summer time from the last Sunday in March.
static const char customZone[] = "BEGIN:VTIMEZONE\n"
                                 "TZID:Custom Central\n"
                                 "BEGIN:STANDARD\n"
                                 "DTSTART:19701025T030000\n"
                                 "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\n"
                                 "TZOFFSETFROM:+0200\n"
                                 "TZOFFSETTO:+0100\n"
                                 "END:STANDARD\n"
                                 "BEGIN:DAYLIGHT\n"
                                 "DTSTART:19700329T020000\n"
                                 "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\n"
                                 "TZOFFSETFROM:+0100\n"
                                 "TZOFFSETTO:+0200\n"
                                 "END:DAYLIGHT\n"
                                 "END:VTIMEZONE\n";

// m_dir belongs to the object and not to testTimes_data, because that slot returns before its rows
// run: the zone file put there must still exist when testTimes parses the TZID pointing to it.
class ZuAgendaTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
private Q_SLOTS:
    void testTimes_data()
    {
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<bool>("allDay");

        const QTimeZone berlin("Europe/Berlin");
        // Start and end name different zones and must be resolved separately: 08:30 in Berlin is
        // 06:30 UTC, 12:00 in New York is 16:00 UTC.
        QTest::newRow("IANA TZID") << QByteArray(
            "DTSTART;TZID=Europe/Berlin:20260710T083000\nDTEND;TZID=America/New_York:20260710T120000\n")
                                   << QDateTime({ 2026, 7, 10 }, { 8, 30 }, berlin)
                                   << QDateTime({ 2026, 7, 10 }, { 12, 0 }, QTimeZone("America/New_York")) << false;
        QTest::newRow("UTC") << QByteArray("DTSTART:20260710T083000Z\nDURATION:PT2H\n")
                             << QDateTime({ 2026, 7, 10 }, { 8, 30 }, Qt::UTC)
                             << QDateTime({ 2026, 7, 10 }, { 10, 30 }, Qt::UTC) << false;
        // A time with neither Z nor TZID is local time. With no DTEND and no DURATION, the end
        // equals the start.
        QTest::newRow("floating") << QByteArray("DTSTART:20260710T083000\n")
                                  << QDateTime({ 2026, 7, 10 }, { 8, 30 }, Qt::LocalTime)
                                  << QDateTime({ 2026, 7, 10 }, { 8, 30 }, Qt::LocalTime) << false;
        // both sides of a daylight-saving change: a fixed offset would be wrong for one of them
        QTest::newRow("VTIMEZONE, summer") << QByteArray("DTSTART;TZID=Custom Central:20260710T083000\n")
                                           << QDateTime({ 2026, 7, 10 }, { 6, 30 }, Qt::UTC)
                                           << QDateTime({ 2026, 7, 10 }, { 6, 30 }, Qt::UTC) << false;
        // The summer row takes off two hours (08:30 at +0200 is 06:30 UTC), this one takes off one
        // (08:30 at +0100 is 07:30 UTC). Both results are expected with the spec UTC.
        QTest::newRow("VTIMEZONE, winter") << QByteArray("DTSTART;TZID=Custom Central:20261210T083000\n")
                                           << QDateTime({ 2026, 12, 10 }, { 7, 30 }, Qt::UTC)
                                           << QDateTime({ 2026, 12, 10 }, { 7, 30 }, Qt::UTC) << false;
        // a TZID is no path: a zone file elsewhere on the system must not be loaded through it
        QFile::copy(QStringLiteral("/usr/share/zoneinfo/Europe/Berlin"), m_dir.filePath(QStringLiteral("zone")));
        // The ID climbs three levels, which leads from /usr/share/zoneinfo to the root, and then
        // down to the copied file. It has to count as an unknown zone, which leaves 08:30 as local
        // time.
        QTest::newRow("TZID with a path")
            << QByteArray("DTSTART;TZID=../../.." + QFile::encodeName(m_dir.path()) + "/zone:20260710T083000\n")
            << QDateTime({ 2026, 7, 10 }, { 8, 30 }, Qt::LocalTime)
            << QDateTime({ 2026, 7, 10 }, { 8, 30 }, Qt::LocalTime) << false;
        // The part before Europe/Berlin has to be understood, or 08:30 would stay unconverted. The
        // result is expected in UTC, not as a Berlin time.
        QTest::newRow("libical's zone prefix")
            << QByteArray("DTSTART;TZID=/freeassociation.sourceforge.net/Europe/Berlin:20260710T083000\n")
            << QDateTime({ 2026, 7, 10 }, { 6, 30 }, Qt::UTC) << QDateTime({ 2026, 7, 10 }, { 6, 30 }, Qt::UTC)
            << false;
        // In iCalendar the DTEND of an all-day event is exclusive, while dtEnd() is the last day
        // covered: 4 July in the text becomes 3 July here. testRoundTrip checks the opposite step.
        QTest::newRow("all day, inclusive end")
            << QByteArray("DTSTART;VALUE=DATE:20260701\nDTEND;VALUE=DATE:20260704\n")
            << QDateTime({ 2026, 7, 1 }, { 0, 0 }) << QDateTime({ 2026, 7, 3 }, { 0, 0 }) << true;
        QTest::newRow("all day, single") << QByteArray("DTSTART;VALUE=DATE:20260701\n")
                                         << QDateTime({ 2026, 7, 1 }, { 0, 0 }) << QDateTime({ 2026, 7, 1 }, { 0, 0 })
                                         << true;
    }
    void testTimes()
    {
        QFETCH(QByteArray, event);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(bool, allDay);
        bool ok = false;
        const auto cal = load(calendar(QByteArray(customZone) + "BEGIN:VEVENT\nUID:1\n" + event + "END:VEVENT\n"), &ok);
        QVERIFY(ok);
        QCOMPARE(cal->events().size(), 1);
        const auto ev = cal->events().at(0);
        QCOMPARE(ev->allDay(), allDay);
        QCOMPARE(ev->dtStart(), start);
        // QDateTime compares instants, so on a machine running in UTC a local 08:30 would equal
        // 08:30 UTC. Hence the separate check of the spec.
        QCOMPARE(ev->dtStart().timeSpec(), start.timeSpec());
        QCOMPARE(ev->dtEnd(), end);
        if (start.timeSpec() == Qt::TimeZone) {
            QCOMPARE(ev->dtStart().timeZone(), start.timeZone());
        }
    }

    void testProperties()
    {
        // Two events with a to-do between them, which must not show up in events(). The
        // backslashes are doubled for C++: the parser sees \, and \n, iCalendar's escapes for a
        // comma and a line break.
        const auto cal = load(calendar("BEGIN:VEVENT\n"
                                       "UID:abc@example.com\n"
                                       "DTSTART:20260710T083000Z\n"
                                       "SUMMARY:Flight LH 123\\, Berlin\n"
                                       "DESCRIPTION:Line 1\\nLine 2\n"
                                       "LOCATION:Berlin Brandenburg\n"
                                       "URL:https://example.com/booking\n"
                                       "GEO:52.366667;13.503333\n"
                                       "ORGANIZER;CN=Air Example:mailto:noreply@example.com\n"
                                       "ATTENDEE;CN=Jane Doe:mailto:jane@example.com\n"
                                       "TRANSP:TRANSPARENT\n"
                                       "RRULE:FREQ=WEEKLY\n"
                                       "X-APPLE-STRUCTURED-DATA;VALUE=BINARY;ENCODING=BASE64:YnBsaXN0\n"
                                       "X-CUSTOM-THING:plain\n"
                                       "BEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-PT15M\nDESCRIPTION:Soon\nEND:VALARM\n"
                                       "END:VEVENT\n"
                                       "BEGIN:VTODO\nUID:todo\nSUMMARY:not an event\nEND:VTODO\n"
                                       "BEGIN:VEVENT\nUID:second\nDTSTART:20260711T083000Z\n"
                                       "RECURRENCE-ID:20260711T083000Z\nEND:VEVENT\n"));
        QCOMPARE(cal->productId(), QStringLiteral("-//Test//Test//EN"));
        QCOMPARE(cal->property("productId").toString(), QStringLiteral("-//Test//Test//EN"));
        const auto events = cal->events();
        QCOMPARE(events.size(), 2);
        const auto ev = events.at(0);
        QCOMPARE(ev->uid(), QStringLiteral("abc@example.com"));
        QCOMPARE(ev->summary(), QStringLiteral("Flight LH 123, Berlin"));
        QCOMPARE(ev->description(), QStringLiteral("Line 1\nLine 2"));
        QCOMPARE(ev->location(), QStringLiteral("Berlin Brandenburg"));
        QCOMPARE(ev->url(), QUrl(QStringLiteral("https://example.com/booking")));
        QVERIFY(ev->hasGeo());
        QCOMPARE(ev->geoLatitude(), 52.366667f);
        QCOMPARE(ev->geoLongitude(), 13.503333f);
        QCOMPARE(ev->organizer().name, QStringLiteral("Air Example"));
        QCOMPARE(ev->organizer().email, QStringLiteral("noreply@example.com"));
        QCOMPARE(ev->attendees().size(), 1);
        QCOMPARE(ev->attendees().at(0).email, QStringLiteral("jane@example.com"));
        QCOMPARE(ev->transparency(), Event::Transparent);
        QVERIFY(ev->recurs());
        QVERIFY(!ev->hasRecurrenceId());
        // Binary data comes back as its Base64 text, not decoded. The lower-case name in the next
        // lookup shows that case does not matter.
        QCOMPARE(ev->customPropertyByName("X-APPLE-STRUCTURED-DATA"), QStringLiteral("YnBsaXN0"));
        QCOMPARE(ev->customPropertyByName("x-custom-thing"), QStringLiteral("plain"));
        QCOMPARE(ev->alarms().size(), 1);
        // TRIGGER:-PT15M means 15 minutes before the start: -15 * 60 = -900 seconds.
        QCOMPARE(ev->alarms().at(0).startOffset(), Duration(-900));
        QCOMPARE(ev->alarms().at(0).text(), QStringLiteral("Soon"));
        QVERIFY(ev->alarms().at(0).enabled());
        // The second event has a RECURRENCE-ID but no RRULE: it replaces one occurrence and does
        // not recur itself. Nor may it inherit the first event's GEO.
        QVERIFY(!events.at(1)->recurs());
        QVERIFY(events.at(1)->hasRecurrenceId());
        QVERIFY(!events.at(1)->hasGeo());

        // the gadget, as filters and scripts read it
        // Registered first: the comparison's operands may be evaluated in either order (clang goes left to right).
        const int eventType = qMetaTypeId<Event>();
        QCOMPARE(QMetaType::type("ZuAgenda::Event"), eventType);
        const auto mo = &Event::staticMetaObject;
        // readOnGadget wants a plain pointer to the object, hence data(). An unknown property name
        // would give an empty string here, so renaming the property fails the test.
        QCOMPARE(mo->property(mo->indexOfProperty("summary")).readOnGadget(ev.data()).toString(),
            QStringLiteral("Flight LH 123, Berlin"));
    }

    void testRoundTrip()
    {
        // quotes, commas, semicolons, backslashes, non-ASCII text and far more than 75 octets
        const QString value
            = QStringLiteral("[{\"@context\":\"http://"
                             "schema.org\",\"@type\":\"FlightReservation\",\"reservationNumber\":\"X;Y,Z\\\\W\","
                             "\"underName\":{\"@type\":\"Person\",\"name\":\"Jörg "
                             "Müller-Lüdenscheidt\"},\"reservationFor\":{\"@type\":\"Flight\",\"flightNumber\":\"123\","
                             "\"airline\":{\"@type\":\"Airline\",\"iataCode\":\"LH\"}}}]");
        Calendar::Ptr cal(new MemoryCalendar(QTimeZone::systemTimeZone()));
        Event::Ptr ev(new Event);
        ev->setUid(QStringLiteral("ORV-1"));
        ev->setSummary(QStringLiteral("Flug, München; \"Terminal\" 2"));
        // The named zone is what calls for the VTIMEZONE block checked below; the end in UTC needs
        // none.
        ev->setDtStart(QDateTime({ 2026, 7, 10 }, { 8, 30 }, QTimeZone("Europe/Berlin")));
        ev->setDtEnd(QDateTime({ 2026, 7, 10 }, { 10, 0 }, Qt::UTC));
        ev->setGeo(48.35f, 11.78f);
        ev->setTransparency(Event::Transparent);
        ev->addAlarm(Alarm(Duration(-3600), QStringLiteral("Check in")));
        // A disabled alarm is not written, so after reading back a single alarm is left, the one
        // added first.
        Alarm off(Duration(-60), QStringLiteral("never rings"));
        off.setEnabled(false);
        ev->addAlarm(off);
        ev->setCustomProperty("ORVANE", "RESERVATION", value);
        cal->addEvent(ev);
        Event::Ptr allDay(new Event);
        allDay->setAllDay(true);
        allDay->setDtStart(QDateTime({ 2026, 7, 1 }, { 0, 0 }));
        allDay->setDtEnd(QDateTime({ 2026, 7, 3 }, { 0, 0 }));
        cal->addEvent(allDay);

        const auto text = ICalFormat().toString(cal);
        // The name is joined from X- and the two names given to setCustomProperty. The strings
        // searched for are short and begin a line, so folding at 75 octets cannot split them.
        QVERIFY(text.contains("X-ORVANE-RESERVATION:"));
        QVERIFY(text.contains("BEGIN:VTIMEZONE"));
        QVERIFY(text.contains("DTEND;VALUE=DATE:20260704"));
        const auto back = load(text);
        QCOMPARE(back->events().size(), 2);
        const auto r = back->events().at(0);
        QCOMPARE(r->customProperty("ORVANE", "RESERVATION"), value);
        QCOMPARE(r->summary(), ev->summary());
        QCOMPARE(r->dtStart(), ev->dtStart());
        QCOMPARE(r->dtStart().timeZone().id(), QByteArray("Europe/Berlin"));
        QCOMPARE(r->dtEnd(), ev->dtEnd());
        QCOMPARE(r->geoLatitude(), 48.35f);
        QCOMPARE(r->transparency(), Event::Transparent);
        QCOMPARE(r->alarms().size(), 1);
        QCOMPARE(r->alarms().at(0), ev->alarms().at(0));
        QCOMPARE(back->events().at(1)->dtEnd().date(), QDate(2026, 7, 3));
    }

    // Other applications match an event's TZID with a block of the same name, and need the block to
    // cover the event, nothing more: plain IANA names, one block per zone, in name order.
    void testWrittenZones_data()
    {
        QTest::addColumn<QVector<QDateTime>>("starts");
        QTest::addColumn<QByteArrayList>("blocks");
        const QTimeZone la("America/Los_Angeles");
        // Tokyo is added first but expected last: blocks go by name, not by the order of the
        // events.
        QTest::newRow("Los Angeles and Tokyo") << QVector<QDateTime> {
            QDateTime({ 2026, 5, 6 }, { 15, 0 }, QTimeZone("Asia/Tokyo")), QDateTime({ 2026, 5, 4 }, { 20, 15 }, la)
        } << QByteArrayList { "America/Los_Angeles", "Asia/Tokyo" };
        // In 2026 Los Angeles changes its clocks on 8 March and 1 November, so the events lie in
        // standard, summer and again standard time, and one block has to serve them.
        QTest::newRow("one zone across the summer change")
            << QVector<QDateTime> { QDateTime({ 2026, 3, 7 }, { 7, 0 }, la), QDateTime({ 2026, 3, 10 }, { 18, 0 }, la),
                   QDateTime({ 2026, 11, 2 }, { 9, 0 }, la) }
            << QByteArrayList { "America/Los_Angeles" };
        // A zone made from an offset has no IANA name that others could match, so 20:15 at five
        // hours ahead is to be written as 15:15 UTC.
        QTest::newRow("a zone libical has no block for: UTC")
            << QVector<QDateTime> { QDateTime({ 2026, 5, 4 }, { 20, 15 }, QTimeZone(5 * 3600)) } << QByteArrayList {};
        QTest::newRow("UTC by name") << QVector<QDateTime> { QDateTime({ 2026, 5, 4 }, { 20, 15 }, QTimeZone("UTC")) }
                                     << QByteArrayList {};
    }
    void testWrittenZones()
    {
        QFETCH(QVector<QDateTime>, starts);
        QFETCH(QByteArrayList, blocks);
        Calendar::Ptr cal(new MemoryCalendar(QTimeZone::systemTimeZone()));
        for (const auto &start : starts) {
            Event::Ptr ev(new Event);
            ev->setDtStart(start);
            ev->setDtEnd(start.addSecs(7200));
            cal->addEvent(ev);
        }
        const auto text = ICalFormat().toString(cal);
        QByteArrayList written;
        QSet<QByteArray> used;
        bool inBlock = false;
        for (const auto &line : text.split('\n')) {
            // iCalendar lines end in CR LF. Splitting at LF leaves the CR, which would spoil the
            // comparisons with whole lines.
            const auto l = line.trimmed();
            // True from the BEGIN line on, false again at the END line, so that DTSTART is judged
            // differently in a block and in an event.
            inBlock = (inBlock || l == "BEGIN:VTIMEZONE") && l != "END:VTIMEZONE";
            if (l.startsWith("TZID:")) {
                written.push_back(l.mid(5));
            } else if (inBlock && l.startsWith("DTSTART:")) {
                // only the rules of the events' span, not those back to the 19th century
                QVERIFY2(l.mid(8, 4).toInt() >= 2026, l.constData());
            } else if (l.startsWith("DTSTART;TZID=") || l.startsWith("DTEND;TZID=")) {
                // The zone name lies between = and the colon: in DTSTART;TZID=Asia/Tokyo:2026...
                // they are at 12 and 23, so mid(13, 10) gives Asia/Tokyo.
                used.insert(l.mid(l.indexOf('=') + 1, l.indexOf(':') - l.indexOf('=') - 1));
            } else if (!inBlock && (l.startsWith("DTSTART:") || l.startsWith("DTEND:"))) {
                // An event time without a TZID must be marked as UTC, or it would be floating and
                // shift with the reader's zone.
                QVERIFY2(l.endsWith('Z'), l.constData());
            }
        }
        QCOMPARE(written, blocks);
        // The list above fixes number and order of the blocks; the sets then require that the
        // blocks written and the zones used are the same.
        QCOMPARE(used, QSet<QByteArray>(blocks.begin(), blocks.end()));
        const auto back = load(text);
        QCOMPARE(back->events().size(), starts.size());
        for (int i = 0; i < starts.size(); ++i) {
            QCOMPARE(back->events().at(i)->dtStart(), starts.at(i));
            QCOMPARE(back->events().at(i)->dtEnd(), starts.at(i).addSecs(7200));
        }
    }

    void testDuration()
    {
        const QDateTime start({ 2026, 7, 10 }, { 10, 0 }, QTimeZone("Europe/Berlin"));
        QCOMPARE(Duration(start, start.addSecs(-1800)).asSeconds(), -1800);
        // the same instant written in another zone
        QCOMPARE(Duration(start, QDateTime({ 2026, 7, 10 }, { 7, 30 }, Qt::UTC)), Duration(-1800));
        QCOMPARE(Duration(start, QDateTime()), Duration(0));
        // Nearly 10000 years are about 3.2e11 seconds, far above the 2147483647 that a 32-bit int
        // holds. The result has to stop at the limit and not wrap round.
        QCOMPARE(Duration(QDateTime({ 1, 1, 1 }, { 0, 0 }, Qt::UTC), QDateTime({ 9999, 1, 1 }, { 0, 0 }, Qt::UTC)),
            Duration(std::numeric_limits<int>::max()));
    }

    void testEventsOn_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QByteArray>("timeZone");
        QTest::addColumn<QStringList>("uids");
        // calendar zone Europe/Berlin
        QTest::newRow("day of the late flight")
            << QDate(2026, 7, 10) << QByteArray() << QStringList { "late", "hotel" };
        QTest::newRow("next day, after midnight in Berlin")
            << QDate(2026, 7, 11) << QByteArray() << QStringList { "late", "hotel", "midnight" };
        // In New York the late flight runs from 17:30 to 19:30 on 10 July and so drops out on the
        // 11th. The all-day stay is bound to no zone and keeps its dates.
        QTest::newRow("other zone") << QDate(2026, 7, 11) << QByteArray("America/New_York")
                                    << QStringList { "hotel", "midnight" };
        QTest::newRow("last all-day day") << QDate(2026, 7, 12) << QByteArray() << QStringList { "hotel" };
        QTest::newRow("after the stay") << QDate(2026, 7, 13) << QByteArray() << QStringList();
        QTest::newRow("invalid date") << QDate() << QByteArray() << QStringList();
    }
    void testEventsOn()
    {
        QFETCH(QDate, date);
        QFETCH(QByteArray, timeZone);
        QFETCH(QStringList, uids);
        Calendar cal(QTimeZone("Europe/Berlin"));
        auto add = [&cal](const char *uid, const QDateTime &start, const QDateTime &end, bool allDay = false) {
            Event::Ptr ev(new Event);
            ev->setUid(QString::fromLatin1(uid));
            ev->setDtStart(start);
            ev->setDtEnd(end);
            ev->setAllDay(allDay);
            cal.addEvent(ev);
        };
        // 21:30 to 23:30 UTC is 23:30 to 01:30 in Berlin
        add("late", QDateTime({ 2026, 7, 10 }, { 21, 30 }, Qt::UTC), QDateTime({ 2026, 7, 10 }, { 23, 30 }, Qt::UTC));
        add("hotel", QDateTime({ 2026, 7, 10 }, { 0, 0 }), QDateTime({ 2026, 7, 12 }, { 0, 0 }), true);
        // ends exactly at midnight: not on the following day
        add("midnight", QDateTime({ 2026, 7, 11 }, { 10, 0 }, QTimeZone("Europe/Berlin")),
            QDateTime({ 2026, 7, 12 }, { 0, 0 }, QTimeZone("Europe/Berlin")));
        // Without a start the event cannot be placed on a day; no row expects it, not even that of
        // 11 July, when it ends.
        add("no start", QDateTime(), QDateTime({ 2026, 7, 11 }, { 10, 0 }));

        // An invalid zone stands for the calendar's own. The rows without a zone expect the late
        // flight on 11 July, which is right in Berlin but not in UTC.
        const auto tz = timeZone.isEmpty() ? QTimeZone() : QTimeZone(timeZone);
        QStringList found;
        for (const auto &ev : cal.events(date, tz)) {
            found.push_back(ev->uid());
        }
        QCOMPARE(found, uids);

        // Does not depend on the row. By descending start, midnight on 11 July comes first and the
        // hotel last: its local 00:00 on 10 July is at the latest 12:00 UTC, still before the late
        // flight at 21:30 UTC.
        const auto sorted
            = cal.events(QDate(2026, 7, 11), {}, Calendar::EventSortStartDate, Calendar::SortDirectionDescending);
        QCOMPARE(sorted.size(), 3);
        QCOMPARE(sorted.at(0)->uid(), QStringLiteral("midnight"));
        QCOMPARE(sorted.at(2)->uid(), QStringLiteral("hotel"));
    }

    void testEventsInPeriod()
    {
        Calendar cal(QTimeZone("Europe/Berlin"));
        for (int day : { 1, 5, 9 }) {
            Event::Ptr ev(new Event);
            ev->setUid(QString::number(day));
            ev->setDtStart(QDateTime({ 2026, 7, day }, { 10, 0 }, Qt::UTC));
            ev->setDtEnd(QDateTime({ 2026, 7, day + 2 }, { 10, 0 }, Qt::UTC));
            cal.addEvent(ev);
        }
        auto uids = [](const QVector<Event::Ptr> &events) {
            QStringList l;
            for (const auto &ev : events) {
                l.push_back(ev->uid());
            }
            return l;
        };
        // The events last from 1 to 3, 5 to 7 and 9 to 11 July, and by default an overlap is
        // enough. The extra parentheses keep the preprocessor from splitting the list at its
        // commas.
        QCOMPARE(uids(cal.events(QDate(2026, 7, 2), QDate(2026, 7, 9))), (QStringList { "1", "5", "9" }));
        // With the last argument true an event must lie wholly inside the period, which leaves the
        // middle one.
        QCOMPARE(uids(cal.events(QDate(2026, 7, 2), QDate(2026, 7, 9), {}, true)), QStringList { "5" });
        QCOMPARE(uids(cal.events(QDate(2026, 7, 9), QDate(2026, 7, 2))), QStringList());
    }

    // The verdict concerns the text as a whole: false where there is no complete VCALENDAR, true
    // where the frame is intact and just single values in it cannot be read.
    void testMalformed_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("ok");
        QTest::newRow("empty") << QByteArray() << false;
        // The length is passed because the text begins with a NUL, which would otherwise end it at
        // once: two bytes, a blank and seven letters make 10.
        QTest::newRow("garbage") << QByteArray("\x00\xff garbage", 10) << false;
        QTest::newRow("lone event") << QByteArray("BEGIN:VEVENT\nUID:x\nEND:VEVENT\n") << false;
        QTest::newRow("truncated") << QByteArray("BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:2026") << false;
        QTest::newRow("bad values") << calendar("BEGIN:VEVENT\nDTSTART:notadate\nDTEND;TZID=Nowhere:20260101T000000\n"
                                                "GEO:a;b\nTRIGGER:x\nEND:VEVENT\n")
                                    << true;
        // zone rules that libical would expand for every second or minute since 1970: must not hang
        for (const char *rule : { "FREQ=SECONDLY", "FREQ=MINUTELY;INTERVAL=1" }) {
            QTest::newRow(rule) << calendar("BEGIN:VTIMEZONE\nTZID:Fast\nBEGIN:STANDARD\nDTSTART:19700101T000000\n"
                                            "RRULE:"
                + QByteArray(rule)
                + "\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0200\nEND:STANDARD\nEND:VTIMEZONE\n"
                  "BEGIN:VEVENT\nDTSTART;TZID=Fast:20260710T083000\nEND:VEVENT\n")
                                << true;
        }
        QTest::newRow("huge line") << calendar("BEGIN:VEVENT\nSUMMARY:" + QByteArray(1 << 20, 'x') + "\nEND:VEVENT\n")
                                   << true;
    }
    // Apart from the verdict, what counts is that parsing and the getters return at all; values
    // read from broken input are not compared.
    void testMalformed()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, ok);
        bool result = false;
        const auto cal = load(data, &result);
        QCOMPARE(result, ok);
        for (const auto &ev : cal->events()) {
            ev->dtStart();
            ev->dtEnd();
        }
    }
};

// The class is defined in this .cpp, so its moc output has to be included here, or its meta object
// would be missing at link time. The main function uses QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(ZuAgendaTest)
#include "zuagendatest.moc"
