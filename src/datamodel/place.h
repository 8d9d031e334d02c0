#pragma once

#include "datatypes.h"
#include "geocoordinates.h"
#include "postaladdress.h"

#include <QUrl>

namespace Orvane {

class PlacePrivate;

/// A place; the root of the place family.
class ORVANE_EXPORT Place
{
    ORVANE_BASE_GADGET(Place)
    ORVANE_PROPERTY(QString, name, setName)
    ORVANE_PROPERTY(Orvane::PostalAddress, address, setAddress)
    ORVANE_PROPERTY(Orvane::GeoCoordinates, geo, setGeo)
    ORVANE_PROPERTY(QString, telephone, setTelephone)
    /// An identifier as text, with a scheme prefix such as "uic:".
    ORVANE_PROPERTY(QString, identifier, setIdentifier)
    Q_PROPERTY(QUrl geoUri READ geoUri STORED false)
public:
    /// The "geo" URI of the place (coordinates, else address, else empty).
    QUrl geoUri() const;
};

class AirportPrivate;
/// An airport.
class ORVANE_EXPORT Airport : public Place
{
    ORVANE_GADGET(Airport)
    ORVANE_PROPERTY(QString, iataCode, setIataCode)
};

class BoatTerminalPrivate;
/// A ferry or boat terminal.
class ORVANE_EXPORT BoatTerminal : public Place
{
    ORVANE_GADGET(BoatTerminal)
};

class BusStationPrivate;
/// A bus station or stop.
class ORVANE_EXPORT BusStation : public Place
{
    ORVANE_GADGET(BusStation)
};

class TrainStationPrivate;
/// A railway station.
class ORVANE_EXPORT TrainStation : public Place
{
    ORVANE_GADGET(TrainStation)
};

class TouristAttractionPrivate;
/// A tourist attraction.
class ORVANE_EXPORT TouristAttraction : public Place
{
    ORVANE_GADGET(TouristAttraction)
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Place)
Q_DECLARE_METATYPE(Orvane::Airport)
Q_DECLARE_METATYPE(Orvane::BoatTerminal)
Q_DECLARE_METATYPE(Orvane::BusStation)
Q_DECLARE_METATYPE(Orvane::TrainStation)
Q_DECLARE_METATYPE(Orvane::TouristAttraction)
