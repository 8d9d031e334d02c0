/*
 * Picks times, dates and date-time pairs out of loose text with regular expressions, and locates
 * terminal names in the same way. TimeFinder::find() works in a fixed order on m_results:
 * findTimes() fills it, findDates() appends to it, a sort by position brings neighbours together,
 * and mergeDateTimes() joins them, which depends on that sort. TerminalFinder is independent of
 * this: its constructor compiles a list of patterns between two boundaries, and its find() reports
 * the first pattern that matches.
 */
#include "timefinder.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

using namespace Orvane;

namespace {
// The finders read these patterns through their group names (hour, min, am, pm, day, mon, year),
// so a new pattern has to use the same names. In times and suffixes the order also ranks the
// patterns, as the first one to match is taken.
struct Patterns
{
    QRegularExpression times[7] = {
        QRegularExpression(QStringLiteral("(?<hour>\\d?\\d)時(?<min>\\d\\d)分")),
        QRegularExpression(QStringLiteral("(?:(?<am>오전)|(?<pm>오후) ?)?(?<hour>\\d?\\d)시 ?(?<min>\\d?\\d)분")),
        QRegularExpression(QStringLiteral("(?:(?<am>上午)|(?<pm>下午))?(?<hour>\\d?\\d)點(?<min>\\d?\\d)分")),
        QRegularExpression(QStringLiteral("(?:(?<am>上午)|(?<pm>下午))(?<hour>\\d?\\d):(?<min>\\d?\\d)")),
        QRegularExpression(QStringLiteral("\\b(?<hour>\\d?\\d)[:h](?<min>\\d\\d)")),
        QRegularExpression(QStringLiteral("\\b(?<hour>\\d\\d)\\.(?<min>\\d\\d)(?=$|[^.])")),
        QRegularExpression(QStringLiteral("\\b(?<hour>\\d\\d)(?<min>\\d\\d) Hrs")),
    };
    // The longer spellings come first. If the bare "p" were tried before them, "10:30pm" would end
    // at the "p", and the letter behind it would make findTimes() drop the time.
    QRegularExpression suffixes[4] = {
        QRegularExpression(QStringLiteral("(?<pm> ?(?:pm|PM|p\\.m\\.|م|μ\\.μ\\.))")),
        QRegularExpression(QStringLiteral("(?<am> ?(?:am|AM|a\\.m\\.|ص|π\\.μ\\.))")),
        QRegularExpression(QStringLiteral("(?<pm>p)")),
        QRegularExpression(QStringLiteral("(?<am>a)")),
    };
    // findDates() depends on the order: index 0 has a numeric month, index 1 an English month
    // abbreviation.
    QRegularExpression dates[2] = {
        QRegularExpression(QStringLiteral("(?<day>\\d\\d)\\.(?<mon>\\d\\d)\\.(?<year>\\d{4})")),
        QRegularExpression(QStringLiteral("(?<day>\\d\\d) (?<mon>[A-Z][a-zA-Z]{2}) (?<year>\\d{4})")),
    };
};

const Patterns &patterns()
{
    // Compiled once, on the first call, and shared by all finders.
    static const Patterns p;
    return p;
}

// A group that took no part in the match, or that the pattern does not have, yields an empty view.
// That lets findTimes() ask for both names without knowing which pattern matched, or whether there
// was a suffix.
bool hasCapture(const QRegularExpressionMatch &m, const QString &name)
{
    return !m.capturedView(name).isEmpty();
}
} // namespace

void TimeFinder::find(QStringView text)
{
    m_results.clear();
    findTimes(text);
    if (m_results.empty()) {
        return;
    }
    findDates(text);
    std::stable_sort(
        m_results.begin(), m_results.end(), [](const Result &a, const Result &b) { return a.begin < b.begin; });
    mergeDateTimes();
}

const std::vector<TimeFinder::Result> &TimeFinder::results() const
{
    return m_results;
}

QTime TimeFinder::findSingularTime(QStringView text)
{
    find(text);
    // The type test matters for a text such as "12.05.2024 18.30": it leaves a single result, but
    // a merged QDateTime, so no time is returned.
    if (m_results.size() == 1 && m_results[0].dateTime.userType() == QMetaType::QTime) {
        return m_results[0].dateTime.toTime();
    }
    return {};
}

void TimeFinder::findTimes(QStringView text)
{
    const auto &p = patterns();
    const QRegularExpression *chosen = nullptr;
    const QString str = text.toString();
    const QString amName = QStringLiteral("am");
    const QString pmName = QStringLiteral("pm");

    for (int pos = 0; pos < str.size();) {
        QRegularExpressionMatch match;
        if (!chosen) {
            // Each pattern is searched through the rest of the text, so an earlier pattern wins
            // even if a later one would match nearer the start.
            for (const auto &re : p.times) {
                match = re.match(str, pos);
                if (match.hasMatch()) {
                    chosen = &re; // the first pattern that fits is used for the whole text
                    break;
                }
            }
        } else {
            match = chosen->match(str, pos);
        }
        if (!match.hasMatch()) {
            return;
        }

        int end = match.capturedEnd();
        QRegularExpressionMatch suffix;
        for (const auto &re : p.suffixes) {
            // Anchored at the end of the time, so that an "am" or "pm" further along in the text
            // is not taken for its suffix.
            auto m = re.match(str, end, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
            if (m.hasMatch()) {
                suffix = m;
                end = m.capturedEnd();
                break;
            }
        }
        // Moved on before the checks below, so that a rejected match cannot be found again and
        // loop forever.
        pos = end + 1;

        // What follows can show that the match is part of something else. In "12.05.2024 18.30"
        // the dotted pattern first matches "05.20" inside the date; the digit behind it rules it
        // out, and the search goes on to "18.30".
        if (end < str.size()) {
            const QChar next = str.at(end);
            if (next.isDigit() || next == QLatin1Char(':') || next.isLetter()) {
                continue;
            }
        }
        const int hour = match.capturedView(QStringLiteral("hour")).toInt();
        const int minute = match.capturedView(QStringLiteral("min")).toInt();
        if (hour > 23 || minute >= 60) {
            continue;
        }
        const bool pm = hasCapture(suffix, pmName) || hasCapture(match, pmName);
        const bool am = hasCapture(suffix, amName) || hasCapture(match, amName);
        // A prefix and a suffix that contradict each other leave the time undecided, so it is
        // dropped.
        if (am && pm) {
            continue;
        }
        int h = hour;
        // 6:05 pm becomes 18:05 and 12:30 am becomes 0:30, while 12:30 pm and an already 24-hour
        // 18:05 pm keep their hour.
        if (pm && hour < 12) {
            h = hour + 12;
        } else if (am && hour == 12) {
            h = 0;
        }
        m_results.push_back({ int(match.capturedStart()), end, QTime(h, minute, 0) });
    }
}

void TimeFinder::findDates(QStringView text)
{
    const auto &p = patterns();
    const QString str = text.toString();
    for (int i = 0; i < 2; ++i) {
        for (int pos = 0; pos < str.size();) {
            const auto match = p.dates[i].match(str, pos);
            if (!match.hasMatch()) {
                break;
            }
            pos = match.capturedEnd() + 1;
            const int day = match.capturedView(QStringLiteral("day")).toInt();
            const int year = match.capturedView(QStringLiteral("year")).toInt();
            // Stays 0 when no month name matches, which makes the QDate below invalid and drops
            // the match.
            int month = 0;
            if (i == 0) {
                month = match.capturedView(QStringLiteral("mon")).toInt();
            } else {
                const auto mon = match.capturedView(QStringLiteral("mon"));
                // The C locale gives English names whatever the user's language; ignoring case
                // also accepts "12 MAY 2024".
                const QLocale c = QLocale::c();
                for (int n = 1; n <= 12; ++n) {
                    if (c.monthName(n, QLocale::ShortFormat).compare(mon, Qt::CaseInsensitive) == 0) {
                        month = n;
                        break;
                    }
                }
            }
            const QDate date(year, month, day);
            if (date.isValid()) {
                m_results.push_back({ int(match.capturedStart()), int(match.capturedEnd()), date });
            }
        }
    }
}

void TimeFinder::mergeDateTimes()
{
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty vector.
    for (std::size_t i = 0; i + 1 < m_results.size(); ++i) {
        auto &date = m_results[i];
        const auto &time = m_results[i + 1];
        // Only a date directly followed by a time is joined, with exactly one character of any
        // kind between them. In "12.05.2024 18.30" the date ends at 10 and the time begins at 11.
        if (date.dateTime.userType() != QMetaType::QDate || time.dateTime.userType() != QMetaType::QTime
            || time.begin != date.end + 1) {
            continue;
        }
        // time refers to an element of the vector, so its values are taken before erase() removes
        // it.
        date.end = time.end;
        date.dateTime = QDateTime(date.dateTime.toDate(), time.dateTime.toTime(), Qt::LocalTime);
        m_results.erase(m_results.begin() + i + 1);
    }
}

TerminalFinder::TerminalFinder(QStringView frontBoundary, QStringView backBoundary)
{
    static const struct
    {
        const char *pattern;
        QRegularExpression::PatternOptions options;
    } terminalPatterns[] = {
        { " ?\\((?:terminal|aerogare) (?<name>\\w.*)\\)", QRegularExpression::CaseInsensitiveOption },
        { " ?\\((?<name>\\w.*) (?:terminal|aerogare)\\)", QRegularExpression::CaseInsensitiveOption },
        { "(?:, | ?- ?| )(?:terminal|aerogare) (?<name>\\w.*?)", QRegularExpression::CaseInsensitiveOption },
        { " T-?(?<name>\\d[A-Z]?)", QRegularExpression::NoPatternOption },
        { " ?\\(T(?<name>\\d[A-Z]?)\\)", QRegularExpression::NoPatternOption },
    };
    // The "terminal" group spans the whole designation with its leading space, dash or brackets,
    // while "name" holds just the identifier. With "^.*" and "$" as boundaries, "London Heathrow
    // T5" gives the range 15 to 18 and the name "5". The third pattern ends in a lazy match, so
    // the back boundary decides how far its name reaches.
    for (const auto &t : terminalPatterns) {
        m_patterns.emplace_back(frontBoundary.toString() + QLatin1String("(?<terminal>") + QLatin1String(t.pattern)
                + QLatin1Char(')') + backBoundary.toString(),
            t.options);
    }
}

TerminalFinder::~TerminalFinder() = default;

TerminalFinder::Result TerminalFinder::find(QStringView text) const
{
    const QString str = text.toString();
    // Table order decides, not the position in the text.
    for (const auto &re : m_patterns) {
        const auto match = re.match(str);
        if (match.hasMatch()) {
            return { int(match.capturedStart(QStringLiteral("terminal"))),
                int(match.capturedEnd(QStringLiteral("terminal"))), match.captured(QStringLiteral("name")) };
        }
    }
    return {};
}
