#include "ssbv3ticket.h"
#include "erayear_p.h"

using namespace Orvane;

namespace {
constexpr int MinimumSize = 114;
constexpr int MaximumSize = 122;
constexpr int Version = 3;
} // namespace

SSBv3Ticket::SSBv3Ticket() = default;

SSBv3Ticket::SSBv3Ticket(const QByteArray &data)
{
    if (!maybeSSB(data)) {
        warnInvalidData();
        return;
    }
    m_data = data;
}

bool SSBv3Ticket::isValid() const
{
    return !m_data.isEmpty();
}

QByteArray SSBv3Ticket::rawData() const
{
    return m_data;
}

bool SSBv3Ticket::maybeSSB(const QByteArray &data)
{
    return data.size() >= MinimumSize && data.size() <= MaximumSize && (uint8_t(data[0]) >> 4) == Version;
}

QDate SSBv3Ticket::issueDate(const QDateTime &contextDate) const
{
    // Without a context there is no year to complete the digit from.
    if (m_data.isEmpty() || ticketTypeCode() > RPT || !contextDate.isValid()) {
        return {};
    }
    // Backwards, not forwards: a ticket is issued before it is read, and searching forwards from the context
    // year dated tickets up to nine years into the future.
    const auto year = latestYearWithLastDigit(contextDate.date().year(), yearOfIssue());
    return QDate(year, 1, 1).addDays(issuingDay() - 1);
}

QDate SSBv3Ticket::issueDate() const
{
    return issueDate(QDateTime::currentDateTime());
}

QDate SSBv3Ticket::type1DepartureDay(const QDateTime &contextDate) const
{
    if (ticketTypeCode() != IRT_RES_BOA) {
        return {};
    }
    return issueDate(contextDate).addDays(type1DepartureDate());
}

QDate SSBv3Ticket::type1DepartureDay() const
{
    return type1DepartureDay(QDateTime::currentDateTime());
}

QDate SSBv3Ticket::type2ValidFrom(const QDateTime &contextDate) const
{
    if (ticketTypeCode() != NRT) {
        return {};
    }
    return issueDate(contextDate).addDays(type2FirstDayOfValidity());
}

QDate SSBv3Ticket::type2ValidFrom() const
{
    return type2ValidFrom(QDateTime::currentDateTime());
}

QDate SSBv3Ticket::type2ValidUntil(const QDateTime &contextDate) const
{
    if (ticketTypeCode() != NRT) {
        return {};
    }
    return issueDate(contextDate).addDays(type2LastDayOfValidity());
}

QDate SSBv3Ticket::type2ValidUntil() const
{
    return type2ValidUntil(QDateTime::currentDateTime());
}
