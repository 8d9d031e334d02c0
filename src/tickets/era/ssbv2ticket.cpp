/*
 * Keeps a payload only if its length, version and passenger counts fit, and resolves its day
 * numbers to dates on or after a context date, moving to the next year where needed.
 */
#include "ssbv2ticket.h"

using namespace Orvane;

namespace {
constexpr int MinimumSize = 67;
constexpr int MaximumSize = 114;
constexpr int Version = 2;
constexpr int MaximumPassengers = 99;

// Day 0 is the last day of the year before.
QDate dayOfYear(int year, int day)
{
    return QDate(year, 1, 1).addDays(day - 1);
}
} // namespace

SSBv2Ticket::SSBv2Ticket() = default;

SSBv2Ticket::SSBv2Ticket(const QByteArray &data)
{
    if (maybeSSB(data)) {
        m_data = data;
        // The getters read m_data, so it must be set before this test and cleared again when a
        // count is too high.
        if (numberOfAdultPassengers() <= MaximumPassengers && numberOfChildPassengers() <= MaximumPassengers) {
            return;
        }
        m_data.clear();
    }
    warnInvalidData();
}

bool SSBv2Ticket::isValid() const
{
    return !m_data.isEmpty();
}

QByteArray SSBv2Ticket::rawData() const
{
    return m_data;
}

bool SSBv2Ticket::maybeSSB(const QByteArray &data)
{
    return data.size() >= MinimumSize && data.size() <= MaximumSize && (uint8_t(data[0]) >> 4) == Version;
}

QDate SSBv2Ticket::firstDayOfValidity(const QDateTime &contextDate) const
{
    if (m_data.isEmpty()) {
        return {};
    }
    const auto day = firstDayOfValidityDay();
    if (day > 366) {
        return {};
    }
    const auto year = contextDate.date().year();
    const auto date = dayOfYear(year, day);
    // With a context of 20 December 2024, day 5 moves to 5 January 2025. Day 0 gives 31 December
    // 2023, which is also past, and so becomes 31 December 2024.
    return date < contextDate.date() ? dayOfYear(year + 1, day) : date;
}

QDate SSBv2Ticket::firstDayOfValidity() const
{
    return firstDayOfValidity(QDateTime::currentDateTime());
}

QDate SSBv2Ticket::lastDayOfValidity(const QDateTime &contextDate) const
{
    if (m_data.isEmpty()) {
        return {};
    }
    const auto day = lastDayOfValidityDay();
    if (day > 366) {
        return {};
    }
    const auto year = contextDate.date().year();
    const auto date = dayOfYear(year, day);
    // The second test covers validity across New Year: on 2 January 2023 with first day 300 and
    // last day 20, 20 January 2023 precedes 27 October 2023, so the result is 20 January 2024.
    return date < contextDate.date() || date < firstDayOfValidity(contextDate) ? dayOfYear(year + 1, day) : date;
}

QDate SSBv2Ticket::lastDayOfValidity() const
{
    return lastDayOfValidity(QDateTime::currentDateTime());
}
