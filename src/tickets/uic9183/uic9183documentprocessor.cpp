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
        if (tariff.reductionCard.isEmpty()) {
            continue;
        }
        const auto &card = tariff.reductionCard.first();
        membership.setProgramName(card.cardName);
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
    Uic9183FcbUtil::applyUic80Country(station);
    return station;
}

// The departure and arrival times only when they differ: equal times say nothing about the trip.
void setTimes(TrainTrip &trip, const QDateTime &departure, const QDateTime &arrival)
{
    if (departure != arrival) {
        trip.setDepartureTime(departure);
        trip.setArrivalTime(arrival);
    }
}

class ResultBuilder
{
public:
    ResultBuilder() { m_validator.setAcceptedTypes({ &TrainTrip::staticMetaObject }); }
    void add(TrainReservation &res, const TrainTrip &trip, const Ticket &ticket)
    {
        if (!m_validator.isValidElement(QVariant::fromValue(trip))) {
            return;
        }
        res.setReservationFor(QVariant::fromValue(trip));
        res.setReservedTicket(QVariant::fromValue(ticket));
        m_results.push_back(QVariant::fromValue(res));
    }
    QVector<QVariant> m_results;

private:
    ExtractorValidator m_validator;
};
} // namespace

Uic9183DocumentProcessor::Uic9183DocumentProcessor()
{
    qRegisterMetaType<Uic9183TicketLayoutField>();
    qRegisterMetaType<Vendor0080BLOrderBlock>();
}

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
    const Fcb::UicRailTicketData fcb(parser.findBlock(Fcb::UicRailTicketData::RecordId));
    if (fcb.isValid()) {
        node.setContextDateTime(fcb.issuingDetail.issueingDateTime());
        return;
    }
    const Uic9183Head head(parser.findBlock(Uic9183Head::RecordId));
    if (head.isValid()) {
        node.setContextDateTime(head.issuingDateTime());
    }
}

void Uic9183DocumentProcessor::beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(engine)
    const auto parser = node.content().value<Uic9183Parser>();

    Ticket ticket;
    ticket.setName(parser.name());
    ticket.setTicketToken(QLatin1String("aztecbin:") + QString::fromLatin1(parser.rawData().toBase64()));
    Seat seat;
    const auto seatingType = parser.seatingType();
    if (!seatingType.isEmpty()) {
        seat.setSeatingType(seatingType);
    }
    TrainReservation res;
    res.setReservationNumber(parser.pnr());
    res.setUnderName(QVariant::fromValue(parser.person()));
    const auto issuer = parser.issuer();
    ResultBuilder results;

    const auto rct2 = parser.rct2Ticket();
    if (rct2.isValid()) {
        TrainTrip outbound;
        TrainTrip back;
        outbound.setProvider(issuer);
        const auto type = rct2.type();
        if (type == Rct2Ticket::TransportReservation || type == Rct2Ticket::Reservation) {
            outbound.setTrainNumber(rct2.trainNumber());
            seat.setSeatSection(rct2.coachNumber());
            seat.setSeatNumber(rct2.seatNumber());
        }
        if (type != Rct2Ticket::RailPass && type != Rct2Ticket::Unknown) {
            outbound.setDepartureStation(parser.outboundDepartureStation());
            outbound.setArrivalStation(parser.outboundArrivalStation());
            const auto departure = rct2.outboundDepartureTime();
            outbound.setDepartureDay(departure.isValid() ? departure.date() : rct2.firstDayOfValidity());
            setTimes(outbound, departure, rct2.outboundArrivalTime());

            const auto returnDeparture = parser.returnDepartureStation();
            if (type == Rct2Ticket::Transport && !returnDeparture.name().isEmpty()) {
                back.setProvider(issuer);
                back.setDepartureStation(returnDeparture);
                back.setArrivalStation(parser.returnArrivalStation());
                const auto departure = rct2.returnDepartureTime();
                back.setDepartureDay(departure.isValid() ? departure.date() : rct2.firstDayOfValidity());
                setTimes(back, departure, rct2.returnArrivalTime());
            }
            if (type == Rct2Ticket::Upgrade) {
                ticket.setName(TicketTexts::upgrade());
            } else if (type == Rct2Ticket::Reservation) {
                ticket.setName(TicketTexts::reservation());
            }
            ticket.setTicketedSeat(seat);
            results.add(res, outbound, ticket);
            results.add(res, back, ticket);
        }
    }

    const Fcb::UicRailTicketData fcb(parser.findBlock(Fcb::UicRailTicketData::RecordId));
    if (fcb.isValid()) {
        const auto issued = fcb.issuingDetail.issueingDateTime();
        for (const auto &doc : fcb.transportDocument) {
            if (doc.ticket.userType() == qMetaTypeId<Fcb::ReservationData>()) {
                const auto r = doc.ticket.value<Fcb::ReservationData>();
                TrainTrip trip;
                trip.setProvider(issuer);
                trip.setDepartureStation(fcbStation(r.fromStationNameUTF8, r.stationCodeTable, r.fromStationNum,
                    r.fromStationIA5, r.fromStationNumIsSet()));
                trip.setArrivalStation(fcbStation(
                    r.toStationNameUTF8, r.stationCodeTable, r.toStationNum, r.toStationIA5, r.toStationNumIsSet()));
                trip.setDepartureTime(r.departureDateTime(issued));
                trip.setArrivalTime(r.arrivalDateTime(issued));
                trip.setTrainNumber(r.serviceBrandAbrUTF8 + QLatin1Char(' ')
                    + (r.trainNumIsSet() ? QString::number(r.trainNum) : QString::fromUtf8(r.trainIA5)));

                Seat fcbSeat;
                fcbSeat.setSeatingType(Uic9183FcbUtil::fcbClassCodeToString(r.classCode));
                if (r.placesIsSet()) {
                    fcbSeat.setSeatSection(QString::fromUtf8(r.places.coach));
                    QStringList places;
                    for (const auto &place : r.places.placeIA5) {
                        places.push_back(QString::fromUtf8(place));
                    }
                    for (const auto place : r.places.placeNum) {
                        places.push_back(QString::number(place));
                    }
                    fcbSeat.setSeatNumber(places.join(QLatin1String(", ")));
                }
                auto fcbTicket = ticket;
                fcbTicket.setTicketedSeat(fcbSeat);
                res.setProgramMembershipUsed(membershipOf(r.tariffs));
                results.add(res, trip, fcbTicket);
            } else if (doc.ticket.userType() == qMetaTypeId<Fcb::OpenTicketData>()) {
                const auto o = doc.ticket.value<Fcb::OpenTicketData>();
                Seat fcbSeat;
                fcbSeat.setSeatingType(Uic9183FcbUtil::fcbClassCodeToString(o.classCode));
                auto fcbTicket = ticket;
                fcbTicket.setTicketedSeat(fcbSeat);
                res.setProgramMembershipUsed(membershipOf(o.tariffs));

                const auto before = results.m_results.size();
                for (const auto &region : o.validRegion) {
                    if (region.value.userType() != qMetaTypeId<Fcb::TrainLinkType>()) {
                        continue;
                    }
                    const auto link = region.value.value<Fcb::TrainLinkType>();
                    TrainTrip trip;
                    trip.setProvider(issuer);
                    TrainStation from;
                    from.setName(link.fromStationNameUTF8);
                    TrainStation to;
                    to.setName(link.toStationNameUTF8);
                    trip.setDepartureStation(from);
                    trip.setArrivalStation(to);
                    trip.setDepartureTime(link.departureDateTime(issued));
                    trip.setTrainNumber(
                        link.trainNumIsSet() ? QString::number(link.trainNum) : QString::fromUtf8(link.trainIA5));
                    results.add(res, trip, fcbTicket);
                }
                if (results.m_results.size() == before) {
                    TrainTrip trip;
                    trip.setProvider(issuer);
                    trip.setDepartureStation(parser.outboundDepartureStation());
                    trip.setArrivalStation(parser.outboundArrivalStation());
                    trip.setDepartureDay(o.validFrom(issued).date());
                    results.add(res, trip, fcbTicket);
                }
            }
        }
    }

    if (!results.m_results.isEmpty()) {
        node.addResult(ExtractorResult(results.m_results));
        return;
    }
    ticket.setTicketedSeat(seat);
    ticket.setIssuedBy(issuer);
    ticket.setTicketNumber(parser.pnr());
    ticket.setUnderName(parser.person());
    ticket.setValidFrom(parser.validFrom());
    ticket.setValidUntil(parser.validUntil());
    node.addResult(ExtractorResult(QVector<QVariant> { QVariant::fromValue(ticket) }));
}
