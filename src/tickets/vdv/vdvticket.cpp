/*
 * Recovers the ticket data from a signed barcode and gives access to the records in it. The parser
 * goes from signature to remainder, certificate and authority reference, unwraps the certificate
 * with the authority's key, recovers the signed message and appends the remainder. The ticket
 * constructor then checks the block structure of the result and keeps the bytes only if it fits.
 * The record accessors rely on those checks and compute their offsets anew from the stored bytes.
 */
#include "vdvticket.h"

#include "cvcertificate.h"
#include "signaturerecovery_p.h"

#include "datamodel/logging.h"

#include <QSharedData>

using namespace Orvane;

enum : uint32_t {
    ProductBlockTag = 0x85,
    BasicDataTag = 0xda,
    TravelerDataTag = 0xdb,
    ProductTransactionTag = 0x8a,
};

// Sizes in bytes. The data is laid out as header, product block, common transaction data,
// product-specific transaction block, issue data, and trailer at the very end; the two blocks
// carry their own lengths.
enum : int {
    HeaderSize = 18,
    CommonTransactionSize = 17,
    IssueDataSize = 12,
    TrailerSize = 5,
    MinimumDataSize = 111,
};

// Written only by the ticket constructor. Copies share this object through an explicitly shared
// pointer, which does not detach by itself, so a later write would show in every copy.
class Orvane::VdvTicketPrivate : public QSharedData
{
public:
    QByteArray data;
    QByteArray rawData;
};

VdvTicket::VdvTicket()
    : d(new VdvTicketPrivate)
{ }

VdvTicket::VdvTicket(const QByteArray &data, const QByteArray &rawData)
    : d(new VdvTicketPrivate)
{
    if (data.size() < MinimumDataSize) {
        qCWarning(logCategory) << "Ticket data too small" << data.size();
        return;
    }
    const BER::Element product(data, HeaderSize);
    if (!product.isValid() || product.type() != ProductBlockTag || data.size() < HeaderSize + product.size()) {
        qCWarning(logCategory) << "Invalid product block" << (product.isValid() && product.type() == ProductBlockTag)
                               << product.size() << HeaderSize << data.size();
        return;
    }
    // With a 40-byte product block the transaction block starts at 18 + 40 + 17 = 75; if that
    // takes 10 bytes, the issue data starts at 85 and at least 85 + 12 + 5 = 102 bytes are needed.
    const auto transactionOffset = HeaderSize + product.size() + CommonTransactionSize;
    const BER::Element transaction(data, transactionOffset);
    if (!transaction.isValid() || transaction.type() != ProductTransactionTag) {
        qCWarning(logCategory) << "Invalid product transaction block"
                               << (transaction.isValid() && transaction.type() == ProductTransactionTag)
                               << transactionOffset << data.size();
        return;
    }
    const auto issueOffset = transactionOffset + transaction.size();
    if (data.size() < issueOffset + IssueDataSize + TrailerSize) {
        qCWarning(logCategory) << "Ticket data too small for VDV ticket trailer" << issueOffset + IssueDataSize;
        return;
    }
    // Taken from the end of the data, not from behind the issue data, so bytes between the two are
    // accepted.
    const auto trailer = data.mid(data.size() - TrailerSize);
    if (!trailer.startsWith("VDV")) {
        qCWarning(logCategory) << "Invalid ticket trailer identifier:" << trailer.left(3)
                               << ((uint8_t(trailer.at(3)) << 8) | uint8_t(trailer.at(4)));
        return;
    }
    // Stored only after all checks; on every earlier return both arrays stay empty, which is what
    // isEmpty() reports.
    d->data = data;
    d->rawData = rawData;
}

VdvTicket::VdvTicket(const VdvTicket &) = default;
VdvTicket &VdvTicket::operator=(const VdvTicket &) = default;
VdvTicket::~VdvTicket() = default;

bool VdvTicket::isEmpty() const
{
    return d->data.isEmpty();
}

static const uint8_t *bytes(const QByteArray &data)
{
    return reinterpret_cast<const uint8_t *>(data.constData());
}

VdvTicketHeader VdvTicket::header() const
{
    if (isEmpty()) {
        return {};
    }
    return VdvTicketHeader(bytes(d->data), HeaderSize);
}

BER::Element VdvTicket::productData() const
{
    if (isEmpty()) {
        return {};
    }
    return BER::Element(d->data, HeaderSize);
}

VdvTicketCommonTransactionData VdvTicket::commonTransactionData() const
{
    if (isEmpty()) {
        return {};
    }
    return VdvTicketCommonTransactionData(bytes(d->data) + HeaderSize + productData().size(), CommonTransactionSize);
}

BER::Element VdvTicket::productSpecificTransactionData() const
{
    if (isEmpty()) {
        return {};
    }
    return BER::Element(d->data, HeaderSize + productData().size() + CommonTransactionSize);
}

VdvTicketIssueData VdvTicket::issueData() const
{
    if (isEmpty()) {
        return {};
    }
    const auto offset
        = HeaderSize + productData().size() + CommonTransactionSize + productSpecificTransactionData().size();
    return VdvTicketIssueData(bytes(d->data) + offset, IssueDataSize);
}

VdvTicketTrailer VdvTicket::trailer() const
{
    if (isEmpty()) {
        return {};
    }
    return VdvTicketTrailer(bytes(d->data) + d->data.size() - TrailerSize, TrailerSize);
}

QDateTime VdvTicket::beginDateTime() const
{
    return header().validityBegin();
}

QDateTime VdvTicket::endDateTime() const
{
    return header().validityEnd();
}

int VdvTicket::issuerId() const
{
    return int(header().kvpOrgId());
}

int VdvTicket::operatorId() const
{
    return int(header().pvOrgId());
}

QString VdvTicket::ticketNumber() const
{
    if (isEmpty()) {
        return {};
    }
    return QString::number(header().ticketId());
}

VdvTicket::ServiceClass VdvTicket::serviceClass() const
{
    const auto element = productData().find(BasicDataTag);
    // The record's last field ends at byte 14 + 3 = 17, so shorter content counts as unknown
    // instead of being read in part.
    if (!element.isValid() || element.contentSize() <= 16) {
        return UnknownClass;
    }
    const auto value = VdvTicketBasicData(element.contentData(), element.contentSize()).serviceClass();
    // Keeps the cast within the enum, whose values run from 0 to 3.
    if (value >= 4) {
        qCDebug(logCategory) << "Unknown service class:" << value;
        return UnknownClass;
    }
    return ServiceClass(value);
}

Person VdvTicket::person() const
{
    const auto element = productData().find(TravelerDataTag);
    if (!element.isValid() || element.contentSize() <= 5) {
        return {};
    }
    const auto name = VdvTicketTravelerData(element.contentData(), element.contentSize()).name();
    if (name.isEmpty()) {
        return {};
    }
    Person person;
    // A separator counts only with text before it, and # wins over @. Ab#Cd gives Ab and Cd, Ab@Cd
    // gives A and C, and #Cd stays whole as the full name.
    const auto hashIdx = name.indexOf(QLatin1Char('#'));
    const auto atIdx = name.indexOf(QLatin1Char('@'));
    if (hashIdx >= 1) {
        person.setGivenName(name.left(hashIdx));
        person.setFamilyName(name.mid(hashIdx + 1));
    } else if (atIdx >= 1) {
        // Only the initials: the first letter of each name.
        person.setGivenName(name.left(1));
        person.setFamilyName(name.mid(atIdx + 1, 1));
    } else {
        person.setName(name);
    }
    return person;
}

QByteArray VdvTicket::rawData() const
{
    return d->rawData;
}

VdvTicketParser::VdvTicketParser() = default;
VdvTicketParser::~VdvTicketParser() = default;

// Reads only the outer structure, with no key work. The trailer can be tested here because the
// remainder is stored in clear and parse() puts it at the end of the ticket data.
bool VdvTicketParser::maybeVdvTicket(const QByteArray &data)
{
    if (data.size() < 352) {
        return false;
    }
    const BER::Element signature(data, 0);
    if (!signature.isValid() || signature.type() != 0x9e) {
        return false;
    }
    const auto remainder = signature.next();
    if (!remainder.isValid() || remainder.type() != 0x9a) {
        return false;
    }
    const auto trailer = remainder.contentOffset() + remainder.contentSize() - 5;
    return trailer >= 0 && trailer + 3 <= data.size() && data.mid(trailer, 3) == "VDV";
}

bool VdvTicketParser::parse(const QByteArray &data)
{
    const BER::Element signature(data, 0);
    if (!signature.isValid() || signature.type() != 0x9e) {
        qCDebug(logCategory) << "Invalid VDV ticket signature.";
        return false;
    }
    const auto remainder = signature.next();
    if (!remainder.isValid() || remainder.type() != 0x9a) {
        qCDebug(logCategory) << "Invalid VDV signature remainder.";
        return false;
    }

    const auto certOffset = signature.size() + remainder.size();
    CvCertificate cert(data, certOffset);
    // Tests the type, not isValid(), because an enciphered certificate is not valid until the
    // authority's key has unwrapped its body.
    if (cert.type() == CvCertificate::Invalid) {
        qCDebug(logCategory) << "Invalid CV signature:" << false << certOffset << cert.size();
        return false;
    }

    // The authority reference follows the certificate element, so its position depends on the size
    // the certificate reports.
    const BER::Element carElement(data, certOffset + cert.size());
    if (!carElement.isValid() || carElement.type() != 0x42) {
        qCDebug(logCategory) << "Invalid CA Reference.";
        return false;
    }
    if (carElement.contentSize() < 8) {
        qCDebug(logCategory) << "Cannot obtain CA Reference.";
        return false;
    }
    const auto car = QByteArray(reinterpret_cast<const char *>(carElement.contentData()), 8);
    qCDebug(logCategory) << "CV CAR:" << car.left(5) << (uint8_t(car.at(5)) & 0x0f) << (uint8_t(car.at(5)) >> 4)
                         << uint8_t(car.at(6)) << uint8_t(car.at(7));

    const auto caCert = CvCertificate::loadCaCertificate(car);
    if (!caCert.isValid()) {
        qCWarning(logCategory) << "Could not find CA certificate" << car.toHex();
        return false;
    }
    // Has to come before the validity test and the message recovery, as both depend on the
    // unwrapped body.
    cert.setCaCertificate(caCert);
    if (!cert.isValid()) {
        qCWarning(logCategory) << "Failed to decode CV certificate.";
        return false;
    }

    auto decrypted = recoverSignedMessage(cert, signature);
    // Leaves a failed recovery empty, so the remainder does not reach the ticket checks alone. A
    // recovered 106 bytes plus a 5-byte remainder give 111, the smallest size those checks accept.
    if (!decrypted.isEmpty()) {
        decrypted.append(reinterpret_cast<const char *>(remainder.contentData()), remainder.contentSize());
    }

    // A signature that does not recover, or data that fails the ticket checks, is no ticket.
    VdvTicket ticket(decrypted, data);
    if (ticket.isEmpty()) {
        return false;
    }
    m_ticket = ticket;
    return true;
}

VdvTicket VdvTicketParser::ticket() const
{
    return m_ticket;
}
