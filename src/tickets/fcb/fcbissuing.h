#pragma once

#include "orvane_export.h"
#include "tickets/fcb/fcbsequence.h"

#include <QDateTime>

namespace Orvane {
namespace Fcb {

/// An opaque extension record.
class ORVANE_EXPORT ExtensionData : public Sequence<0>
{
    Q_GADGET
    FCB_MANDATORY(QByteArray, extensionId)
    FCB_MANDATORY(QByteArray, extensionData)
public:
    void decode(UPERDecoder &decoder);
};

/// A point on the globe, in the unit geoUnit names (not converted).
class ORVANE_EXPORT GeoCoordinateType : public Sequence<5>
{
    Q_GADGET
    FCB_DEFAULT(Orvane::Fcb::GeoUnitType, geoUnit, 4, milliDegree)
    FCB_DEFAULT(Orvane::Fcb::GeoCoordinateSystemType, coordinateSystem, 3, wgs84)
    FCB_DEFAULT(Orvane::Fcb::HemisphereLongitudeType, hemisphereLongitude, 2, north)
    FCB_DEFAULT(Orvane::Fcb::HemisphereLatitudeType, hemisphereLatitude, 1, east)
    FCB_MANDATORY(int, longitude)
    FCB_MANDATORY(int, latitude)
    FCB_OPTIONAL(Orvane::Fcb::GeoUnitType, accuracy, 0)
public:
    void decode(UPERDecoder &decoder);
};

/// The difference to the previous edge of a polygon.
class ORVANE_EXPORT DeltaCoordinate : public Sequence<0>
{
    Q_GADGET
    FCB_MANDATORY(int, longitude)
    FCB_MANDATORY(int, latitude)
public:
    void decode(UPERDecoder &decoder);
};

/// Who issued the ticket, when and where.
class ORVANE_EXPORT IssuingData : public ExtensibleSequence<14>
{
    Q_GADGET
    FCB_OPTIONAL(int, securityProviderNum, 13)
    FCB_OPTIONAL(QByteArray, securityProviderIA5, 12)
    FCB_OPTIONAL(int, issuerNum, 11)
    FCB_OPTIONAL(QByteArray, issuerIA5, 10)
    FCB_MANDATORY(int, issuingYear)
    FCB_MANDATORY(int, issuingDay)
    FCB_OPTIONAL(int, issuingTime, 9)
    FCB_OPTIONAL(QString, issuerName, 8)
    FCB_MANDATORY(bool, specimen)
    FCB_MANDATORY(bool, securePaperTicket)
    FCB_MANDATORY(bool, activated)
    FCB_DEFAULT(QByteArray, currency, 7, "EUR")
    FCB_DEFAULT(int, currencyFract, 6, 2)
    FCB_OPTIONAL(QByteArray, issuerPNR, 5)
    FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 4)
    FCB_OPTIONAL(int, issuedOnTrainNum, 3)
    FCB_OPTIONAL(QByteArray, issuedOnTrainIA5, 2)
    FCB_OPTIONAL(int, issuedOnLine, 1)
    FCB_OPTIONAL(Orvane::Fcb::GeoCoordinateType, pointOfSale, 0)
    Q_PROPERTY(QDateTime issueingDateTime READ issueingDateTime)
public:
    void decode(UPERDecoder &decoder);
    /// In UTC when the issuing time is given, otherwise 00:00 local time of the issuing day.
    QDateTime issueingDateTime() const;
};

class ORVANE_EXPORT CustomerStatusType : public Sequence<4>
{
    Q_GADGET
    FCB_OPTIONAL(int, statusProviderNum, 3)
    FCB_OPTIONAL(QByteArray, statusProviderIA5, 2)
    FCB_OPTIONAL(int, customerStatus, 1)
    FCB_OPTIONAL(QByteArray, customerStatusDescr, 0)
public:
    void decode(UPERDecoder &decoder);
};

class ORVANE_EXPORT TravelerType : public ExtensibleSequence<17>
{
    Q_GADGET
    FCB_OPTIONAL(QString, firstName, 16)
    FCB_OPTIONAL(QString, secondName, 15)
    FCB_OPTIONAL(QString, lastName, 14)
    FCB_OPTIONAL(QByteArray, idCard, 13)
    FCB_OPTIONAL(QByteArray, passportId, 12)
    FCB_OPTIONAL(QByteArray, title, 11)
    FCB_OPTIONAL(Orvane::Fcb::GenderType, gender, 10)
    FCB_OPTIONAL(QByteArray, customerIdIA5, 9)
    FCB_OPTIONAL(int, customerIdNum, 8)
    FCB_OPTIONAL(int, yearOfBirth, 7)
    FCB_OPTIONAL(int, dayOfBirth, 6)
    FCB_MANDATORY(bool, ticketHolder)
    FCB_OPTIONAL(Orvane::Fcb::PassengerType, passengerType, 5)
    FCB_OPTIONAL(bool, passengerWithReducedMobility, 4)
    FCB_OPTIONAL(int, countryOfResidence, 3)
    FCB_OPTIONAL(int, countryOfPassport, 2)
    FCB_OPTIONAL(int, countryOfIdCard, 1)
    FCB_OPTIONAL(QList<Orvane::Fcb::CustomerStatusType>, status, 0)
public:
    void decode(UPERDecoder &decoder);
};

class ORVANE_EXPORT TravelerData : public ExtensibleSequence<3>
{
    Q_GADGET
    FCB_OPTIONAL(QList<Orvane::Fcb::TravelerType>, traveler, 2)
    FCB_OPTIONAL(QByteArray, preferredLanguage, 1)
    FCB_OPTIONAL(QString, groupName, 0)
public:
    void decode(UPERDecoder &decoder);
};

} // namespace Fcb
} // namespace Orvane
