#pragma once

#include <cstddef>

namespace ZuPeople {
namespace Data {

/// One country's address format line and postal-code pattern (UTF-8).
struct AddressFormatRow
{
    char country[3];
    const char *format;
    const char *postalCodePattern;
};

/// Sorted by country code; generated.
extern const AddressFormatRow addressFormatRows[];
extern const std::size_t addressFormatRowCount;

} // namespace Data
} // namespace ZuPeople
