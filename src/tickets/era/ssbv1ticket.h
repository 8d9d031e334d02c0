#pragma once

#include "ssbticketbase.h"
#include "ssbticketfields.h"

#include <QDate>
#include <QDateTime>

namespace Orvane {

/// An ERA SSB ticket of version 1 (107 to 111 bytes).
class ORVANE_EXPORT SSBv1Ticket : public SSBTicketBase
{
    Q_GADGET
    ORVANE_SSB_NUMBER(version, 0, 4)
    ORVANE_SSB_NUMBER(issuerCode, 4, 14)
    ORVANE_SSB_NUMBER(rct2TypeIndicator, 18, 1)
    ORVANE_SSB_NUMBER(numberOfTickets, 19, 6)
    ORVANE_SSB_NUMBER(numberOfAdultPassengers, 25, 7)
    ORVANE_SSB_NUMBER(numberOfChildPassengers, 32, 7)
    /// Day of the year.
    ORVANE_SSB_NUMBER(firstDayOfValidityDay, 39, 9)
    ORVANE_SSB_NUMBER(lastDayOfValidityDay, 48, 9)
    ORVANE_SSB_NUMBER(customerNumberType, 57, 1)
    ORVANE_SSB_LONG_NUMBER(customerNumber, 58, 47)
    ORVANE_SSB_NUMBER(departureStationType, 105, 1)
    ORVANE_SSB_NUMBER(departureStationNum, 106, 30)
    ORVANE_SSB_STRING(departureStationAlpha, 106, 5)
    ORVANE_SSB_NUMBER(arrivalStationType, 136, 1)
    ORVANE_SSB_NUMBER(arrivalStationNum, 137, 30)
    ORVANE_SSB_STRING(arrivalStationAlpha, 137, 5)
    /// Half-hour slot of the day, 1 to 48.
    ORVANE_SSB_NUMBER(departureTimeSlot, 167, 6)
    ORVANE_SSB_NUMBER(trainNumber, 173, 17)
    ORVANE_SSB_LONG_NUMBER(reservationReference, 190, 40)
    ORVANE_SSB_NUMBER(classOfTransport, 230, 6)
    ORVANE_SSB_NUMBER(coachNumber, 236, 10)
    ORVANE_SSB_NUMBER(seatNumber, 246, 7)
    ORVANE_SSB_STRING(berthNumber, 253, 1)
    ORVANE_SSB_NUMBER(overbookingIndicator, 259, 1)
    ORVANE_SSB_STRING(issuerPNRNumber, 260, 7)
    ORVANE_SSB_NUMBER(ticketType, 302, 4)
    ORVANE_SSB_NUMBER(specimen, 306, 1)
    ORVANE_SSB_STRING(viaStations, 307, 5)
    Q_PROPERTY(QByteArray rawData READ rawData)
public:
    /// An empty, invalid ticket.
    SSBv1Ticket();
    /// Keeps @p data when it is a version 1 payload, else stays empty and warns.
    explicit SSBv1Ticket(const QByteArray &data);

    bool isValid() const;
    QByteArray rawData() const;
    /// Cheap test of length and version.
    static bool maybeSSB(const QByteArray &data);

    /// The first day of validity in the year of @p contextDate.
    Q_INVOKABLE QDate firstDayOfValidity(const QDateTime &contextDate) const;
    Q_INVOKABLE QDate firstDayOfValidity() const;
    /// The first day of validity at the start of the departure time slot, in local time.
    Q_INVOKABLE QDateTime departureTime(const QDateTime &contextDate) const;
    Q_INVOKABLE QDateTime departureTime() const;
};

#undef ORVANE_SSB_NUMBER
#undef ORVANE_SSB_LONG_NUMBER
#undef ORVANE_SSB_STRING
#undef ORVANE_SSB_CHARACTERS

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::SSBv1Ticket)
