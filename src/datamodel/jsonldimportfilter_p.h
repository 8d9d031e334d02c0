#pragma once

#include "orvane_export.h"

#include "jsonldfilterengine.h"

#include <cstddef>

namespace Orvane {
namespace JsonLdImportFilter {
// The engine tables of the import normalisation; exposed for their order checks.
extern ORVANE_TESTS_EXPORT const JsonLdFilterEngine::TypeMapping typeMappings[];
extern ORVANE_TESTS_EXPORT const std::size_t typeMappingsCount;
extern ORVANE_TESTS_EXPORT const JsonLdFilterEngine::TypeFilter typeFilters[];
extern ORVANE_TESTS_EXPORT const std::size_t typeFiltersCount;
extern ORVANE_TESTS_EXPORT const JsonLdFilterEngine::PropertyMapping propertyMappings[];
extern ORVANE_TESTS_EXPORT const std::size_t propertyMappingsCount;
} // namespace JsonLdImportFilter
} // namespace Orvane
