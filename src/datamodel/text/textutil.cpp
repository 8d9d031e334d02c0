/*
 * Normalises, measures and ranks spellings of a text. foldForComparison() and transliterate()
 * rewrite the text one UTF-16 unit at a time, the latter with a small table that has to stay
 * sorted. betterString() runs a cascade of tests, partly built on hasMixedCase() and
 * longestUpperCaseRun(), and the first test that tells the two spellings apart decides.
 */
#include "textutil.h"
#include "platform/zuglyphkit/zuglyphs.h"

#include <algorithm>
#include <cstring>
#include <iterator>

using namespace Orvane;

namespace {
struct Transliteration
{
    char16_t c;
    const char *replacement;
};
// Sorted by code unit for the binary search.
constexpr Transliteration transliterations[] = {
    { u'\u00E4', "ae" },
    { u'\u00F6', "oe" },
    { u'\u00F8', "oe" },
    { u'\u00FC', "ue" },
    { u'\u0151', "oe" },
};

// Run at compile time by the static_assert below. Equal neighbours fail too, because the binary
// search would find only the first of them.
constexpr bool isSorted()
{
    for (std::size_t i = 1; i < std::size(transliterations); ++i) {
        if (transliterations[i - 1].c >= transliterations[i].c) {
            return false;
        }
    }
    return true;
}
static_assert(isSorted(), "transliterations must be sorted and unique");

// True for a letter such as 'é', which splits into 'e' and a combining accent; the ligature 'ﬁ'
// has a compatibility decomposition instead.
bool isCanonicallyDecomposed(QChar c)
{
    return c.decompositionTag() == QChar::Canonical;
}
} // namespace

QString TextUtil::foldForComparison(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar raw : text) {
        // Folding comes first, so 'Ä' and 'ä' both end as 'a', unlike the "ae" of transliterate().
        const QChar c = raw.toCaseFolded();
        if (isCanonicallyDecomposed(c)) {
            out.append(c.decomposition().at(0));
        } else if (c.decompositionTag() == QChar::Compat && c.isLetter() && c.script() == QChar::Script_Latin) {
            // Appended whole, since both letters of a ligature count: 'ﬁ' becomes "fi".
            out.append(c.decomposition());
        } else {
            out.append(c);
        }
    }
    return out;
}

QString TextUtil::transliterate(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const auto it = std::lower_bound(std::begin(transliterations), std::end(transliterations), c.unicode(),
            [](const Transliteration &t, char16_t u) { return t.c < u; });
        // lower_bound() gives the first entry not below c, so 'z' lands on the entry for 'ä' and
        // needs the equality test. The table goes before the decomposition, which would turn 'ü'
        // into a plain 'u'.
        if (it != std::end(transliterations) && it->c == c.unicode()) {
            out.append(QLatin1String(it->replacement));
        } else if (isCanonicallyDecomposed(c)) {
            out.append(c.decomposition().at(0));
        } else {
            out.append(c);
        }
    }
    return out;
}

bool TextUtil::hasMixedCase(QStringView text)
{
    int letters = 0;
    int upper = 0;
    for (const QChar c : text) {
        // Digits and punctuation count as neither, so "A1" has one letter, one capital and no
        // mixed case.
        letters += c.isLetter() ? 1 : 0;
        upper += c.isUpper() ? 1 : 0;
    }
    return upper > 0 && upper < letters;
}

int TextUtil::longestUpperCaseRun(QStringView text)
{
    int longest = 0;
    int run = 0;
    for (const QChar c : text) {
        run = c.isUpper() ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

float TextUtil::commonPrefixRatio(QStringView lhs, QStringView rhs)
{
    if (lhs.isEmpty() || rhs.isEmpty()) {
        return 0.0f;
    }
    const auto common = std::min(lhs.size(), rhs.size());
    qsizetype equal = 0;
    while (equal < common && lhs.at(equal).toCaseFolded() == rhs.at(equal).toCaseFolded()) {
        ++equal;
    }
    // "Berlin" against "BERLIN Hbf" shares 6 of 10 characters and gives 0.6.
    return float(equal) / float(std::max(lhs.size(), rhs.size()));
}

QString TextUtil::cleanHtmlText(const QString &text)
{
    return ZuGlyphs::resolveEntities(text).simplified();
}

bool TextUtil::startsWithSkippingSpace(const QByteArray &data, const char *needle)
{
    if (!needle) {
        return false;
    }
    int i = 0;
    while (i < data.size() && (data.at(i) == ' ' || (data.at(i) >= '\t' && data.at(i) <= '\r'))) {
        ++i;
    }
    const auto needleSize = std::strlen(needle);
    // The size test runs first and keeps memcmp() inside the data.
    return std::size_t(data.size() - i) > needleSize && std::memcmp(data.constData() + i, needle, needleSize) == 0;
}

static bool hasNonAscii(QStringView s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 128; });
}

QStringView TextUtil::betterString(QStringView lhs, QStringView rhs)
{
    if (lhs.isEmpty()) {
        return rhs;
    }
    if (rhs.isEmpty()) {
        return lhs;
    }
    // A spelling with diacritics beats its ASCII transcription.
    const bool lhsNonAscii = hasNonAscii(lhs);
    if (lhsNonAscii != hasNonAscii(rhs)) {
        return lhsNonAscii ? lhs : rhs;
    }
    // Case is tested before length, so "Zurich" beats the longer "ZURICH HB".
    const bool lhsMixed = hasMixedCase(lhs);
    const bool rhsMixed = hasMixedCase(rhs);
    if (lhsMixed != rhsMixed) {
        return lhsMixed ? lhs : rhs;
    }
    if (lhs.size() != rhs.size()) {
        return lhs.size() > rhs.size() ? lhs : rhs;
    }
    // The runs are 1 and 6 for the first pair named below, and 3 and 0 for "ABC" against "abc".
    const int lhsRun = longestUpperCaseRun(lhs);
    const int rhsRun = longestUpperCaseRun(rhs);
    if (lhsRun != rhsRun) {
        // Mixed case: "McDonald" beats "McDONALD"; otherwise all capitals beat all lower case.
        if (lhsMixed) {
            return lhsRun < rhsRun ? lhs : rhs;
        }
        return lhsRun > rhsRun ? lhs : rhs;
    }
    return rhs;
}
