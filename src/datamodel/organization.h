#pragma once

#include "datatypes.h"
#include "geocoordinates.h"
#include "postaladdress.h"

#include <QUrl>
#include <QVariantList>

namespace Orvane {

class OrganizationPrivate;

/// An organization; the root of the organization family.
class ORVANE_EXPORT Organization
{
    ORVANE_BASE_GADGET(Organization)
    ORVANE_PROPERTY(QString, name, setName)
    /// An identifier as text, e.g. a railway company code with the prefix "uic:".
    ORVANE_PROPERTY(QString, identifier, setIdentifier)
    ORVANE_PROPERTY(QString, description, setDescription)
    ORVANE_PROPERTY(QUrl, image, setImage)
    ORVANE_PROPERTY(QUrl, logo, setLogo)
    ORVANE_PROPERTY(QString, email, setEmail)
    ORVANE_PROPERTY(QString, telephone, setTelephone)
    ORVANE_PROPERTY(QUrl, url, setUrl)
    ORVANE_PROPERTY(Orvane::PostalAddress, address, setAddress)
    ORVANE_PROPERTY(Orvane::GeoCoordinates, geo, setGeo)
    /// Action objects, each in a QVariant.
    ORVANE_PROPERTY(QVariantList, potentialAction, setPotentialAction)
    Q_PROPERTY(QUrl geoUri READ geoUri STORED false)
public:
    /// The "geo" URI of the organization (coordinates, else address, else empty).
    QUrl geoUri() const;
};

class AirlinePrivate;
/// An airline.
class ORVANE_EXPORT Airline : public Organization
{
    ORVANE_GADGET(Airline)
    ORVANE_PROPERTY(QString, iataCode, setIataCode)
};

class LocalBusinessPrivate;
/// A local business.
class ORVANE_EXPORT LocalBusiness : public Organization
{
    ORVANE_GADGET(LocalBusiness)
};

class FoodEstablishmentPrivate;
/// A restaurant or other food establishment.
class ORVANE_EXPORT FoodEstablishment : public LocalBusiness
{
    ORVANE_GADGET(FoodEstablishment)
};

class LodgingBusinessPrivate;
/// A hotel or other lodging business.
class ORVANE_EXPORT LodgingBusiness : public LocalBusiness
{
    ORVANE_GADGET(LodgingBusiness)
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Organization)
Q_DECLARE_METATYPE(Orvane::Airline)
Q_DECLARE_METATYPE(Orvane::LocalBusiness)
Q_DECLARE_METATYPE(Orvane::FoodEstablishment)
Q_DECLARE_METATYPE(Orvane::LodgingBusiness)
