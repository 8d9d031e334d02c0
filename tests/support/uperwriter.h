#pragma once

#include "support/bitwriter.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace Orvane::Test {

/// Builds unaligned-PER encodings (X.691, no octet alignment) on a BitWriter, as the flexible-content payload of
/// rail tickets uses them. The writer encodes what it is told: values outside a constraint are written as they come,
/// so that fixtures can hold them.
class UPERWriter
{
public:
    UPERWriter &writeBits(uint64_t value, int count);
    UPERWriter &writeBit(bool bit) { return writeBits(bit ? 1 : 0, 1); }
    /// Bits written as text, e.g. "0 0101" for an extension bit and a bitmap: the first bit first, blanks ignored.
    UPERWriter &writeBitmap(const char *bits);
    UPERWriter &writeBoolean(bool value) { return writeBit(value); }
    /// INTEGER (min..max): value - min in the bit length of max - min.
    UPERWriter &writeConstrainedWholeNumber(int64_t value, int64_t min, int64_t max);
    /// INTEGER without bounds: a length determinant and the fewest two's-complement octets.
    UPERWriter &writeUnconstrainedWholeNumber(int64_t value);
    /// Below 128 one octet, below 16384 two; a multiple of 16384 up to 65536 as a fragment header.
    UPERWriter &writeLengthDeterminant(int64_t length);
    /// IA5String with its length determinant; characters in 7 bits.
    UPERWriter &writeIA5String(const QByteArray &text);
    /// IA5String (SIZE(min..max)): the length in the bit length of max - min (none when equal).
    UPERWriter &writeIA5String(const QByteArray &text, int64_t min, int64_t max);
    UPERWriter &writeIA5StringData(const QByteArray &text);
    UPERWriter &writeUtf8String(const QString &text);
    UPERWriter &writeOctetString(const QByteArray &octets);
    /// ENUMERATED or CHOICE index among @p count values, after an extension bit when @p extensible.
    UPERWriter &writeIndex(int index, int count, bool extensible = false);

    int bitCount() const { return m_bits.bitCount(); }
    QByteArray data() const { return m_bits.data(); }

private:
    BitWriter m_bits;
};

} // namespace Orvane::Test
