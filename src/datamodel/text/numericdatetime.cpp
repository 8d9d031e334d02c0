/*
 * Reads fixed-width numeric dates and times by walking the format and the text in step, and leaves
 * the rest to Qt's own parsers. parse() collects one number per field and builds the date and time
 * after the walk, so its outputs count only when it returns true. The toDate(), toTime() and
 * toDateTime() wrappers pass the outputs they need and retry the same text with Qt when no usable
 * value comes back.
 */
#include "numericdatetime_p.h"

using namespace Orvane;

namespace {
bool isAsciiLetter(QChar c)
{
    const auto u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// The value of @p count ASCII digits at @p pos, or -1.
int digits(QStringView text, int pos, int count)
{
    if (pos + count > text.size()) {
        return -1;
    }
    int value = 0;
    for (int i = pos; i < pos + count; ++i) {
        // Compares code units instead of asking QChar::isDigit(), which would also accept the
        // digits of other scripts.
        const auto u = text[i].unicode();
        if (u < '0' || u > '9') {
            return -1;
        }
        value = value * 10 + (u - '0');
    }
    return value;
}
} // namespace

bool NumericDateTime::parse(QStringView text, QStringView format, QDate *date, QTime *time)
{
    enum Field { Day, Month, Year, Hour, Minute, Second, FieldCount };
    // -1 marks a field not read yet; 0 cannot, since "00" is a valid hour.
    int values[FieldCount] = { -1, -1, -1, -1, -1, -1 };
    int pos = 0;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i];
        if (!isAsciiLetter(c)) {
            // A quote opens literal text in Qt's formats, which this walk does not interpret, so
            // such a format is refused.
            if (c == QLatin1Char('\'') || c.unicode() >= 0x80 || pos >= text.size() || text[pos] != c) {
                return false;
            }
            ++i;
            ++pos;
            continue;
        }
        int run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        // Stays FieldCount for other letters and for widths such as "d" or "MMM", and the format
        // is then refused.
        Field field = FieldCount;
        switch (c.unicode()) {
        case 'd':
            field = run == 2 ? Day : FieldCount;
            break;
        case 'M':
            field = run == 2 ? Month : FieldCount;
            break;
        case 'y':
            field = run == 2 || run == 4 ? Year : FieldCount;
            break;
        case 'h':
        case 'H':
            field = run == 2 ? Hour : FieldCount;
            break;
        case 'm':
            field = run == 2 ? Minute : FieldCount;
            break;
        case 's':
            field = run == 2 ? Second : FieldCount;
            break;
        default:
            break;
        }
        // "hh" and "HH" share one slot, so a format with both is refused like one that repeats
        // "dd".
        if (field == FieldCount || values[field] >= 0) {
            return false;
        }
        const int value = digits(text, pos, run);
        if (value < 0) {
            return false;
        }
        values[field] = field == Year && run == 2 ? 1900 + value : value;
        i += run;
        pos += run;
    }
    // Text left over, as in "12:30:15" read by "hh:mm", is a mismatch.
    if (pos != text.size()) {
        return false;
    }

    if (date) {
        // Qt's defaults for fields the format leaves out.
        const auto value = [&values](Field field, int missing) { return values[field] < 0 ? missing : values[field]; };
        *date = QDate(value(Year, 1900), value(Month, 1), value(Day, 1));
        // Catches impossible days: "29.02" read by "dd.MM" becomes 29 February 1900, which did not
        // exist.
        if (!date->isValid()) {
            return false;
        }
    } else if (values[Day] >= 0 || values[Month] >= 0 || values[Year] >= 0) {
        // The format has date fields, but the caller gave no place to store them.
        return false;
    }
    if (time) {
        *time = QTime(std::max(values[Hour], 0), std::max(values[Minute], 0), std::max(values[Second], 0));
        if (!time->isValid()) {
            return false;
        }
    } else if (values[Hour] >= 0 || values[Minute] >= 0 || values[Second] >= 0) {
        return false;
    }
    return true;
}

QDate NumericDateTime::toDate(const QString &text, const QString &format)
{
    QDate date;
    if (parse(text, format, &date, nullptr)) {
        return date;
    }
    return QDate::fromString(text, format);
}

QTime NumericDateTime::toTime(const QString &text, const QString &format)
{
    QTime time;
    if (parse(text, format, nullptr, &time)) {
        return time;
    }
    return QTime::fromString(text, format);
}

// The local date-time parse() reads, or an invalid one where the parser must answer: a local time skipped by
// a clock change is invalid here as in the parser's result, and the parser says so.
static QDateTime localDateTime(const QString &text, const QString &format)
{
    QDate date;
    QTime time;
    if (NumericDateTime::parse(text, format, &date, &time)) {
        return QDateTime(date, time);
    }
    return {};
}

QDateTime NumericDateTime::toDateTime(const QString &text, const QString &format)
{
    const auto dt = localDateTime(text, format);
    return dt.isValid() ? dt : QDateTime::fromString(text, format);
}

QDateTime NumericDateTime::toDateTime(const QString &text, const QString &format, const QLocale &locale)
{
    // With another zero digit the locale's own parser has to read the text, as digits() takes
    // ASCII only.
    if (locale.zeroDigit() == QLatin1Char('0')) {
        const auto dt = localDateTime(text, format);
        if (dt.isValid()) {
            return dt;
        }
    }
    return locale.toDateTime(text, format);
}
