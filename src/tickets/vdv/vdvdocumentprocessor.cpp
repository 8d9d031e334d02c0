/*
 * Turns a VDV barcode into a document node and the node into a generic ticket. Bytes that pass the
 * cheap test are parsed in full, the decoded ticket becomes the node's content, and the step
 * before extraction reads that content back and adds a ticket result to the node. A barcode that
 * passes the test but does not decode leaves the node without content, and then no result is
 * added.
 */
#include "vdvdocumentprocessor.h"
#include "vdvticket.h"

#include "datamodel/ticket.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractorresult.h"
#include "tickets/tickettexts.h"

using namespace Orvane;

enum : uint { DeutschlandticketProductId = 9999 };

VdvDocumentProcessor::VdvDocumentProcessor()
{
    qRegisterMetaType<VdvTicket>();
    qRegisterMetaType<VdvTicketHeader>();
}

bool VdvDocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    Q_UNUSED(fileName)
    return VdvTicketParser::maybeVdvTicket(encodedData);
}

ExtractorDocumentNode VdvDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    ExtractorDocumentNode node;
    VdvTicketParser parser;
    if (parser.parse(encodedData)) {
        node.setContent(QVariant::fromValue(parser.ticket()));
    }
    return node;
}

void VdvDocumentProcessor::beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(engine)
    const auto vdv = node.content().value<VdvTicket>();
    // Content of another type converts to a default ticket, which is empty too.
    if (vdv.isEmpty()) {
        return;
    }

    // Each read walks the product block again, and an unknown class logs: read once.
    const auto serviceClass = vdv.serviceClass();
    const auto header = vdv.header();
    Seat seat;
    switch (serviceClass) {
    case VdvTicket::FirstClass:
    case VdvTicket::FirstClassUpgrade:
        seat.setSeatingType(QStringLiteral("1"));
        break;
    case VdvTicket::SecondClass:
        seat.setSeatingType(QStringLiteral("2"));
        break;
    case VdvTicket::UnknownClass:
        break;
    }

    Ticket ticket;
    // Base64 keeps the binary barcode intact in a string; the token carries the whole barcode, not
    // just the recovered ticket data.
    ticket.setTicketToken(QLatin1String("aztecbin:") + QString::fromLatin1(vdv.rawData().toBase64()));
    ticket.setTicketedSeat(seat);
    // The upgrade test comes first, so an upgrade keeps that name even with product id 9999.
    if (serviceClass == VdvTicket::FirstClassUpgrade) {
        ticket.setName(TicketTexts::upgrade());
    } else if (header.isValid() && header.productId() == DeutschlandticketProductId) {
        // A product name, the same in every language.
        ticket.setName(QStringLiteral("Deutschlandticket"));
    } else {
        ticket.setName(TicketTexts::ticket());
    }
    ticket.setTicketNumber(vdv.ticketNumber());
    ticket.setValidFrom(vdv.beginDateTime());
    ticket.setValidUntil(vdv.endDateTime());
    ticket.setUnderName(vdv.person());

    node.addResult(ExtractorResult(QVector<QVariant>({ QVariant::fromValue(ticket) })));
}
