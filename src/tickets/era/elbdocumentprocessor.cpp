#include "elbdocumentprocessor.h"
#include "elbticket.h"

#include "engine/extractordocumentnode.h"

using namespace Orvane;

ElbDocumentProcessor::ElbDocumentProcessor()
{
    // Scripts reach the segments through the ticket's properties, which need the type known by id.
    qRegisterMetaType<ELBTicket>();
    qRegisterMetaType<ELBTicketSegment>();
}

bool ElbDocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    Q_UNUSED(fileName)
    return ELBTicket::maybeELBTicket(encodedData);
}

ExtractorDocumentNode ElbDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    ExtractorDocumentNode node;
    if (const auto ticket = ELBTicket::parse(encodedData)) {
        node.setContent(QVariant::fromValue(*ticket));
    }
    return node;
}
