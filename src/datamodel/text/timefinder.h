#pragma once

#include "orvane_export.h"

#include <QRegularExpression>
#include <QStringView>
#include <QTime>
#include <QVariant>

#include <vector>

namespace Orvane {

/// Finds times of day, dates and date-time pairs in loosely formatted text
/// (boarding passes, wallet-pass fields).
class ORVANE_EXPORT TimeFinder
{
public:
    struct Result
    {
        int begin; ///< UTF-16 position, inclusive
        int end; ///< exclusive
        QVariant dateTime; ///< a QTime, QDate or QDateTime (local time)
    };

    /// Replaces the results with what is found in @p text. Dates are only
    /// looked for in a text that holds a time.
    void find(QStringView text);
    /// Sorted by begin.
    const std::vector<Result> &results() const;
    /// The one time in @p text, or an invalid time if there is not exactly one time.
    QTime findSingularTime(QStringView text);

private:
    void findTimes(QStringView text);
    void findDates(QStringView text);
    void mergeDateTimes();

    std::vector<Result> m_results;
};

/// Finds an airport terminal designation in a text such as an airport name.
class ORVANE_EXPORT TerminalFinder
{
public:
    struct Result
    {
        int start = -1;
        int end = -1;
        QString name;
    };

    /// @p frontBoundary and @p backBoundary enclose every terminal pattern,
    /// e.g. "^.*" and "$" for a terminal at the end of a name.
    TerminalFinder(QStringView frontBoundary, QStringView backBoundary);
    ~TerminalFinder();
    Result find(QStringView text) const;

private:
    std::vector<QRegularExpression> m_patterns;
};

} // namespace Orvane
