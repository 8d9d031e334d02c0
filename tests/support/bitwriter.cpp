/*
 * Packs values bit by bit into a byte array that grows one zero byte at a time.
 */
#include "bitwriter.h"

namespace Orvane::Test {

BitWriter &BitWriter::writeBits(uint64_t value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        if (m_bitCount % 8 == 0) {
            m_data.append('\0');
        }
        if ((value >> i) & 1) {
            // With 3 bits written, a set bit ORs 0x80 >> 3, 0x10, into byte 0.
            m_data[m_bitCount / 8] = char(uint8_t(m_data[m_bitCount / 8]) | (0x80 >> (m_bitCount % 8)));
        }
        ++m_bitCount;
    }
    return *this;
}

BitWriter &BitWriter::writeBytes(const QByteArray &bytes)
{
    for (const char c : bytes) {
        writeBits(uint8_t(c), 8);
    }
    return *this;
}

} // namespace Orvane::Test
