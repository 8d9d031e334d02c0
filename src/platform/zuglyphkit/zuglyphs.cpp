/*
 * Replaces HTML character references in a single pass over the text. resolveEntities looks for
 * each '&', parseReference decodes what follows, and lookupName asks libxml2 for named references
 * before trying the small table here. Code point 0 signals failure throughout, so a reference to
 * U+0000 is left as text like an unknown one.
 */
#include "zuglyphs.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <cstring>

using namespace Orvane;

namespace {

// Names in common use that libxml2's HTML 4 table lacks.
struct ExtraEntity
{
    const char *name;
    char32_t value;
};
constexpr ExtraEntity extraEntities[] = {
    { "apos", U'\'' },
};

// Longer than any entity name we know; bounds the scan for the closing ';'.
constexpr int MaxNameLength = 32;

// Leaves out 0, which the callers use for failure, and the surrogates, which are no characters of
// their own.
bool isValidCodePoint(uint cp)
{
    return cp > 0 && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

uint lookupName(const QByteArray &name)
{
    if (const auto desc = htmlEntityLookup(reinterpret_cast<const xmlChar *>(name.constData()))) {
        return desc->value;
    }
    const auto it = std::find_if(std::begin(extraEntities), std::end(extraEntities),
        [&name](const auto &e) { return std::strcmp(e.name, name.constData()) == 0; });
    return it != std::end(extraEntities) ? uint(it->value) : 0;
}

// Parses the reference that starts at text[pos] == '&'. Returns its code point
// and sets end to the index after ';', or returns 0 when there is no valid reference.
uint parseReference(const QString &text, int pos, int &end)
{
    const int size = text.size();
    int i = pos + 1;
    // Numeric form. "&#xE9;" sets base 16 and reads 14, then 14 * 16 + 9 = 233, which is U+00E9.
    if (i < size && text.at(i) == QLatin1Char('#')) {
        ++i;
        int base = 10;
        if (i < size && (text.at(i) == QLatin1Char('x') || text.at(i) == QLatin1Char('X'))) {
            base = 16;
            ++i;
        }
        const int digitsStart = i;
        uint value = 0;
        for (; i < size; ++i) {
            const int c = text.at(i).unicode();
            int v = -1;
            if (c >= '0' && c <= '9') {
                v = c - '0';
            } else if (base == 16 && c >= 'a' && c <= 'f') {
                v = c - 'a' + 10;
            } else if (base == 16 && c >= 'A' && c <= 'F') {
                v = c - 'A' + 10;
            }
            if (v < 0) {
                break;
            }
            // Saturate instead of overflowing; anything past the last code point is invalid anyway.
            value = std::min<uint>(value * base + v, 0x110000);
        }
        // Rejects a reference without digits, such as "&#;" or "&#x;", and one whose digits aren't
        // followed directly by ';'. end stays unchanged on failure.
        if (i == digitsStart || i >= size || text.at(i) != QLatin1Char(';') || !isValidCodePoint(value)) {
            return 0;
        }
        end = i + 1;
        return value;
    }

    const int nameStart = i;
    // The scan may run to 33 characters, one more than allowed, so that the check below can tell a
    // name that is too long from one of exactly 32.
    for (; i < size && i - nameStart <= MaxNameLength; ++i) {
        const auto c = text.at(i).unicode();
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            break;
        }
    }
    if (i == nameStart || i >= size || i - nameStart > MaxNameLength || text.at(i) != QLatin1Char(';')) {
        return 0;
    }
    // Only ASCII letters and digits got this far, so the Latin-1 conversion loses nothing.
    const uint value = lookupName(text.mid(nameStart, i - nameStart).toLatin1());
    if (!isValidCodePoint(value)) {
        return 0;
    }
    end = i + 1;
    return value;
}

} // namespace

QString ZuGlyphs::resolveEntities(const QString &text)
{
    int pos = text.indexOf(QLatin1Char('&'));
    if (pos < 0) {
        return text;
    }
    QString out;
    out.reserve(text.size());
    // Everything before this index is already in out; plain text is appended in whole stretches,
    // not by character.
    int copied = 0;
    for (; pos >= 0; pos = text.indexOf(QLatin1Char('&'), pos)) {
        int end = 0;
        const uint cp = parseReference(text, pos, end);
        if (cp == 0) {
            // Moves on by one character only, so that in "&&amp;" the second '&' still gets its
            // turn.
            ++pos;
            continue;
        }
        out.append(QStringView(text).mid(copied, pos - copied));
        const char32_t c = cp;
        // fromUcs4 writes a surrogate pair for code points above U+FFFF, which one QChar can't
        // hold.
        out.append(QString::fromUcs4(&c, 1));
        // Goes on after the reference and never rescans the output: "&amp;lt;" becomes "&lt;", not
        // "<".
        copied = pos = end;
    }
    out.append(QStringView(text).mid(copied));
    return out;
}
