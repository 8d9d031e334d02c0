/*
 * Stores the five texts of a PostalAddress in a QSharedData object and generates the accessors and
 * the equality from macro lists. The lists and isEmpty() name the fields separately, so a new text
 * has to be added to all of them.
 */
#include "postaladdress.h"
#include "datatypes_p.h"

using namespace Orvane;

namespace Orvane {
class PostalAddressPrivate : public QSharedData
{
public:
    QString streetAddress;
    QString addressLocality;
    QString postalCode;
    QString addressRegion;
    QString addressCountry;
};
} // namespace Orvane

ORVANE_MAKE_CLASS(PostalAddress)
ORVANE_MAKE_PROPERTY(PostalAddress, QString, streetAddress, setStreetAddress)
ORVANE_MAKE_PROPERTY(PostalAddress, QString, addressLocality, setAddressLocality)
ORVANE_MAKE_PROPERTY(PostalAddress, QString, postalCode, setPostalCode)
ORVANE_MAKE_PROPERTY(PostalAddress, QString, addressRegion, setAddressRegion)
ORVANE_MAKE_PROPERTY(PostalAddress, QString, addressCountry, setAddressCountry)
ORVANE_MAKE_EQUALITY(PostalAddress, &PostalAddressPrivate::streetAddress, &PostalAddressPrivate::addressLocality,
    &PostalAddressPrivate::postalCode, &PostalAddressPrivate::addressRegion, &PostalAddressPrivate::addressCountry)

bool PostalAddress::isEmpty() const
{
    // Lengths decide: a country of "FR" alone, or a single blank, already makes the address
    // non-empty.
    return d->streetAddress.isEmpty() && d->addressLocality.isEmpty() && d->postalCode.isEmpty()
        && d->addressRegion.isEmpty() && d->addressCountry.isEmpty();
}
