#include "ssbticketbase.h"

#include <QDebug>

#include <algorithm>

using namespace Orvane;

namespace {
// Every field of every version fits, and so does a whole payload of the largest size; the cap only keeps a script
// asking for millions of characters from spending that long warning about each of them.
constexpr int MaximumCharacters = 256;
} // namespace

SSBTicketBase::SSBTicketBase() = default;
SSBTicketBase::SSBTicketBase(const SSBTicketBase &) = default;
SSBTicketBase &SSBTicketBase::operator=(const SSBTicketBase &) = default;
SSBTicketBase::~SSBTicketBase() = default;

qulonglong SSBTicketBase::readNumber(int start, int length) const
{
    return readBits(start, length);
}

qulonglong SSBTicketBase::readBits(qint64 start, int length) const
{
    // The byte right after the field must exist too: a field ending exactly at the end of the payload is refused.
    const auto end = start + length;
    if (start < 0 || length < 1 || length > 63 || start / 8 >= m_data.size() || end / 8 >= m_data.size()) {
        qWarning() << "invalid SSB read:" << start << length;
        return 0;
    }
    const auto bytes = reinterpret_cast<const uint8_t *>(m_data.constData());
    qulonglong result = 0;
    for (auto bit = start; bit < end; ++bit) {
        result = (result << 1) | ((bytes[bit / 8] >> (7 - bit % 8)) & 1);
    }
    return result;
}

QString SSBTicketBase::readString(int start, int length) const
{
    QString result;
    const auto count = std::min(length, MaximumCharacters);
    for (int i = 0; i < count; ++i) {
        const auto v = readBits(start + 6 * qint64(i), 6);
        if (v <= 9) {
            result.push_back(QLatin1Char(char('0' + v)));
        } else if (v <= 35) {
            result.push_back(QLatin1Char(char('A' + v - 10)));
        }
    }
    return result;
}

QString SSBTicketBase::readCharacters(int start, int length) const
{
    QString result;
    const auto count = std::min(length, MaximumCharacters);
    if (count > 0) {
        result.reserve(count);
    }
    for (int i = 0; i < count; ++i) {
        result.push_back(QLatin1Char(char(32 + readBits(start + 6 * qint64(i), 6))));
    }
    return result;
}

void SSBTicketBase::warnInvalidData()
{
    qWarning() << "Trying to construct an SSB ticket from invalid data!";
}
