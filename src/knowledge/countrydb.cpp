/*
 * Finds country records and UIC country codes by binary search in sorted compiled-in tables, and
 * works out which power plugs and sockets do not go together. The plug functions read no country
 * data: they take two masks, such as the powerPlugTypes of two countries, and walk one
 * compatibility table.
 */
#include "knowledge/countrydb.h"
#include "knowledge/countrydb_p.h"

#include <algorithm>

using namespace Orvane;
using namespace Orvane::KnowledgeDb;

static_assert(sizeof(Country) == 8, "country rows are 8 bytes");
static_assert(sizeof(UicCountryCodeMapping) == 4, "UIC country code rows are 4 bytes");

namespace {
// The relation has a direction: a type C plug goes into an E socket, but the row for plug E does
// not list socket C.
struct PowerPlugCompatibility
{
    PowerPlugType plug;
    PowerPlugTypes sockets;
};
} // namespace

// Which sockets take which plug, from the IEC plug descriptions.
static constexpr PowerPlugCompatibility powerPlugCompatibilityTable[] = {
    { TypeA, TypeA | TypeB },
    { TypeB, TypeB },
    { TypeC, TypeC | TypeE | TypeF | TypeH | TypeJ | TypeK | TypeL | TypeN },
    { TypeD, TypeD },
    { TypeE, TypeE | TypeF | TypeK },
    { TypeF, TypeE | TypeF | TypeK },
    { TypeG, TypeG },
    { TypeH, TypeH },
    { TypeI, TypeI },
    { TypeJ, TypeJ },
    { TypeK, TypeK },
    { TypeL, TypeL },
    { TypeM, TypeM },
    { TypeN, TypeN },
};

Country KnowledgeDb::countryForId(CountryId id)
{
    const auto end = countryTable + countryTableSize;
    const auto it = std::lower_bound(countryTable, end, id, [](const Country &c, CountryId id) { return c.id < id; });
    // The search stops at the first row not below the id, so a missing id lands on its successor
    // or the end.
    if (it == end || it->id != id || !id.isValid()) {
        return {};
    }
    return *it;
}

PowerPlugTypes KnowledgeDb::incompatiblePowerPlugs(PowerPlugTypes plugs, PowerPlugTypes sockets)
{
    PowerPlugTypes result;
    for (const auto &row : powerPlugCompatibilityTable) {
        // One fitting socket is enough: plug C against G and F passes because of F, while plug A
        // against G is reported.
        if ((plugs & row.plug) && !(row.sockets & sockets)) {
            result |= row.plug;
        }
    }
    return result;
}

PowerPlugTypes KnowledgeDb::incompatiblePowerSockets(PowerPlugTypes plugs, PowerPlugTypes sockets)
{
    PowerPlugTypes result;
    for (const auto &row : powerPlugCompatibilityTable) {
        if ((plugs & row.plug) && (row.sockets & sockets) != row.sockets) {
            result |= sockets & ~row.sockets;
        }
    }
    // With C and G on both sides, the row for plug C reports socket G; this takes it out again,
    // since the G plug fits there.
    return result & ~plugs;
}

CountryId KnowledgeDb::countryIdForUicCode(uint16_t uicCountryCode)
{
    const auto end = uicCountryCodeTable + uicCountryCodeTableSize;
    const auto it = std::lower_bound(uicCountryCodeTable, end, uicCountryCode,
        [](const UicCountryCodeMapping &m, uint16_t code) { return m.uicCode < code; });
    if (it == end || it->uicCode != uicCountryCode) {
        return {};
    }
    return it->country;
}
