/*
 * Declares value types for who issued a ticket and who travels on it. The macros list the fields
 * in encoding order, and each decode method must read them in that same order. The number given to
 * an OPTIONAL or DEFAULT field is its presence bit, which runs from one below the template
 * argument at the first such field down to 0 at the last; MANDATORY fields have none. Types stand
 * before the classes that hold them, such as CustomerStatusType before TravelerType.
 */
#pragma once

#include "orvane_export.h"
#include "tickets/fcb/fcbsequence.h"

#include <QDateTime>

// Last: the FCB headers above undefine the component macros at their end.
#include "tickets/fcb/fcbcomponents.h"

namespace Orvane {
namespace Fcb {

/// An opaque extension record.
class ORVANE_EXPORT ExtensionData : public Sequence<0>
{
    Q_GADGET
public:
    // With Sequence<0> there are no presence bits. An optional field added here would need a new
    // template argument and a readPresence call in decode.
    ORVANE_FCB_MANDATORY(QByteArray, extensionId)
    ORVANE_FCB_MANDATORY(QByteArray, extensionData)

    void decode(UPERDecoder &decoder);
};

/// A point on the globe, in the unit geoUnit names (not converted).
class ORVANE_EXPORT GeoCoordinateType : public Sequence<5>
{
    Q_GADGET
public:
    // The five numbered fields take bits 4 to 0, while longitude and latitude are in every
    // encoding. A DEFAULT field that is left out has the value of the last argument, for example
    // milliDegree for geoUnit.
    ORVANE_FCB_DEFAULT(Orvane::Fcb::GeoUnitType, geoUnit, 4, milliDegree)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::GeoCoordinateSystemType, coordinateSystem, 3, wgs84)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::HemisphereLongitudeType, hemisphereLongitude, 2, north)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::HemisphereLatitudeType, hemisphereLatitude, 1, east)
    ORVANE_FCB_MANDATORY(int, longitude)
    ORVANE_FCB_MANDATORY(int, latitude)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::GeoUnitType, accuracy, 0)

    void decode(UPERDecoder &decoder);
};

/// The difference to the previous edge of a polygon.
class ORVANE_EXPORT DeltaCoordinate : public Sequence<0>
{
    Q_GADGET
public:
    // There is no unit or hemisphere here, so the two numbers mean something only together with
    // the point they are relative to.
    ORVANE_FCB_MANDATORY(int, longitude)
    ORVANE_FCB_MANDATORY(int, latitude)

    void decode(UPERDecoder &decoder);
};

/// Who issued the ticket, when and where.
class ORVANE_EXPORT IssuingData : public ExtensibleSequence<14>
{
    Q_GADGET
public:
    // Fourteen fields have a bit, and the five mandatory ones among them are passed over in the
    // count: issuerIA5 has 10 and issuingTime, two fields further on, has 9. Inserting an optional
    // field raises the numbers of those before it and the template argument.
    ORVANE_FCB_OPTIONAL(int, securityProviderNum, 13)
    ORVANE_FCB_OPTIONAL(QByteArray, securityProviderIA5, 12)
    ORVANE_FCB_OPTIONAL(int, issuerNum, 11)
    ORVANE_FCB_OPTIONAL(QByteArray, issuerIA5, 10)
    ORVANE_FCB_MANDATORY(int, issuingYear)
    ORVANE_FCB_MANDATORY(int, issuingDay)
    ORVANE_FCB_OPTIONAL(int, issuingTime, 9)
    ORVANE_FCB_OPTIONAL(QString, issuerName, 8)
    ORVANE_FCB_MANDATORY(bool, specimen)
    ORVANE_FCB_MANDATORY(bool, securePaperTicket)
    ORVANE_FCB_MANDATORY(bool, activated)
    ORVANE_FCB_DEFAULT(QByteArray, currency, 7, "EUR")
    ORVANE_FCB_DEFAULT(int, currencyFract, 6, 2)
    ORVANE_FCB_OPTIONAL(QByteArray, issuerPNR, 5)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::ExtensionData, extension, 4)
    ORVANE_FCB_OPTIONAL(int, issuedOnTrainNum, 3)
    ORVANE_FCB_OPTIONAL(QByteArray, issuedOnTrainIA5, 2)
    ORVANE_FCB_OPTIONAL(int, issuedOnLine, 1)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::GeoCoordinateType, pointOfSale, 0)
    Q_PROPERTY(QDateTime issueingDateTime READ issueingDateTime)

    void decode(UPERDecoder &decoder);
    /// In UTC when the issuing time is given, otherwise 00:00 local time of the issuing day.
    QDateTime issueingDateTime() const;
};

// An entry of the status list in TravelerType. Its four fields are all optional, so both provider
// and status may come as a number, as text, as both or not at all.
class ORVANE_EXPORT CustomerStatusType : public Sequence<4>
{
    Q_GADGET
public:
    ORVANE_FCB_OPTIONAL(int, statusProviderNum, 3)
    ORVANE_FCB_OPTIONAL(QByteArray, statusProviderIA5, 2)
    ORVANE_FCB_OPTIONAL(int, customerStatus, 1)
    ORVANE_FCB_OPTIONAL(QByteArray, customerStatusDescr, 0)

    void decode(UPERDecoder &decoder);
};

// Describes one traveler. Only ticketHolder is mandatory, so names need their presence checked
// before use, and yearOfBirth can come without dayOfBirth or the other way round.
class ORVANE_EXPORT TravelerType : public ExtensibleSequence<17>
{
    Q_GADGET
public:
    ORVANE_FCB_OPTIONAL(QString, firstName, 16)
    ORVANE_FCB_OPTIONAL(QString, secondName, 15)
    ORVANE_FCB_OPTIONAL(QString, lastName, 14)
    ORVANE_FCB_OPTIONAL(QByteArray, idCard, 13)
    ORVANE_FCB_OPTIONAL(QByteArray, passportId, 12)
    ORVANE_FCB_OPTIONAL(QByteArray, title, 11)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::GenderType, gender, 10)
    ORVANE_FCB_OPTIONAL(QByteArray, customerIdIA5, 9)
    ORVANE_FCB_OPTIONAL(int, customerIdNum, 8)
    ORVANE_FCB_OPTIONAL(int, yearOfBirth, 7)
    ORVANE_FCB_OPTIONAL(int, dayOfBirth, 6)
    ORVANE_FCB_MANDATORY(bool, ticketHolder)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::PassengerType, passengerType, 5)
    ORVANE_FCB_OPTIONAL(bool, passengerWithReducedMobility, 4)
    ORVANE_FCB_OPTIONAL(int, countryOfResidence, 3)
    ORVANE_FCB_OPTIONAL(int, countryOfPassport, 2)
    ORVANE_FCB_OPTIONAL(int, countryOfIdCard, 1)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::CustomerStatusType>, status, 0)

    void decode(UPERDecoder &decoder);
};

// The travelers of one ticket. The list itself is optional, so a decoded record may name no
// traveler.
class ORVANE_EXPORT TravelerData : public ExtensibleSequence<3>
{
    Q_GADGET
public:
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::TravelerType>, traveler, 2)
    ORVANE_FCB_OPTIONAL(QByteArray, preferredLanguage, 1)
    ORVANE_FCB_OPTIONAL(QString, groupName, 0)

    void decode(UPERDecoder &decoder);
};

// moc reads an included file only once per header, so it keeps the macros for the classes that follow.
#ifndef Q_MOC_RUN
#undef ORVANE_FCB_MANDATORY
#undef ORVANE_FCB_OPTIONAL
#undef ORVANE_FCB_DEFAULT
#undef ORVANE_FCB_PRESENCE_BIT
#endif

} // namespace Fcb
} // namespace Orvane
