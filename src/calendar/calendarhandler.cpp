/*
 * Turns travel reservations into calendar events and finds those events again. Filling picks one
 * writer by the type of the first batch element; that writer sets place, times and description,
 * then a common tail marks cancellations, prefixes the uid and stores the whole batch as JSON-LD
 * in a custom property. Looking up runs the other way: it fetches calendar events around the
 * element's date, skips uids without the prefix, parses the stored JSON and compares each entry
 * with the element. The uid prefix and the property names are therefore the contract between both
 * halves.
 */
#include "calendarhandler.h"

#include "datamodel/boattrip.h"
#include "datamodel/bustrip.h"
#include "datamodel/datatypes_p.h"
#include "datamodel/event.h"
#include "datamodel/flight.h"
#include "datamodel/jsonlddocument.h"
#include "datamodel/locationutil.h"
#include "datamodel/organization.h"
#include "datamodel/person.h"
#include "datamodel/place.h"
#include "datamodel/rentalcar.h"
#include "datamodel/reservation.h"
#include "datamodel/ticket.h"
#include "datamodel/traintrip.h"
#include "platform/zuagenda/calendar.h"
#include "platform/zuagenda/event.h"
#include "platform/zulingo/zulingostring.h"
#include "platform/zupeople/address.h"
#include "postprocessing/mergeutil.h"
#include "postprocessing/sortutil.h"
#include "postprocessing/valuetype_p.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

using namespace Orvane;
using Internal::derivesFrom;
using Internal::holds;

namespace {

const char textDomain[] = "orvane";
// Lookup skips an event whose uid lacks this prefix, so changing it would hide events already
// saved in calendars.
const QLatin1String uidPrefix("ORV-");
// Together with the key below this names the custom property that holds the JSON; writer and
// reader must use the same pair.
const char propertyApp[] = "ORVANE";
const char propertyKey[] = "RESERVATION";

using EventPtr = QSharedPointer<ZuAgenda::Event>;

// Fills a single placeholder; texts with two or more placeholders call zutrd directly and chain
// subs.
QString tr(const char *text, const QString &arg)
{
    return zutrd(textDomain, text).subs(arg).toString();
}

// Every line with a placeholder is left out when its value is empty.
void addLine(QStringList &lines, const char *text, const QString &arg)
{
    if (!arg.isEmpty()) {
        lines.push_back(tr(text, arg));
    }
}

// Takes text that needs no label, such as a traveller's name, and drops it when empty so that no
// blank row gets into the description.
void addLine(QStringList &lines, const QString &line)
{
    if (!line.isEmpty()) {
        lines.push_back(line);
    }
}

// Formats by the default locale and in the time zone dt itself carries; the date is left out.
QString timeOfDay(const QDateTime &dt)
{
    return QLocale().toString(dt.time(), QLocale::ShortFormat);
}

// A variant that holds no Person yields a default-constructed one, so callers need no type check
// first.
QString personName(const QVariant &person)
{
    return person.value<Person>().name();
}

// Prefers the short IATA code, for example FRA, and falls back to the name, which may itself be
// empty; tidySummary then removes the extra blank.
QString airportLabel(const Airport &airport)
{
    return airport.iataCode().isEmpty() ? airport.name() : airport.iataCode();
}

// An invalid position changes nothing, so coordinates the event already has stay in place.
void applyGeo(const GeoCoordinates &geo, const EventPtr &event)
{
    if (geo.isValid()) {
        event->setGeo(geo.latitude(), geo.longitude());
    }
}

void applyPlaceGeo(const Place &place, const EventPtr &event)
{
    applyGeo(place.geo(), event);
}

QString singleLineAddress(const PostalAddress &address)
{
    return LocationUtil::toContactsAddress(address).formatted(ZuPeople::SingleLineStyle, QString(), QString());
}

QString multiLineAddress(const PostalAddress &address)
{
    return LocationUtil::toContactsAddress(address).formatted(ZuPeople::MultiLineStyle, QString(), QString());
}

// Alarms are told apart by their offset, so filling an event again adds none.
void addAlarm(const EventPtr &event, const QDateTime &reference, const QString &text)
{
    // The offset counts from the event's start, so the start must be set before this is called.
    // Boarding at 09:30 for a 10:00 start gives minus 30 minutes.
    const ZuAgenda::Duration offset(event->dtStart(), reference);
    for (const auto &alarm : event->alarms()) {
        if (alarm.startOffset() == offset) {
            return;
        }
    }
    ZuAgenda::Alarm alarm;
    alarm.setStartOffset(offset);
    alarm.setDisplayAlarm(text);
    alarm.setEnabled(true);
    event->addAlarm(alarm);
}

void setTimes(const EventPtr &event, const QDateTime &start, const QDateTime &end)
{
    event->setDtStart(start);
    event->setDtEnd(end);
    // Clears the flag explicitly because the event may have been filled as an all-day one before
    // its times were known.
    event->setAllDay(false);
}

// A trip known only by its day (a boarding pass, a ticket valid on a day) is an all-day event on
// that day: an event without a start is invalid iCalendar, and readers drop it or the whole file.
void setTripTimes(const EventPtr &event, const QDateTime &departure, const QDateTime &arrival, const QDate &day)
{
    // The all-day form needs a missing departure time and a known day. A pass that only says 12
    // May starts and ends at midnight of 12 May; a departure at 08:15 wins over the day even when
    // the arrival is missing.
    if (departure.isValid() || !day.isValid()) {
        setTimes(event, departure, arrival);
        return;
    }
    event->setDtStart(QDateTime(day, QTime(0, 0), Qt::LocalTime));
    event->setDtEnd(QDateTime(day, QTime(0, 0), Qt::LocalTime));
    event->setAllDay(true);
}

// A missing train or flight number, or station name, leaves no doubled blank in a summary.
QString tidySummary(const QString &summary)
{
    QString result;
    result.reserve(summary.size());
    for (const auto c : summary) {
        // A blank is kept only after a non-blank character, which drops leading and doubled ones.
        // "Train  from A to ", with no number and no arrival, becomes "Train from A to" once the
        // loop below has cut the end.
        if (c != QLatin1Char(' ') || (!result.isEmpty() && !result.endsWith(QLatin1Char(' ')))) {
            result.push_back(c);
        }
    }
    while (result.endsWith(QLatin1Char(' '))) {
        result.chop(1);
    }
    return result;
}

void addTravellers(QStringList &lines, const QVector<QVariant> &batch)
{
    for (const auto &element : batch) {
        // valueAs is used only on the Reservation family; any other element is read as a default
        // reservation.
        const auto res = derivesFrom<Reservation>(element) ? Internal::valueAs<Reservation>(element) : Reservation();
        addLine(lines, personName(res.underName()));
        addLine(lines, "Booking reference: %1", res.reservationNumber());
    }
}

// Elements after the first are read as the first's type: one of another type reads as an empty object.
template <typename T> QVector<QVariant> asKind(const QVector<QVariant> &batch)
{
    // The result keeps the size and order of the batch, so index 0 is still the element that
    // decided the kind, and callers can read each entry as T without checks.
    QVector<QVariant> result;
    result.reserve(batch.size());
    for (const auto &element : batch) {
        result.push_back(holds<T>(element) ? element : QVariant::fromValue(T()));
    }
    return result;
}

// Shared by bare events and event reservations. The start is written before the alarm, whose
// offset is measured from it.
void fillFromEvent(const Orvane::Event &ev, const EventPtr &event)
{
    const auto place = derivesFrom<Place>(ev.location()) ? Internal::valueAs<Place>(ev.location()) : Place();
    event->setSummary(ev.name());
    event->setLocation(place.name());
    applyPlaceGeo(place, event);
    event->setDtStart(ev.startDate());
    // Without an end the event is taken to last one hour: a 19:00 start ends at 20:00.
    event->setDtEnd(ev.endDate().isValid() ? ev.endDate() : ev.startDate().addSecs(3600));
    event->setAllDay(false);
    if (ev.doorTime().isValid()) {
        addAlarm(event, ev.doorTime(), tr("Entrance for %1", ev.name()));
    }
    event->setDescription(multiLineAddress(place.address()) + QLatin1Char('\n'));
}

// Flight data comes from the first element alone, while seat, boarding group and reference are
// gathered from each one. The batch must not be empty, which fillEvent checks beforehand.
void fillFlight(const QVector<QVariant> &batch, const EventPtr &event)
{
    const auto flight = batch.at(0).value<FlightReservation>().reservationFor().value<Flight>();
    // XY and 123 give "XY 123"; if either part is missing, tidying leaves the other without a
    // blank.
    const auto label = tidySummary(flight.airline().iataCode() + QLatin1Char(' ') + flight.flightNumber());
    event->setSummary(tidySummary(zutrd(textDomain, "Flight %1 from %2 to %3")
                                      .subs(label)
                                      .subs(airportLabel(flight.departureAirport()))
                                      .subs(airportLabel(flight.arrivalAirport()))
                                      .toString()));
    event->setLocation(flight.departureAirport().name());
    applyPlaceGeo(flight.departureAirport(), event);
    // The day matters only when the departure time is missing. The date of boarding stands in for
    // an unknown departure day, and without a boarding time that date is invalid too.
    setTripTimes(event, flight.departureTime(), flight.arrivalTime(),
        flight.departureDay().isValid() ? flight.departureDay() : flight.boardingTime().date());
    // For an all-day flight the alarm offset runs from midnight, so boarding at 09:30 local time
    // lies nine and a half hours after the start.
    if (flight.boardingTime().isValid()) {
        const auto text = flight.departureGate().isEmpty() ? tr("Boarding for flight %1", label)
                                                           : zutrd(textDomain, "Boarding for flight %1 at gate %2")
                                                                 .subs(label)
                                                                 .subs(flight.departureGate())
                                                                 .toString();
        addAlarm(event, flight.boardingTime(), text);
    }

    QStringList lines;
    if (flight.boardingTime().isValid()) {
        lines.push_back(tr("Boarding time: %1", timeOfDay(flight.boardingTime())));
    }
    if (!flight.departureGate().isEmpty()) {
        lines.push_back(
            zutrdc(textDomain, "flight departure gate", "Departure gate: %1").subs(flight.departureGate()).toString());
    }
    for (const auto &element : batch) {
        const auto res = element.value<FlightReservation>();
        addLine(lines, personName(res.underName()));
        addLine(lines, "Boarding group: %1", res.boardingGroup());
        addLine(lines, "Seat: %1", res.airplaneSeat());
        addLine(lines, "Booking reference: %1", res.reservationNumber());
    }
    event->setDescription(lines.join(QLatin1Char('\n')));
}

// Drops the time of day for all-day events: check-in at 15:00 on 3 May becomes 00:00 on 3 May. An
// invalid time stays invalid.
QDateTime midnight(const QDateTime &dt)
{
    return dt.isValid() ? QDateTime(dt.date(), QTime(0, 0), Qt::LocalTime) : QDateTime();
}

// The stay is written in whole days, so the exact check-in and check-out times are found only in
// the description.
void fillLodging(const QVector<QVariant> &batch, const EventPtr &event)
{
    const auto res = batch.at(0).value<LodgingReservation>();
    const auto hotel = res.reservationFor().value<LodgingBusiness>();
    event->setSummary(tr("Hotel reservation: %1", hotel.name()));
    event->setLocation(singleLineAddress(hotel.address()));
    applyGeo(hotel.geo(), event);
    event->setDtStart(midnight(res.checkinTime()));
    event->setDtEnd(midnight(res.checkoutTime()));
    event->setAllDay(true);
    // Transparent events do not count as busy time, so a hotel stay does not block its days for
    // other appointments.
    event->setTransparency(ZuAgenda::Event::Transparent);

    QStringList lines;
    if (res.checkinTime().isValid()) {
        lines.push_back(tr("Check-in: %1", timeOfDay(res.checkinTime())));
    }
    if (res.checkoutTime().isValid()) {
        lines.push_back(tr("Check-out: %1", timeOfDay(res.checkoutTime())));
    }
    addLine(lines, "Phone: %1", hotel.telephone());
    addLine(lines, "Email: %1", hotel.email());
    if (!hotel.url().isEmpty()) {
        lines.push_back(tr("Website: %1", hotel.url().toString()));
    }
    addTravellers(lines, batch);
    event->setDescription(lines.join(QLatin1Char('\n')));
}

// Describes a single reservation. Coach and seat come from its ticket; a variant without a Ticket
// reads as a default one, and lines with empty values drop out.
void fillTrain(const TrainReservation &res, const EventPtr &event)
{
    const auto trip = res.reservationFor().value<TrainTrip>();
    const auto seat = res.reservedTicket().value<Ticket>().ticketedSeat();
    event->setSummary(tidySummary(zutrd(textDomain, "Train %1 from %2 to %3")
                                      .subs(trip.trainNumber())
                                      .subs(trip.departureStation().name())
                                      .subs(trip.arrivalStation().name())
                                      .toString()));
    event->setLocation(trip.departureStation().name());
    applyPlaceGeo(trip.departureStation(), event);
    setTripTimes(event, trip.departureTime(), trip.arrivalTime(), trip.departureDay());

    QStringList lines;
    addLine(lines, "Departure platform: %1", trip.departurePlatform());
    addLine(lines, "Coach: %1", seat.seatSection());
    addLine(lines, "Seat: %1", seat.seatNumber());
    addLine(lines, "Arrival platform: %1", trip.arrivalPlatform());
    addLine(lines, "Booking reference: %1", res.reservationNumber());
    event->setDescription(lines.join(QLatin1Char('\n')));
}

void fillBus(const BusReservation &res, const EventPtr &event)
{
    const auto trip = res.reservationFor().value<BusTrip>();
    const auto seat = res.reservedTicket().value<Ticket>().ticketedSeat();
    event->setSummary(tidySummary(zutrd(textDomain, "Bus %1 from %2 to %3")
                                      .subs(trip.busNumber())
                                      .subs(trip.departureBusStop().name())
                                      .subs(trip.arrivalBusStop().name())
                                      .toString()));
    event->setLocation(trip.departureBusStop().name());
    applyPlaceGeo(trip.departureBusStop(), event);
    // BusTrip has no separate departure day, so there is no all-day fallback as there is for
    // trains.
    setTimes(event, trip.departureTime(), trip.arrivalTime());

    QStringList lines;
    addLine(lines, "Seat: %1", seat.seatNumber());
    addLine(lines, "Booking reference: %1", res.reservationNumber());
    event->setDescription(lines.join(QLatin1Char('\n')));
}

void fillBoat(const BoatReservation &res, const EventPtr &event)
{
    const auto trip = res.reservationFor().value<BoatTrip>();
    event->setSummary(tidySummary(zutrd(textDomain, "Ferry from %1 to %2")
                                      .subs(trip.departureBoatTerminal().name())
                                      .subs(trip.arrivalBoatTerminal().name())
                                      .toString()));
    event->setLocation(trip.departureBoatTerminal().name());
    applyPlaceGeo(trip.departureBoatTerminal(), event);
    setTimes(event, trip.departureTime(), trip.arrivalTime());

    QStringList lines;
    addLine(lines, "Booking reference: %1", res.reservationNumber());
    const auto ticketNumber = res.reservedTicket().value<Ticket>().ticketNumber();
    // When both numbers are, say, AB12, only the booking reference line appears.
    if (ticketNumber != res.reservationNumber()) {
        addLine(lines, "Ticket number: %1", ticketNumber);
    }
    event->setDescription(lines.join(QLatin1Char('\n')));
}

void fillEventReservation(const QVector<QVariant> &batch, const EventPtr &event)
{
    // Has to run first, as the description it writes becomes the first entry of the list below.
    // That text ends in a line break, so "Main Street 1" joined with "Ann" leaves an empty row
    // between them.
    fillFromEvent(batch.at(0).value<EventReservation>().reservationFor().value<Orvane::Event>(), event);
    QStringList lines { event->description() };
    addTravellers(lines, batch);
    event->setDescription(lines.join(QLatin1Char('\n')));
}

void fillRestaurant(const FoodEstablishmentReservation &res, const EventPtr &event)
{
    const auto restaurant = res.reservationFor().value<FoodEstablishment>();
    event->setSummary(tr("Restaurant reservation: %1", restaurant.name()));
    event->setLocation(singleLineAddress(restaurant.address()));
    applyGeo(restaurant.geo(), event);
    // A booking without an end is taken to last two hours, or 7200 seconds: 19:30 ends at 21:30.
    setTimes(event, res.startTime(), res.endTime().isValid() ? res.endTime() : res.startTime().addSecs(7200));

    QStringList lines;
    // A party size of zero or less counts as unknown and gives no line.
    if (res.partySize() > 0) {
        lines.push_back(
            zutrd(textDomain, "Number of people: %1").subs(res.partySize(), 0, 10, QLatin1Char(' ')).toString());
    }
    addLine(lines, "Booking reference: %1", res.reservationNumber());
    addLine(lines, "Under name: %1", personName(res.underName()));
    event->setDescription(lines.join(QLatin1Char('\n')));
}

void fillRentalCar(const RentalCarReservation &res, const EventPtr &event)
{
    const auto car = res.reservationFor().value<RentalCar>();
    const auto pickup = res.pickupLocation();
    const auto dropoff = res.dropoffLocation();
    event->setSummary(tr("Rental car reservation: %1", car.name()));
    event->setLocation(pickup.name());
    applyPlaceGeo(pickup, event);
    setTimes(event, res.pickupTime(), res.dropoffTime());
    // Keeps the whole span from pickup to dropoff from counting as busy time.
    event->setTransparency(ZuAgenda::Event::Transparent);

    QStringList lines;
    // This block depends on an address, the dropoff block on a name. Both texts end in a line
    // break, so joining puts an empty row before whatever follows.
    if (!pickup.address().isEmpty()) {
        lines.push_back(zutrd(textDomain, "Pickup location: %1\n%2\n")
                            .subs(pickup.name())
                            .subs(multiLineAddress(pickup.address()))
                            .toString());
    }
    if (!dropoff.name().isEmpty()) {
        lines.push_back(zutrd(textDomain, "Dropoff location: %1\n%2\n")
                            .subs(dropoff.name())
                            .subs(multiLineAddress(dropoff.address()))
                            .toString());
    }
    addLine(lines, "Booking reference: %1", res.reservationNumber());
    addLine(lines, "Under name: %1", personName(res.underName()));
    event->setDescription(lines.join(QLatin1Char('\n')));
}

// Sets neither summary nor end time, so both stay as the event has them; fillEvent has to allow
// for that when it adds the cancellation text.
void fillTaxi(const TaxiReservation &res, const EventPtr &event)
{
    const auto pickup = res.pickupLocation();
    event->setLocation(singleLineAddress(pickup.address()));
    applyPlaceGeo(pickup, event);
    event->setDtStart(res.pickupTime());
    event->setAllDay(false);
    event->setTransparency(ZuAgenda::Event::Transparent);
    // This is one text with three placeholders, so unlike the line lists elsewhere its labels
    // appear even when a value is empty.
    event->setDescription(zutrd(textDomain, "Reservation reference: %1\nUnder name: %2\nPickup location: %3")
                              .subs(res.reservationNumber())
                              .subs(personName(res.underName()))
                              .subs(multiLineAddress(pickup.address()))
                              .toString());
}

// Used both to write the cancelled summary and to recognise it, so the two follow the same
// translation.
ZuLingoString cancelledText()
{
    return zutrdc(textDomain, "canceled train/flight/loading reservation", "Canceled: %1");
}

// Whether the summary is already the cancelled form of some summary, whatever the translation does
// with the placeholder.
bool isCancelledSummary(const QString &summary)
{
    // The object replacement character takes the place of a real summary; where it lands shows
    // what the translation puts before and after. The English text gives the prefix "Canceled: "
    // and an empty suffix.
    const QString marker(QChar(0xFFFC));
    const auto text = cancelledText().subs(marker).toString();
    const auto pos = text.indexOf(marker);
    // A translation without the placeholder gives the same text for every summary, so only
    // equality can tell.
    if (pos < 0) {
        return summary == text;
    }
    const auto prefix = text.left(pos);
    const auto suffix = text.mid(pos + marker.size());
    // The length test keeps prefix and suffix from matching the same characters: with prefix "ab"
    // and suffix "bc", the summary "abc" is refused.
    return summary.size() >= prefix.size() + suffix.size() && summary.startsWith(prefix) && summary.endsWith(suffix);
}

} // namespace

bool CalendarHandler::canCreateEvent(const QVariant &element)
{
    if (holds<FlightReservation>(element)) {
        const auto flight = element.value<FlightReservation>().reservationFor().value<Flight>();
        // Two known times settle it for a flight; with either missing it is still accepted if
        // SortUtil finds a valid start.
        if (flight.departureTime().isValid() && flight.arrivalTime().isValid()) {
            return true;
        }
    }
    return SortUtil::startDateTime(element).isValid();
}

void CalendarHandler::fillEvent(const QVector<QVariant> &reservations, const QSharedPointer<ZuAgenda::Event> &event)
{
    if (reservations.isEmpty() || !event) {
        return;
    }
    const auto &first = reservations.at(0);
    // a taxi writes no summary of its own, so the one it finds may carry the cancellation already
    bool keepsSummary = false;
    // Flights, lodging and event reservations get the whole batch. The other writers see only the
    // first element, so further travellers are in the stored JSON but not in the description.
    if (holds<FlightReservation>(first)) {
        fillFlight(asKind<FlightReservation>(reservations), event);
    } else if (holds<LodgingReservation>(first)) {
        fillLodging(asKind<LodgingReservation>(reservations), event);
    } else if (holds<TrainReservation>(first)) {
        fillTrain(first.value<TrainReservation>(), event);
    } else if (holds<BusReservation>(first)) {
        fillBus(first.value<BusReservation>(), event);
    } else if (holds<BoatReservation>(first)) {
        fillBoat(first.value<BoatReservation>(), event);
    } else if (holds<EventReservation>(first)) {
        fillEventReservation(asKind<EventReservation>(reservations), event);
    } else if (holds<Orvane::Event>(first)) {
        fillFromEvent(first.value<Orvane::Event>(), event);
    } else if (holds<FoodEstablishmentReservation>(first)) {
        fillRestaurant(first.value<FoodEstablishmentReservation>(), event);
    } else if (holds<RentalCarReservation>(first)) {
        fillRentalCar(first.value<RentalCarReservation>(), event);
    } else if (holds<TaxiReservation>(first)) {
        fillTaxi(first.value<TaxiReservation>(), event);
        keepsSummary = true;
    } else {
        // Leaves before the uid and the custom property are written, so an unsupported kind is not
        // marked as an event from here.
        return;
    }

    // Runs after the writers because it wraps the summary and removes the alarms they may have
    // just set. A bare event has no reservation status, hence the type check.
    if (derivesFrom<Reservation>(first)
        && Internal::valueAs<Reservation>(first).reservationStatus() == Reservation::ReservationCancelled) {
        event->setTransparency(ZuAgenda::Event::Transparent);
        // The other writers have just replaced the summary, so it needs wrapping each time. A
        // taxi's may still read "Canceled: Taxi" from an earlier fill, and wrapping again would
        // give "Canceled: Canceled: Taxi".
        if (!keepsSummary || !isCancelledSummary(event->summary())) {
            event->setSummary(cancelledText().subs(event->summary()).toString());
        }
        event->clearAlarms();
    }

    // Filling again keeps the uid stable: abc becomes ORV-abc once and is then left alone.
    if (!event->uid().startsWith(uidPrefix)) {
        event->setUid(uidPrefix + event->uid());
    }
    // Stores the batch as it was passed in, not the asKind copies, so elements of another type are
    // not replaced by empty objects.
    const auto json = QJsonDocument(JsonLdDocument::toJson(reservations)).toJson(QJsonDocument::Compact);
    event->setCustomProperty(propertyApp, propertyKey, QString::fromUtf8(json));
}

QVector<QVariant> CalendarHandler::reservationsForEvent(const QSharedPointer<ZuAgenda::Event> &event)
{
    if (!event) {
        return {};
    }
    const auto text = event->customProperty(propertyApp, propertyKey);
    // Text that is missing or is not a JSON array ends up as an empty array, because QJsonDocument
    // gives a null document on bad input and array() is then empty.
    return JsonLdDocument::fromJson(QJsonDocument::fromJson(text.toUtf8()).array());
}

QVector<QSharedPointer<ZuAgenda::Event>> CalendarHandler::findEvents(
    const QSharedPointer<ZuAgenda::Calendar> &calendar, const QVariant &element)
{
    // A null shared pointer arrives as a null raw pointer, which the other overload answers with
    // an empty result.
    return findEvents(calendar.data(), element);
}

QVector<QSharedPointer<ZuAgenda::Event>> CalendarHandler::findEvents(
    ZuAgenda::Calendar *calendar, const QVariant &element)
{
    if (!calendar || !(derivesFrom<Reservation>(element) || derivesFrom<Orvane::Event>(element))) {
        return {};
    }
    // The calendar day depends on the zone: 23:30 UTC on 1 May is already 2 May in Berlin. Without
    // a valid calendar zone the time keeps its own.
    const auto zone = calendar->timeZone();
    auto inCalendarZone = [&zone](const QDateTime &dt) { return zone.isValid() ? dt.toTimeZone(zone) : dt; };

    QVector<EventPtr> candidates;
    const auto start = SortUtil::startDateTime(element);
    const auto date = start.isValid() ? inCalendarZone(start).date() : QDate();
    if (date.isValid()) {
        candidates = calendar->events(
            date, QTimeZone(), ZuAgenda::Calendar::EventSortUnsorted, ZuAgenda::Calendar::SortDirectionAscending);
    } else {
        // An event has no cancellation status to fall back on, and the code below reads the
        // element as a Reservation.
        if (!derivesFrom<Reservation>(element)) {
            return {};
        }
        // a cancellation often comes without any time: look after the day it was sent
        const auto &res = Internal::valueAs<Reservation>(element);
        if (!res.modifiedTime().isValid() || res.reservationStatus() != Reservation::ReservationCancelled) {
            return {};
        }
        const auto day = inCalendarZone(res.modifiedTime()).date();
        // The window reaches 180 days ahead: a message of 10 January in a common year covers days
        // up to 9 July.
        candidates = calendar->events(day, day.addDays(180), QTimeZone(), false);
    }

    QVector<EventPtr> result;
    for (const auto &candidate : candidates) {
        // Testing the uid first avoids parsing JSON for events that were not written here.
        if (!candidate->uid().startsWith(uidPrefix)) {
            continue;
        }
        for (const auto &stored : reservationsForEvent(candidate)) {
            if (MergeUtil::isSame(stored, element)) {
                result.push_back(candidate);
            }
        }
    }
    return result;
}
