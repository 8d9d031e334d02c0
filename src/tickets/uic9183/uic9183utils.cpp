/*
 * Turns fixed-width fields of a message or record into numbers and strings. The QByteArray and
 * Uic9183Block overloads only supply a pointer and a size to the raw-pointer overloads, so one
 * bounds check serves all three forms. A failed check is logged and yields 0 or an empty string,
 * which a caller cannot tell from a field that really holds 0 or no text.
 */
#include "uic9183utils.h"

#include "uic9183block.h"

#include "datamodel/logging.h"

#include <cstring>

namespace Orvane::Uic9183Utils {

namespace {
Q_DECL_COLD_FUNCTION void warnInvalidRead(int offset, int length, int size)
{
    qCWarning(logCategory) << "Invalid UIC 918.3 read" << offset << length << size;
}

// Every field read of every record passes here: keep the check inline and the warning out of the way.
inline bool checkBounds(const char *data, int size, int offset, int length)
{
    // 64-bit sum: offset and length come from the message itself.
    if (Q_LIKELY(data && size >= 1 && offset >= 0 && length >= 1 && qint64(offset) + length <= size)) {
        return true;
    }
    warnInvalidRead(offset, length, size);
    return false;
}
} // namespace

int readAsciiEncodedNumber(const char *data, int size, int offset, int length)
{
    return checkBounds(data, size, offset, length) ? decodeAsciiEncodedNumber(data + offset, length) : 0;
}

int readAsciiEncodedNumber(const QByteArray &data, int offset, int length)
{
    return readAsciiEncodedNumber(data.constData(), data.size(), offset, length);
}

int readAsciiEncodedNumber(const Uic9183Block &block, int offset, int length)
{
    return readAsciiEncodedNumber(block.content(), block.contentSize(), offset, length);
}

QString readUtf8String(const char *data, int size, int offset, int length)
{
    // A zero length is answered before the check, because checkBounds() refuses lengths below 1
    // and would log a warning for a merely empty field.
    if (length == 0 || !checkBounds(data, size, offset, length)) {
        return {};
    }
    const char *begin = data + offset;
    // The search stays inside the field, which needs no terminator: without a NUL the full length
    // is taken.
    const auto end = static_cast<const char *>(std::memchr(begin, 0, size_t(length)));
    return QString::fromUtf8(begin, end ? int(end - begin) : length);
}

QString readUtf8String(const QByteArray &data, int offset, int length)
{
    return readUtf8String(data.constData(), data.size(), offset, length);
}

QString readUtf8String(const Uic9183Block &block, int offset, int length)
{
    return readUtf8String(block.content(), block.contentSize(), offset, length);
}

} // namespace Orvane::Uic9183Utils
