#pragma once

#include "orvane_export.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QStringView>
#include <QTime>

namespace Orvane {

/// Reading dates and times of fixed-width digits without Qt's format parser.
/// Qt's parser builds local date-times while it works, and without a TZ variable every one of those makes the C
/// library look at the system's zone file again; ticket fields are read this way many times per document.
namespace NumericDateTime {

/// Reads @p text by @p format when the format consists only of the fields "dd", "MM", "yy", "yyyy", "hh", "HH",
/// "mm" and "ss", each at most once, and separators that are neither letters nor quotes, and the text has exactly
/// as many ASCII digits as each field is wide and the same separators. A two-digit year is one of 1900-1999, as
/// Qt reads it. Fields the format leaves out are Qt's defaults: 1 January 1900, 00:00:00.
/// Returns false when the text or the format is not of that kind or a value is out of range: the caller then asks
/// Qt's parser, whose result this one equals wherever it gives one.
ORVANE_TESTS_EXPORT bool parse(QStringView text, QStringView format, QDate *date, QTime *time);

/// QDate::fromString(@p text, @p format), without the parser where parse() answers.
ORVANE_TESTS_EXPORT QDate toDate(const QString &text, const QString &format);
/// QTime::fromString(@p text, @p format), without the parser where parse() answers.
ORVANE_TESTS_EXPORT QTime toTime(const QString &text, const QString &format);
/// QDateTime::fromString(@p text, @p format) in local time, without the parser where parse() answers.
ORVANE_TESTS_EXPORT QDateTime toDateTime(const QString &text, const QString &format);
/// @p locale's toDateTime(@p text, @p format), without the parser where parse() answers and the locale writes
/// ASCII digits.
ORVANE_TESTS_EXPORT QDateTime toDateTime(const QString &text, const QString &format, const QLocale &locale);

} // namespace NumericDateTime
} // namespace Orvane
