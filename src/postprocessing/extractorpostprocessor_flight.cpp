// Flight reservations: the boarding pass re-read, airports resolved and checked against the
// flight's duration, times given their airport's zone, terminals split out of airport names.

#include "extractorpostprocessor_p.h"
#include "extractorutil.h"
#include "mergeutil.h"
#include "timezonestep_p.h"
#include "valuetype_p.h"

#include "datamodel/jsonlddocument.h"
#include "datamodel/locationutil.h"
#include "datamodel/text/timefinder.h"
#include "knowledge/airportdb.h"
#include "tickets/iata/iatabcbpparser.h"

#include <vector>

using namespace Orvane;

namespace Orvane {

/// Made afresh for each flight: the airport candidates of its two ends.
class FlightPostProcessor
{
public:
    // Holds a reference only, so the private record must outlive this object. It is needed for
    // processPlace().
    explicit FlightPostProcessor(const ExtractorPostprocessorPrivate &d)
        : m_d(d)
    { }
    Flight processFlight(Flight flight);

private:
    using Codes = std::vector<KnowledgeDb::IataCode>;
    static void lookupAirportCandidates(const Airport &airport, Codes &codes);
    static void filterAirportCandidates(int duration, const Codes &reference, Codes &filtered);
    Airport processAirport(Airport airport, const Codes &codes) const;
    static Airline processAirline(Airline airline);
    static QDateTime processFlightTime(QDateTime dt, const Flight &flight, const Codes &codes);

    const ExtractorPostprocessorPrivate &m_d;
    // One entry means the airport is known, several mean its name is ambiguous, none means nothing
    // was found or nothing was plausible. The later steps fill in only what all remaining
    // candidates agree on.
    Codes m_departureCodes;
    Codes m_arrivalCodes;
};

} // namespace Orvane

QVariant ExtractorPostprocessorPrivate::processFlightReservation(FlightReservation res) const
{
    // A missing ticket or token reads as an empty string, and the reservation goes on without a
    // boarding pass.
    const auto token = res.reservedTicket().value<Ticket>().ticketTokenData().toString();
    if (!token.isEmpty()) {
        auto legs = IataBcbpParser::parseText(token, m_contextDate);
        if (!m_contextDate.isValid()) {
            // Days completed from the parser's 1970 stand-in would be decades off.
            for (auto &leg : legs) {
                auto legRes = leg.value<FlightReservation>();
                auto flight = legRes.reservationFor().value<Flight>();
                flight.setDepartureDay(QDate());
                legRes.setReservationFor(QVariant::fromValue(flight));
                leg = QVariant::fromValue(legRes);
            }
        }
        // A pass with a single leg is taken to belong to this reservation without a comparison,
        // and its booking reference, if it has one, replaces the one given.
        if (legs.size() == 1) {
            const auto number = legs.front().value<FlightReservation>().reservationNumber();
            res = JsonLdDocument::apply(legs.front(), QVariant::fromValue(res)).value<FlightReservation>();
            // A pass without a booking reference must not wipe the one the booking gave.
            if (!number.isEmpty()) {
                res.setReservationNumber(number);
            }
        } else {
            // With several legs only the first that equals the reservation is applied. If none
            // does, or the parser returned no legs, the reservation stays as it was.
            const auto resVar = QVariant::fromValue(res);
            for (const auto &leg : legs) {
                if (MergeUtil::isSame(resVar, leg)) {
                    res = JsonLdDocument::apply(leg, resVar).value<FlightReservation>();
                    break;
                }
            }
        }
    }

    // Anything but a flight is left as it is rather than replaced by an empty one.
    if (Internal::holds<Flight>(res.reservationFor())) {
        FlightPostProcessor p(*this);
        res.setReservationFor(QVariant::fromValue(p.processFlight(res.reservationFor().value<Flight>())));
    }
    // This comes last so that the traveller and ticket are cleaned after the boarding pass has
    // been applied.
    return QVariant::fromValue(processReservation(res));
}

Flight FlightPostProcessor::processFlight(Flight flight)
{
    lookupAirportCandidates(flight.departureAirport(), m_departureCodes);
    lookupAirportCandidates(flight.arrivalAirport(), m_arrivalCodes);

    const auto departure = flight.departureTime();
    const auto arrival = flight.arrivalTime();
    // Taken from the times as they came, before days and zones are filled in below. A missing time
    // gives 0, which switches off the distance check. A departure at 10:00 and an arrival at 12:30
    // in the same zone give 9000 seconds.
    const qint64 duration = departure.isValid() && arrival.isValid() ? departure.secsTo(arrival) : 0;

    // The arrival candidates are narrowed by the departure first; the second call then measures
    // the departure against the arrivals that are left.
    filterAirportCandidates(static_cast<int>(duration), m_departureCodes, m_arrivalCodes);
    filterAirportCandidates(static_cast<int>(duration), m_arrivalCodes, m_departureCodes);

    flight.setDepartureAirport(processAirport(flight.departureAirport(), m_departureCodes));
    flight.setArrivalAirport(processAirport(flight.arrivalAirport(), m_arrivalCodes));
    flight.setAirline(processAirline(flight.airline()));

    flight.setBoardingTime(processFlightTime(flight.boardingTime(), flight, m_departureCodes));
    flight.setDepartureTime(processFlightTime(flight.departureTime(), flight, m_departureCodes));
    // The arrival is completed from the departure day like the other times, but takes its zone
    // from the arrival airport.
    flight.setArrivalTime(processFlightTime(flight.arrivalTime(), flight, m_arrivalCodes));

    // Runs after the airport lookup, which therefore sees the names with their terminals still in
    // them.
    flight = ExtractorUtil::extractTerminals(flight);
    flight.setDepartureTerminal(flight.departureTerminal().simplified());
    flight.setArrivalTerminal(flight.arrivalTerminal().simplified());
    flight.setFlightNumber(flight.flightNumber().simplified());

    // The test uses the duration from before the times were completed. A departure at 23:00 and an
    // arrival at 01:00 with the same date give -79200 seconds, and arrivesNextDay() decides
    // whether that means the following day.
    if (Internal::arrivesNextDay(duration)) {
        flight.setArrivalTime(flight.arrivalTime().addDays(1));
    }
    return flight;
}

void FlightPostProcessor::lookupAirportCandidates(const Airport &airport, Codes &codes)
{
    if (!airport.iataCode().isEmpty()) {
        // Appending relies on an empty list, which holds because a new FlightPostProcessor is made
        // for each flight. A given code is the sole candidate, and the name is not looked up.
        codes.push_back(KnowledgeDb::IataCode(airport.iataCode()));
    } else {
        codes = KnowledgeDb::iataCodesFromName(airport.name());
    }
}

void FlightPostProcessor::filterAirportCandidates(int duration, const Codes &reference, Codes &filtered)
{
    // A list with a single candidate is never touched, so a code given by the input cannot be
    // filtered out here.
    if (duration <= 0 || reference.empty() || filtered.size() < 2) {
        return;
    }
    std::vector<KnowledgeDb::Coordinate> referenceCoords;
    referenceCoords.reserve(reference.size());
    for (const auto code : reference) {
        const auto coord = KnowledgeDb::coordinateForAirport(code);
        if (!coord.isValid()) {
            // The real airport may be the one without coordinates, and then no distance to the
            // others could rule a candidate out.
            return;
        }
        referenceCoords.push_back(coord);
    }

    const auto isPlausible = [&](KnowledgeDb::IataCode code) {
        const auto coord = KnowledgeDb::coordinateForAirport(code);
        // Without coordinates there is nothing to hold against the candidate, so it stays.
        if (!coord.isValid()) {
            return true;
        }
        for (const auto &ref : referenceCoords) {
            const auto dist = LocationUtil::distance(ref.latitude, ref.longitude, coord.latitude, coord.longitude);
            // One reference airport at a plausible distance is enough to keep the candidate.
            if (FlightUtil::isPlausibleDistanceForDuration(dist, duration)) {
                return true;
            }
        }
        return false;
    };
    // This can leave the list empty when no candidate fits; the airport then gets no code,
    // coordinates, country or zone from the database.
    filtered.erase(std::remove_if(filtered.begin(), filtered.end(), [&](auto code) { return !isPlausible(code); }),
        filtered.end());
}

Airport FlightPostProcessor::processAirport(Airport airport, const Codes &codes) const
{
    if (airport.iataCode().isEmpty() && codes.size() == 1) {
        airport.setIataCode(codes.front().toString());
    }

    if (codes.size() == 1) {
        const auto coord = KnowledgeDb::coordinateForAirport(codes.front());
        if (coord.isValid()) {
            const auto geo = airport.geo();
            // Given coordinates are kept while they lie within 5000 of the database's, as measured
            // by LocationUtil::distance(): a difference of 800 stays, one of 20000 is replaced.
            if (!geo.isValid()
                || LocationUtil::distance(geo.latitude(), geo.longitude(), coord.latitude, coord.longitude) > 5000) {
                airport.setGeo(GeoCoordinates(coord.latitude, coord.longitude));
            }
        }
    }

    auto addr = airport.address();
    if (addr.addressCountry().isEmpty() && !codes.empty()) {
        const auto country = KnowledgeDb::countryForAirport(codes.front());
        // Several candidates still give a country if all lie in the same one, as with the airports
        // of one city.
        const bool unanimous = std::all_of(codes.begin(), codes.end(),
            [country](auto code) { return KnowledgeDb::countryForAirport(code) == country; });
        if (country.isValid() && unanimous) {
            addr.setAddressCountry(country.toString());
            airport.setAddress(addr);
        }
    }

    // Comes after the code, coordinates and country are set, so that the place is processed with
    // them.
    return m_d.processPlace(airport);
}

Airline FlightPostProcessor::processAirline(Airline airline)
{
    airline.setName(airline.name().trimmed());
    return airline;
}

QDateTime FlightPostProcessor::processFlightTime(QDateTime dt, const Flight &flight, const Codes &codes)
{
    if (!dt.isValid()) {
        return dt;
    }
    dt = Internal::completeDate(dt, flight.departureDay());
    // A time that already has a zone of its own keeps it; one in UTC can still be given the
    // airport's zone.
    if (Internal::hasZoneOtherThanUtc(dt) || codes.empty()) {
        return dt;
    }

    const auto zone = KnowledgeDb::timezoneForAirport(codes.front());
    if (!zone.isValid()) {
        return dt;
    }
    // An ambiguous airport still gives a zone if all its candidates share it. With two different
    // zones the time stays without one rather than getting a guess.
    for (const auto code : codes) {
        if (KnowledgeDb::timezoneForAirport(code) != zone) {
            return dt;
        }
    }
    return Internal::attachTimeZone(dt, zone, false);
}

namespace {
struct TerminalSplit
{
    QString name;
    QString terminal;
};

const TerminalFinder &trailingTerminalFinder()
{
    // Built on the first call and shared afterwards. The pattern is tied to the end of the text,
    // so a mention in the middle is found only once what follows it has been cut.
    static const TerminalFinder finder(u"^.*", u"$");
    return finder;
}

// Every terminal pattern needs one of these; most airport names have none, and spare the patterns.
bool mayMentionTerminal(const QString &text)
{
    // A false hit, such as the space and T in Berlin Tegel, only costs a search, but a missed one
    // loses the terminal. A new pattern in TerminalFinder that uses none of these texts needs an
    // entry here.
    return text.contains(QLatin1String("terminal"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("aerogare"), Qt::CaseInsensitive) || text.contains(QLatin1String(" T"))
        || text.contains(QLatin1String("(T"));
}

// Removes what joined the terminal to the name, so that a cut after "Airport - " leaves "Airport".
void chopSeparators(QString &text)
{
    int end = text.size();
    while (end > 0
        && (text.at(end - 1).isSpace() || text.at(end - 1) == QLatin1Char(',')
            || text.at(end - 1) == QLatin1Char('-'))) {
        --end;
    }
    text.truncate(end);
}

// Some terminal patterns take time quadratic in the length of a text full of brackets, and each
// mention found means another search: longer texts are no airport names and are left whole.
constexpr int MaxAirportNameLength = 128;

// With several terminal mentions at the end of a name, the earliest is the terminal and all of them
// are cut. A loop: each mention found makes the text before it the next text to search.
TerminalSplit splitTerminal(const QString &text)
{
    TerminalSplit result { text, QString() };
    if (text.size() > MaxAirportNameLength || !mayMentionTerminal(text)) {
        return result;
    }
    QString current = text;
    bool first = true;
    while (true) {
        const auto match = trailingTerminalFinder().find(current);
        if (match.start < 0) {
            break;
        }
        // Cutting at the mention makes the next search see an earlier one at the end. For "X
        // Terminal 2, Terminal 1" the first round leaves "X Terminal 2" with terminal 1, the
        // second leaves "X" with terminal 2, and the third finds nothing.
        current.truncate(match.start);
        chopSeparators(current);
        // An inner mention with a terminal replaces the outer one; an outer one is only the
        // fallback for the text itself.
        if (first || !match.name.isEmpty()) {
            result = { current, match.name };
        }
        first = false;
    }
    return result;
}
} // namespace

Flight ExtractorUtil::extractTerminals(Flight flight)
{
    // A terminal that is already known is kept, and the airport name is then left whole. Without a
    // mention the split returns the name unchanged and an empty terminal, so setting both alters
    // nothing.
    if (flight.departureTerminal().isEmpty()) {
        auto airport = flight.departureAirport();
        const auto split = splitTerminal(airport.name());
        airport.setName(split.name);
        flight.setDepartureAirport(airport);
        flight.setDepartureTerminal(split.terminal);
    }
    if (flight.arrivalTerminal().isEmpty()) {
        auto airport = flight.arrivalAirport();
        const auto split = splitTerminal(airport.name());
        airport.setName(split.name);
        flight.setArrivalAirport(airport);
        flight.setArrivalTerminal(split.terminal);
    }
    return flight;
}
