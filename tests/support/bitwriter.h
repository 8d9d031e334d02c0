#pragma once

#include <QByteArray>

#include <cstdint>

namespace Orvane::Test {

/// Builds a bit string the most significant bit of each byte first, as bit-packed ticket formats are laid out.
/// The last byte is padded with zero bits.
class BitWriter
{
public:
    /// Appends the @p count low bits of @p value, the highest of them first (@p count at most 64).
    BitWriter &writeBits(uint64_t value, int count);
    BitWriter &writeBit(bool bit) { return writeBits(bit ? 1 : 0, 1); }
    /// Appends whole bytes at the current bit position.
    BitWriter &writeBytes(const QByteArray &bytes);

    int bitCount() const { return m_bitCount; }
    QByteArray data() const { return m_data; }

private:
    QByteArray m_data;
    int m_bitCount = 0;
};

} // namespace Orvane::Test
