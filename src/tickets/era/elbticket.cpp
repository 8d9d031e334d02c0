#include "elbticket.h"
#include "erayear_p.h"

#include <algorithm>

using namespace Orvane;

namespace {
constexpr int MinimumSize = 85;
constexpr int SegmentSize = 36;
constexpr int Segment1Start = 49;
constexpr int Segment2Start = 85;
constexpr int YearPosition = 39;
constexpr int EmissionDayPosition = 40;

// A field must be followed by at least one more character: one that ends exactly at the end of the data
// reads as missing.
bool fieldFits(const QByteArray &data, qint64 position, int width)
{
    return position >= 0 && width >= 0 && position + width < data.size();
}

QString readText(const QByteArray &data, qint64 position, int width)
{
    if (!fieldFits(data, position, width)) {
        return {};
    }
    return QString::fromUtf8(data.constData() + position, width);
}

int readDecimal(const QByteArray &data, qint64 position, int width)
{
    if (!fieldFits(data, position, width)) {
        return -1;
    }
    bool ok = false;
    const auto value = QByteArray(data.constData() + position, width).toInt(&ok);
    return ok ? value : 0;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The latest year up to the context's whose last digit is @p digit; 0 when there is nothing to go by.
int emissionYear(const QByteArray &data, const QDateTime &contextDate)
{
    const auto digit = readDecimal(data, YearPosition, 1);
    if (digit < 0 || digit > 9 || !contextDate.isValid()) {
        return 0;
    }
    return latestYearWithLastDigit(contextDate.date().year(), digit);
}

// Day @p day of @p year; day 1 is 1 January.
QDate dayOfYear(int year, int day)
{
    if (year == 0 || day < 0) {
        return {};
    }
    return QDate(year, 1, 1).addDays(day - 1);
}

// The later days carry into the next year when they come before the day they follow. The year of emission is
// found first and the carries are added to it: carrying the digit before completing it sent a January journey
// read in December (a mail sent before the new year) back by a decade.
QDate dateAfterEmission(const QByteArray &data, const QDateTime &contextDate, int day, int carries)
{
    const auto year = emissionYear(data, contextDate);
    return year == 0 ? QDate() : dayOfYear(year + carries, day);
}
} // namespace

ELBTicketSegment::ELBTicketSegment() = default;

ELBTicketSegment::ELBTicketSegment(const QByteArray &data, int start)
    : m_data(data)
    , m_start(start)
{ }

bool ELBTicketSegment::isValid() const
{
    const auto travelClass = classOfTransport();
    return m_data.size() >= qint64(m_start) + SegmentSize && departureDay() >= 1
        && (travelClass == QLatin1String("1") || travelClass == QLatin1String("2"));
}

QString ELBTicketSegment::readString(int position, int width) const
{
    return readText(m_data, qint64(m_start) + position, width);
}

int ELBTicketSegment::readNumber(int position, int width) const
{
    return readDecimal(m_data, qint64(m_start) + position, width);
}

QDate ELBTicketSegment::departureDate(const QDateTime &contextDate) const
{
    const auto day = departureDay();
    const auto carry = day < readDecimal(m_data, EmissionDayPosition, 3) ? 1 : 0;
    return dateAfterEmission(m_data, contextDate, day, carry);
}

QDate ELBTicketSegment::departureDate() const
{
    return departureDate(QDateTime::currentDateTime());
}

ELBTicket::ELBTicket() = default;

ELBTicket::ELBTicket(const QByteArray &data)
    : m_data(data)
{ }

bool ELBTicket::maybeELBTicket(const QByteArray &data)
{
    return data.size() >= MinimumSize && data[0] == 'e';
}

std::optional<ELBTicket> ELBTicket::parse(const QByteArray &data)
{
    if (!maybeELBTicket(data)) {
        return {};
    }
    if (!std::all_of(data.begin(), data.end(), [](char c) { return c >= 0x20 && c <= 0x7e; })) {
        return {};
    }
    if (data[19] != '0' && data[19] != '1') {
        return {};
    }
    const ELBTicket ticket(data);
    if (ticket.barcodeVersion() != 2 || ticket.sequenceNumberCurrent() < 1
        || ticket.sequenceNumberCurrent() > ticket.sequenceNumberTotal()) {
        return {};
    }
    if (!std::all_of(data.begin() + 35, data.begin() + 49, isDigit)) {
        return {};
    }
    if (!ticket.segment1().isValid()) {
        return {};
    }
    return ticket;
}

QString ELBTicket::readString(int position, int width) const
{
    return readText(m_data, position, width);
}

int ELBTicket::readNumber(int position, int width) const
{
    return readDecimal(m_data, position, width);
}

ELBTicketSegment ELBTicket::segment1() const
{
    return ELBTicketSegment(m_data, Segment1Start);
}

ELBTicketSegment ELBTicket::segment2() const
{
    const ELBTicketSegment segment(m_data, Segment2Start);
    return segment.isValid() ? segment : ELBTicketSegment();
}

QString ELBTicket::rawData() const
{
    const auto nul = m_data.indexOf('\0');
    return QString::fromUtf8(m_data.constData(), nul < 0 ? m_data.size() : nul);
}

QDate ELBTicket::emissionDate(const QDateTime &contextDate) const
{
    return dateAfterEmission(m_data, contextDate, emissionDay(), 0);
}

QDate ELBTicket::emissionDate() const
{
    return emissionDate(QDateTime::currentDateTime());
}

QDate ELBTicket::validFromDate(const QDateTime &contextDate) const
{
    const auto carry = beginValidityDay() < emissionDay() ? 1 : 0;
    return dateAfterEmission(m_data, contextDate, beginValidityDay(), carry);
}

QDate ELBTicket::validFromDate() const
{
    return validFromDate(QDateTime::currentDateTime());
}

QDate ELBTicket::validUntilDate(const QDateTime &contextDate) const
{
    const auto carries = (beginValidityDay() < emissionDay() ? 1 : 0) + (endValidityDay() < beginValidityDay() ? 1 : 0);
    return dateAfterEmission(m_data, contextDate, endValidityDay(), carries);
}

QDate ELBTicket::validUntilDate() const
{
    return validUntilDate(QDateTime::currentDateTime());
}
