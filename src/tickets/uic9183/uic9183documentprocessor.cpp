/*
 * Recognises UIC 918.3 barcode data, parses it and turns it into train reservations or a single
 * ticket. nodeFromData() stores the parser as the node's content, and the later steps read from
 * there: addChildNodes() the context date, beforeExtraction() the results. ResultBuilder holds
 * what the reservations share and collects them, first from the RCT2 layout, then from the
 * flexible content. That order matters, because the RCT2 step changes the shared ticket that the
 * flexible documents then copy. Trips that fail validation are dropped, and if none is left the
 * ticket itself becomes the result.
 */
#include "uic9183documentprocessor.h"
#include "uic9183fcbutil.h"
#include "uic9183head.h"
#include "uic9183parser.h"
#include "vendor0080blblock.h"

#include "datamodel/extractorvalidator.h"
#include "datamodel/programmembership.h"
#include "datamodel/reservation.h"
#include "datamodel/ticket.h"
#include "datamodel/traintrip.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractorresult.h"
#include "tickets/fcb/uicrailticketdata.h"
#include "tickets/tickettexts.h"

using namespace Orvane;

namespace {
// The first reduction card among the tariffs; an empty membership without one.
ProgramMembership membershipOf(const QList<Fcb::TariffType> &tariffs)
{
    ProgramMembership membership;
    for (const auto &tariff : tariffs) {
        // Tariffs without a card are passed over, so the card may belong to a later tariff than
        // the first.
        if (tariff.reductionCard.isEmpty()) {
            continue;
        }
        const auto &card = tariff.reductionCard.first();
        membership.setProgramName(card.cardName);
        // The numeric card id wins over the text one; with neither set the membership carries the
        // program name alone.
        if (card.cardIdNumIsSet()) {
            membership.setMembershipNumber(QString::number(card.cardIdNum));
        } else if (card.cardIdIA5IsSet()) {
            membership.setMembershipNumber(QString::fromUtf8(card.cardIdIA5));
        }
        break;
    }
    return membership;
}

TrainStation fcbStation(const QString &name, Fcb::CodeTableType table, int number, const QByteArray &ia5, bool isSet)
{
    TrainStation station;
    station.setName(name);
    station.setIdentifier(Uic9183FcbUtil::stationFromFcb(table, number, ia5, isSet));
    // Has to follow setIdentifier(), since it decides by the identifier: number 8000105 from a UIC
    // table becomes "uic:8000105" and then a station with country DE and no identifier.
    Uic9183FcbUtil::applyUic80Country(station);
    return station;
}

// The departure and arrival times only when they differ: equal times say nothing about the trip.
void setTimes(TrainTrip &trip, const QDateTime &departure, const QDateTime &arrival)
{
    // With equal times the trip keeps just the departure day that the caller has set before.
    if (departure != arrival) {
        trip.setDepartureTime(departure);
        trip.setArrivalTime(arrival);
    }
}

// What every reservation of one message shares, and the reservations built so far.
class ResultBuilder
{
public:
    explicit ResultBuilder(const Uic9183Parser &parser)
        : m_parser(parser)
    {
        m_validator.setAcceptedTypes({ &TrainTrip::staticMetaObject });
        m_ticket.setName(parser.name());
        // The raw message is binary, so it goes into the text token as Base64.
        m_ticket.setTicketToken(QLatin1String("aztecbin:") + QString::fromLatin1(parser.rawData().toBase64()));
        const auto seatingType = parser.seatingType();
        if (!seatingType.isEmpty()) {
            m_seat.setSeatingType(seatingType);
        }
        m_reservation.setReservationNumber(parser.pnr());
        m_reservation.setUnderName(QVariant::fromValue(parser.person()));
        m_issuer = parser.issuer();
    }

    void addRct2Trips();
    void addFcbDocuments();
    QVector<QVariant> takeResults();

private:
    void addFcbReservation(const Fcb::ReservationData &r, const QDateTime &issued);
    void addFcbOpenTicket(const Fcb::OpenTicketData &o, const QDateTime &issued);
    Ticket plainTicket();
    TrainTrip newTrip() const
    {
        TrainTrip trip;
        trip.setProvider(m_issuer);
        return trip;
    }
    // Returns false for a trip the validator rejects and leaves the shared reservation untouched.
    // Otherwise a copy of the reservation with this trip and ticket joins the results.
    bool add(const TrainTrip &trip, const Ticket &ticket)
    {
        if (!m_validator.isValidElement(QVariant::fromValue(trip))) {
            return false;
        }
        m_reservation.setReservationFor(QVariant::fromValue(trip));
        m_reservation.setReservedTicket(QVariant::fromValue(ticket));
        m_results.push_back(QVariant::fromValue(m_reservation));
        return true;
    }

    // Held by reference, so the parser has to outlive the builder.
    const Uic9183Parser &m_parser;
    Organization m_issuer;
    Ticket m_ticket;
    // Starts with the class from the parser and gains coach and seat number from an RCT2
    // reservation; plainTicket() uses it as well.
    Seat m_seat;
    // Reused for each result: add() replaces trip and ticket, but a program membership stays until
    // the next flexible document sets its own.
    TrainReservation m_reservation;
    ExtractorValidator m_validator;
    QVector<QVariant> m_results;
};

// The printed layout: the outbound trip and, for plain transport tickets, the return trip.
void ResultBuilder::addRct2Trips()
{
    const auto rct2 = m_parser.rct2Ticket();
    if (!rct2.isValid()) {
        return;
    }
    const auto type = rct2.type();
    // These two types yield no trip here, which leaves the result to the flexible content or to
    // plainTicket().
    if (type == Rct2Ticket::RailPass || type == Rct2Ticket::Unknown) {
        return;
    }
    auto outbound = newTrip();
    // Train, coach and seat are read for the two reservation types only; otherwise m_seat keeps
    // just the class.
    if (type == Rct2Ticket::TransportReservation || type == Rct2Ticket::Reservation) {
        outbound.setTrainNumber(rct2.trainNumber());
        m_seat.setSeatSection(rct2.coachNumber());
        m_seat.setSeatNumber(rct2.seatNumber());
    }
    outbound.setDepartureStation(m_parser.outboundDepartureStation());
    outbound.setArrivalStation(m_parser.outboundArrivalStation());
    const auto departure = rct2.outboundDepartureTime();
    // Without a valid departure time the first day of validity serves as the travel day.
    outbound.setDepartureDay(departure.isValid() ? departure.date() : rct2.firstDayOfValidity());
    setTimes(outbound, departure, rct2.outboundArrivalTime());

    // Without a return journey this stays empty and still goes to add() below, so it is the
    // validator that has to keep it out of the results.
    TrainTrip back;
    const auto returnDeparture = m_parser.returnDepartureStation();
    if (type == Rct2Ticket::Transport && !returnDeparture.name().isEmpty()) {
        back = newTrip();
        back.setDepartureStation(returnDeparture);
        back.setArrivalStation(m_parser.returnArrivalStation());
        const auto departure = rct2.returnDepartureTime();
        back.setDepartureDay(departure.isValid() ? departure.date() : rct2.firstDayOfValidity());
        setTimes(back, departure, rct2.returnArrivalTime());
    }
    // Changes the shared ticket, so flexible documents handled afterwards carry this name too.
    if (type == Rct2Ticket::Upgrade) {
        m_ticket.setName(TicketTexts::upgrade());
    } else if (type == Rct2Ticket::Reservation) {
        m_ticket.setName(TicketTexts::reservation());
    }
    m_ticket.setTicketedSeat(m_seat);
    add(outbound, m_ticket);
    add(back, m_ticket);
}

// The flexible content: one trip per reservation, per train link of an open ticket, or per open ticket.
void ResultBuilder::addFcbDocuments()
{
    const auto fcb = m_parser.flexibleContent();
    if (!fcb.isValid()) {
        return;
    }
    // The flexible content stores travel dates relative to the issuing date, so the issuing time
    // is passed along to the date getters.
    const auto issued = fcb.issuingDetail.issueingDateTime();
    for (const auto &doc : fcb.transportDocument) {
        // The cast is unchecked, so the type test has to come first. Other document kinds, such as
        // passes, add no trip here.
        if (doc.ticket.userType() == qMetaTypeId<Fcb::ReservationData>()) {
            addFcbReservation(*static_cast<const Fcb::ReservationData *>(doc.ticket.constData()), issued);
        } else if (doc.ticket.userType() == qMetaTypeId<Fcb::OpenTicketData>()) {
            addFcbOpenTicket(*static_cast<const Fcb::OpenTicketData *>(doc.ticket.constData()), issued);
        }
    }
}

void ResultBuilder::addFcbReservation(const Fcb::ReservationData &r, const QDateTime &issued)
{
    auto trip = newTrip();
    trip.setDepartureStation(fcbStation(
        r.fromStationNameUTF8, r.stationCodeTable, r.fromStationNum, r.fromStationIA5, r.fromStationNumIsSet()));
    trip.setArrivalStation(
        fcbStation(r.toStationNameUTF8, r.stationCodeTable, r.toStationNum, r.toStationIA5, r.toStationNumIsSet()));
    trip.setDepartureTime(r.departureDateTime(issued));
    trip.setArrivalTime(r.arrivalDateTime(issued));
    // Brand "ICE" and number 123 give "ICE 123"; the text number is used only when the numeric one
    // is not set.
    trip.setTrainNumber(r.serviceBrandAbrUTF8 + QLatin1Char(' ')
        + (r.trainNumIsSet() ? QString::number(r.trainNum) : QString::fromUtf8(r.trainIA5)));

    Seat seat;
    seat.setSeatingType(Uic9183FcbUtil::fcbClassCodeToString(r.classCode));
    if (r.placesIsSet()) {
        seat.setSeatSection(QString::fromUtf8(r.places.coach));
        QStringList places;
        // Text places come before numeric ones: "12A" and 14 become "12A, 14".
        for (const auto &place : r.places.placeIA5) {
            places.push_back(QString::fromUtf8(place));
        }
        for (const auto place : r.places.placeNum) {
            places.push_back(QString::number(place));
        }
        seat.setSeatNumber(places.join(QLatin1String(", ")));
    }
    // A copy, so that this document's seat does not reach the next one.
    auto ticket = m_ticket;
    ticket.setTicketedSeat(seat);
    // Has to come before add(), which copies the reservation into the results.
    m_reservation.setProgramMembershipUsed(membershipOf(r.tariffs));
    add(trip, ticket);
}

void ResultBuilder::addFcbOpenTicket(const Fcb::OpenTicketData &o, const QDateTime &issued)
{
    Seat seat;
    seat.setSeatingType(Uic9183FcbUtil::fcbClassCodeToString(o.classCode));
    auto ticket = m_ticket;
    ticket.setTicketedSeat(seat);
    m_reservation.setProgramMembershipUsed(membershipOf(o.tariffs));

    // Tells whether at least one train link became a trip; if none did, the ticket as a whole is
    // tried below.
    bool added = false;
    for (const auto &region : o.validRegion) {
        // A region can hold something other than a train link. Skipping those also keeps the
        // unchecked cast below valid.
        if (region.value.userType() != qMetaTypeId<Fcb::TrainLinkType>()) {
            continue;
        }
        const auto &link = *static_cast<const Fcb::TrainLinkType *>(region.value.constData());
        auto trip = newTrip();
        // Only the names are taken from a link, so its stations have no identifier.
        TrainStation from;
        from.setName(link.fromStationNameUTF8);
        TrainStation to;
        to.setName(link.toStationNameUTF8);
        trip.setDepartureStation(from);
        trip.setArrivalStation(to);
        trip.setDepartureTime(link.departureDateTime(issued));
        trip.setTrainNumber(link.trainNumIsSet() ? QString::number(link.trainNum) : QString::fromUtf8(link.trainIA5));
        // The operator does not short-circuit, so add() runs for each link; with a logical or, the
        // links after the first accepted one would be lost.
        added |= add(trip, ticket);
    }
    if (!added) {
        auto trip = newTrip();
        trip.setDepartureStation(m_parser.outboundDepartureStation());
        trip.setArrivalStation(m_parser.outboundArrivalStation());
        // No train link has fixed a travel day, so the start of validity stands in for it.
        trip.setDepartureDay(o.validFrom(issued).date());
        add(trip, ticket);
    }
}

// Without a usable trip, the ticket itself with what the message says about it.
Ticket ResultBuilder::plainTicket()
{
    auto ticket = m_ticket;
    ticket.setTicketedSeat(m_seat);
    ticket.setIssuedBy(m_issuer);
    ticket.setTicketNumber(m_parser.pnr());
    ticket.setUnderName(m_parser.person());
    ticket.setValidFrom(m_parser.validFrom());
    ticket.setValidUntil(m_parser.validUntil());
    return ticket;
}

QVector<QVariant> ResultBuilder::takeResults()
{
    // A message without an accepted trip gives exactly one ticket, so the returned list is never
    // empty.
    if (m_results.isEmpty()) {
        return { QVariant::fromValue(plainTicket()) };
    }
    // Moves the list out of the builder, so this has to be the last call on it.
    return std::move(m_results);
}
} // namespace

Uic9183DocumentProcessor::Uic9183DocumentProcessor()
{
    // Registration at run time lets Qt find the two types by name.
    qRegisterMetaType<Uic9183TicketLayoutField>();
    qRegisterMetaType<Vendor0080BLOrderBlock>();
}

// Checks the outer header only and inflates nothing, so accepted data can still end in
// nodeFromData() as a node without content.
bool Uic9183DocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    Q_UNUSED(fileName)
    return Uic9183Parser::maybeUic9183(encodedData);
}

ExtractorDocumentNode Uic9183DocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    ExtractorDocumentNode node;
    Uic9183Parser parser;
    parser.parse(encodedData);
    if (parser.isValid()) {
        node.setContent(QVariant::fromValue(parser));
    }
    return node;
}

void Uic9183DocumentProcessor::addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(engine)
    if (node.contextDateTime().isValid()) {
        return;
    }
    const auto parser = node.content().value<Uic9183Parser>();
    const auto fcb = parser.flexibleContent();
    if (fcb.isValid()) {
        node.setContextDateTime(fcb.issuingDetail.issueingDateTime());
        return;
    }
    // block() gives an empty variant for a missing or malformed head, which converts to an invalid
    // Uic9183Head, so one check covers both cases.
    const auto head = parser.block(QLatin1String(Uic9183Head::RecordId)).value<Uic9183Head>();
    if (head.isValid()) {
        node.setContextDateTime(head.issuingDateTime());
    }
}

void Uic9183DocumentProcessor::beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(engine)
    const auto parser = node.content().value<Uic9183Parser>();
    ResultBuilder builder(parser);
    // Runs before the flexible content: its trips come first in the results, and a ticket name it
    // sets carries over.
    builder.addRct2Trips();
    builder.addFcbDocuments();
    node.addResult(ExtractorResult(builder.takeResults()));
}
