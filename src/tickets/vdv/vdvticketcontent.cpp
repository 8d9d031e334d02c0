/*
 * Reads numbers, dates and text out of ticket records, checking the record's size first, so that
 * short records give zero, invalid or empty values.
 */
#include "vdvticketcontent.h"
#include "vdvdatetime.h"

#include <cstring>

using namespace Orvane;

uint32_t VdvTicketRecord::readNumber(int pos, int length) const
{
    if (pos < 0 || length < 1 || length > 4 || pos + length > m_size) {
        return 0;
    }
    uint32_t value = 0;
    for (int i = 0; i < length; ++i) {
        // Bytes 01 2C read as 1 * 256 + 44 = 300.
        value = (value << 8) | m_data[pos + i];
    }
    return value;
}

QDateTime VdvTicketRecord::readDateTime(int pos) const
{
    if (pos < 0 || pos + 4 > m_size) {
        return {};
    }
    return decodeVdvDateTime(m_data + pos);
}

// Gives -1 when a nibble is above 9: 0x19 is 19, 0x1A is -1.
static int bcd(uint8_t value)
{
    const auto high = value >> 4;
    const auto low = value & 0x0f;
    return high > 9 || low > 9 ? -1 : high * 10 + low;
}

QDate VdvTicketTravelerData::birthDate() const
{
    if (m_size < 5) {
        return {};
    }
    const auto century = bcd(m_data[1]);
    const auto year = bcd(m_data[2]);
    const auto month = bcd(m_data[3]);
    const auto day = bcd(m_data[4]);
    if (century < 0 || year < 0 || month < 0 || day < 0) {
        return {};
    }
    // Bytes 20 and 01 make 20 * 100 + 1 = 2001; an impossible month or day gives an invalid date.
    return QDate(century * 100 + year, month, day);
}

QString VdvTicketTravelerData::name() const
{
    if (m_size <= 5) {
        return {};
    }
    const auto begin = reinterpret_cast<const char *>(m_data) + 5;
    const auto length = m_size - 5;
    // The search stops at the record's end, so a name without a zero byte takes all remaining
    // bytes.
    const auto nul = static_cast<const char *>(memchr(begin, 0, size_t(length)));
    return QString::fromUtf8(begin, nul ? int(nul - begin) : length);
}
