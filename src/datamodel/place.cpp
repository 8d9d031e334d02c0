/*
 * Provides the data, accessors and comparison of the place value classes, with macros from
 * datatypes_p.h producing the repeated parts. The private classes mirror the public hierarchy, one
 * level below Place. The geo URI is computed by LocationUtil from coordinates or address.
 */
#include "place.h"
#include "datatypes_p.h"
#include "locationutil.h"

using namespace Orvane;

namespace Orvane {
class PlacePrivate : public QSharedData
{
    ORVANE_PRIVATE_BASE(Place)
    QString name;
    PostalAddress address;
    GeoCoordinates geo;
    QString telephone;
    QString identifier;
};

// LocationUtil::name() returns this code when the airport has no name.
class AirportPrivate : public PlacePrivate
{
    ORVANE_PRIVATE(Airport, Place)
    QString iataCode;
};

class BoatTerminalPrivate : public PlacePrivate
{
    ORVANE_PRIVATE(BoatTerminal, Place)
};

class BusStationPrivate : public PlacePrivate
{
    ORVANE_PRIVATE(BusStation, Place)
};

class TrainStationPrivate : public PlacePrivate
{
    ORVANE_PRIVATE(TrainStation, Place)
};

class TouristAttractionPrivate : public PlacePrivate
{
    ORVANE_PRIVATE(TouristAttraction, Place)
};
} // namespace Orvane

// Equality covers all five fields, so it is stricter than LocationUtil::isSameLocation(), which
// can accept differing names.
ORVANE_MAKE_CLASS(Place)
ORVANE_MAKE_PROPERTY(Place, QString, name, setName)
ORVANE_MAKE_PROPERTY(Place, PostalAddress, address, setAddress)
ORVANE_MAKE_PROPERTY(Place, GeoCoordinates, geo, setGeo)
ORVANE_MAKE_PROPERTY(Place, QString, telephone, setTelephone)
ORVANE_MAKE_PROPERTY(Place, QString, identifier, setIdentifier)
ORVANE_MAKE_EQUALITY(Place, &PlacePrivate::name, &PlacePrivate::address, &PlacePrivate::geo, &PlacePrivate::telephone,
    &PlacePrivate::identifier)

QUrl Place::geoUri() const
{
    // The copy is typed Place even for a subclass, so an airport with only an IATA code gives an
    // empty URL.
    return LocationUtil::geoUri(QVariant::fromValue(*this));
}

ORVANE_MAKE_SUB_CLASS(Airport, Place)
ORVANE_MAKE_PROPERTY(Airport, QString, iataCode, setIataCode)
ORVANE_MAKE_SUB_EQUALITY(Airport, Place, &AirportPrivate::iataCode)

ORVANE_MAKE_SUB_CLASS(BoatTerminal, Place)
ORVANE_MAKE_SUB_EQUALITY(BoatTerminal, Place)
ORVANE_MAKE_SUB_CLASS(BusStation, Place)
ORVANE_MAKE_SUB_EQUALITY(BusStation, Place)
ORVANE_MAKE_SUB_CLASS(TrainStation, Place)
ORVANE_MAKE_SUB_EQUALITY(TrainStation, Place)
ORVANE_MAKE_SUB_CLASS(TouristAttraction, Place)
ORVANE_MAKE_SUB_EQUALITY(TouristAttraction, Place)
