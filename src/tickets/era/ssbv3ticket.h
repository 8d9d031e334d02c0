#pragma once

#include "ssbticketbase.h"
#include "ssbticketfields.h"

#include <QDate>
#include <QDateTime>

namespace Orvane {

/// An ERA SSB ticket of version 3 (114 to 122 bytes).
///
/// From bit 145 the layout depends on the ticket type; every getter reads its bits whatever the type is. Station
/// codes lie over the same bits in two forms: a code list type and a number, or five characters.
class ORVANE_EXPORT SSBv3Ticket : public SSBTicketBase
{
    Q_GADGET
public:
    /// The values of ticketTypeCode.
    enum TicketType : int {
        IRT_RES_BOA = 1, ///< reservation, integrated reservation ticket or boarding
        NRT = 2, ///< non-reservation ticket
        GRT = 3, ///< group ticket
        RPT = 4, ///< rail pass
    };
    Q_ENUM(TicketType)

    ORVANE_SSB_NUMBER(version, 0, 4)
    ORVANE_SSB_NUMBER(issuerCode, 4, 14)
    ORVANE_SSB_NUMBER(id, 18, 4)
    ORVANE_SSB_NUMBER(ticketTypeCode, 22, 5)
    ORVANE_SSB_NUMBER(numberOfAdultPassengers, 27, 7)
    ORVANE_SSB_NUMBER(numberOfChildPassengers, 34, 7)
    ORVANE_SSB_NUMBER(specimen, 41, 1)
    ORVANE_SSB_NUMBER(classOfTravel, 42, 6)
    /// Ticket control number.
    ORVANE_SSB_CHARACTERS(tcn, 48, 14)
    /// Last digit of the year of issue.
    ORVANE_SSB_NUMBER(yearOfIssue, 132, 4)
    ORVANE_SSB_NUMBER(issuingDay, 136, 9)

    ORVANE_SSB_NUMBER(type1SubTicketType, 145, 2)
    /// 0 numeric, 1 characters.
    ORVANE_SSB_NUMBER(type1StationCodeNumericOrAlpha, 147, 1)
    ORVANE_SSB_NUMBER(type1StationCodeListType, 148, 4)
    ORVANE_SSB_NUMBER(type1DepartureStationNum, 152, 28)
    ORVANE_SSB_CHARACTERS(type1DepartureStationAlpha, 148, 5)
    ORVANE_SSB_NUMBER(type1ArrivalStationNum, 180, 28)
    ORVANE_SSB_CHARACTERS(type1ArrivalStationAlpha, 178, 5)
    /// Days after the issue date.
    ORVANE_SSB_NUMBER(type1DepartureDate, 208, 9)
    ORVANE_SSB_NUMBER(type1DepartureTime, 217, 11)
    ORVANE_SSB_CHARACTERS(type1TrainNumber, 228, 5)
    ORVANE_SSB_NUMBER(type1CoachNumber, 258, 10)
    ORVANE_SSB_CHARACTERS(type1SeatNumber, 268, 3)
    ORVANE_SSB_NUMBER(type1OverbookingIndicator, 286, 1)
    ORVANE_SSB_NUMBER(type1InformationMessages, 287, 14)
    ORVANE_SSB_CHARACTERS(type1OpenText, 301, 27)

    ORVANE_SSB_NUMBER(type2ReturnJourneyFlag, 145, 1)
    /// Days after the issue date.
    ORVANE_SSB_NUMBER(type2FirstDayOfValidity, 146, 9)
    /// Days after the issue date.
    ORVANE_SSB_NUMBER(type2LastDayOfValidity, 155, 9)
    /// 0 numeric, 1 characters.
    ORVANE_SSB_NUMBER(type2StationCodeNumericOrAlpha, 164, 1)
    ORVANE_SSB_NUMBER(type2StationCodeListType, 165, 4)
    ORVANE_SSB_NUMBER(type2DepartureStationNum, 169, 28)
    ORVANE_SSB_CHARACTERS(type2DepartureStationAlpha, 165, 5)
    ORVANE_SSB_NUMBER(type2ArrivalStationNum, 197, 28)
    ORVANE_SSB_CHARACTERS(type2ArrivalStationAlpha, 195, 5)
    ORVANE_SSB_NUMBER(type2InformationMessages, 225, 14)
    ORVANE_SSB_CHARACTERS(type2OpenText, 239, 37)

    ORVANE_SSB_NUMBER(type3ReturnJourneyFlag, 145, 1)
    ORVANE_SSB_NUMBER(type3FirstDayOfValidity, 146, 9)
    ORVANE_SSB_NUMBER(type3LastDayOfValidity, 155, 9)
    ORVANE_SSB_NUMBER(type3StationCodeNumericOrAlpha, 164, 1)
    ORVANE_SSB_NUMBER(type3StationCodeListType, 165, 4)
    ORVANE_SSB_NUMBER(type3DepartureStationNum, 169, 28)
    ORVANE_SSB_CHARACTERS(type3DepartureStationAlpha, 165, 5)
    ORVANE_SSB_NUMBER(type3ArrivalStationNum, 197, 28)
    ORVANE_SSB_CHARACTERS(type3ArrivalStationAlpha, 195, 5)
    ORVANE_SSB_CHARACTERS(type3NameOfGroupLeader, 225, 12)
    ORVANE_SSB_NUMBER(type3CountermarkNumber, 297, 8)
    ORVANE_SSB_NUMBER(type3InformationMessages, 305, 14)
    ORVANE_SSB_CHARACTERS(type3OpenText, 319, 24)

    ORVANE_SSB_NUMBER(type4RPTSubTicketType, 145, 2)
    ORVANE_SSB_NUMBER(type4FirstDayOfValidity, 147, 9)
    ORVANE_SSB_NUMBER(type4LastDayOfValidity, 156, 9)
    ORVANE_SSB_NUMBER(type4NumberOfDaysOfTravelAllowed, 165, 7)
    ORVANE_SSB_NUMBER(type4CountryCode1, 172, 7)
    ORVANE_SSB_NUMBER(type4CountryCode2, 179, 7)
    ORVANE_SSB_NUMBER(type4CountryCode3, 186, 7)
    ORVANE_SSB_NUMBER(type4CountryCode4, 193, 7)
    ORVANE_SSB_NUMBER(type4SecondPage, 200, 1)
    ORVANE_SSB_NUMBER(type4InformationMessages, 201, 14)
    ORVANE_SSB_CHARACTERS(type4OpenText, 215, 40)

    Q_PROPERTY(QByteArray rawData READ rawData)
public:
    /// An empty, invalid ticket.
    SSBv3Ticket();
    /// Keeps @p data when it is a version 3 payload, else stays empty and warns.
    explicit SSBv3Ticket(const QByteArray &data);

    bool isValid() const;
    QByteArray rawData() const;
    /// Cheap test of length and version.
    static bool maybeSSB(const QByteArray &data);

    /// The issue date: the latest year up to that of @p contextDate whose last digit is yearOfIssue.
    Q_INVOKABLE QDate issueDate(const QDateTime &contextDate) const;
    Q_INVOKABLE QDate issueDate() const;
    /// The departure day of a type 1 ticket; invalid for other types.
    Q_INVOKABLE QDate type1DepartureDay(const QDateTime &contextDate) const;
    Q_INVOKABLE QDate type1DepartureDay() const;
    /// The first day of validity of a type 2 ticket; invalid for other types.
    Q_INVOKABLE QDate type2ValidFrom(const QDateTime &contextDate) const;
    Q_INVOKABLE QDate type2ValidFrom() const;
    /// The last day of validity of a type 2 ticket; invalid for other types.
    Q_INVOKABLE QDate type2ValidUntil(const QDateTime &contextDate) const;
    Q_INVOKABLE QDate type2ValidUntil() const;
};

#undef ORVANE_SSB_NUMBER
#undef ORVANE_SSB_LONG_NUMBER
#undef ORVANE_SSB_STRING
#undef ORVANE_SSB_CHARACTERS

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::SSBv3Ticket)
