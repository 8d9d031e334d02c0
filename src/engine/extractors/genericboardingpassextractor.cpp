/*
 * Fills in flight details that a boarding-pass barcode lacks from the text of the PDF page it is
 * on. extract() picks the barcode nodes that already have results, orders them by page and gives
 * each its own PageScan. The airports of its flights are registered first, since the name scan
 * looks for those codes alone; then names and terminals are read from the text and written into
 * copies of the reservations. Times come last, because they are added to those finished copies.
 */
#include "genericboardingpassextractor.h"

#include "datamodel/logging.h"

#include "datamodel/flight.h"
#include "datamodel/locationutil.h"
#include "datamodel/place.h"
#include "datamodel/reservation.h"
#include "datamodel/text/textutil.h"
#include "datamodel/text/timefinder.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractorresult.h"
#include "knowledge/airportdb.h"
#include "knowledge/wordtokenizer.h"
#include "processors/pdf/pdfdocument.h"

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <limits>

using namespace Orvane;

namespace {
const TerminalFinder &terminalFinder()
{
    // A terminal only counts right behind the airport name it belongs to.
    static const TerminalFinder finder(u"^", u"(?=\\b|\\s|$)");
    return finder;
}

// Every terminal pattern, anchored at the name's end, starts with one of these characters: anything
// else spares the patterns, and the copy of the rest of the page they are matched on.
bool mayStartTerminal(QStringView rest)
{
    return !rest.isEmpty() && QStringView(u" (,-").contains(rest.front());
}

using CodeKey = decltype(KnowledgeDb::IataCode().value());

// Working state for the barcode nodes of one page.
struct PageScan
{
    // A key marks an airport of this node's flights; its list collects the name words found on the
    // page.
    QHash<CodeKey, QStringList> names;
    QHash<CodeKey, QString> terminals;
    // With several flights, the codes and the day are those set last. scanTimes(), which relies on
    // them, runs for a single flight.
    KnowledgeDb::IataCode departureCode;
    KnowledgeDb::IataCode arrivalCode;
    QDate departureDay;
    QVector<QVariant> reservations;
};

void addAirport(PageScan &scan, const Airport &airport, KnowledgeDb::IataCode &code)
{
    // An airport without a code is not registered, so the size of names counts distinct airport
    // codes.
    if (airport.iataCode().isEmpty()) {
        return;
    }
    code = KnowledgeDb::IataCode(airport.iataCode());
    scan.names.insert(code.value(), {});
    scan.terminals.insert(code.value(), {});
}

void recordName(QStringList &names, QStringView word)
{
    // A word printed as "BERLIN" and again as "Berlin" stays one entry, in the spelling
    // betterString() picks.
    for (auto &entry : names) {
        if (QStringView(entry).compare(word, Qt::CaseInsensitive) == 0) {
            entry = TextUtil::betterString(entry, word).toString();
            return;
        }
    }
    names.push_back(word.toString());
}

QStringList codeList(const std::vector<KnowledgeDb::IataCode> &codes)
{
    QStringList l;
    for (const auto code : codes) {
        l.push_back(code.toString());
    }
    return l;
}

bool isFlightReservation(const QVariant &v)
{
    return v.userType() == qMetaTypeId<FlightReservation>();
}

void scanNames(PageScan &scan, const QString &text)
{
    KnowledgeDb::WordTokenizer tokenizer(text);
    while (tokenizer.hasNext()) {
        const auto word = tokenizer.next();
        const KnowledgeDb::IataCode printedCode(word);
        // The page's own codes and the word "international" do not help to build an airport's
        // name, so they are skipped before the lookup.
        if (word.compare(QLatin1String("international"), Qt::CaseInsensitive) == 0
            || (word.size() == 3 && printedCode.isValid() && scan.names.contains(printedCode.value()))) {
            qCDebug(logCategory) << "  ignoring" << word;
            continue;
        }
        const auto candidates = KnowledgeDb::iataCodesFromName(word);
        // A word can belong to several airports. Codes that are not on this node's flights are
        // passed over, and each remaining one gets the word.
        for (const auto code : candidates) {
            const auto it = scan.names.find(code.value());
            if (it == scan.names.end()) {
                continue;
            }
            qCDebug(logCategory) << "  found candidate:" << word << codeList(candidates);
            recordName(it.value(), word);

            // The word has to be a view into text for this pointer difference to be its offset: a
            // six-letter word at offset 10 ends at 16, where rest begins.
            const auto wordEnd = int(word.data() - text.constData()) + int(word.size());
            const auto rest = QStringView(text).mid(wordEnd);
            if (!mayStartTerminal(rest)) {
                continue;
            }
            const auto terminal = terminalFinder().find(rest);
            // A match equal to the airport's own code is that code printed behind the name, not a
            // terminal. If several places match, the last one stays.
            if (terminal.start >= 0 && terminal.name != code.toString()) {
                scan.terminals[code.value()] = terminal.name;
            }
        }
    }
}

void completeAirport(const PageScan &scan, Airport &airport)
{
    const auto key = KnowledgeDb::IataCode(airport.iataCode()).value();
    // Words are joined in order of first appearance, so "Frankfurt" followed by "Main" gives
    // "Frankfurt Main"; without any match the name is empty.
    airport.setName(scan.names.value(key).join(QLatin1Char(' ')));
}

// Both valid and different instants.
bool dateTimesConflict(const QDateTime &lhs, const QDateTime &rhs)
{
    return lhs.isValid() && rhs.isValid() && lhs != rhs;
}

bool isBoardingBeforeDeparture(const QDateTime &boarding, const QDateTime &departure)
{
    // Boarding may be at most an hour ahead: 10:15 for 11:00 is 2700 s and passes, 09:45 is 4500 s
    // and does not.
    return boarding < departure && boarding.secsTo(departure) <= 3600;
}

struct FlightCheck
{
    bool plausible = false;
    // Seconds from departure to arrival, filled in even when the flight is not plausible.
    qint64 duration = 0;
};

FlightCheck checkFlightTimes(const PageScan &scan, const QDateTime &departure, const QDateTime &arrival)
{
    const auto depCoord = KnowledgeDb::coordinateForAirport(scan.departureCode);
    const auto arrCoord = KnowledgeDb::coordinateForAirport(scan.arrivalCode);
    // An airport without coordinates counts as the largest possible distance, not as zero.
    const int distance = depCoord.isValid() && arrCoord.isValid()
        ? LocationUtil::distance(depCoord.latitude, depCoord.longitude, arrCoord.latitude, arrCoord.longitude)
        : std::numeric_limits<int>::max();
    // Printed times are local to their airport, so date and time are put into each airport's zone
    // before they are compared. Departure at 10:00 in UTC+1 and arrival at 11:00 in UTC are two
    // hours apart, not one.
    const QDateTime dep(departure.date(), departure.time(), KnowledgeDb::timezoneForAirport(scan.departureCode));
    const QDateTime arr(arrival.date(), arrival.time(), KnowledgeDb::timezoneForAirport(scan.arrivalCode));
    FlightCheck check;
    check.duration = dep.secsTo(arr);
    check.plausible = check.duration >= 3600 && dep < arr
        && FlightUtil::isPlausibleDistanceForDuration(distance, int(std::min<qint64>(check.duration, INT_MAX)));
    return check;
}

bool isPlausibleFlightTimes(const PageScan &scan, const QDateTime &departure, const QDateTime &arrival)
{
    return checkFlightTimes(scan, departure, arrival).plausible;
}

void applyFlightTimes(PageScan &scan, const QDateTime &boarding, const QDateTime &departure, const QDateTime &arrival)
{
    for (auto &res : scan.reservations) {
        if (!isFlightReservation(res)) {
            continue;
        }
        auto reservation = res.value<FlightReservation>();
        auto flight = reservation.reservationFor().value<Flight>();
        // One contradicting time rejects the whole set for this flight, as the page's times then
        // probably belong to something else. Invalid values do not conflict, so callers can pass
        // {} for a time they don't know.
        if (dateTimesConflict(flight.boardingTime(), boarding) || dateTimesConflict(flight.departureTime(), departure)
            || dateTimesConflict(flight.arrivalTime(), arrival)) {
            continue;
        }
        if (!flight.boardingTime().isValid() && boarding.isValid()) {
            flight.setBoardingTime(boarding);
        }
        if (!flight.departureTime().isValid() && departure.isValid()) {
            flight.setDepartureTime(departure);
        }
        if (!flight.arrivalTime().isValid() && arrival.isValid()) {
            flight.setArrivalTime(arrival);
        }
        // The flight and the reservation are copies taken out of variants, so both have to be
        // stored back.
        reservation.setReservationFor(QVariant::fromValue(flight));
        res = QVariant::fromValue(reservation);
    }
}

void scanTimes(PageScan &scan, const QString &text)
{
    TimeFinder finder;
    finder.find(text);
    std::vector<QDateTime> times;
    for (const auto &r : finder.results()) {
        if (r.dateTime.userType() == QMetaType::QDateTime) {
            const auto dt = r.dateTime.toDateTime();
            // A full date and time counts if it is on the departure day; a bare time is assumed to
            // be on that day.
            if (dt.date() == scan.departureDay) {
                times.push_back(dt);
            }
        } else if (r.dateTime.userType() == QMetaType::QTime) {
            const QDateTime dt(scan.departureDay, r.dateTime.toTime(), Qt::LocalTime);
            // Fails when the flight has no departure day, so bare times are then dropped.
            if (dt.isValid()) {
                times.push_back(dt);
            }
        }
    }
    std::sort(times.begin(), times.end());
    // A time printed twice counts once, so the cases below go by distinct times. unique() needs
    // the sorted order.
    times.erase(std::unique(times.begin(), times.end()), times.end());

    if (times.size() == 2) {
        // Two times are taken as boarding and departure unless they could also be departure and
        // arrival: 10:20 and 11:00 may be a flight of 1 h 40 min into a zone one hour behind, and
        // then nothing is set.
        if (isBoardingBeforeDeparture(times[0], times[1]) && !isPlausibleFlightTimes(scan, times[0], times[1])) {
            applyFlightTimes(scan, times[0], times[1], {});
        }
    } else if (times.size() == 3) {
        if (isBoardingBeforeDeparture(times[0], times[1]) && isPlausibleFlightTimes(scan, times[1], times[2])) {
            // The plain order, such as boarding 09:30, departure 10:00 and arrival 12:00.
            applyFlightTimes(scan, times[0], times[1], times[2]);
        } else if (isBoardingBeforeDeparture(times[1], times[2])
            && isPlausibleFlightTimes(scan, times[2], times[0].addDays(1))) {
            // An overnight flight: the arrival was put on the departure day and so sorted first.
            // From 06:00, 21:30 and 22:10 come boarding 21:30, departure 22:10 and arrival 06:00
            // the next day.
            applyFlightTimes(scan, times[1], times[2], times[0].addDays(1));
        } else {
            // The earliest time may be the printed flight duration rather than a time of day.
            const auto check = checkFlightTimes(scan, times[1], times[2]);
            const auto printed = times[0].time();
            // In one time zone, 02:05, 10:00 and 12:05 fit: 7500 s are 125 minutes, and so are 2 *
            // 60 + 5. Boarding stays unset.
            if (check.plausible && check.duration / 60 == printed.hour() * 60 + printed.minute()) {
                applyFlightTimes(scan, {}, times[1], times[2]);
            }
        }
    }
}

PdfDocument *pdfDocument(const ExtractorDocumentNode &node)
{
    // Null when the content is of another type, which both callers test for.
    return node.content().value<PdfDocument *>();
}
} // namespace

GenericBoardingPassExtractor::GenericBoardingPassExtractor()
{
    m_filter.setMimeType(QStringLiteral("internal/iata-bcbp"));
    m_filter.setScope(ExtractorFilter::Descendants);
}

GenericBoardingPassExtractor::~GenericBoardingPassExtractor() = default;

QString GenericBoardingPassExtractor::name() const
{
    return QStringLiteral("<Generic PDF Boarding Pass>");
}

bool GenericBoardingPassExtractor::canHandle(const ExtractorDocumentNode &node) const
{
    return pdfDocument(node) && m_filter.matches(node);
}

ExtractorResult GenericBoardingPassExtractor::extract(
    const ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(engine)
    const auto doc = pdfDocument(node);
    if (!doc) {
        return {};
    }

    std::vector<ExtractorDocumentNode> bcbpNodes;
    m_filter.allMatches(node, bcbpNodes);
    bcbpNodes.erase(std::remove_if(bcbpNodes.begin(), bcbpNodes.end(),
                        [](const ExtractorDocumentNode &n) {
                            // The location is used as the page number, so a node without an
                            // integer there cannot be matched to a text, and one without results
                            // has nothing to complete.
                            return n.location().userType() != QMetaType::Int || n.result().isEmpty();
                        }),
        bcbpNodes.end());
    // Stable, so that several barcodes on one page keep the order in which they were found.
    std::stable_sort(
        bcbpNodes.begin(), bcbpNodes.end(), [](const ExtractorDocumentNode &lhs, const ExtractorDocumentNode &rhs) {
            return lhs.location().toInt() < rhs.location().toInt();
        });

    QVector<QVariant> result;
    for (const auto &bcbpNode : bcbpNodes) {
        PageScan scan;
        const auto pageIndex = bcbpNode.location().toInt();
        const auto nodeResult = bcbpNode.result().result();
        for (const auto &res : nodeResult) {
            if (!isFlightReservation(res)) {
                continue;
            }
            const auto flight = res.value<FlightReservation>().reservationFor().value<Flight>();
            addAirport(scan, flight.departureAirport(), scan.departureCode);
            addAirport(scan, flight.arrivalAirport(), scan.arrivalCode);
            scan.departureDay = flight.departureDay();
        }

        qCDebug(logCategory) << "scanning page" << pageIndex << "for airport names";
        const auto text = doc->page(pageIndex).text();
        scanNames(scan, text);

        int flightCount = 0;
        for (const auto &res : nodeResult) {
            // Anything but a flight reservation is kept as it is: this result replaces the node's.
            if (!isFlightReservation(res)) {
                scan.reservations.push_back(res);
                continue;
            }
            auto reservation = res.value<FlightReservation>();
            auto flight = reservation.reservationFor().value<Flight>();
            auto departure = flight.departureAirport();
            completeAirport(scan, departure);
            flight.setDepartureAirport(departure);
            flight.setDepartureTerminal(scan.terminals.value(KnowledgeDb::IataCode(departure.iataCode()).value()));
            auto arrival = flight.arrivalAirport();
            completeAirport(scan, arrival);
            flight.setArrivalAirport(arrival);
            flight.setArrivalTerminal(scan.terminals.value(KnowledgeDb::IataCode(arrival.iataCode()).value()));
            reservation.setReservationFor(QVariant::fromValue(flight));
            scan.reservations.push_back(QVariant::fromValue(reservation));
            ++flightCount;
        }

        // With two legs between the same airports (a return), one leg's times would land on both.
        if (scan.names.size() == 2 && flightCount == 1) {
            // The two registered codes this requires also give checkFlightTimes() an airport for
            // each end.
            scanTimes(scan, text);
        }
        result += scan.reservations;
    }
    return result;
}
