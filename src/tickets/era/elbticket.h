#pragma once

#include "orvane_export.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <optional>

namespace Orvane {

#define ORVANE_ELB_STRING(name, position, width)                                                                       \
public:                                                                                                                \
    inline QString name() const                                                                                        \
    {                                                                                                                  \
        return readString(position, width);                                                                            \
    }                                                                                                                  \
    Q_PROPERTY(QString name READ name)

#define ORVANE_ELB_NUMBER(name, position, width)                                                                       \
public:                                                                                                                \
    inline int name() const                                                                                            \
    {                                                                                                                  \
        return readNumber(position, width);                                                                            \
    }                                                                                                                  \
    Q_PROPERTY(int name READ name)

/// One journey segment of an ERA ELB ticket: 36 characters from its start in the ticket's data.
/// Shares the ticket's bytes; a default segment has none.
class ORVANE_EXPORT ELBTicketSegment
{
    Q_GADGET
    ORVANE_ELB_STRING(departureStation, 0, 5)
    ORVANE_ELB_STRING(arrivalStation, 5, 5)
    ORVANE_ELB_STRING(trainNumber, 10, 6)
    ORVANE_ELB_STRING(securityCode, 16, 4)
    /// Day of the year.
    ORVANE_ELB_NUMBER(departureDay, 20, 3)
    ORVANE_ELB_STRING(coachNumber, 23, 3)
    ORVANE_ELB_STRING(seatNumber, 26, 3)
    ORVANE_ELB_STRING(classOfTransport, 29, 1)
    ORVANE_ELB_STRING(tariffCode, 30, 4)
    ORVANE_ELB_STRING(classOfService, 34, 2)
    Q_PROPERTY(bool isValid READ isValid)
public:
    ELBTicketSegment();
    ELBTicketSegment(const QByteArray &data, int start);

    /// The whole segment is there, with a departure day and a class of 1 or 2.
    bool isValid() const;

    /// The characters at @p position of the segment as UTF-8, empty unless the data goes on past them.
    QString readString(int position, int width) const;
    /// The characters at @p position of the segment as a decimal number: 0 when they are none, -1 unless the
    /// data goes on past them.
    int readNumber(int position, int width) const;

    /// The departure day, its year completed from the ticket's year of emission against @p contextDate.
    Q_INVOKABLE QDate departureDate(const QDateTime &contextDate) const;
    Q_INVOKABLE QDate departureDate() const;

private:
    QByteArray m_data;
    int m_start = 0;
};

/// An ERA ELB ticket: printable ASCII with a header and up to two journey segments at fixed positions.
class ORVANE_EXPORT ELBTicket
{
    Q_GADGET
    ORVANE_ELB_STRING(idFormat, 0, 1)
    ORVANE_ELB_STRING(pectabCode, 1, 1)
    ORVANE_ELB_STRING(ticketCode, 2, 2)
    /// Booking reference.
    ORVANE_ELB_STRING(pnr, 4, 6)
    /// Ticket control number.
    ORVANE_ELB_STRING(tcnCode, 10, 9)
    ORVANE_ELB_NUMBER(specimen, 19, 1)
    ORVANE_ELB_NUMBER(barcodeVersion, 20, 1)
    /// Number of this barcode in its set.
    ORVANE_ELB_NUMBER(sequenceNumberCurrent, 21, 1)
    ORVANE_ELB_NUMBER(sequenceNumberTotal, 22, 1)
    ORVANE_ELB_STRING(futureUse, 23, 10)
    ORVANE_ELB_STRING(travelerType, 33, 2)
    ORVANE_ELB_NUMBER(numberAdults, 35, 2)
    ORVANE_ELB_NUMBER(numberChildren, 37, 2)
    /// Last digit of the year of emission.
    ORVANE_ELB_NUMBER(year, 39, 1)
    /// Day of the year of emission.
    ORVANE_ELB_NUMBER(emissionDay, 40, 3)
    ORVANE_ELB_NUMBER(beginValidityDay, 43, 3)
    ORVANE_ELB_NUMBER(endValidityDay, 46, 3)
    Q_PROPERTY(Orvane::ELBTicketSegment segment1 READ segment1)
    Q_PROPERTY(Orvane::ELBTicketSegment segment2 READ segment2)
    Q_PROPERTY(QString rawData READ rawData)
public:
    /// An empty ticket.
    ELBTicket();

    /// Cheap test whether @p data may be an ELB ticket.
    static bool maybeELBTicket(const QByteArray &data);
    /// The ticket in @p data, or nothing when it is none.
    static std::optional<ELBTicket> parse(const QByteArray &data);

    /// The characters at @p position as UTF-8, empty unless the data goes on past them.
    QString readString(int position, int width) const;
    /// The characters at @p position as a decimal number: 0 when they are none, -1 unless the data goes on past
    /// them.
    int readNumber(int position, int width) const;

    /// The first segment, valid or not.
    ELBTicketSegment segment1() const;
    /// The second segment when it is valid, else a default segment.
    ELBTicketSegment segment2() const;
    /// The data as UTF-8 text, up to the first NUL byte.
    QString rawData() const;

    /// The day of emission, in the latest year up to that of @p contextDate with the year's last digit.
    Q_INVOKABLE QDate emissionDate(const QDateTime &contextDate) const;
    Q_INVOKABLE QDate emissionDate() const;
    /// The first day of validity, on or after the day of emission.
    Q_INVOKABLE QDate validFromDate(const QDateTime &contextDate) const;
    Q_INVOKABLE QDate validFromDate() const;
    /// The last day of validity, on or after the first one.
    Q_INVOKABLE QDate validUntilDate(const QDateTime &contextDate) const;
    Q_INVOKABLE QDate validUntilDate() const;

private:
    explicit ELBTicket(const QByteArray &data);

    QByteArray m_data;
};

#undef ORVANE_ELB_STRING
#undef ORVANE_ELB_NUMBER

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::ELBTicketSegment)
Q_DECLARE_METATYPE(Orvane::ELBTicket)
