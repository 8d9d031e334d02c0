#include "vdvdatetime.h"

namespace Orvane {

QDateTime decodeVdvDateTime(const uint8_t *data)
{
    const uint32_t value = (uint32_t(data[0]) << 24) | (uint32_t(data[1]) << 16) | (uint32_t(data[2]) << 8) | data[3];
    const QDate date(int(value >> 25) + 1990, int((value >> 21) & 0x0f), int((value >> 16) & 0x1f));
    if (!date.isValid()) {
        return {};
    }
    // An invalid QTime makes QDateTime fall back to the start of the day.
    const QTime time(int((value >> 11) & 0x1f), int((value >> 5) & 0x3f), int(value & 0x1f) * 2);
    return QDateTime(date, time.isValid() ? time : QTime(0, 0), Qt::LocalTime);
}

} // namespace Orvane
