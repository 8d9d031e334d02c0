// BER elements and VDV tickets. The committed test PKI is laid over the library's certificate folder, so
// that a ticket signed with it gets past the certificate chain to the message recovery and the ticket
// records; the BER walk runs over the input itself.
#include "fuzzsupport.h"

#include "tickets/asn1/berelement.h"
#include "tickets/vdv/cvcertificate.h"
#include "tickets/vdv/vdvticket.h"
#include "tickets/vdv/vdvticketcontent.h"

using namespace Orvane;

namespace {
// Every element down to a few levels; the count bounds a hostile run of empty elements.
void walk(const BER::Element &first, int depth, int &count)
{
    for (auto element = first; element.isValid() && count < 1000; element = element.next(), ++count) {
        (void)element.type();
        (void)element.contentSize();
        // Primitive elements too: their content must not read as children past the element's end.
        if (depth < 8) {
            walk(element.first(), depth + 1, count);
        }
        (void)element.find(0x5F37);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Core);
    CvCertificate::setRootCaReference(QByteArray("ORVTR\x01\x24\x01", 8));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto input = Fuzz::bytes(data, size);
    int count = 0;
    walk(BER::Element(input, 0), 0, count);

    if (!VdvTicketParser::maybeVdvTicket(input)) {
        return 0;
    }
    VdvTicketParser parser;
    if (!parser.parse(input)) {
        return 0;
    }
    const auto ticket = parser.ticket();
    Fuzz::readProperties(&VdvTicket::staticMetaObject, &ticket);
    const auto header = ticket.header();
    Fuzz::readProperties(&VdvTicketHeader::staticMetaObject, &header);
    const auto common = ticket.commonTransactionData();
    Fuzz::readProperties(&VdvTicketCommonTransactionData::staticMetaObject, &common);
    const auto issue = ticket.issueData();
    Fuzz::readProperties(&VdvTicketIssueData::staticMetaObject, &issue);
    const auto trailer = ticket.trailer();
    Fuzz::readProperties(&VdvTicketTrailer::staticMetaObject, &trailer);
    count = 0;
    walk(ticket.productData(), 0, count);
    walk(ticket.productSpecificTransactionData(), 0, count);
    return 0;
}
