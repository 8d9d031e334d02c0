#pragma once

#include "ssbticketbase.h"
#include "ssbticketfields.h"

#include <QDate>
#include <QDateTime>

namespace Orvane {

/// An ERA SSB ticket of version 2 (67 to 114 bytes).
class ORVANE_EXPORT SSBv2Ticket : public SSBTicketBase
{
    Q_GADGET
    ORVANE_SSB_NUMBER(version, 0, 4)
    ORVANE_SSB_NUMBER(issuerCode, 4, 14)
    ORVANE_SSB_NUMBER(publicKeyVersion, 18, 4)
    ORVANE_SSB_NUMBER(rct2TypeIndicator, 22, 1)
    ORVANE_SSB_NUMBER(numberOfTickets, 23, 6)
    ORVANE_SSB_NUMBER(numberOfAdultPassengers, 29, 7)
    ORVANE_SSB_NUMBER(numberOfChildPassengers, 36, 7)
    /// Day of the year.
    ORVANE_SSB_NUMBER(firstDayOfValidityDay, 43, 9)
    /// Day of the year.
    ORVANE_SSB_NUMBER(lastDayOfValidityDay, 52, 9)
    ORVANE_SSB_NUMBER(customerNumberType, 61, 1)
    ORVANE_SSB_LONG_NUMBER(customerNumber, 62, 47)
    ORVANE_SSB_NUMBER(departureStationType, 109, 1)
    ORVANE_SSB_NUMBER(departureStationNum, 110, 30)
    ORVANE_SSB_STRING(departureStationAlpha, 110, 5)
    ORVANE_SSB_NUMBER(arrivalStationType, 140, 1)
    ORVANE_SSB_NUMBER(arrivalStationNum, 141, 30)
    ORVANE_SSB_STRING(arrivalStationAlpha, 141, 5)
    ORVANE_SSB_NUMBER(departureTime, 171, 6)
    ORVANE_SSB_NUMBER(trainNumber, 177, 25)
    ORVANE_SSB_LONG_NUMBER(reservationReference, 202, 40)
    ORVANE_SSB_NUMBER(classOfTransport, 242, 6)
    ORVANE_SSB_NUMBER(coachNumber, 248, 10)
    ORVANE_SSB_NUMBER(seatNumber, 258, 7)
    ORVANE_SSB_STRING(berthNumber, 265, 1)
    ORVANE_SSB_NUMBER(overbookingIndicator, 271, 1)
    ORVANE_SSB_STRING(issuerPNRNumber, 272, 7)
    ORVANE_SSB_NUMBER(ticketType, 314, 4)
    ORVANE_SSB_NUMBER(specimen, 318, 1)
    ORVANE_SSB_STRING(viaStations, 319, 5)
    ORVANE_SSB_NUMBER(railwayCarrierCode, 349, 14)
    ORVANE_SSB_STRING(reference, 363, 8)
    Q_PROPERTY(QByteArray rawData READ rawData)
public:
    /// An empty, invalid ticket.
    SSBv2Ticket();
    /// Keeps @p data when it is a version 2 payload for at most 99 adults and 99 children, else stays empty
    /// and warns.
    explicit SSBv2Ticket(const QByteArray &data);

    bool isValid() const;
    QByteArray rawData() const;
    /// Cheap test of length and version.
    static bool maybeSSB(const QByteArray &data);

    /// The first day of validity not before @p contextDate: in its year or, when that has passed, the next.
    Q_INVOKABLE QDate firstDayOfValidity(const QDateTime &contextDate) const;
    Q_INVOKABLE QDate firstDayOfValidity() const;
    /// The last day of validity, not before @p contextDate nor the first day of validity.
    Q_INVOKABLE QDate lastDayOfValidity(const QDateTime &contextDate) const;
    Q_INVOKABLE QDate lastDayOfValidity() const;
};

#undef ORVANE_SSB_NUMBER
#undef ORVANE_SSB_LONG_NUMBER
#undef ORVANE_SSB_STRING
#undef ORVANE_SSB_CHARACTERS

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::SSBv2Ticket)
