/*
 * Reads the fixed-position fields of a boarding pass through string views, without copying the
 * pass text. The field getters generated in the header end in readString or readNumericValue,
 * whose bounds checks turn a section that is too short into empty strings and zeros. Sections with
 * a size field of their own cut themselves to it on construction. Dates come as days of the year,
 * which the date methods complete against a context date.
 */
#include "iatabcbpsections.h"

using namespace Orvane;

namespace {
// QStringView::left asserts on lengths it cannot give; sizes here come from the pass itself.
QStringView leftClamped(QStringView view, int length)
{
    return view.left(std::clamp<qsizetype>(length, 0, view.size()));
}

bool isDigitOrSpace(QChar c)
{
    return c.isDigit() || c == QLatin1Char(' ');
}

// The value of a field of plain ASCII digits of @p base, or -1 for anything else (signs, spaces, other
// scripts, more digits than an int surely holds), which then takes the general conversion.
int plainDigitsValue(QStringView field, int base)
{
    // Seven digits fit an int even in base 16: FFFFFFF is 268435455.
    if (field.isEmpty() || field.size() > 7) {
        return -1;
    }
    int value = 0;
    for (const QChar c : field) {
        const auto u = c.unicode();
        int digit = 0;
        if (u >= '0' && u <= '9') {
            digit = u - '0';
        } else if (base == 16 && u >= 'A' && u <= 'F') {
            digit = u - 'A' + 10;
        } else if (base == 16 && u >= 'a' && u <= 'f') {
            digit = u - 'a' + 10;
        } else {
            return -1;
        }
        if (digit >= base) {
            return -1;
        }
        value = value * base + digit;
    }
    return value;
}
} // namespace

QString IataBcbpSectionBase::readString(int pos, int length) const
{
    // A field that sticks out of the section by even one character yields nothing, not a shortened
    // value.
    if (pos < 0 || length < 0 || m_data.size() < qsizetype(pos) + length) {
        return {};
    }
    return m_data.mid(pos, length).trimmed().toString();
}

int IataBcbpSectionBase::readNumericValue(int pos, int length, int base) const
{
    if (pos < 0 || length < 0 || m_data.size() < qsizetype(pos) + length) {
        return 0;
    }
    const auto field = m_data.mid(pos, length);
    // -1 cannot be mistaken for a field's value, as plain digits never give a negative one. A
    // padded field such as " 12" takes the slower path below, which trims it and also gives 12.
    if (const auto plain = plainDigitsValue(field, base); plain >= 0) {
        return plain;
    }
    bool ok = false;
    const auto value = field.toString().trimmed().toInt(&ok, base);
    return ok ? value : 0;
}

IataBcbpUniqueMandatorySection::IataBcbpUniqueMandatorySection(QStringView data)
    : IataBcbpSectionBase(data)
{ }

bool IataBcbpUniqueMandatorySection::isValid() const
{
    const auto legs = numberOfLegs();
    return legs >= 1 && legs <= 4;
}

IataBcbpUniqueConditionalSection::IataBcbpUniqueConditionalSection(QStringView data)
{
    if (data.size() < 4) {
        return;
    }
    // fieldSize() reads from m_data, so the whole text must be set before the cut. A size of "3C"
    // keeps 4 + 60 = 64 characters; a size beyond the data keeps what is there.
    m_data = data;
    m_data = leftClamped(data, 4 + fieldSize());
}

bool IataBcbpUniqueConditionalSection::isValid() const
{
    // Too short to hold the issue date at positions 7 to 10, so there is nothing to check; an
    // absent section counts as valid.
    if (m_data.size() < 11) {
        return true;
    }
    // Blanks are allowed because the issue day may be left out; it then reads as 0. 366 is the
    // last day of a leap year.
    return std::all_of(m_data.begin() + 8, m_data.begin() + 11, isDigitOrSpace) && dayOfIssue() <= 366;
}

QDate IataBcbpUniqueConditionalSection::dateOfIssue(const QDateTime &contextDate) const
{
    const auto day = dayOfIssue();
    // Year 0 does not exist in QDate; without a context there is nothing to complete the year from.
    if (m_data.size() < 11 || day < 1 || !contextDate.isValid()) {
        return {};
    }
    const auto contextYear = contextDate.date().year();
    // In a context of 2021, digit 1 gives 2021, but digit 9 gives 2029, which lies ahead and
    // becomes 2019. The issue year is never after the context year.
    auto year = contextYear - (contextYear % 10) + yearOfIssue();
    if (year > contextYear) {
        year -= 10;
    }
    return QDate(year, 1, 1).addDays(day - 1);
}

QDate IataBcbpUniqueConditionalSection::dateOfIssue() const
{
    return dateOfIssue(QDateTime::currentDateTime());
}

IataBcbpRepeatedMandatorySection::IataBcbpRepeatedMandatorySection(QStringView data)
    : IataBcbpSectionBase(data)
{ }

bool IataBcbpRepeatedMandatorySection::isValid() const
{
    // The checks below reach up to the flight day, which ends at position 23.
    if (m_data.size() < 24) {
        return false;
    }
    const auto isUpper = [](QChar c) { return c.isUpper(); };
    return std::all_of(m_data.begin() + 7, m_data.begin() + 13, isUpper)
        && std::all_of(m_data.begin() + 21, m_data.begin() + 24, isDigitOrSpace) && dayOfFlight() <= 366;
}

QDate IataBcbpRepeatedMandatorySection::dateOfFlight(const QDateTime &contextDate) const
{
    const auto day = dayOfFlight();
    if (day < 1) {
        return {};
    }
    const auto context = contextDate.date();
    auto date = QDate(context.year(), 1, 1).addDays(day - 1);
    // A day already past moves to the next year: day 5 seen from 2023-12-30 is first 2023-01-05,
    // then 2024-01-05. The context day itself is kept.
    if (date < context) {
        date = QDate(date.year() + 1, 1, 1).addDays(day - 1);
    }
    return date;
}

QDate IataBcbpRepeatedMandatorySection::dateOfFlight() const
{
    return dateOfFlight(QDateTime::currentDateTime());
}

IataBcbpRepeatedConditionalSection::IataBcbpRepeatedConditionalSection(QStringView data)
{
    if (data.size() < 2) {
        return;
    }
    // Set before the cut, as conditionalFieldSize() reads m_data; the size does not count its own
    // two digits, hence the 2.
    m_data = data;
    m_data = leftClamped(data, 2 + conditionalFieldSize());
}

IataBcbpSecuritySection::IataBcbpSecuritySection(QStringView data)
{
    if (data.size() < 4) {
        return;
    }
    // size() also reads m_data, and the four characters up to and including the size come on top
    // of it.
    m_data = data;
    m_data = leftClamped(data, 4 + size());
}

QString IataBcbpSecuritySection::securityData() const
{
    // When the pass ends before the stated size is reached, this is a null string, not the part
    // that is there.
    return readString(4, size());
}
