#include "bitarrayview.h"

#include <algorithm>
#include <cstring>

using namespace Orvane;

BitArrayView::BitArrayView(const void *data, uint64_t size)
    : m_data(static_cast<const uint8_t *>(data))
    , m_size(size)
{ }

uint64_t BitArrayView::valueAtMSB(uint64_t offset, uint64_t n) const
{
    // The bits byte by byte, as many of each byte as the run takes; past the end they are zeros.
    uint64_t result = 0;
    while (n > 0) {
        const auto byteIdx = offset / 8;
        if (byteIdx >= m_size) {
            return n >= 64 ? 0 : result << n;
        }
        const auto bit = offset % 8;
        const auto take = std::min<uint64_t>(8 - bit, n);
        const auto bits = (uint64_t(m_data[byteIdx]) >> (8 - bit - take)) & ((1u << take) - 1);
        result = (result << take) | bits;
        offset += take;
        n -= take;
    }
    return result;
}

QByteArray BitArrayView::byteArrayAt(uint64_t offset, uint64_t count) const
{
    // Zeros past the end, so only the bytes that reach into the data are assembled.
    QByteArray result(int(count), '\0');
    char *out = result.data();
    const auto first = offset / 8;
    const auto reach = first < m_size ? std::min<uint64_t>(count, m_size - first) : 0;
    const auto shift = offset % 8;
    if (shift == 0) {
        // Aligned bytes inside the data are copied as they are.
        if (reach > 0) {
            std::memcpy(out, m_data + first, reach);
        }
        return result;
    }
    // Unaligned: each byte from the tail of one data byte and the head of the next.
    for (uint64_t k = 0; k < reach; ++k) {
        const unsigned high = m_data[first + k];
        const unsigned low = first + k + 1 < m_size ? m_data[first + k + 1] : 0;
        out[k] = char(((high << shift) | (low >> (8 - shift))) & 0xFF);
    }
    return result;
}
