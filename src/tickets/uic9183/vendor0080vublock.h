#pragma once

#include "uic9183block.h"

#include <QDateTime>

#include <cstdint>

namespace Orvane {

/// The common part of a DB "0080VU" record, laid over its first 7 content bytes (big-endian numbers).
struct ORVANE_EXPORT Vendor0080VUCommonData
{
    Q_GADGET
    Q_PROPERTY(uint terminalNumber READ terminalNumber)
    Q_PROPERTY(uint samNumber READ samNumber)
    Q_PROPERTY(uint numberOfPersons READ numberOfPersons)
    Q_PROPERTY(uint numberOfTickets READ numberOfTickets)
public:
    uint terminalNumber() const;
    uint samNumber() const;
    uint numberOfPersons() const { return m_numberOfPersons; }
    uint numberOfTickets() const { return m_numberOfTickets; }

private:
    uint8_t m_terminalNumber[2];
    uint8_t m_samNumber[3];
    uint8_t m_numberOfPersons;
    uint8_t m_numberOfTickets;
};

/// One ticket of a 0080VU record, laid over its bytes: 25 bytes of fixed fields, the length of the area list,
/// then the area list itself.
struct ORVANE_EXPORT Vendor0080VUTicketData
{
    Q_GADGET
    Q_PROPERTY(uint authorizationNumber READ authorizationNumber)
    Q_PROPERTY(uint kvpOrgId READ kvpOrgId)
    Q_PROPERTY(uint productNumber READ productNumber)
    Q_PROPERTY(uint pvOrgId READ pvOrgId)
    Q_PROPERTY(QDateTime validFrom READ validFrom)
    Q_PROPERTY(QDateTime validUntil READ validUntil)
    Q_PROPERTY(uint price READ price)
    Q_PROPERTY(uint samSequnceNumber READ samSequnceNumber)
    Q_PROPERTY(uint areaListLength READ areaListLength)
public:
    uint authorizationNumber() const;
    uint kvpOrgId() const;
    uint productNumber() const;
    uint pvOrgId() const;
    QDateTime validFrom() const;
    QDateTime validUntil() const;
    uint price() const;
    uint samSequnceNumber() const;
    uint areaListLength() const { return m_areaListLength; }

    /// The whole ticket record, area list included.
    int size() const { return int(sizeof(Vendor0080VUTicketData)) + m_areaListLength; }

private:
    uint8_t m_authorizationNumber[4];
    uint8_t m_kvpOrgId[2];
    uint8_t m_productNumber[2];
    uint8_t m_pvOrgId[2];
    uint8_t m_validFrom[4];
    uint8_t m_validUntil[4];
    uint8_t m_price[3];
    uint8_t m_samSequenceNumber[4];
    uint8_t m_areaListLength;
};

/// The DB vendor record "0080VU": packed binary data of a VDV ticket sold with a UIC 918.3 barcode.
///
/// The views it returns point into the record's payload: they live only as long as this record or a copy of it.
class ORVANE_EXPORT Vendor0080VUBlock
{
public:
    static constexpr const char RecordId[] = "0080VU";

    Vendor0080VUBlock() = default;
    /// Valid when the record holds the 7 bytes of common data.
    explicit Vendor0080VUBlock(const Uic9183Block &block);

    bool isValid() const { return !m_block.isNull(); }

    /// nullptr for an invalid record.
    const Vendor0080VUCommonData *commonData() const;
    /// The @p i-th ticket record, from 0; nullptr beyond numberOfTickets or when the record does not lie
    /// wholly inside the content.
    const Vendor0080VUTicketData *ticketData(int i) const;

private:
    Uic9183Block m_block;
};

} // namespace Orvane
Q_DECLARE_METATYPE(Orvane::Vendor0080VUBlock)
