#pragma once

#include "knowledge/countrydb.h"

#include <cstddef>

namespace Orvane {
namespace KnowledgeDb {

struct UicCountryCodeMapping
{
    uint16_t uicCode;
    CountryId country;
};

/// Sorted by id.
extern ORVANE_EXPORT const Country countryTable[];
extern ORVANE_EXPORT const std::size_t countryTableSize;
/// Sorted by code.
extern ORVANE_EXPORT const UicCountryCodeMapping uicCountryCodeTable[];
extern ORVANE_EXPORT const std::size_t uicCountryCodeTableSize;

} // namespace KnowledgeDb
} // namespace Orvane
