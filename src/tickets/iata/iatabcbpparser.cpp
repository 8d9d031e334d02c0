/*
 * Maps a valid boarding pass to flight reservations. Passenger and ticket go into a shared
 * reservation that each leg copies and completes with its own flight, seat, sequence number and
 * membership. parseText is the entry for raw text: it validates the message and makes sure of a
 * usable context date before it calls parse.
 */
#include "iatabcbpparser.h"
#include "iatabcbp.h"

#include "datamodel/flight.h"
#include "datamodel/organization.h"
#include "datamodel/person.h"
#include "datamodel/place.h"
#include "datamodel/programmembership.h"
#include "datamodel/reservation.h"
#include "datamodel/ticket.h"

using namespace Orvane;

// In place: the field was just read into a string of its own, so no second one is needed.
static QString stripLeadingZeros(QString s)
{
    // Counts first and removes once: "0012A" becomes "12A", and a field of zeros only becomes
    // empty.
    int i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char('0')) {
        ++i;
    }
    if (i > 0) {
        s.remove(0, i);
    }
    return s;
}

QVector<QVariant> IataBcbpParser::parse(const IataBcbp &bcbp, const QDateTime &contextDate)
{
    if (!bcbp.isValid()) {
        return {};
    }
    const auto ums = bcbp.uniqueMandatorySection();
    const auto legCount = ums.numberOfLegs();
    // Dates are resolved in two steps: contextDate completes the year of issue, then the flight
    // day is searched forward from the issue date. A pass issued on day 360 for a flight on day 3
    // thus gets the year after the issue.
    const auto issueDate = bcbp.uniqueConditionalSection().dateOfIssue(contextDate);
    // Only the day of the context counts for the flight day; UTC spares the local-time lookup.
    const auto flightContext = issueDate.isValid() ? QDateTime(issueDate, QTime(0, 0), Qt::UTC) : contextDate;

    Person person;
    const auto name = ums.passengerName();
    const auto slash = name.indexOf(QLatin1Char('/'));
    // Splits only with text on both sides of the first slash: "ABC/DEF" gives family name ABC and
    // given name DEF, while "ABC/" and "/DEF" are kept whole as the name.
    if (slash > 0 && slash < name.size() - 1) {
        person.setFamilyName(name.left(slash));
        person.setGivenName(name.mid(slash + 1));
    } else {
        person.setName(name);
    }

    Ticket ticket;
    // The token needs the complete raw text, as the parsed fields alone could not reproduce the
    // barcode.
    ticket.setTicketToken(QLatin1String("aztecCode:") + bcbp.rawData());

    // What all legs share is set once; each leg's reservation starts as a copy.
    FlightReservation common;
    common.setUnderName(QVariant::fromValue(person));
    common.setReservedTicket(QVariant::fromValue(ticket));

    QVector<QVariant> result;
    result.reserve(legCount);
    for (int leg = 0; leg < legCount; ++leg) {
        const auto rms = bcbp.repeatedMandatorySection(leg);

        Flight flight;
        flight.setDepartureDay(rms.dateOfFlight(flightContext));
        Airport departure;
        departure.setIataCode(rms.fromCityAirportCode());
        flight.setDepartureAirport(departure);
        Airport arrival;
        arrival.setIataCode(rms.toCityAirportCode());
        flight.setArrivalAirport(arrival);
        Airline airline;
        airline.setIataCode(rms.operatingCarrierDesignator());
        flight.setAirline(airline);
        // The field is padded to a fixed width; "00123" becomes "123".
        flight.setFlightNumber(stripLeadingZeros(rms.flightNumber()));

        FlightReservation res = common;
        res.setReservationFor(QVariant::fromValue(flight));
        res.setPassengerSequenceNumber(stripLeadingZeros(rms.checkinSequenceNumber()));
        res.setAirplaneSeat(stripLeadingZeros(rms.seatNumber()));
        res.setReservationNumber(rms.operatingCarrierPNRCode());

        const auto rcs = bcbp.repeatedConditionalSection(leg);
        const auto frequentFlyerNumber = rcs.frequenFlyerNumber();
        // A leg without conditional data reads as empty strings here, and then no membership is
        // attached.
        if (!frequentFlyerNumber.isEmpty()) {
            ProgramMembership membership;
            membership.setMembershipNumber(frequentFlyerNumber);
            membership.setProgramName(rcs.frequentFlyerAirlineDesignator());
            membership.setMember(person);
            res.setProgramMembershipUsed(membership);
        }
        result.push_back(QVariant::fromValue(res));
    }
    return result;
}

QVector<QVariant> IataBcbpParser::parseText(const QString &message, const QDateTime &externalIssueDate)
{
    const IataBcbp bcbp(message);
    if (!bcbp.isValid()) {
        return {};
    }
    const auto context = externalIssueDate.isValid() ? externalIssueDate : QDateTime(QDate(1970, 1, 1), QTime(0, 0));
    return parse(bcbp, context);
}
