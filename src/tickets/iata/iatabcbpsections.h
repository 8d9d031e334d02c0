#pragma once

#include "orvane_export.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringView>

namespace Orvane {

/// A view into the text of an IataBcbp.
///
/// A section owns nothing: it is usable only while the pass it was taken from lives and is unchanged.
class ORVANE_EXPORT IataBcbpSectionBase
{
public:
    /// Whether the section covers any text at all.
    bool isEmpty() const { return m_data.isEmpty(); }

    /// The trimmed characters at @p pos, or a null string when the section is too short for them.
    QString readString(int pos, int length) const;
    /// The characters at @p pos as an integer in @p base, or 0 when they are missing or no number.
    int readNumericValue(int pos, int length, int base) const;

protected:
    IataBcbpSectionBase() = default;
    explicit IataBcbpSectionBase(QStringView data)
        : m_data(data)
    { }

    QStringView m_data;
};

#define ORVANE_BCBP_STRING(name, pos, length)                                                                          \
public:                                                                                                                \
    inline QString name() const                                                                                        \
    {                                                                                                                  \
        return readString(pos, length);                                                                                \
    }                                                                                                                  \
    Q_PROPERTY(QString name READ name)

#define ORVANE_BCBP_NUMBER(name, pos, length, base)                                                                    \
public:                                                                                                                \
    inline int name() const                                                                                            \
    {                                                                                                                  \
        return readNumericValue(pos, length, base);                                                                    \
    }                                                                                                                  \
    Q_PROPERTY(int name READ name)

/// The fields common to all legs, at the start of the pass.
class ORVANE_EXPORT IataBcbpUniqueMandatorySection : public IataBcbpSectionBase
{
    Q_GADGET
    ORVANE_BCBP_STRING(formatCode, 0, 1)
    ORVANE_BCBP_NUMBER(numberOfLegs, 1, 1, 10)
    ORVANE_BCBP_STRING(passengerName, 2, 20)
    ORVANE_BCBP_STRING(electronicTicketIndicator, 22, 1)
public:
    IataBcbpUniqueMandatorySection() = default;
    explicit IataBcbpUniqueMandatorySection(QStringView data);
    bool isValid() const;
};

/// The conditional fields common to all legs, behind the first leg's mandatory fields.
class ORVANE_EXPORT IataBcbpUniqueConditionalSection : public IataBcbpSectionBase
{
    Q_GADGET
    ORVANE_BCBP_NUMBER(version, 1, 1, 10)
    ORVANE_BCBP_NUMBER(fieldSize, 2, 2, 16)
    ORVANE_BCBP_STRING(passengerDescription, 4, 1)
    ORVANE_BCBP_STRING(sourceOfCheckin, 5, 1)
    ORVANE_BCBP_STRING(sourceOfBoardingPassIssuance, 6, 1)
    ORVANE_BCBP_NUMBER(yearOfIssue, 7, 1, 10)
    ORVANE_BCBP_NUMBER(dayOfIssue, 8, 3, 10)
    ORVANE_BCBP_STRING(documentType, 11, 1)
    ORVANE_BCBP_STRING(airlineDesignatorOfBoardingPassIssuer, 12, 3)
    ORVANE_BCBP_STRING(baggageTagLicensePlateNumber1, 15, 13)
    ORVANE_BCBP_STRING(baggageTagLicensePlateNumber2, 28, 13)
    ORVANE_BCBP_STRING(baggageTagLicensePlateNumber3, 41, 13)
public:
    IataBcbpUniqueConditionalSection() = default;
    /// Cut to the size the section itself gives.
    explicit IataBcbpUniqueConditionalSection(QStringView data);
    bool isValid() const;

    /// The issue day, its year completed from the last digit against @p contextDate.
    Q_INVOKABLE QDate dateOfIssue(const QDateTime &contextDate) const;
    Q_INVOKABLE QDate dateOfIssue() const;
};

/// The mandatory fields of one leg.
class ORVANE_EXPORT IataBcbpRepeatedMandatorySection : public IataBcbpSectionBase
{
    Q_GADGET
    ORVANE_BCBP_STRING(operatingCarrierPNRCode, 0, 7)
    ORVANE_BCBP_STRING(fromCityAirportCode, 7, 3)
    ORVANE_BCBP_STRING(toCityAirportCode, 10, 3)
    ORVANE_BCBP_STRING(operatingCarrierDesignator, 13, 3)
    ORVANE_BCBP_STRING(flightNumber, 16, 5)
    ORVANE_BCBP_NUMBER(dayOfFlight, 21, 3, 10)
    ORVANE_BCBP_STRING(compartmentCode, 24, 1)
    ORVANE_BCBP_STRING(seatNumber, 25, 4)
    ORVANE_BCBP_STRING(checkinSequenceNumber, 29, 5)
    ORVANE_BCBP_STRING(passengerStatus, 34, 1)
    ORVANE_BCBP_NUMBER(variableFieldSize, 35, 2, 16)
public:
    IataBcbpRepeatedMandatorySection() = default;
    explicit IataBcbpRepeatedMandatorySection(QStringView data);
    bool isValid() const;

    /// The flight day: the day of the year on or after @p contextDate.
    Q_INVOKABLE QDate dateOfFlight(const QDateTime &contextDate) const;
    Q_INVOKABLE QDate dateOfFlight() const;
};

/// The conditional fields of one leg.
class ORVANE_EXPORT IataBcbpRepeatedConditionalSection : public IataBcbpSectionBase
{
    Q_GADGET
    ORVANE_BCBP_NUMBER(conditionalFieldSize, 0, 2, 16)
    ORVANE_BCBP_STRING(airlineNumericCode, 2, 3)
    ORVANE_BCBP_STRING(documentNumber, 5, 10)
    ORVANE_BCBP_STRING(selecteeIndicator, 15, 1)
    ORVANE_BCBP_STRING(internationalDocumentVerification, 16, 1)
    ORVANE_BCBP_STRING(marketingCarrierDesignator, 17, 3)
    ORVANE_BCBP_STRING(frequentFlyerAirlineDesignator, 20, 3)
    ORVANE_BCBP_STRING(frequenFlyerNumber, 23, 16)
    ORVANE_BCBP_STRING(idAdIndicator, 39, 1)
    ORVANE_BCBP_STRING(freeBaggageAllowance, 40, 3)
    ORVANE_BCBP_STRING(fastTrack, 43, 1)
public:
    IataBcbpRepeatedConditionalSection() = default;
    /// Cut to the size the section itself gives.
    explicit IataBcbpRepeatedConditionalSection(QStringView data);
};

/// The security data behind the last leg; never verified.
class ORVANE_EXPORT IataBcbpSecuritySection : public IataBcbpSectionBase
{
    Q_GADGET
    ORVANE_BCBP_STRING(type, 1, 1)
    ORVANE_BCBP_NUMBER(size, 2, 2, 16)
    Q_PROPERTY(QString securityData READ securityData)
public:
    IataBcbpSecuritySection() = default;
    /// Cut to the size the section itself gives.
    explicit IataBcbpSecuritySection(QStringView data);
    QString securityData() const;
};

#undef ORVANE_BCBP_STRING
#undef ORVANE_BCBP_NUMBER

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::IataBcbpUniqueMandatorySection)
Q_DECLARE_METATYPE(Orvane::IataBcbpUniqueConditionalSection)
Q_DECLARE_METATYPE(Orvane::IataBcbpRepeatedMandatorySection)
Q_DECLARE_METATYPE(Orvane::IataBcbpRepeatedConditionalSection)
Q_DECLARE_METATYPE(Orvane::IataBcbpSecuritySection)
