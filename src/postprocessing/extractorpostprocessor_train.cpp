// Trains, buses and boats: station identifiers resolved in the station tables, days completed,
// times given the zone of their station, stop or terminal.

#include "extractorpostprocessor_p.h"
#include "timezonestep_p.h"
#include "valuetype_p.h"

#include "knowledge/airportdb.h"
#include "knowledge/countrydb.h"
#include "knowledge/traindb.h"

using namespace Orvane;
using Internal::holds;

namespace {
// One row per identifier scheme, tried in this order; the first whose prefix and length fit is used.
enum class LengthRule { Exact, AtLeast, VrCode };
// Says how a country can be derived from the code itself when neither the station nor its table
// record has one. None is for schemes whose codes are not used to tell the country.
enum class CountryRule { None, FromLetters, FromUicDigits, FromAirport };

// One row carries all that processTrainStation needs for a scheme, so supporting another one means
// adding a row and a lookup function with this signature.
struct StationScheme
{
    // Includes the colon, and its size is what gets cut off to obtain the bare code. QLatin1String
    // does not own its text, so rows have to use string literals.
    QLatin1String prefix;
    // Counts the whole identifier with its prefix: ibnr: has 5 characters and 7 digits follow,
    // which gives 12.
    int length;
    LengthRule lengthRule;
    KnowledgeDb::Station (*lookup)(const QString &code);
    CountryRule countryRule;
};

KnowledgeDb::Station sncfLookup(const QString &code)
{
    return KnowledgeDb::stationForSncfStationId(KnowledgeDb::SncfStationId(code));
}
KnowledgeDb::Station ibnrLookup(const QString &code)
{
    // toUInt returns 0 for text that is not a decimal number, so a malformed code is looked up as
    // 0 instead of being rejected here.
    return KnowledgeDb::stationForIbnr(KnowledgeDb::IBNR(code.toUInt(nullptr, 10)));
}
KnowledgeDb::Station uicLookup(const QString &code)
{
    return KnowledgeDb::stationForUic(KnowledgeDb::UICStation(code.toUInt(nullptr, 10)));
}
KnowledgeDb::Station indianRailwaysLookup(const QString &code)
{
    return KnowledgeDb::stationForIndianRailwaysStationCode(code);
}
KnowledgeDb::Station benerailLookup(const QString &code)
{
    return KnowledgeDb::stationForBenerailId(KnowledgeDb::BenerailStationId(code));
}
KnowledgeDb::Station vrLookup(const QString &code)
{
    return KnowledgeDb::stationForVRStationCode(KnowledgeDb::VRStationCode(code));
}
KnowledgeDb::Station iataLookup(const QString &code)
{
    return KnowledgeDb::stationForIataCode(KnowledgeDb::IataCode(code));
}
KnowledgeDb::Station amtrakLookup(const QString &code)
{
    // IataCode only serves as the key type for a three-letter code here; the table asked is a
    // different one from that in iataLookup. The row's length of 10 less the 7 characters of the
    // prefix leaves those three letters.
    return KnowledgeDb::stationForAmtrakStationCode(KnowledgeDb::IataCode(code));
}
KnowledgeDb::Station viaLookup(const QString &code)
{
    return KnowledgeDb::stationForViaRailStationCode(KnowledgeDb::ViaRailStationCode(code));
}
KnowledgeDb::Station ukLookup(const QString &code)
{
    return KnowledgeDb::stationForUkRailwayStationCode(KnowledgeDb::IataCode(code));
}

// clang-format off
const StationScheme stationSchemes[] = {
    { QLatin1String("sncf:"),     10, LengthRule::Exact,   sncfLookup,           CountryRule::FromLetters },
    { QLatin1String("ibnr:"),     12, LengthRule::Exact,   ibnrLookup,           CountryRule::FromUicDigits },
    { QLatin1String("uic:"),      11, LengthRule::Exact,   uicLookup,            CountryRule::FromUicDigits },
    { QLatin1String("ir:"),        5, LengthRule::AtLeast, indianRailwaysLookup, CountryRule::None },
    { QLatin1String("benerail:"), 14, LengthRule::Exact,   benerailLookup,       CountryRule::FromLetters },
    { QLatin1String("vrfi:"),      7, LengthRule::VrCode,  vrLookup,             CountryRule::None },
    { QLatin1String("iata:"),      8, LengthRule::Exact,   iataLookup,           CountryRule::FromAirport },
    { QLatin1String("amtrak:"),   10, LengthRule::Exact,   amtrakLookup,         CountryRule::None },
    { QLatin1String("via:"),       8, LengthRule::Exact,   viaLookup,            CountryRule::None },
    { QLatin1String("uk:"),        6, LengthRule::Exact,   ukLookup,             CountryRule::None },
};
// clang-format on

bool fits(const StationScheme &scheme, const QString &id)
{
    // The prefix is compared case-sensitively, so IBNR: in capitals fits no row.
    if (!id.startsWith(scheme.prefix)) {
        return false;
    }
    switch (scheme.lengthRule) {
    case LengthRule::Exact:
        return id.size() == scheme.length;
    case LengthRule::AtLeast:
        return id.size() >= scheme.length;
    case LengthRule::VrCode:
        // The length in the row is not read for this rule. With the 5 characters of vrfi: taken
        // off, 7 to 9 leaves codes of two to four characters.
        return id.size() >= 7 && id.size() <= 9;
    }
    return false;
}

QString countryFromCode(CountryRule rule, const QString &code)
{
    switch (rule) {
    case CountryRule::None:
        return {};
    case CountryRule::FromLetters:
        // The first two characters are taken as the country, so a code starting with fr gives FR.
        return code.left(2).toUpper();
    case CountryRule::FromUicDigits:
        // The first two digits are the UIC country number: 8012345 is looked up as 80. Digits that
        // fail to parse become 0.
        return KnowledgeDb::countryIdForUicCode(code.leftRef(2).toUShort(nullptr, 10)).toString();
    case CountryRule::FromAirport:
        return KnowledgeDb::countryForAirport(KnowledgeDb::IataCode(code)).toString();
    }
    return {};
}
} // namespace

TrainReservation ExtractorPostprocessorPrivate::processTrainReservation(TrainReservation res) const
{
    // Anything but a train trip is left as it is rather than replaced by an empty one.
    if (holds<TrainTrip>(res.reservationFor())) {
        res.setReservationFor(QVariant::fromValue(processTrainTrip(res.reservationFor().value<TrainTrip>())));
    }
    return processReservation(res);
}

TrainTrip ExtractorPostprocessorPrivate::processTrainTrip(TrainTrip trip) const
{
    trip.setArrivalPlatform(trip.arrivalPlatform().trimmed());
    trip.setDeparturePlatform(trip.departurePlatform().trimmed());
    // Both stations are processed before the times, since processTrainTripTime takes the zone from
    // the station's coordinates and address.
    trip.setDepartureStation(processTrainStation(trip.departureStation()));
    trip.setArrivalStation(processTrainStation(trip.arrivalStation()));
    // The departure day completes the arrival time as well, so an arrival after midnight first
    // lands on the wrong side of the departure; the check at the end moves it.
    const auto day = trip.departureDay();
    trip.setDepartureTime(processTrainTripTime(trip.departureTime(), day, trip.departureStation()));
    trip.setArrivalTime(processTrainTripTime(trip.arrivalTime(), day, trip.arrivalStation()));
    trip.setTrainNumber(trip.trainNumber().simplified());
    trip.setTrainName(trip.trainName().simplified());

    // Only times of one kind compare as clock times.
    if (Internal::arrivesNextDay(trip.departureTime().secsTo(trip.arrivalTime()))
        && trip.departureTime().timeSpec() == trip.arrivalTime().timeSpec()) {
        // Leaving at 23:10 and arriving at 00:40, both completed to the same day in one zone,
        // differ by -81000 seconds. When arrivesNextDay accepts the difference, the arrival
        // becomes 00:40 on the following day.
        trip.setArrivalTime(trip.arrivalTime().addDays(1));
    }
    return trip;
}

TrainStation ExtractorPostprocessorPrivate::processTrainStation(TrainStation station) const
{
    const auto id = station.identifier();
    if (!id.isEmpty()) {
        // Only the first fitting row is used. The break at the end of the body applies even if the
        // lookup found no station, so no later scheme is tried.
        for (const auto &scheme : stationSchemes) {
            if (!fits(scheme, id)) {
                continue;
            }
            const auto code = id.mid(scheme.prefix.size());
            const auto record = scheme.lookup(code);
            // The table only fills gaps: coordinates and a country that came with the station are
            // kept, and the two are filled independently of each other.
            if (!station.geo().isValid() && record.coordinate.isValid()) {
                station.setGeo(GeoCoordinates(record.coordinate.latitude, record.coordinate.longitude));
            }
            auto addr = station.address();
            if (addr.addressCountry().isEmpty() && record.country.isValid()) {
                addr.setAddressCountry(record.country.toString());
                station.setAddress(addr);
            }
            // Last resort, reached when neither the station nor its record names a country. An
            // identifier missing from the table can still yield one from its code, which may be
            // enough to find a time zone.
            if (addr.addressCountry().isEmpty()) {
                const auto country = countryFromCode(scheme.countryRule, code);
                if (!country.isEmpty()) {
                    addr.setAddressCountry(country.toUpper());
                    station.setAddress(addr);
                }
            }
            break;
        }
    }
    // Runs for stations without an identifier too, and after the gaps are filled, so it works on
    // the completed coordinates and country.
    return processPlace(station);
}

QDateTime ExtractorPostprocessorPrivate::processTrainTripTime(
    const QDateTime &dt, const QDate &departureDay, const TrainStation &station) const
{
    // Returned before the day is completed, so a missing time does not turn into one made up from
    // the departure day.
    if (!dt.isValid()) {
        return dt;
    }
    // The date has to be complete before the zone is attached, because a zone's offset depends on
    // the date, for instance with daylight saving time.
    return processTimeForLocation(Internal::completeDate(dt, departureDay), station);
}

BusReservation ExtractorPostprocessorPrivate::processBusReservation(BusReservation res) const
{
    if (holds<BusTrip>(res.reservationFor())) {
        res.setReservationFor(QVariant::fromValue(processBusTrip(res.reservationFor().value<BusTrip>())));
    }
    return processReservation(res);
}

BusTrip ExtractorPostprocessorPrivate::processBusTrip(BusTrip trip) const
{
    // The stops are stored first because the times below read them back from the trip.
    trip.setDepartureBusStop(processPlace(trip.departureBusStop()));
    trip.setArrivalBusStop(processPlace(trip.arrivalBusStop()));
    trip.setDepartureTime(processTimeForLocation(trip.departureTime(), trip.departureBusStop()));
    trip.setArrivalTime(processTimeForLocation(trip.arrivalTime(), trip.arrivalBusStop()));
    trip.setBusNumber(trip.busNumber().simplified());
    trip.setBusName(trip.busName().simplified());
    return trip;
}

BoatReservation ExtractorPostprocessorPrivate::processBoatReservation(BoatReservation res) const
{
    if (holds<BoatTrip>(res.reservationFor())) {
        res.setReservationFor(QVariant::fromValue(processBoatTrip(res.reservationFor().value<BoatTrip>())));
    }
    return processReservation(res);
}

BoatTrip ExtractorPostprocessorPrivate::processBoatTrip(BoatTrip trip) const
{
    trip.setDepartureBoatTerminal(processPlace(trip.departureBoatTerminal()));
    trip.setArrivalBoatTerminal(processPlace(trip.arrivalBoatTerminal()));
    trip.setDepartureTime(processTimeForLocation(trip.departureTime(), trip.departureBoatTerminal()));
    trip.setArrivalTime(processTimeForLocation(trip.arrivalTime(), trip.arrivalBoatTerminal()));
    // The check comes after both times have their zones, since secsTo measures between instants:
    // 22:00 to 06:00 on the same date in one zone is -57600 seconds.
    if (Internal::arrivesNextDay(trip.departureTime().secsTo(trip.arrivalTime()))) {
        trip.setArrivalTime(trip.arrivalTime().addDays(1));
    }
    return trip;
}
