#pragma once

#include "orvane_export.h"
#include "tickets/fcb/fcbissuing.h"

#include <QDateTime>

namespace Orvane {
namespace Fcb {

/// A train between two stations, on a day relative to the issuing date.
class ORVANE_EXPORT TrainLinkType : public Sequence<9>
{
    Q_GADGET
    FCB_OPTIONAL(int, trainNum, 8)
    FCB_OPTIONAL(QByteArray, trainIA5, 7)
    FCB_MANDATORY(int, travelDate)
    FCB_MANDATORY(int, departureTime)
    FCB_OPTIONAL(int, departureUTCOffset, 6)
    FCB_OPTIONAL(int, fromStationNum, 5)
    FCB_OPTIONAL(QByteArray, fromStationIA5, 4)
    FCB_OPTIONAL(int, toStationNum, 3)
    FCB_OPTIONAL(QByteArray, toStationIA5, 2)
    FCB_OPTIONAL(QString, fromStationNameUTF8, 1)
    FCB_OPTIONAL(QString, toStationNameUTF8, 0)
public:
    void decode(UPERDecoder &decoder);
    /// The departure, given the issuing date-time of the same payload; at a fixed offset from UTC when the link
    /// has one, otherwise in local time.
    Q_INVOKABLE QDateTime departureDateTime(const QDateTime &issueingDateTime) const;
};

/// A via-station route, with alternatives; nests through alternativeRoutes and route.
class ORVANE_EXPORT ViaStationType : public ExtensibleSequence<9>
{
    Q_GADGET
    FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 8, stationUIC)
    FCB_OPTIONAL(int, stationNum, 7)
    FCB_OPTIONAL(QByteArray, stationIA5, 6)
    FCB_OPTIONAL(QList<Orvane::Fcb::ViaStationType>, alternativeRoutes, 5)
    FCB_OPTIONAL(QList<Orvane::Fcb::ViaStationType>, route, 4)
    FCB_MANDATORY(bool, border)
    FCB_OPTIONAL(QList<int>, carrierNum, 3)
    FCB_OPTIONAL(QByteArrayList, carrierIA5, 2)
    FCB_OPTIONAL(int, seriesId, 1)
    FCB_OPTIONAL(int, routeId, 0)
public:
    void decode(UPERDecoder &decoder);
};

class ORVANE_EXPORT ZoneType : public ExtensibleSequence<11>
{
    Q_GADGET
    FCB_OPTIONAL(int, carrierNum, 10)
    FCB_OPTIONAL(QByteArray, carrierIA5, 9)
    FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 8, stationUIC)
    FCB_OPTIONAL(int, entryStationNum, 7)
    FCB_OPTIONAL(QByteArray, entryStationIA5, 6)
    FCB_OPTIONAL(int, terminatingStationNum, 5)
    FCB_OPTIONAL(QByteArray, terminatingStationIA5, 4)
    FCB_OPTIONAL(int, city, 3)
    FCB_OPTIONAL(QList<int>, zoneId, 2)
    FCB_OPTIONAL(QByteArray, binaryZoneId, 1)
    FCB_OPTIONAL(QByteArray, nutsCode, 0)
public:
    void decode(UPERDecoder &decoder);
};

class ORVANE_EXPORT LineType : public ExtensibleSequence<10>
{
    Q_GADGET
    FCB_OPTIONAL(int, carrierNum, 9)
    FCB_OPTIONAL(QByteArray, carrierIA5, 8)
    FCB_OPTIONAL(QList<int>, lineId, 7)
    FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 6, stationUIC)
    FCB_OPTIONAL(int, entryStationNum, 5)
    FCB_OPTIONAL(QByteArray, entryStationIA5, 4)
    FCB_OPTIONAL(int, terminatingStationNum, 3)
    FCB_OPTIONAL(QByteArray, terminatingStationIA5, 2)
    FCB_OPTIONAL(int, city, 1)
    FCB_OPTIONAL(QByteArray, binaryZoneId, 0)
public:
    void decode(UPERDecoder &decoder);
};

/// An area: the first edge, then each further edge as the difference to the previous one.
class ORVANE_EXPORT PolygoneType : public Sequence<0>
{
    Q_GADGET
    FCB_MANDATORY(Orvane::Fcb::GeoCoordinateType, firstEdge)
    FCB_MANDATORY(QList<Orvane::Fcb::DeltaCoordinate>, edges)
public:
    void decode(UPERDecoder &decoder);
};

/// Where a ticket is valid: value holds a TrainLinkType, ViaStationType, ZoneType, LineType or PolygoneType, or
/// is null when none was decoded.
class ORVANE_EXPORT RegionalValidityType : public Sequence<0>
{
    Q_GADGET
    FCB_MANDATORY(QVariant, value)
public:
    void decode(UPERDecoder &decoder);
};

/// The return part of an open ticket.
class ORVANE_EXPORT ReturnRouteDescriptionType : public ExtensibleSequence<8>
{
    Q_GADGET
    FCB_OPTIONAL(int, fromStationNum, 7)
    FCB_OPTIONAL(QByteArray, fromStationIA5, 6)
    FCB_OPTIONAL(int, toStationNum, 5)
    FCB_OPTIONAL(QByteArray, toStationIA5, 4)
    FCB_OPTIONAL(QString, fromStationNameUTF8, 3)
    FCB_OPTIONAL(QString, toStationNameUTF8, 2)
    FCB_OPTIONAL(QString, validReturnRegionDesc, 1)
    FCB_OPTIONAL(QList<Orvane::Fcb::RegionalValidityType>, validReturnRegion, 0)
public:
    void decode(UPERDecoder &decoder);
};

/// A section of a route that a tariff is restricted to.
class ORVANE_EXPORT RouteSectionType : public Sequence<7>
{
    Q_GADGET
    FCB_DEFAULT(Orvane::Fcb::CodeTableType, stationCodeTable, 6, stationUIC)
    FCB_OPTIONAL(int, fromStationNum, 5)
    FCB_OPTIONAL(QByteArray, fromStationIA5, 4)
    FCB_OPTIONAL(int, toStationNum, 3)
    FCB_OPTIONAL(QByteArray, toStationIA5, 2)
    FCB_OPTIONAL(QString, fromStationNameUTF8, 1)
    FCB_OPTIONAL(QString, toStationNameUTF8, 0)
public:
    void decode(UPERDecoder &decoder);
};

} // namespace Fcb
} // namespace Orvane
