#pragma once

#include "orvane_export.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace Orvane {

/// Comparing and choosing spellings of names from documents of uneven quality.
/// Internal helpers of the library; exported for its tools and tests only.
namespace TextUtil {

/// Case-folded text without diacritics; Latin ligatures are spelled out.
ORVANE_EXPORT QString foldForComparison(QStringView text);

/// Text with ä, ö, ø, ü and ő spelled as two ASCII letters and other diacritics
/// dropped; no case folding, so 'Ä' becomes 'A'.
ORVANE_EXPORT QString transliterate(QStringView text);

/// The text has an upper-case letter, and not every letter is upper case.
ORVANE_EXPORT bool hasMixedCase(QStringView text);

/// Length of the longest run of consecutive upper-case letters.
ORVANE_EXPORT int longestUpperCaseRun(QStringView text);

/// Length of the common case-insensitive prefix over the length of the longer
/// text, 0 when either is empty.
ORVANE_EXPORT float commonPrefixRatio(QStringView lhs, QStringView rhs);

/// HTML character references resolved, whitespace trimmed and collapsed.
ORVANE_EXPORT QString cleanHtmlText(const QString &text);

/// After leading ASCII whitespace, data continues with needle and has more after it.
ORVANE_EXPORT bool startsWithSkippingSpace(const QByteArray &data, const char *needle);

/// The better of two spellings of one text: non-empty, with diacritics, in
/// mixed case, longer, with fewer capitals in a row; rhs when nothing separates them.
/// Returns a view on one of the arguments: the caller keeps both strings alive.
ORVANE_EXPORT QStringView betterString(QStringView lhs, QStringView rhs);
// The result would point into a temporary.
QStringView betterString(const QString &&, QStringView) = delete;
QStringView betterString(QStringView, const QString &&) = delete;
QStringView betterString(const QString &&, const QString &&) = delete;

} // namespace TextUtil
} // namespace Orvane
