#pragma once

#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace Orvane {
namespace KnowledgeDb {

/// An unsigned number of @p N bytes (at most 4), stored little-endian with byte alignment.
/// Table rows use it so that a 3-byte key and a 2-byte index pack into 5 bytes without padding.
/// Values that do not fit keep their low 8 x N bits.
template <int N> class UnalignedNumber
{
    static_assert(N > 0 && N <= 4, "UnalignedNumber holds at most 32 bits");

public:
    constexpr UnalignedNumber() = default;
    explicit constexpr UnalignedNumber(uint32_t value)
    {
        for (int i = 0; i < N; ++i) {
            m_bytes[i] = static_cast<uint8_t>(value >> (8 * i));
        }
    }

    /// The numeric value; read through memcpy since rows are not aligned.
    uint32_t value() const
    {
        uint8_t buffer[4] = { 0, 0, 0, 0 };
        std::memcpy(buffer, m_bytes, N);
        return qFromLittleEndian<quint32>(buffer);
    }
    explicit operator uint32_t() const { return value(); }

    // Byte-wise from the most significant byte, so that comparisons work in constant expressions too.
    constexpr bool operator==(UnalignedNumber other) const { return compare(other) == 0; }
    constexpr bool operator!=(UnalignedNumber other) const { return compare(other) != 0; }
    constexpr bool operator<(UnalignedNumber other) const { return compare(other) < 0; }
    constexpr bool operator>(UnalignedNumber other) const { return compare(other) > 0; }
    constexpr bool operator<=(UnalignedNumber other) const { return compare(other) <= 0; }
    constexpr bool operator>=(UnalignedNumber other) const { return compare(other) >= 0; }

private:
    constexpr int compare(UnalignedNumber other) const
    {
        for (int i = N - 1; i >= 0; --i) {
            if (m_bytes[i] != other.m_bytes[i]) {
                return m_bytes[i] < other.m_bytes[i] ? -1 : 1;
            }
        }
        return 0;
    }

    uint8_t m_bytes[N] = {};
};

} // namespace KnowledgeDb
} // namespace Orvane
