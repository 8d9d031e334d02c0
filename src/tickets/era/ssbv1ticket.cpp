/*
 * Keeps a payload only if its length and version fit, and derives dates by combining its day
 * number and half-hour slot with the year of a context date.
 */
#include "ssbv1ticket.h"

using namespace Orvane;

namespace {
constexpr int MinimumSize = 107;
constexpr int MaximumSize = 111;
constexpr int Version = 1;
} // namespace

SSBv1Ticket::SSBv1Ticket() = default;

SSBv1Ticket::SSBv1Ticket(const QByteArray &data)
{
    if (!maybeSSB(data)) {
        warnInvalidData();
        return;
    }
    m_data = data;
}

bool SSBv1Ticket::isValid() const
{
    return !m_data.isEmpty();
}

QByteArray SSBv1Ticket::rawData() const
{
    return m_data;
}

bool SSBv1Ticket::maybeSSB(const QByteArray &data)
{
    // The length is tested first, so data[0] is read only when it exists.
    return data.size() >= MinimumSize && data.size() <= MaximumSize && (uint8_t(data[0]) >> 4) == Version;
}

QDate SSBv1Ticket::firstDayOfValidity(const QDateTime &contextDate) const
{
    if (m_data.isEmpty()) {
        return {};
    }
    const auto day = firstDayOfValidityDay();
    // The 9-bit field can hold up to 511, and days count from 1.
    if (day == 0 || day > 366) {
        return {};
    }
    // Day 1 is 1 January, hence the minus one; day 60 is 1 March 2023 but 29 February 2024.
    return QDate(contextDate.date().year(), 1, 1).addDays(day - 1);
}

QDate SSBv1Ticket::firstDayOfValidity() const
{
    return firstDayOfValidity(QDateTime::currentDateTime());
}

QDateTime SSBv1Ticket::departureTime(const QDateTime &contextDate) const
{
    if (m_data.isEmpty()) {
        return {};
    }
    const auto slot = departureTimeSlot();
    if (slot < 1 || slot > 48) {
        return {};
    }
    const auto day = firstDayOfValidity(contextDate);
    if (!day.isValid()) {
        return {};
    }
    // Slot 17 adds 16 * 1800 = 28800 seconds, eight hours after midnight.
    return QDateTime(day, QTime(0, 0)).addSecs((slot - 1) * 1800);
}

QDateTime SSBv1Ticket::departureTime() const
{
    return departureTime(QDateTime::currentDateTime());
}
