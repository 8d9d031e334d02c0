#pragma once

#include "datatypes.h"

namespace Orvane {

class PostalAddressPrivate;

/// A postal address.
class ORVANE_EXPORT PostalAddress
{
    ORVANE_BASE_GADGET(PostalAddress)
    ORVANE_PROPERTY(QString, streetAddress, setStreetAddress)
    ORVANE_PROPERTY(QString, addressLocality, setAddressLocality)
    ORVANE_PROPERTY(QString, postalCode, setPostalCode)
    ORVANE_PROPERTY(QString, addressRegion, setAddressRegion)
    ORVANE_PROPERTY(QString, addressCountry, setAddressCountry)
    Q_PROPERTY(bool isEmpty READ isEmpty STORED false)
public:
    /// All five texts have length 0 (null and empty alike).
    bool isEmpty() const;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::PostalAddress)
