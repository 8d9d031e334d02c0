#pragma once

#include "orvane_export.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace Orvane {

class Uic9183Block;

/// Bounded readers of the fixed-width fields of UIC 918.3 messages and their records.
///
/// A read outside the data logs a warning and gives 0 or an empty string.
namespace Uic9183Utils {

/// The ASCII digits at @p offset as a number. The bytes are not checked to be digits: each one adds
/// (byte - '0') to ten times the value so far, so junk gives a meaningless number (possibly negative).
ORVANE_EXPORT int readAsciiEncodedNumber(const char *data, int size, int offset, int length);
/// The same arithmetic without the bounds check, for a field known to lie inside its data.
inline int decodeAsciiEncodedNumber(const char *field, int length)
{
    // Unsigned, so that junk bytes wrap instead of overflowing; the result is the same.
    uint32_t value = 0;
    for (int i = 0; i < length; ++i) {
        value = value * 10 + uint32_t(uint8_t(field[i])) - 48u;
    }
    return int(value);
}
ORVANE_EXPORT int readAsciiEncodedNumber(const QByteArray &data, int offset, int length);
/// @p offset counts from the start of the block's content.
ORVANE_EXPORT int readAsciiEncodedNumber(const Uic9183Block &block, int offset, int length);

/// The UTF-8 text at @p offset, up to the first NUL byte inside the field.
ORVANE_EXPORT QString readUtf8String(const char *data, int size, int offset, int length);
ORVANE_EXPORT QString readUtf8String(const QByteArray &data, int offset, int length);
/// @p offset counts from the start of the block's content.
ORVANE_EXPORT QString readUtf8String(const Uic9183Block &block, int offset, int length);

} // namespace Uic9183Utils
} // namespace Orvane
