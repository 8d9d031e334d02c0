#include "bitarrayview.h"

using namespace Orvane;

BitArrayView::BitArrayView(const void *data, uint64_t size)
    : m_data(static_cast<const uint8_t *>(data))
    , m_size(size)
{ }

uint8_t BitArrayView::at(uint64_t index) const
{
    const auto byteIdx = index / 8;
    if (byteIdx >= m_size) {
        return 0;
    }
    return (m_data[byteIdx] >> (7 - (index % 8))) & 1;
}

uint64_t BitArrayView::valueAtMSB(uint64_t offset, uint64_t n) const
{
    uint64_t result = 0;
    for (uint64_t i = 0; i < n; ++i) {
        result = (result << 1) | at(offset + i);
    }
    return result;
}

QByteArray BitArrayView::byteArrayAt(uint64_t offset, uint64_t count) const
{
    QByteArray result;
    result.resize(int(count));
    for (uint64_t k = 0; k < count; ++k) {
        result[int(k)] = char(valueAtMSB(offset + 8 * k, 8));
    }
    return result;
}
