// Post-processing a traveller's reservations of mixed kinds (flights, trains with UIC station
// codes, buses, hotels, restaurants, events, rental cars), one trip a day with some duplicates to
// merge and stand-alone flights to fold; per reservation, for 100 and for 1,000 of them.
#include "postprocessing/extractorpostprocessor.h"

#include "datamodel/bustrip.h"
#include "datamodel/event.h"
#include "datamodel/flight.h"
#include "datamodel/person.h"
#include "datamodel/rentalcar.h"
#include "datamodel/reservation.h"
#include "datamodel/ticket.h"
#include "datamodel/traintrip.h"

#include <QTimeZone>
#include <QVector>

#include <benchmark/benchmark.h>

using namespace Orvane;

namespace {
// Keeps the concrete type T inside the variant, so that a later value<T>() gets the object back,
// as reservations() does with FlightReservation.
template <typename T> QVariant var(const T &v)
{
    return QVariant::fromValue(v);
}

// T appears only as the return type, so callers must name it, as in place<BusStation>(...). It
// fits types that have setName, setGeo and setAddress. Without a locality the address is still
// set, with an empty locality. Latitude comes before longitude.
template <typename T> T place(const QString &name, float lat, float lon, const QString &locality = {})
{
    T p;
    p.setName(name);
    p.setGeo(GeoCoordinates(lat, lon));
    PostalAddress addr;
    addr.setAddressLocality(locality);
    p.setAddress(addr);
    return p;
}

Person traveller()
{
    Person p;
    p.setName(QStringLiteral("MR JOHN DOE"));
    return p;
}

// Works on its own copy of the reservation and returns it. The number depends on i alone, such as
// " R17 " with its surrounding spaces, so two reservations made from the same i agree on it and
// different trips do not.
template <typename R> R withTraveller(R res, int i)
{
    res.setUnderName(var(traveller()));
    res.setReservationNumber(QStringLiteral(" R%1 ").arg(i));
    return res;
}

// Gives the same reservation whenever it is called with the same i; reservations() relies on this
// to produce duplicates. The kind follows from i % 7, the day and the running numbers from i
// itself.
QVariant makeReservation(int i)
{
    const QDate day = QDate(2024, 1, 1).addDays(i);
    // The remainder keeps the minute valid for large i: i = 75 gives 08:15 on 16 March 2024.
    const QDateTime morning(day, QTime(8, i % 60));
    switch (i % 7) {
    case 0: {
        Flight f;
        Airport dep;
        dep.setIataCode(QStringLiteral("MUC"));
        dep.setName(QStringLiteral("Munich Terminal 2"));
        Airport arr;
        arr.setIataCode(QStringLiteral("HAM"));
        f.setDepartureAirport(dep);
        f.setArrivalAirport(arr);
        f.setFlightNumber(QStringLiteral("LH %1").arg(2000 + i));
        f.setDepartureTime(morning);
        // 4200 seconds are 70 minutes, so the flight of i = 0 leaves at 08:00 and arrives at
        // 09:10.
        f.setArrivalTime(morning.addSecs(4200));
        FlightReservation res;
        res.setReservationFor(var(f));
        return var(withTraveller(res, i));
    }
    case 1: {
        TrainTrip trip;
        TrainStation from;
        from.setName(QStringLiteral("Zürich HB"));
        // Both stations carry an identifier with the uic: prefix and no coordinates, unlike the
        // bus stops below, which have coordinates and no identifier.
        from.setIdentifier(QStringLiteral("uic:8503000"));
        TrainStation to;
        to.setName(QStringLiteral("Basel SBB"));
        to.setIdentifier(QStringLiteral("uic:8500010"));
        trip.setDepartureStation(from);
        trip.setArrivalStation(to);
        trip.setTrainNumber(QStringLiteral("IC %1").arg(500 + i));
        trip.setDepartureTime(morning);
        trip.setArrivalTime(morning.addSecs(3180));
        TrainReservation res;
        res.setReservationFor(var(trip));
        Ticket ticket;
        ticket.setName(QStringLiteral("Sparbillett"));
        res.setReservedTicket(var(ticket));
        return var(withTraveller(res, i));
    }
    case 2: {
        BusTrip trip;
        trip.setDepartureBusStop(place<BusStation>(QStringLiteral("ZOB"), 52.507f, 13.279f));
        trip.setArrivalBusStop(place<BusStation>(QStringLiteral("Hamburg ZOB"), 53.552f, 10.012f));
        trip.setBusNumber(QStringLiteral("N%1").arg(i));
        trip.setDepartureTime(morning);
        BusReservation res;
        res.setReservationFor(var(trip));
        return var(withTraveller(res, i));
    }
    case 3: {
        LodgingReservation res;
        // The HTML entity in the name and the postcode with two spaces in the locality are
        // deliberate parts of the input; tidying them here would change what is measured.
        auto hotel = place<LodgingBusiness>(
            QStringLiteral("Hotel &amp; Spa"), 52.5163f, 13.3806f, QStringLiteral("10117  Berlin"));
        res.setReservationFor(var(hotel));
        res.setCheckinTime(QDateTime(day, QTime(15, 0)));
        // Checkout is on the next day, so a stay of one night reaches into the day of the
        // following reservation.
        res.setCheckoutTime(QDateTime(day.addDays(1), QTime(11, 0)));
        return var(withTraveller(res, i));
    }
    case 4: {
        FoodEstablishmentReservation res;
        res.setReservationFor(var(place<FoodEstablishment>(QStringLiteral("Trattoria"), 48.137f, 11.575f)));
        res.setStartTime(QDateTime(day, QTime(19, 30)));
        return var(withTraveller(res, i));
    }
    case 5: {
        Event event;
        event.setName(QStringLiteral("Concert %1").arg(i));
        PostalAddress addr;
        addr.setStreetAddress(QStringLiteral("1 Rue de Rivoli"));
        addr.setAddressLocality(QStringLiteral("75001 Paris"));
        addr.setAddressCountry(QStringLiteral("France"));
        // The location is a bare postal address here, not a place with a name and coordinates.
        event.setLocation(var(addr));
        event.setStartDate(QDateTime(day, QTime(20, 0)));
        EventReservation res;
        res.setReservationFor(var(event));
        return var(withTraveller(res, i));
    }
    // Takes the remaining case, i % 7 == 6. The rental lasts two days: for i = 6 it runs from 7 to
    // 9 January, so the flight of i = 7 on 8 January falls inside it.
    default: {
        RentalCarReservation res;
        RentalCar car;
        car.setName(QStringLiteral(" VW Golf "));
        res.setReservationFor(var(car));
        res.setPickupLocation(place<Place>(QStringLiteral("Airport"), 50.033f, 8.570f));
        res.setPickupTime(morning);
        res.setDropoffTime(morning.addDays(2));
        return var(withTraveller(res, i));
    }
    }
}

// Every tenth reservation comes twice (a confirmation and a ticket), every flight also stand-alone.
QVector<QVariant> reservations(int count)
{
    QVector<QVariant> out;
    out.reserve(count);
    // The loop is bounded by the size of the output, not by i, because some trips add more than
    // one element. A count of 100 is reached after i = 79: 80 trips, 8 repeats and 12 stand-alone
    // flights.
    for (int i = 0; out.size() < count; ++i) {
        out.push_back(makeReservation(i));
        // The size is checked again before each extra element, so the result has exactly count
        // elements.
        if (i % 10 == 9 && out.size() < count) {
            out.push_back(makeReservation(i));
        }
        if (i % 7 == 0 && out.size() < count) {
            // The last element is a flight reservation here even when the repeat above was just
            // added, as for i = 49, because the repeat has the same i and so the same kind.
            out.push_back(out.back().value<FlightReservation>().reservationFor());
        }
    }
    return out;
}

void BM_Postprocess(benchmark::State &state)
{
    const auto data = reservations(int(state.range(0)));
    for (auto _ : state) {
        // A new postprocessor for each iteration, so none starts with the results of the one
        // before.
        ExtractorPostprocessor p;
        p.process(data);
        benchmark::DoNotOptimize(p.result());
    }
    // Counts the input elements, including those that are later merged or folded.
    state.SetItemsProcessed(state.iterations() * data.size());
    // The rate flag multiplies by the iterations and divides by the time; the inversion turns that
    // into seconds per reservation. With 100 reservations and 200 microseconds per iteration it
    // shows 2 microseconds, which makes the runs with 100 and 1,000 directly comparable.
    state.counters["per_reservation"] = benchmark::Counter(
        double(data.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Postprocess)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
