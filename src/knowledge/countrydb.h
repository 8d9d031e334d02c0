#pragma once

#include "knowledge/knowledgedb.h"
#include "orvane_export.h"

#include <QMetaType>

#include <cstdint>

namespace Orvane {
namespace KnowledgeDb {
Q_NAMESPACE_EXPORT(ORVANE_EXPORT)

/// Side of the road traffic keeps to.
enum class DrivingSide : uint8_t {
    Unknown = 0,
    Left = 1,
    Right = 2,
};
Q_ENUM_NS(DrivingSide)

/// IEC electrical plug and socket types A to N, one bit each (bit i is type 'A' + i).
/// The same mask describes plugs and sockets.
enum PowerPlugType {
    Unknown = 0,
    TypeA = 1,
    TypeB = 2,
    TypeC = 4,
    TypeD = 8,
    TypeE = 16,
    TypeF = 32,
    TypeG = 64,
    TypeH = 128,
    TypeI = 256,
    TypeJ = 512,
    TypeK = 1024,
    TypeL = 2048,
    TypeM = 4096,
    TypeN = 8192,
};
Q_DECLARE_FLAGS(PowerPlugTypes, PowerPlugType)
Q_FLAG_NS(PowerPlugTypes)

/// Country facts; also the row layout of the country table (8 bytes).
struct Country
{
    constexpr Country() = default;
    constexpr Country(CountryId countryId, DrivingSide side, PowerPlugTypes plugs)
        : id(countryId)
        , drivingSide(side)
        , powerPlugTypes(plugs)
    { }

    CountryId id;
    DrivingSide drivingSide = DrivingSide::Unknown;
    uint8_t reserved = 0;
    PowerPlugTypes powerPlugTypes;
};

/// The facts known about a country; the all-zero record for an unknown or invalid id.
ORVANE_EXPORT Country countryForId(CountryId id);

/// Those of @p plugs that fit none of @p sockets.
ORVANE_EXPORT PowerPlugTypes incompatiblePowerPlugs(PowerPlugTypes plugs, PowerPlugTypes sockets);

/// Those of @p sockets into which some of @p plugs do not fit; a socket of the same type as
/// one of the plugs is never reported.
ORVANE_EXPORT PowerPlugTypes incompatiblePowerSockets(PowerPlugTypes plugs, PowerPlugTypes sockets);

/// The country of a two-digit UIC railway country code; 0 when the code is unknown.
ORVANE_EXPORT CountryId countryIdForUicCode(uint16_t uicCountryCode);

} // namespace KnowledgeDb
} // namespace Orvane

Q_DECLARE_OPERATORS_FOR_FLAGS(Orvane::KnowledgeDb::PowerPlugTypes)
