#pragma once

#include "orvane_export.h"
#include "tickets/fcb/fcbissuing.h"

#include <QDateTime>

// Last: the FCB headers above undefine the component macros at their end.
#include "tickets/fcb/fcbcomponents.h"

namespace Orvane {
namespace Fcb {

/// A train between two stations, on a day relative to the issuing date.
class ORVANE_EXPORT TrainLinkType : public Sequence<9>
{
    Q_GADGET
public:
    ORVANE_FCB_OPTIONAL(int, trainNum, 8)
    ORVANE_FCB_OPTIONAL(QByteArray, trainIA5, 7)
    ORVANE_FCB_MANDATORY(int, travelDate)
    ORVANE_FCB_MANDATORY(int, departureTime)
    ORVANE_FCB_OPTIONAL(int, departureUTCOffset, 6)
    ORVANE_FCB_OPTIONAL(int, fromStationNum, 5)
    ORVANE_FCB_OPTIONAL(QByteArray, fromStationIA5, 4)
    ORVANE_FCB_OPTIONAL(int, toStationNum, 3)
    ORVANE_FCB_OPTIONAL(QByteArray, toStationIA5, 2)
    ORVANE_FCB_OPTIONAL(QString, fromStationNameUTF8, 1)
    ORVANE_FCB_OPTIONAL(QString, toStationNameUTF8, 0)

    void decode(UPERDecoder &decoder);
    /// The departure, given the issuing date-time of the same payload; at a fixed offset from UTC when the link
    /// has one, otherwise in local time.
    Q_INVOKABLE QDateTime departureDateTime(const QDateTime &issueingDateTime) const;
};

/// A via-station route, with alternatives; nests through alternativeRoutes and route.
class ORVANE_EXPORT ViaStationType : public ExtensibleSequence<9>
{
    Q_GADGET
public:
    ORVANE_FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 8, stationUIC)
    ORVANE_FCB_OPTIONAL(int, stationNum, 7)
    ORVANE_FCB_OPTIONAL(QByteArray, stationIA5, 6)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::ViaStationType>, alternativeRoutes, 5)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::ViaStationType>, route, 4)
    ORVANE_FCB_MANDATORY(bool, border)
    ORVANE_FCB_OPTIONAL(QList<int>, carrierNum, 3)
    ORVANE_FCB_OPTIONAL(QByteArrayList, carrierIA5, 2)
    ORVANE_FCB_OPTIONAL(int, seriesId, 1)
    ORVANE_FCB_OPTIONAL(int, routeId, 0)

    void decode(UPERDecoder &decoder);
};

class ORVANE_EXPORT ZoneType : public ExtensibleSequence<11>
{
    Q_GADGET
public:
    ORVANE_FCB_OPTIONAL(int, carrierNum, 10)
    ORVANE_FCB_OPTIONAL(QByteArray, carrierIA5, 9)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 8, stationUIC)
    ORVANE_FCB_OPTIONAL(int, entryStationNum, 7)
    ORVANE_FCB_OPTIONAL(QByteArray, entryStationIA5, 6)
    ORVANE_FCB_OPTIONAL(int, terminatingStationNum, 5)
    ORVANE_FCB_OPTIONAL(QByteArray, terminatingStationIA5, 4)
    ORVANE_FCB_OPTIONAL(int, city, 3)
    ORVANE_FCB_OPTIONAL(QList<int>, zoneId, 2)
    ORVANE_FCB_OPTIONAL(QByteArray, binaryZoneId, 1)
    ORVANE_FCB_OPTIONAL(QByteArray, nutsCode, 0)

    void decode(UPERDecoder &decoder);
};

class ORVANE_EXPORT LineType : public ExtensibleSequence<10>
{
    Q_GADGET
public:
    ORVANE_FCB_OPTIONAL(int, carrierNum, 9)
    ORVANE_FCB_OPTIONAL(QByteArray, carrierIA5, 8)
    ORVANE_FCB_OPTIONAL(QList<int>, lineId, 7)
    ORVANE_FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 6, stationUIC)
    ORVANE_FCB_OPTIONAL(int, entryStationNum, 5)
    ORVANE_FCB_OPTIONAL(QByteArray, entryStationIA5, 4)
    ORVANE_FCB_OPTIONAL(int, terminatingStationNum, 3)
    ORVANE_FCB_OPTIONAL(QByteArray, terminatingStationIA5, 2)
    ORVANE_FCB_OPTIONAL(int, city, 1)
    ORVANE_FCB_OPTIONAL(QByteArray, binaryZoneId, 0)

    void decode(UPERDecoder &decoder);
};

/// An area: the first edge, then each further edge as the difference to the previous one.
class ORVANE_EXPORT PolygoneType : public Sequence<0>
{
    Q_GADGET
public:
    ORVANE_FCB_MANDATORY(Orvane::Fcb::GeoCoordinateType, firstEdge)
    ORVANE_FCB_MANDATORY(QList<Orvane::Fcb::DeltaCoordinate>, edges)

    void decode(UPERDecoder &decoder);
};

/// Where a ticket is valid: value holds a TrainLinkType, ViaStationType, ZoneType, LineType or PolygoneType, or
/// is null when none was decoded.
class ORVANE_EXPORT RegionalValidityType : public Sequence<0>
{
    Q_GADGET
public:
    ORVANE_FCB_MANDATORY(QVariant, value)

    void decode(UPERDecoder &decoder);
};

/// The return part of an open ticket.
class ORVANE_EXPORT ReturnRouteDescriptionType : public ExtensibleSequence<8>
{
    Q_GADGET
public:
    ORVANE_FCB_OPTIONAL(int, fromStationNum, 7)
    ORVANE_FCB_OPTIONAL(QByteArray, fromStationIA5, 6)
    ORVANE_FCB_OPTIONAL(int, toStationNum, 5)
    ORVANE_FCB_OPTIONAL(QByteArray, toStationIA5, 4)
    ORVANE_FCB_OPTIONAL(QString, fromStationNameUTF8, 3)
    ORVANE_FCB_OPTIONAL(QString, toStationNameUTF8, 2)
    ORVANE_FCB_OPTIONAL(QString, validReturnRegionDesc, 1)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::RegionalValidityType>, validReturnRegion, 0)

    void decode(UPERDecoder &decoder);
};

/// A section of a route that a tariff is restricted to.
class ORVANE_EXPORT RouteSectionType : public Sequence<7>
{
    Q_GADGET
public:
    ORVANE_FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 6, stationUIC)
    ORVANE_FCB_OPTIONAL(int, fromStationNum, 5)
    ORVANE_FCB_OPTIONAL(QByteArray, fromStationIA5, 4)
    ORVANE_FCB_OPTIONAL(int, toStationNum, 3)
    ORVANE_FCB_OPTIONAL(QByteArray, toStationIA5, 2)
    ORVANE_FCB_OPTIONAL(QString, fromStationNameUTF8, 1)
    ORVANE_FCB_OPTIONAL(QString, toStationNameUTF8, 0)

    void decode(UPERDecoder &decoder);
};

// moc reads an included file only once per header, so it keeps the macros for the classes that follow.
#ifndef Q_MOC_RUN
#undef ORVANE_FCB_MANDATORY
#undef ORVANE_FCB_OPTIONAL
#undef ORVANE_FCB_DEFAULT
#undef ORVANE_FCB_PRESENCE_BIT
#endif

} // namespace Fcb
} // namespace Orvane
