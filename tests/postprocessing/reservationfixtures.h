/*
 * Builds the values that postprocessing tests feed in and runs a single one through
 * ExtractorPostprocessor. The station helpers go through place(), their results fit into
 * trainTrip(), and a finished trip or flight() is wrapped by reservation(), to which a ticket()
 * can be attached afterwards. Arguments left out end up as empty strings, invalid times or members
 * that are not set at all. The helpers return fresh values and share no state.
 */
#pragma once

#include "datamodel/flight.h"
#include "datamodel/person.h"
#include "datamodel/place.h"
#include "datamodel/postaladdress.h"
#include "datamodel/reservation.h"
#include "datamodel/ticket.h"
#include "datamodel/traintrip.h"
#include "postprocessing/extractorpostprocessor.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

// Small builders for the reservations these tests compare, merge and order.
namespace Orvane {
namespace Test {

// The variant holds exactly type T, which lets value<T>() in postprocess() take it out again.
template <typename T> QVariant var(const T &v)
{
    return QVariant::fromValue(v);
}

/// @p value alone through the postprocessor; a default-constructed T unless exactly one result comes back.
template <typename T> T postprocess(const T &value)
{
    ExtractorPostprocessor p;
    p.process({ var(value) });
    const auto result = p.result();
    // A dropped element and a split one look the same to the caller: both give T().
    return result.size() == 1 ? result.front().value<T>() : T();
}

inline QDateTime localTime(int y, int m, int d, int h, int min, int s = 0)
{
    // Without a zone argument the result has Qt::LocalTime, so its instant depends on the zone of
    // the machine running the test.
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

inline QDateTime zonedTime(const char *zone, int y, int m, int d, int h, int min, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), QTimeZone(zone));
}

inline QDateTime utcTime(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
}

/// A place with a name and, when given, coordinates and a locality.
template <typename T> T place(const QString &name, float lat = NAN, float lon = NAN, const QString &locality = {})
{
    T p;
    p.setName(name);
    // The latitude alone decides whether coordinates are set, so pass both or neither.
    if (!std::isnan(lat)) {
        p.setGeo(GeoCoordinates(lat, lon));
    }
    if (!locality.isEmpty()) {
        PostalAddress addr;
        addr.setAddressLocality(locality);
        p.setAddress(addr);
    }
    return p;
}

inline Person person(const QString &name, const QString &given = {}, const QString &family = {})
{
    Person p;
    p.setName(name);
    p.setGivenName(given);
    p.setFamilyName(family);
    return p;
}

/// Four stations on the line from Berlin to Hamburg, with coordinates and locality.
inline TrainStation berlinHbf()
{
    return place<TrainStation>(QStringLiteral("Berlin Hbf"), 52.5251f, 13.3694f, QStringLiteral("Berlin"));
}

inline TrainStation berlinOst()
{
    return place<TrainStation>(QStringLiteral("Berlin Ostbahnhof"), 52.5103f, 13.4348f, QStringLiteral("Berlin"));
}

inline TrainStation hamburgHbf()
{
    return place<TrainStation>(QStringLiteral("Hamburg Hbf"), 53.5530f, 10.0069f, QStringLiteral("Hamburg"));
}

inline TrainStation hamburgDammtor()
{
    return place<TrainStation>(QStringLiteral("Hamburg Dammtor"), 53.5604f, 9.9898f, QStringLiteral("Hamburg"));
}

// The default arrival is an invalid QDateTime, which stands for a trip with no known arrival time.
inline TrainTrip trainTrip(const TrainStation &from, const TrainStation &to, const QDateTime &departure,
    const QString &number = {}, const QDateTime &arrival = {})
{
    TrainTrip trip;
    trip.setDepartureStation(from);
    trip.setArrivalStation(to);
    trip.setDepartureTime(departure);
    trip.setArrivalTime(arrival);
    trip.setTrainNumber(number);
    return trip;
}

inline Flight flight(const QString &from, const QString &to, const QDateTime &departure, const QString &number = {},
    const QString &airline = {})
{
    Flight f;
    // Airports carry just their IATA code here, without name or coordinates, so a zone has to be
    // found through the code.
    Airport dep;
    dep.setIataCode(from);
    Airport arr;
    arr.setIataCode(to);
    f.setDepartureAirport(dep);
    f.setArrivalAirport(arr);
    f.setDepartureTime(departure);
    f.setFlightNumber(number);
    Airline a;
    a.setIataCode(airline);
    f.setAirline(a);
    return f;
}

/// A reservation of type R for @p reservationFor with a booking number and a traveller.
template <typename R>
R reservation(const QVariant &reservationFor, const QString &number = {}, const QString &traveller = {})
{
    R res;
    res.setReservationFor(reservationFor);
    res.setReservationNumber(number);
    // Without a traveller underName stays unset instead of holding a person with an empty name.
    if (!traveller.isEmpty()) {
        res.setUnderName(person(traveller));
    }
    return res;
}

inline Ticket ticket(const QString &token, const QString &name = {}, const QString &seat = {})
{
    Ticket t;
    t.setTicketToken(token);
    t.setName(name);
    // As with the traveller, no seat object is created when no seat is given.
    if (!seat.isEmpty()) {
        Seat s;
        s.setSeatNumber(seat);
        t.setTicketedSeat(s);
    }
    return t;
}

} // namespace Test
} // namespace Orvane
