#pragma once

#include "orvane_export.h"

#include <QString>

namespace ZuPeople {

/// How an address is laid out by Address::formatted.
enum AddressFormatStyle {
    MultiLineStyle = 2, ///< postal label, one line per format line
    SingleLineStyle = 4, ///< one line, format lines joined by ", "
    GeoUriQueryStyle = 5, ///< one line without name or organization, for map look-ups
};

/// A postal address as the contacts layer knows it.
class ORVANE_EXPORT Address
{
public:
    void setStreet(const QString &street) { m_street = street; }
    void setPostalCode(const QString &code) { m_postalCode = code; }
    void setLocality(const QString &locality) { m_locality = locality; }
    void setRegion(const QString &region) { m_region = region; }
    void setCountry(const QString &country) { m_country = country; }
    QString street() const { return m_street; }
    QString postalCode() const { return m_postalCode; }
    QString locality() const { return m_locality; }
    QString region() const { return m_region; }
    QString country() const { return m_country; }
    bool isEmpty() const;

    /// The address laid out by the format of its country (an ISO code), or the
    /// default format; empty lines are left out. The country, when set, ends the text.
    QString formatted(AddressFormatStyle style, const QString &realName = {}, const QString &orgName = {}) const;

private:
    QString m_street;
    QString m_postalCode;
    QString m_locality;
    QString m_region;
    QString m_country;
};

} // namespace ZuPeople
