#pragma once

#include "orvane_export.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace Orvane {

/// A record of VDV ticket data: a view over its bytes, every field computed when read.
///
/// A record owns nothing: it is usable only while the ticket it was taken from lives. Fields outside the
/// record's bytes read as 0 or invalid.
class ORVANE_EXPORT VdvTicketRecord
{
public:
    /// Whether the record covers any bytes.
    bool isValid() const { return m_data && m_size > 0; }
    const uint8_t *data() const { return m_data; }
    int size() const { return m_size; }

    /// The unsigned big-endian number of @p length bytes at @p pos.
    uint32_t readNumber(int pos, int length) const;
    /// The packed VDV date-time at @p pos.
    QDateTime readDateTime(int pos) const;

protected:
    VdvTicketRecord() = default;
    VdvTicketRecord(const uint8_t *data, int size)
        : m_data(data)
        , m_size(data ? size : 0)
    { }

    const uint8_t *m_data = nullptr;
    int m_size = 0;
};

#define ORVANE_VDV_NUMBER(name, pos, length)                                                                           \
public:                                                                                                                \
    inline uint name() const                                                                                           \
    {                                                                                                                  \
        return readNumber(pos, length);                                                                                \
    }                                                                                                                  \
    Q_PROPERTY(uint name READ name)

#define ORVANE_VDV_DATETIME(name, pos)                                                                                 \
public:                                                                                                                \
    inline QDateTime name() const                                                                                      \
    {                                                                                                                  \
        return readDateTime(pos);                                                                                      \
    }                                                                                                                  \
    Q_PROPERTY(QDateTime name READ name)

#define ORVANE_VDV_RECORD(Class)                                                                                       \
public:                                                                                                                \
    Class() = default;                                                                                                 \
    Class(const uint8_t *data, int size)                                                                               \
        : VdvTicketRecord(data, size)                                                                                  \
    { }

/// The ticket header, the first 18 bytes.
class ORVANE_EXPORT VdvTicketHeader : public VdvTicketRecord
{
    Q_GADGET
    ORVANE_VDV_RECORD(VdvTicketHeader)
    ORVANE_VDV_NUMBER(ticketId, 0, 4)
    ORVANE_VDV_NUMBER(kvpOrgId, 4, 2)
    ORVANE_VDV_NUMBER(productId, 6, 2)
    ORVANE_VDV_NUMBER(pvOrgId, 8, 2)
    ORVANE_VDV_DATETIME(validityBegin, 10)
    ORVANE_VDV_DATETIME(validityEnd, 14)
};

/// The basic product data, the content of element 0xDA of the product block.
class ORVANE_EXPORT VdvTicketBasicData : public VdvTicketRecord
{
    Q_GADGET
    ORVANE_VDV_RECORD(VdvTicketBasicData)
    ORVANE_VDV_NUMBER(paymentType, 0, 1)
    ORVANE_VDV_NUMBER(travelerType, 1, 1)
    ORVANE_VDV_NUMBER(includedTravelerType1, 2, 1)
    ORVANE_VDV_NUMBER(includedTravelerCount1, 3, 1)
    ORVANE_VDV_NUMBER(includedTravelerType2, 4, 1)
    ORVANE_VDV_NUMBER(includedTravelerCount2, 5, 1)
    ORVANE_VDV_NUMBER(categroy, 6, 1)
    ORVANE_VDV_NUMBER(serviceClass, 7, 1)
    ORVANE_VDV_NUMBER(price, 8, 3)
    ORVANE_VDV_NUMBER(vat, 11, 2)
    ORVANE_VDV_NUMBER(priceCategory, 13, 1)
    ORVANE_VDV_NUMBER(productNumber, 14, 3)
};

/// The traveller, the content of element 0xDB of the product block.
class ORVANE_EXPORT VdvTicketTravelerData : public VdvTicketRecord
{
    Q_GADGET
    ORVANE_VDV_RECORD(VdvTicketTravelerData)
    ORVANE_VDV_NUMBER(gender, 0, 1)
    Q_PROPERTY(QDate birthDate READ birthDate)
    Q_PROPERTY(QString name READ name)
public:
    /// Four BCD bytes: the year in two, then month and day.
    QDate birthDate() const;
    /// UTF-8 from byte 5 up to the first zero byte or the end of the record.
    QString name() const;
};

/// The area a ticket is valid in; the library itself never locates these records.
class ORVANE_EXPORT VdvTicketValidityAreaData : public VdvTicketRecord
{
    Q_GADGET
    ORVANE_VDV_RECORD(VdvTicketValidityAreaData)
    ORVANE_VDV_NUMBER(type, 0, 1)
    ORVANE_VDV_NUMBER(orgId, 1, 2)
};

/// A validity area of type 31: a relation between two points.
class ORVANE_EXPORT VdvTicketValidityAreaDataType31 : public VdvTicketValidityAreaData
{
    Q_GADGET
    ORVANE_VDV_NUMBER(startId, 3, 3)
    ORVANE_VDV_NUMBER(destinationId, 6, 3)
    ORVANE_VDV_NUMBER(wayTextId, 9, 2)
    ORVANE_VDV_NUMBER(ticketRelation, 11, 4)
    ORVANE_VDV_NUMBER(pointCloudId, 15, 4)
public:
    VdvTicketValidityAreaDataType31() = default;
    VdvTicketValidityAreaDataType31(const uint8_t *data, int size)
        : VdvTicketValidityAreaData(data, size)
    { }
};

/// The common transaction data, 17 bytes behind the product block.
class ORVANE_EXPORT VdvTicketCommonTransactionData : public VdvTicketRecord
{
    Q_GADGET
    ORVANE_VDV_RECORD(VdvTicketCommonTransactionData)
    ORVANE_VDV_NUMBER(kvpOrgId, 0, 2)
    ORVANE_VDV_NUMBER(terminalTypeCode, 2, 1)
    ORVANE_VDV_NUMBER(terminalNumber, 3, 2)
    ORVANE_VDV_NUMBER(terminalOrganizationNumber, 5, 2)
    ORVANE_VDV_DATETIME(transactionDateTime, 7)
    ORVANE_VDV_NUMBER(locationTypeCode, 11, 1)
    ORVANE_VDV_NUMBER(locationNumber, 12, 3)
    ORVANE_VDV_NUMBER(locationOrganizationNumber, 15, 2)
};

/// The issue data, 12 bytes behind the product-specific transaction data.
class ORVANE_EXPORT VdvTicketIssueData : public VdvTicketRecord
{
    Q_GADGET
    ORVANE_VDV_RECORD(VdvTicketIssueData)
    ORVANE_VDV_NUMBER(samSeq1, 0, 4)
    ORVANE_VDV_NUMBER(version, 4, 1)
    ORVANE_VDV_NUMBER(samSeq2, 5, 4)
    ORVANE_VDV_NUMBER(samId, 9, 3)
};

/// The trailer, the last 5 bytes: "VDV" and a version.
class ORVANE_EXPORT VdvTicketTrailer : public VdvTicketRecord
{
    Q_GADGET
    ORVANE_VDV_RECORD(VdvTicketTrailer)
    ORVANE_VDV_NUMBER(version, 3, 2)
};

#undef ORVANE_VDV_NUMBER
#undef ORVANE_VDV_DATETIME
#undef ORVANE_VDV_RECORD

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::VdvTicketHeader)
Q_DECLARE_METATYPE(Orvane::VdvTicketBasicData)
Q_DECLARE_METATYPE(Orvane::VdvTicketTravelerData)
Q_DECLARE_METATYPE(Orvane::VdvTicketValidityAreaData)
Q_DECLARE_METATYPE(Orvane::VdvTicketValidityAreaDataType31)
Q_DECLARE_METATYPE(Orvane::VdvTicketCommonTransactionData)
Q_DECLARE_METATYPE(Orvane::VdvTicketIssueData)
Q_DECLARE_METATYPE(Orvane::VdvTicketTrailer)
