#pragma once

#include "vdvticketcontent.h"

#include "datamodel/person.h"
#include "tickets/asn1/berelement.h"

#include <QExplicitlySharedDataPointer>

namespace Orvane {

class VdvTicketPrivate;

/// The decrypted data of a VDV eTicket, with access to its records.
///
/// Copies share the data. The record views point into it and are usable while a copy of the ticket lives.
class ORVANE_EXPORT VdvTicket
{
    Q_GADGET
    Q_PROPERTY(QDateTime beginDateTime READ beginDateTime)
    Q_PROPERTY(QDateTime endDateTime READ endDateTime)
    Q_PROPERTY(int issuerId READ issuerId)
    Q_PROPERTY(int operatorId READ operatorId)
    Q_PROPERTY(Orvane::VdvTicket::ServiceClass serviceClass READ serviceClass)
    Q_PROPERTY(Orvane::Person person READ person)
    Q_PROPERTY(QString ticketNumber READ ticketNumber)
    Q_PROPERTY(QByteArray rawData READ rawData)
public:
    enum ServiceClass {
        UnknownClass = 0,
        FirstClass = 1,
        SecondClass = 2,
        FirstClassUpgrade = 3,
    };
    Q_ENUM(ServiceClass)

    /// An empty ticket.
    VdvTicket();
    /// Checks the decrypted @p data and keeps it with the whole barcode @p rawData, or stays empty.
    VdvTicket(const QByteArray &data, const QByteArray &rawData);
    VdvTicket(const VdvTicket &);
    VdvTicket &operator=(const VdvTicket &);
    ~VdvTicket();

    /// Whether the data passed the checks.
    bool isEmpty() const;

    QDateTime beginDateTime() const;
    QDateTime endDateTime() const;
    /// The issuing organisation (KVP); 0 for an empty ticket.
    int issuerId() const;
    /// The product-owning organisation (PV); 0 for an empty ticket.
    int operatorId() const;
    ServiceClass serviceClass() const;
    Person person() const;
    /// The ticket id in decimal; a null string for an empty ticket.
    QString ticketNumber() const;
    /// The whole barcode as it came.
    QByteArray rawData() const;

    /// The header; an invalid view for an empty ticket.
    VdvTicketHeader header() const;
    /// The product block (element 0x85).
    BER::Element productData() const;
    VdvTicketCommonTransactionData commonTransactionData() const;
    /// The product-specific transaction data (element 0x8A).
    BER::Element productSpecificTransactionData() const;
    VdvTicketIssueData issueData() const;
    VdvTicketTrailer trailer() const;

private:
    QExplicitlySharedDataPointer<VdvTicketPrivate> d;
};

/// Recognises VDV eTicket barcodes and recovers their ticket data through the certificate chain.
class ORVANE_EXPORT VdvTicketParser
{
public:
    VdvTicketParser();
    ~VdvTicketParser();

    /// Cheap test whether @p data may be a VDV eTicket barcode.
    static bool maybeVdvTicket(const QByteArray &data);
    /// Decodes the barcode @p data; false (keeping the previous ticket) when it yields no ticket.
    bool parse(const QByteArray &data);
    /// The last decoded ticket.
    VdvTicket ticket() const;

private:
    VdvTicket m_ticket;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::VdvTicket)
