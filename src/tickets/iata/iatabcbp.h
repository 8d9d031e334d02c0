#pragma once

#include "iatabcbpsections.h"

namespace Orvane {

/// An IATA bar-coded boarding pass in the "M" format.
///
/// Holds the pass text unchanged; the section accessors return views into it.
class ORVANE_EXPORT IataBcbp
{
    Q_GADGET
    Q_PROPERTY(Orvane::IataBcbpUniqueMandatorySection uniqueMandatorySection READ uniqueMandatorySection)
    Q_PROPERTY(Orvane::IataBcbpUniqueConditionalSection uniqueConditionalSection READ uniqueConditionalSection)
    Q_PROPERTY(Orvane::IataBcbpSecuritySection securitySection READ securitySection)
    Q_PROPERTY(QString rawData READ rawData)
public:
    /// An empty, invalid pass.
    IataBcbp();
    /// Validates @p data and keeps it, or stays empty.
    explicit IataBcbp(const QString &data);
    ~IataBcbp();

    bool isValid() const;
    /// The pass text as given.
    QString rawData() const;

    /// Cheap test whether @p data may be a boarding pass.
    static bool maybeIataBcbp(const QByteArray &data);
    static bool maybeIataBcbp(const QString &data);

    IataBcbpUniqueMandatorySection uniqueMandatorySection() const;
    bool hasUniqueConditionalSection() const;
    IataBcbpUniqueConditionalSection uniqueConditionalSection() const;
    /// Leg numbers run from 0 to numberOfLegs - 1.
    Q_INVOKABLE Orvane::IataBcbpRepeatedMandatorySection repeatedMandatorySection(int leg) const;
    Q_INVOKABLE Orvane::IataBcbpRepeatedConditionalSection repeatedConditionalSection(int leg) const;
    /// The airline's own data of a leg.
    Q_INVOKABLE QString airlineUseSection(int leg) const;
    bool hasSecuritySection() const;
    IataBcbpSecuritySection securitySection() const;

private:
    int legOffset(int leg) const;

    QString m_data;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::IataBcbp)
