/*
 * Recognises SSB barcodes, decodes them and turns version 3 tickets into a train reservation.
 * acceptsData filters by length, version and binary content, nodeFromData stores the ticket made
 * by SSBTicketReader as the node's content, and beforeExtraction reads that content back and adds
 * the reservation as a result. The steps share nothing but the node, which carries both the ticket
 * and the context date that completes its one-digit year.
 */
#include "ssbdocumentprocessor.h"
#include "ssbticketreader.h"
#include "ssbv1ticket.h"
#include "ssbv2ticket.h"
#include "ssbv3ticket.h"

#include "datamodel/logging.h"
#include "datamodel/organization.h"
#include "datamodel/place.h"
#include "datamodel/reservation.h"
#include "datamodel/ticket.h"
#include "datamodel/traintrip.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractorresult.h"
#include "engine/textdocumentprocessor.h"

#include <algorithm>

using namespace Orvane;

namespace {
// Numeric station codes are UIC station numbers only inside this range.
constexpr int MinimumUicStation = 1000001;
constexpr int MaximumUicStation = 9999998;
constexpr int AlphaStationLength = 5;

// Builds a station from the code form the flag selects, or returns an empty one when the code
// fails its test. Flag 0 with 1234567 gives the identifier "uic:1234567" and the name "1234567";
// flag 1 with "ABCDE" gives only a name, while a code padded with blanks fails because
// readCharacters keeps them.
TrainStation ssbStation(int numericOrAlpha, const QString &text, int number)
{
    TrainStation station;
    if (numericOrAlpha == 0 && number >= MinimumUicStation && number <= MaximumUicStation) {
        const auto digits = QString::number(number);
        station.setIdentifier(QLatin1String("uic:") + digits);
        station.setName(digits);
    } else if (numericOrAlpha == 1 && text.size() == AlphaStationLength
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Letter_Uppercase; })) {
        station.setName(text);
    }
    return station;
}
} // namespace

SsbDocumentProcessor::SsbDocumentProcessor()
{
    qRegisterMetaType<SSBv1Ticket>();
    qRegisterMetaType<SSBv2Ticket>();
    qRegisterMetaType<SSBv3Ticket>();
}

bool SsbDocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    Q_UNUSED(fileName)
    // UIC 918.3 messages start with "#UT" and, from 67 to 114 bytes, also pass for version 2 SSB payloads; this
    // processor is asked before the UIC 918.3 one, so it leaves them to it.
    if (encodedData.startsWith("#UT")) {
        // '#' is 0x23, so its high four bits read as version 2.
        return false;
    }
    // The versions differ in the high four bits, so at most one test matches and their order is
    // free.
    if (!SSBv3Ticket::maybeSSB(encodedData) && !SSBv2Ticket::maybeSSB(encodedData)
        && !SSBv1Ticket::maybeSSB(encodedData)) {
        return false;
    }
    // The cheap test looks only at the length and the first byte, so any text of the right length that starts
    // with a digit or "<" would pass; a signed binary ticket without a single control byte does not occur.
    return !TextDocumentProcessor::isPlainText(encodedData);
}

ExtractorDocumentNode SsbDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    ExtractorDocumentNode node;
    const auto ticket = SSBTicketReader::read(encodedData);
    // Acceptance does not guarantee a ticket: SSBv2Ticket also refuses more than 99 adults or
    // children, and the node then gets no content here.
    if (ticket.isValid()) {
        node.setContent(ticket);
    }
    return node;
}

void SsbDocumentProcessor::beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(engine)
    const auto content = node.content();
    if (content.userType() != qMetaTypeId<SSBv3Ticket>()) {
        return;
    }
    const auto ssb = content.value<SSBv3Ticket>();

    Seat seat;
    seat.setSeatingType(QString::number(ssb.classOfTravel()));

    Ticket ticket;
    ticket.setTicketToken(QLatin1String("aztecbin:") + QString::fromLatin1(ssb.rawData().toBase64()));
    ticket.setTicketNumber(ssb.tcn());

    Organization provider;
    provider.setIdentifier(QLatin1String("uic:") + QString::number(ssb.issuerCode()));
    TrainTrip trip;
    trip.setProvider(provider);

    TrainReservation res;
    res.setReservationNumber(ssb.tcn());

    // An invalid context leaves the days below invalid, because issueDate then returns no date to
    // count from.
    const auto context = node.contextDateTime();
    switch (ssb.ticketTypeCode()) {
    case SSBv3Ticket::GRT:
    case SSBv3Ticket::RPT:
        // Returning here skips addResult, so group tickets and rail passes yield no reservation
        // from this method.
        qCWarning(logCategory) << "Unsupported SSB v3 ticket type:" << ssb.ticketTypeCode();
        return;
    case SSBv3Ticket::NRT: {
        trip.setDepartureStation(ssbStation(
            ssb.type2StationCodeNumericOrAlpha(), ssb.type2DepartureStationAlpha(), ssb.type2DepartureStationNum()));
        trip.setArrivalStation(ssbStation(
            ssb.type2StationCodeNumericOrAlpha(), ssb.type2ArrivalStationAlpha(), ssb.type2ArrivalStationNum()));
        const auto validFrom = ssb.type2ValidFrom(context);
        ticket.setValidFrom(QDateTime(validFrom, QTime(0, 0)));
        // Both days count from the issue date: issued on 10 May with offsets 2 and 5, the ticket
        // runs from 12 May 00:00 to 15 May 23:59:59.
        ticket.setValidUntil(QDateTime(ssb.type2ValidUntil(context), QTime(23, 59, 59)));
        // An NRT layout has validity days but no departure date, so the first valid day stands in
        // for it.
        trip.setDepartureDay(validFrom);
        break;
    }
    case SSBv3Ticket::IRT_RES_BOA:
        trip.setDepartureDay(ssb.type1DepartureDay(context));
        trip.setTrainNumber(ssb.type1TrainNumber());
        seat.setSeatSection(QString::number(ssb.type1CoachNumber()));
        seat.setSeatNumber(ssb.type1SeatNumber());
        trip.setDepartureStation(ssbStation(
            ssb.type1StationCodeNumericOrAlpha(), ssb.type1DepartureStationAlpha(), ssb.type1DepartureStationNum()));
        trip.setArrivalStation(ssbStation(
            ssb.type1StationCodeNumericOrAlpha(), ssb.type1ArrivalStationAlpha(), ssb.type1ArrivalStationNum()));
        break;
    }

    res.setReservationFor(QVariant::fromValue(trip));
    ticket.setTicketedSeat(seat);
    res.setReservedTicket(QVariant::fromValue(ticket));
    node.addResult(QVector<QVariant> { QVariant::fromValue(res) });
}
