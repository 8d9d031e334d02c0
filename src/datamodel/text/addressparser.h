#pragma once

#include "datamodel/postaladdress.h"
#include "orvane_export.h"

namespace ZuPeople {
class AddressFormat;
}

namespace Orvane {

/// Splits a postal code out of the locality of an address, by the address format
/// of its country (e.g. '75001 Paris' in France).
class ORVANE_EXPORT AddressParser
{
public:
    AddressParser();
    ~AddressParser();

    /// ISO 3166-1 alpha-2 code used when the address names no country.
    void setDefaultCountry(const QString &countryCode);
    void parse(const PostalAddress &address);
    PostalAddress result() const;

private:
    ZuPeople::AddressFormat addressFormat() const;
    void splitPostalCode();

    PostalAddress m_result;
    QString m_defaultCountry;
};

} // namespace Orvane
