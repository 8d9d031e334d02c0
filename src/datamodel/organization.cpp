/*
 * Provides the data, accessors and comparison of the organization value classes, with the macros
 * from datatypes_p.h producing the repeated parts. The private classes derive from each other just
 * as the public ones do, so a field of OrganizationPrivate exists in every subclass. The geo URI
 * is not stored but worked out by LocationUtil on request.
 */
#include "organization.h"
#include "datatypes_p.h"
#include "locationutil.h"

using namespace Orvane;

namespace Orvane {
// QSharedData supplies the reference count for implicit sharing. A new field also needs its
// property line and a place in the equality list below, or comparisons will not see it.
class OrganizationPrivate : public QSharedData
{
    ORVANE_PRIVATE_BASE(Organization)
    QString name;
    QString identifier;
    QString description;
    QUrl image;
    QUrl logo;
    QString email;
    QString telephone;
    QUrl url;
    PostalAddress address;
    GeoCoordinates geo;
    QVariantList potentialAction;
};

// The code does not stand in for a missing name: LocationUtil::name() does that only for airports.
class AirlinePrivate : public OrganizationPrivate
{
    ORVANE_PRIVATE(Airline, Organization)
    QString iataCode;
};

class LocalBusinessPrivate : public OrganizationPrivate
{
    ORVANE_PRIVATE(LocalBusiness, Organization)
};

// Derives from LocalBusinessPrivate, not directly from OrganizationPrivate, to match the public
// hierarchy.
class FoodEstablishmentPrivate : public LocalBusinessPrivate
{
    ORVANE_PRIVATE(FoodEstablishment, LocalBusiness)
};

class LodgingBusinessPrivate : public LocalBusinessPrivate
{
    ORVANE_PRIVATE(LodgingBusiness, LocalBusiness)
};
} // namespace Orvane

ORVANE_MAKE_CLASS(Organization)
ORVANE_MAKE_PROPERTY(Organization, QString, name, setName)
ORVANE_MAKE_PROPERTY(Organization, QString, identifier, setIdentifier)
ORVANE_MAKE_PROPERTY(Organization, QString, description, setDescription)
ORVANE_MAKE_PROPERTY(Organization, QUrl, image, setImage)
ORVANE_MAKE_PROPERTY(Organization, QUrl, logo, setLogo)
ORVANE_MAKE_PROPERTY(Organization, QString, email, setEmail)
ORVANE_MAKE_PROPERTY(Organization, QString, telephone, setTelephone)
ORVANE_MAKE_PROPERTY(Organization, QUrl, url, setUrl)
ORVANE_MAKE_PROPERTY(Organization, PostalAddress, address, setAddress)
ORVANE_MAKE_PROPERTY(Organization, GeoCoordinates, geo, setGeo)
ORVANE_MAKE_PROPERTY(Organization, QVariantList, potentialAction, setPotentialAction)
ORVANE_MAKE_EQUALITY(Organization, &OrganizationPrivate::name, &OrganizationPrivate::identifier,
    &OrganizationPrivate::description, &OrganizationPrivate::image, &OrganizationPrivate::logo,
    &OrganizationPrivate::email, &OrganizationPrivate::telephone, &OrganizationPrivate::url,
    &OrganizationPrivate::address, &OrganizationPrivate::geo, &OrganizationPrivate::potentialAction)

QUrl Organization::geoUri() const
{
    // The copy is typed Organization even when called on a subclass. Nothing is lost, since only
    // the geo and address fields are read.
    return LocationUtil::geoUri(QVariant::fromValue(*this));
}

ORVANE_MAKE_SUB_CLASS(Airline, Organization)
ORVANE_MAKE_PROPERTY(Airline, QString, iataCode, setIataCode)
ORVANE_MAKE_SUB_EQUALITY(Airline, Organization, &AirlinePrivate::iataCode)

ORVANE_MAKE_SUB_CLASS(LocalBusiness, Organization)
ORVANE_MAKE_SUB_EQUALITY(LocalBusiness, Organization)
ORVANE_MAKE_SUB_CLASS(FoodEstablishment, LocalBusiness)
ORVANE_MAKE_SUB_EQUALITY(FoodEstablishment, LocalBusiness)
ORVANE_MAKE_SUB_CLASS(LodgingBusiness, LocalBusiness)
ORVANE_MAKE_SUB_EQUALITY(LodgingBusiness, LocalBusiness)
