#pragma once

#include "jsonldfilterengine.h"

#include <cstddef>

namespace Orvane {
namespace JsonLdImportFilter {
// The engine tables of the import normalisation; exposed for their order checks.
extern const JsonLdFilterEngine::TypeMapping typeMappings[];
extern const std::size_t typeMappingsCount;
extern const JsonLdFilterEngine::TypeFilter typeFilters[];
extern const std::size_t typeFiltersCount;
extern const JsonLdFilterEngine::PropertyMapping propertyMappings[];
extern const std::size_t propertyMappingsCount;
} // namespace JsonLdImportFilter
} // namespace Orvane
