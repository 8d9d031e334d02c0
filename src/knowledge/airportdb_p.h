#pragma once

#include "orvane_export.h"

#include "knowledge/knowledgedb.h"

namespace Orvane {
namespace KnowledgeDb {

/// One airport; 12 bytes, rows sorted by code. The row number is the airport index of the
/// name tables.
struct Airport
{
    IataCode iataCode;
    CountryId country;
    float longitude;
    float latitude;
};
static_assert(sizeof(Airport) == 12, "airport rows are 12 bytes");

extern ORVANE_TESTS_EXPORT const Airport airportTable[];
extern ORVANE_TESTS_EXPORT const int airportCount;

} // namespace KnowledgeDb
} // namespace Orvane
