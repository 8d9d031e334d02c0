#pragma once

#include "orvane_export.h"

#include <QByteArray>

#include <bitset>
#include <cstdint>

namespace Orvane {

/// Read-only view of bytes addressed by bit index, the most significant bit of each byte first.
/// Does not own the bytes: they must outlive the view. Bits past the end read as 0.
class ORVANE_EXPORT BitArrayView
{
public:
    BitArrayView() = default;
    BitArrayView(const void *data, uint64_t size);

    /// Size in bits.
    uint64_t size() const { return m_size * 8; }
    /// The bit at @p index, 0 past the end.
    // Inline: the unaligned-PER reader asks for every bit of a payload through here.
    uint8_t at(uint64_t index) const
    {
        const auto byteIdx = index / 8;
        if (byteIdx >= m_size) {
            return 0;
        }
        return (m_data[byteIdx] >> (7 - (index % 8))) & 1;
    }
    /// The value of @p n bits from @p offset, the first bit most significant.
    uint64_t valueAtMSB(uint64_t offset, uint64_t n) const;
    /// @p count bytes read from any bit @p offset; always @p count bytes long.
    QByteArray byteArrayAt(uint64_t offset, uint64_t count) const;
    /// N bits from @p offset, the first bit at position N - 1.
    template <std::size_t N> std::bitset<N> bitsetAt(uint64_t offset) const
    {
        std::bitset<N> result;
        for (std::size_t i = 0; i < N; ++i) {
            result[N - 1 - i] = at(offset + i);
        }
        return result;
    }

private:
    const uint8_t *m_data = nullptr;
    uint64_t m_size = 0;
};

} // namespace Orvane
