#pragma once

#include "uic9183block.h"
#include "uic9183header.h"
#include "uic9183ticketlayout.h"

#include "datamodel/organization.h"
#include "datamodel/person.h"
#include "datamodel/place.h"
#include "tickets/rct2/rct2ticket.h"

#include <QByteArray>
#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QMetaType>

namespace Orvane {

namespace Fcb {
class UicRailTicketData;
}
class Uic9183Head;
class Uic9183ParserPrivate;
class Vendor0080BLBlock;

/// A UIC 918.3 ticket message: its outer header and the record blocks of its inflated payload.
///
/// Explicitly shared: copies see the same state, also what a later parse() writes. The signature is
/// carried, never verified.
class ORVANE_EXPORT Uic9183Parser
{
    Q_GADGET
    Q_PROPERTY(QString pnr READ pnr)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString carrierId READ carrierId)
    Q_PROPERTY(Orvane::Organization issuer READ issuer)
    Q_PROPERTY(QDateTime validFrom READ validFrom)
    Q_PROPERTY(QDateTime validUntil READ validUntil)
    Q_PROPERTY(Orvane::Person person READ person)
    Q_PROPERTY(Orvane::TrainStation outboundDepartureStation READ outboundDepartureStation)
    Q_PROPERTY(Orvane::TrainStation outboundArrivalStation READ outboundArrivalStation)
    Q_PROPERTY(Orvane::TrainStation returnDepartureStation READ returnDepartureStation)
    Q_PROPERTY(Orvane::TrainStation returnArrivalStation READ returnArrivalStation)
    Q_PROPERTY(QString seatingType READ seatingType)
    Q_PROPERTY(QVariant ticketLayout READ ticketLayoutVariant)
    Q_PROPERTY(QVariant rct2Ticket READ rct2TicketVariant)
    Q_PROPERTY(QByteArray rawData READ rawData)
public:
    Uic9183Parser();
    Uic9183Parser(const Uic9183Parser &);
    ~Uic9183Parser();
    Uic9183Parser &operator=(const Uic9183Parser &);

    /// Checks the header of @p data and inflates its payload; check isValid() afterwards.
    void parse(const QByteArray &data);
    /// Accepted and kept for the callers' sake; nothing here depends on a context date.
    void setContextDate(const QDateTime &);

    /// Whether the payload inflated to at least one byte.
    bool isValid() const;
    /// The message given to the last successful header check.
    QByteArray rawData() const;
    Uic9183Header header() const;

    /// The block at the start of the payload.
    Uic9183Block firstBlock() const;
    /// The first block whose id is the first 6 characters of @p id; the walk stops at the first broken block.
    Uic9183Block findBlock(const char *id) const;

    /// The decoded "U_FLEX" record; invalid when it is missing, of another version or broken.
    Fcb::UicRailTicketData flexibleContent() const;

    // The ticket's facts, each from the first record that has it: the flexible content, U_HEAD, the vendor
    // records, then the RCT2 layout. Each record is decoded once per parse, on the first read that needs it.

    /// The booking reference.
    QString pnr() const;
    QString name() const;
    QString carrierId() const;
    /// The issuing railway, identified as "uic:" and the carrier id.
    Organization issuer() const;
    QDateTime validFrom() const;
    QDateTime validUntil() const;
    Person person() const;
    TrainStation outboundDepartureStation() const;
    TrainStation outboundArrivalStation() const;
    TrainStation returnDepartureStation() const;
    TrainStation returnArrivalStation() const;
    /// The class of travel, such as "1" or "2".
    QString seatingType() const;
    /// The "U_TLAY" record, valid or not.
    Uic9183TicketLayout ticketLayout() const;
    QVariant ticketLayoutVariant() const;
    /// The RCT2 reading of the layout, completing dates from the U_HEAD issuing time.
    Rct2Ticket rct2Ticket() const;
    QVariant rct2TicketVariant() const;

    /// The record with the 6-character id @p name as its typed value; the generic block for ids without a type.
    Q_INVOKABLE QVariant block(const QString &name) const;

    /// Cheap test whether @p data may be a UIC 918.3 message: its header only, nothing inflated.
    static bool maybeUic9183(const QByteArray &data);

private:
    const Uic9183Head &headRecord() const;
    const Uic9183TicketLayout &layoutRecord() const;
    const Fcb::UicRailTicketData &fcbRecord() const;
    const Vendor0080BLBlock &vendor0080BLRecord() const;

    QExplicitlySharedDataPointer<Uic9183ParserPrivate> d;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Uic9183Parser)
